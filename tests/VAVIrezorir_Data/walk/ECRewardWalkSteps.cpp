/*
 * Queues the steps that go from the guide's workbench through the reward account and the pages it
 * opens, and back again. Helpers return a page only when it is on top, at rest and filled with its
 * data, and null otherwise; conditions test for that and actions fetch the page again. The reward
 * account is the centre of the route: the withdrawal, the settlement account and the records are
 * each opened from it and left back to it. The steps therefore have to run in the order they are
 * added, and the walk must outlive the lambdas that refer to it.
 */
#include "ECRewardWalkSteps.h"

#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECGuidePaymentAccountView.h"
#include "ECGuidePaymentInfoView.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardDetailViewModel.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardRecordListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECGuideWithdrawalViewController.h"
#include "QNBaseTableViewController.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The guide workbench's commission figure, when the workbench is at its top and it can be reached.
QWidget *rewardWalkCommissionFigure(const QNWalk &walk)
{
    auto *page = qobject_cast<QNBaseTableViewController *>(walk.visibleNamed("ECGuideWorkBenchViewController"));
    if (!QNWalk::settled(page) || page->tableView()->contentOffsetY() != 0)
        return nullptr;
    // The cell is picked by its label, so the commission figure may stand anywhere on the data
    // board.
    return QNWalk::itemLabelled(page, "ECDataBoardCell", QStringLiteral("提成(元)"));
}

// The reward account on top at rest with its figures in.
ECGuideRewardDetailViewController *rewardWalkAccount(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideRewardDetailViewController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page)
        return nullptr;
    // An empty amount means that the figures haven't arrived; an amount of zero written out as
    // text still counts as filled.
    return page->viewModel()->detailInfoModel().unsettledCommissionAmount.isEmpty() ? nullptr : page;
}

// A reachable row of the reward account titled `title`.
QWidget *rewardWalkRow(const QNWalk &walk, const QString &title)
{
    // Going through rewardWalkAccount() means that no row is offered while another page covers the
    // account or its figures are still missing.
    ECGuideRewardDetailViewController *page = rewardWalkAccount(walk);
    return page ? QNWalk::rowLabelled(page->tableView(), title, "QN_Title_Detail_Arrows") : nullptr;
}

// The withdrawal page is ready when its payment account view exists and that view's label has
// text; the view is tested first because the label is read through it.
ECGuideWithdrawalViewController *rewardWalkWithdrawal(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideWithdrawalViewController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || !page->paymentAccountView())
        return nullptr;
    return page->paymentAccountView()->contentLabel()->text().isEmpty() ? nullptr : page;
}

// Needs both the account in the view model and the form's text on the page, so data that has
// arrived but isn't shown yet doesn't pass.
ECGuideSettlementAccountViewController *rewardWalkSettlement(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideSettlementAccountViewController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page)
        return nullptr;
    return page->viewModel()->hasAccount() && QNWalk::showsText(page, QStringLiteral("线下结算收款账户")) ? page : nullptr;
}

// The records page with the tab `index` in front and its rows in.
ECGuideRewardRecordPageController *rewardWalkRecords(const QNWalk &walk, int index)
{
    auto *page = walk.visible<ECGuideRewardRecordPageController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || page->selectedIndex() != index)
        return nullptr;
    // Index 0 is the income list and any other index the settlement list. An empty list isn't
    // ready, so the account walked needs at least one record on each tab.
    ECGuideRewardRecordListViewController *list = index == 0 ? page->incomeListVc() : page->settlementListVc();
    return list && list->isVisible() && list->tableView()->totalRows() > 0 ? page : nullptr;
}
} // namespace

namespace ECRewardWalkSteps {

// Three steps wait for the return to the account, and each also asks for the page just left to be
// invisible, so that the next tap doesn't come while that page is still leaving.
void addRewardAccount(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its commission figure"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(walk.visibleNamed("ECGuideWorkBenchViewController"));
                 // Scrolls up and answers false until the offset is 0, because
                 // rewardWalkCommissionFigure() gives null at any other offset.
                 if (QNWalk::settled(page) && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 return rewardWalkCommissionFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(rewardWalkCommissionFigure(walk)); });
    walk.add(QStringLiteral("reward account with its figures"),
             [&walk] { return rewardWalkAccount(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("reward-account"));
                 // This button leads to the withdrawal, so the picture of the account is taken
                 // before the tap.
                 walk.tap(rewardWalkAccount(walk)->infoView()->actionButton());
             });
    walk.add(QStringLiteral("withdrawal with its receiving account"),
             [&walk] { return rewardWalkWithdrawal(walk) != nullptr; },
             [&walk] {
                 ECGuideWithdrawalViewController *page = rewardWalkWithdrawal(walk);
                 // The amount goes in first so that the picture shows it. If typing fails the page
                 // isn't left, and the next step, which wants it gone, doesn't pass.
                 if (!walk.type(page->paymentInfoView()->consumeInputView()->textField(), QStringLiteral("10")))
                     return;
                 walk.saveAndGoBack(QStringLiteral("reward-withdrawal"), page);
             });
    walk.add(QStringLiteral("reward account, its settlement account row"),
             [&walk] { return !walk.visible<ECGuideWithdrawalViewController>() && rewardWalkRow(walk, QStringLiteral("结算账户")); },
             [&walk] { walk.tap(rewardWalkRow(walk, QStringLiteral("结算账户"))); });
    walk.add(QStringLiteral("settlement account with its form"),
             [&walk] { return rewardWalkSettlement(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("reward-settlement-account"), rewardWalkSettlement(walk)); });
    walk.add(QStringLiteral("reward account, its records row"),
             [&walk] {
                 return !walk.visible<ECGuideSettlementAccountViewController>() && rewardWalkRow(walk, QStringLiteral("提成记录"));
             },
             [&walk] { walk.tap(rewardWalkRow(walk, QStringLiteral("提成记录"))); });
    walk.add(QStringLiteral("income records"),
             [&walk] { return rewardWalkRecords(walk, 0) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("reward-records"));
                 ECGuideRewardRecordPageController *page = rewardWalkRecords(walk, 0);
                 // Item 1 is the settlement tab, the same index that the next step asks
                 // rewardWalkRecords() for.
                 walk.tap(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
             });
    // Both tabs belong to one page, so going back from here leaves the records altogether and
    // returns to the account.
    walk.add(QStringLiteral("settlement records"),
             [&walk] { return rewardWalkRecords(walk, 1) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("reward-settlements"), rewardWalkRecords(walk, 1)); });
    // The rows are done with, so the account itself is enough here and its back button leads to
    // the workbench.
    walk.add(QStringLiteral("reward account after the records"),
             [&walk] { return !walk.visible<ECGuideRewardRecordPageController>() && rewardWalkAccount(walk); },
             [&walk] { walk.tap(QNWalk::backButtonOf(rewardWalkAccount(walk))); });
    walk.add(QStringLiteral("guide workbench after the reward pages"),
             [&walk] {
                 // The account must be gone as well as the workbench settled; the action is empty
                 // because this step only confirms the return.
                 return QNWalk::settled(walk.visibleNamed("ECGuideWorkBenchViewController"))
                        && !walk.visible<ECGuideRewardDetailViewController>();
             },
             [] {});
}

} // namespace ECRewardWalkSteps
