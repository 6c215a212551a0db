#pragma once
// The bottom sheet that lists the single goods of one combination order line. It covers the
// key window on a dimmed backdrop, loads the goods, slides the list up from the bottom edge
// and closes on a tap outside the list or on the header's close button.
//
// The opener makes one (passing itself as parent), keeps it for its own lifetime and, for each
// opening, sets orderNo and itemId and calls show(). While open the sheet is a child of the key
// window; once closed it goes back, hidden, under the page that made it. GUI thread.

#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QPointer>
#include <QString>

#include <memory>

class ECTSGoodsCombinationViewModel;
class QPushButton;
class QVariantAnimation;

class ECTSGoodsCombinationController : public QNBaseViewController,
                                       public QNTableViewDataSource,
                                       public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECTSGoodsCombinationController(QWidget *parent = nullptr);
    ~ECTSGoodsCombinationController() override;

    QString orderNo;
    QString itemId;

    bool isShow() const { return m_isShow; }
    double couponsHeight() const { return m_couponsHeight; }
    QNTableView *tableView();
    ECTSGoodsCombinationViewModel *viewModel() const { return m_viewModel.get(); }
    QPushButton *backgroundButton() const { return m_backgroundButton; }

    // Opens the sheet and loads the goods; nothing while it is open or opening.
    void show();
    // A tap outside the list.
    void btnAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *, int) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadData();
    void upTableViewHeight();
    void showMask();
    void showTableView();
    void closeSheet();
    void animateDim(double alpha);
    void setDimAlpha(double alpha);
    void slideTable(const QRect &end);
    double bottomInset() const;

    std::unique_ptr<ECTSGoodsCombinationViewModel> m_viewModel;
    QNTableView *m_tableView = nullptr;
    QPushButton *m_backgroundButton = nullptr;
    QPointer<QWidget> m_owner;
    QPointer<QVariantAnimation> m_dimAnimation;
    bool m_isShow = false;
    double m_couponsHeight = 0;
    double m_dimAlpha = 0;
};
