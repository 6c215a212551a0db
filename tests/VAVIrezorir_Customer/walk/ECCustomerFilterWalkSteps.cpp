/*
 * Appends the steps that open the filter from the customer list, enter and leave one option's
 * sub-page, and close the filter again. The finders build on one another, from filter page to
 * condition cell to option chip or sub-page, and a null at one level passes down to the next.
 * Conditions and actions call the same finders, so an action works on the widget its condition has
 * just accepted.
 */
#include "ECCustomerFilterWalkSteps.h"

#include "ECCustomerFiliterCell.h"
#include "ECCustomerFiliterCollectionViewCell.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerFiliterSubController.h"
#include "ECCustomerSubFiliterSectionHeaderView.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// The identity condition and its promoter option, whose options are the conditions file's own.
constexpr int kFilterWalkIdentitySection = 3;
// Both positions count from zero: the fourth section and the third chip in it.
constexpr int kFilterWalkPromoterOption = 2;

QWidget *filterWalkList(const QNWalk &walk)
{
    QWidget *list = walk.visibleNamed("ECMyCustomerViewController");
    return list && QNWalk::settled(list) ? list : nullptr;
}

// The list's filter button: on the list's own bar, or on the bar of the page that holds it
// ("我的客户" keeps its buttons over the embedded list); only what the user can reach counts.
QWidget *filterWalkButton(const QNWalk &walk)
{
    QWidget *list = filterWalkList(walk);
    // Null while the filter page is visible, so the opening step cannot tap the button a second
    // time.
    if (!list || walk.visible<ECCustomerFiliterController>())
        return nullptr;
    return QNWalk::buttonTitled(walk.window(), QStringLiteral("筛选"), true);
}

ECCustomerFiliterController *filterWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECCustomerFiliterController>();
    // More than 3 sections means at least four, so the identity condition at index 3 exists before
    // its cell is asked for.
    return page && page->isShown() && page->tableView()->numberOfSections() > kFilterWalkIdentitySection ? page : nullptr;
}

ECCustomerFiliterCollectionViewCell *filterWalkPromoterChip(const QNWalk &walk)
{
    ECCustomerFiliterController *page = filterWalkPage(walk);
    ECCustomerFiliterCell *cell = page ? page->conditionCell(kFilterWalkIdentitySection) : nullptr;
    // value() gives null when there are fewer than three chips, where indexing would run past the
    // end.
    ECCustomerFiliterCollectionViewCell *chip = cell ? cell->chips().value(kFilterWalkPromoterOption) : nullptr;
    // An empty reason means that a user could tap the chip; otherwise it is treated as not there.
    return chip && QNUserInput::whyUnreachable(chip).isEmpty() ? chip : nullptr;
}

ECCustomerFiliterSubController *filterWalkSubPage(const QNWalk &walk)
{
    ECCustomerFiliterController *page = filterWalkPage(walk);
    ECCustomerFiliterSubController *sub = page ? page->existingSubFiliterViewController() : nullptr;
    // The table must stand at exactly x 45, so a sub-page at another position, even 44, is not
    // ready yet. The header is required because the next action taps its back button.
    return sub && sub->isShow() && sub->tableView()->x() == 45 && sub->firstSectionHeaderView() ? sub : nullptr;
}
} // namespace

namespace ECCustomerFilterWalkSteps {
// The walk is captured by reference and must outlive these steps.
void addCustomerFilter(QNWalk &walk)
{
    walk.add(QStringLiteral("customer list for the filter"),
             [&walk] { return filterWalkButton(walk) != nullptr; }, [&walk] { walk.tap(filterWalkButton(walk)); });
    walk.add(QStringLiteral("customer filter"), [&walk] { return filterWalkPromoterChip(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-filter"));
                 walk.tap(filterWalkPromoterChip(walk));
             });
    walk.add(QStringLiteral("customer filter option sub-page"), [&walk] { return filterWalkSubPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-filter-sub"));
                 walk.tap(filterWalkSubPage(walk)->firstSectionHeaderView()->backButton());
             });
    walk.add(QStringLiteral("customer filter after its sub-page"),
             [&walk] {
                 ECCustomerFiliterController *page = filterWalkPage(walk);
                 // The sub-page object must still exist but be hidden, which tells a sub-page that
                 // was left from one that was never opened.
                 ECCustomerFiliterSubController *sub = page ? page->existingSubFiliterViewController() : nullptr;
                 return page && sub && !sub->isVisible() && QNUserInput::whyUnreachable(page->closeButton()).isEmpty();
             },
             [&walk] { walk.tap(filterWalkPage(walk)->closeButton()); });
    // The list being at rest is not enough; the filter page must also be gone before the walk goes
    // on.
    walk.add(QStringLiteral("customer list after the filter"), [&walk] { return filterWalkList(walk) && !walk.visible<ECCustomerFiliterController>(); },
             [] {});
}
} // namespace ECCustomerFilterWalkSteps
