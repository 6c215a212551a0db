#pragma once
// "规格详情": a goods line's custom-made form as a bottom sheet laid over the key window (never
// pushed): name and value rows, a picture row opening the picture full screen. The opener makes
// one (passing itself as parent), keeps it, sets the rows and calls show() for each opening; a
// tap on the dimmed area or the header's close button closes it. While open it is a child of the
// key window; once closed it goes back, hidden, under its opener. GUI thread.

#include "QNBaseViewController.h"
#include "QNCommonCellModel.h"
#include "QNTableView.h"

#include <QJsonArray>
#include <QPointer>

class QPushButton;
class QVariantAnimation;

class ECTSCustomMadeController : public QNBaseViewController,
                                 public QNTableViewDataSource,
                                 public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kSheetHeight = 460;
    static constexpr double kHeaderHeight = 50;
    static constexpr double kSheetSeconds = 0.25;
    static constexpr double kMaskAlpha = 0.6;

    explicit ECTSCustomMadeController(QWidget *parent = nullptr);
    ~ECTSCustomMadeController() override;

    // The rows of a goods line's custom-made data: [{"name", "value", "img"}, ...]; a row with a
    // picture shows the picture, every row but the last has its separator.
    static QList<QNCommonCellModelPtr> rowsFromCustomMadeData(const QJsonArray &data);

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);
    bool isShow() const { return m_isShow; }
    double couponsHeight() const { return m_couponsHeight; }
    QNTableView *tableView();
    QPushButton *maskButton() const { return m_maskButton; }

    void show();
    void closeSheet();
    void dispalyImage(const QString &url, QWidget *sourceView, qint64 index);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return kHeaderHeight; }
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.01; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void animate(bool opening);
    void setMask(double alpha);

    QList<QNCommonCellModelPtr> m_keyValues;
    QNTableView *m_tableView = nullptr;
    QPushButton *m_maskButton = nullptr;
    QPointer<QWidget> m_owner;
    QPointer<QVariantAnimation> m_animation;
    bool m_isShow = false;
    double m_couponsHeight = 0;
};
