#pragma once
// "选择自提点": a bottom sheet of the self-pickup sites page by page, the distance beside each
// when the opener knew the position, the site chosen before checked. Setting siteId starts the
// first request; the sheet is built when the first answer arrives and keeps its size once its
// rows fill it. A tapped site closes the sheet and then goes to pickPointBlock; closing without
// a choice reports nothing. Opened by the delivery module: latitude, longitude, siteId, the
// block, show(). Lifetime as its overlay's; GUI thread.

#include "ECModalPresentationViewController.h"
#include "ECSelectPickPointModel.h"
#include "ECSelectPickPointViewModel.h"
#include "QNTableView.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECSelectPickPointViewController : public ECModalPresentationViewController,
                                        public QNTableViewDataSource,
                                        public QNTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(qint64 siteId READ siteId WRITE setSiteId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> latitude;
        std::optional<QString> longitude;
        std::optional<qint64> siteId;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    using PickPointBlock = std::function<void(const ECSelectPickPointModel &site)>;

    Q_INVOKABLE explicit ECSelectPickPointViewController(QWidget *parent = nullptr);
    ~ECSelectPickPointViewController() override;

    QString latitude;
    QString longitude;
    qint64 siteId() const { return m_siteId; }
    void setSiteId(qint64 siteId);
    PickPointBlock pickPointBlock;
    // The block handed over by name: only a QVariant holding a PickPointBlock (made in the app).
    Q_INVOKABLE void setPickPointBlockValue(const QVariant &block);

    qint64 pageNum = 1;
    QList<ECSelectPickPointModel> &dataSource() { return m_dataSource; }
    bool hasMoreData = false;
    ECSelectPickPointViewModel *pointViewModel();
    QWidget *bgView() const { return m_bgView; }
    QNTableView *tableView() const { return m_tableView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    double H = 0;

    void loadNewData();
    void loadMoreData();
    void reloadPickPointData();
    // Slides the sheet down while the page is dismissed.
    void dismissAnimated(bool animated);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void handleAnswer(const QJsonValue &data);
    void endRefreshing();
    void setUI();

    qint64 m_siteId = 0;
    QList<ECSelectPickPointModel> m_dataSource;
    std::unique_ptr<ECSelectPickPointViewModel> m_pointViewModel;
    QPointer<QWidget> m_bgView;
    QPointer<QLabel> m_titleLabel;
    QPointer<QNTableView> m_tableView;
    QPointer<QPushButton> m_cancelButton;
    bool m_closing = false;
};
