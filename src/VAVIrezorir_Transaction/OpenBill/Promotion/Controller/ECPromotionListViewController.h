#pragma once
// The "促销" tab of counter billing: the store's running promotion suits, refreshed by pulling
// and paged by scrolling, under a bar that counts them. Tapping a suit loads its detail and opens
// the combination or fixed suit page with it; a suit that needs a customer offers the customer
// picker instead. Created by the billing container by class name. GUI thread; a child page of
// the container.

#include "ECPromotionListViewModel.h"
#include "ECPromotionSuitDetailModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class QLabel;

class ECPromotionListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr int kTopBarHeight = 37;
    static constexpr int kSectionGap = 10;

    Q_INVOKABLE explicit ECPromotionListViewController(QWidget *parent = nullptr);
    ~ECPromotionListViewController() override;

    ECPromotionListViewModel *viewModel() override;
    // Null until the first successful refresh.
    QLabel *discountActivityLabel() const { return m_discountActivityLabel; }

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    QString noDataShowDetailContent() override { return QStringLiteral("暂无进行中的促销活动"); }
    QPixmap noDataShowImage() override;

    void queryActivityDetailWithId(qint64 activityId);
    void handleSuccessGetDetail(const ECPromotionSuitDetailModel &detail);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configTopBar();
    void updateUI();

    std::unique_ptr<ECPromotionListViewModel> m_viewModel;
    QWidget *m_topBar = nullptr;
    QLabel *m_discountActivityLabel = nullptr;
};
