/*
 * Appends the steps that visit a customer's basic information and remarks, starting and ending on
 * the customer detail. Each visit opens a page from the detail, saves a picture once rows are
 * loaded, and goes back. Every return to the detail also requires that the page just left is no
 * longer visible.
 */
#include "ECCustomerInfoWalkSteps.h"

#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNButton.h"
#include "QNTableView.h"
#include "QNWalk.h"


namespace {
QWidget *infoWalkDetail(const QNWalk &walk)
{
    QWidget *detail = walk.visibleNamed("ECMyCustomerDetailViewController");
    // The detail must itself be the top page, so it does not count while another page lies over
    // it.
    return detail && QNWalk::settled(detail) && QNWalk::topOf(detail) == detail ? detail : nullptr;
}

// The detail's "客户备注" bar button, shown for a customer with a guide.
QWidget *infoWalkRemarksButton(const QNWalk &walk)
{
    QWidget *button = QNWalk::rightBarButtonOf(infoWalkDetail(walk));
    auto *titled = qobject_cast<QNButton *>(button);
    // The title is compared as well, because the bar's right button may be a different one.
    return titled && titled->isVisible() && titled->currentTitle() == QStringLiteral("客户备注") ? button : nullptr;
}

// Works for any page class that has isLoadingShown() and tableView(). A page without rows never
// counts as loaded, so both visits need a customer with data.
template<class Page>
Page *infoWalkLoaded(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->totalRows() > 0 ? page : nullptr;
}
} // namespace

namespace ECCustomerInfoWalkSteps {
// Fits the `whileOpen` parameter of addCustomerDetail, which expects steps that start and end on
// the detail.
void addCustomerInfo(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail for its basic information"), [&walk] { return infoWalkDetail(walk) != nullptr; },
             [&walk] {
                 // The customer's own row opens the basic information, as a user taps it.
                 auto *detail = qobject_cast<ECMyCustomerDetailViewController *>(infoWalkDetail(walk));
                 walk.tapRow(detail ? detail->tableView() : nullptr, 0);
             });
    walk.add(QStringLiteral("customer basic information"),
             [&walk] { return infoWalkLoaded<ECCustomerBasicInfoViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-basic-info"));
                 walk.tap(QNWalk::backButtonOf(infoWalkLoaded<ECCustomerBasicInfoViewController>(walk)));
             });
    // The button alone does not prove that the basic information has closed, hence the second
    // test.
    walk.add(QStringLiteral("customer detail for its remarks"),
             [&walk] { return infoWalkRemarksButton(walk) && !walk.visible<ECCustomerBasicInfoViewController>(); },
             [&walk] { walk.tap(infoWalkRemarksButton(walk)); });
    walk.add(QStringLiteral("customer remarks"),
             [&walk] { return infoWalkLoaded<ECCustomerRemarksViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-remarks"));
                 walk.tap(QNWalk::backButtonOf(infoWalkLoaded<ECCustomerRemarksViewController>(walk)));
             });
    // Closes the visit with a check only, leaving the detail ready for whatever steps follow.
    walk.add(QStringLiteral("customer detail after its information"),
             [&walk] { return infoWalkDetail(walk) && !walk.visible<ECCustomerRemarksViewController>(); }, [] {});
}
} // namespace ECCustomerInfoWalkSteps
