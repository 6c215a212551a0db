#pragma once
// The coupon detail sheet: the server's title/value rows of one coupon template in sections over
// the lower 70 % of the window, on a dimmed background. Each section is titled by its first row's
// value and carries a close button; rows of style -8 and -9 show an arrow and open the applicable
// goods ("ECCouponsDetailGoodsViewController") and stores ("ECCouponsDetailStoreViewController")
// inside the sheet's own stack, whose bar shows only on those pages. A touch on the dimmed area or
// a close button closes the sheet.
// Use (the coupon row's detail):
//     ECCouponsDetailViewController::loadECCouponsDetailViewControllerWithCardTemplateId(id)->show();
// The presented stack owns the sheet until it closes. GUI thread.

#include "ECCouponsDetailViewModel.h"
#include "QNCommonCellModel.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class ECCouponsDetailViewController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECCouponsDetailViewController(QWidget *parent = nullptr);
    ~ECCouponsDetailViewController() override;

    static ECCouponsDetailViewController *loadECCouponsDetailViewControllerWithCardTemplateId(qint64 cardTemplateId);

    qint64 cardTemplateId() const { return m_cardTemplateId; }
    void setCardTemplateId(qint64 id);
    ECCouponsDetailViewModel *viewModel();
    QNTableView *tableView();
    const QList<QNCommonCellSection> &dataList() const { return m_dataList; }
    QNNavigationViewController *sheetNavigation() const { return m_navigation; }

    void show();
    void dismissSelf();

    int numberOfSectionsInTableView(QNTableView *) override { return int(m_dataList.size()); }
    int tableViewNumberOfRowsInSection(QNTableView *, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void viewDidLoad();

    qint64 m_cardTemplateId = 0;
    std::unique_ptr<ECCouponsDetailViewModel> m_viewModel;
    QNTableView *m_tableView = nullptr;
    QList<QNCommonCellSection> m_dataList;
    QPointer<QNNavigationViewController> m_navigation;
    bool m_loaded = false;
    bool m_closing = false;
};
