/*
 * Takes the goods filter through opening, unfolding, one sub-condition and closing. Most finders
 * build on nrFilterWalkPage(), which gives null while the page is loading or has no first
 * condition cell, so a null from it passes down through the chip and drop-down lookups. Each test
 * waits for the visible effect of the action before it, which is why the steps only work in this
 * order.
 */
#include "ECNRGoodsFilterWalkSteps.h"

#include "ECNRGoodsFiliterCollectionViewCell.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsFiliterSectionHeaderView.h"
#include "ECNRGoodsFiliterTableViewCell.h"
#include "ECNRGoodsSubFiliter.h"
#include "QNButton.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {
// The manager is looked up by class name, so its header is not needed here.
QWidget *nrFilterWalkManager(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECNRGoodsListManagerController");
    return page && QNWalk::settled(page) ? page : nullptr;
}

// The manager's filter button: the button it names "filiterButton", in its navigation bar.
QWidget *nrFilterWalkButton(const QNWalk &walk)
{
    if (!nrFilterWalkManager(walk))
        return nullptr;
    // The whole window is searched, and the first button with that object name that can be reached
    // wins. whyUnreachable() returns a reason as text, so an empty string means reachable.
    for (QAbstractButton *button : walk.window()->findChildren<QAbstractButton *>(QStringLiteral("filiterButton"))) {
        if (QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

// The filter page with its conditions in and no request running.
ECNRGoodsFiliterController *nrFilterWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECNRGoodsFiliterController>();
    if (!page || page->isLoadingShown() || !page->conditionCell(0))
        return nullptr;
    return page;
}

// Null for a null page, a missing cell or an index past the last chip, since value() falls back to
// a null pointer.
ECNRGoodsFiliterCollectionViewCell *nrFilterWalkChip(ECNRGoodsFiliterController *page, int index)
{
    ECNRGoodsFiliterTableViewCell *cell = page ? page->conditionCell(0) : nullptr;
    return cell ? cell->chips().value(index) : nullptr;
}

// The sub-condition drop-down, slid in.
ECNRGoodsSubFiliter *nrFilterWalkDropDown(const QNWalk &walk)
{
    ECNRGoodsFiliterController *page = nrFilterWalkPage(walk);
    ECNRGoodsSubFiliter *drop = page ? page->subFiliter() : nullptr;
    // The confirm button has to be reachable too, because the next action taps it.
    if (!drop || !drop->isVisible() || !QNUserInput::whyUnreachable(drop->confirmButton()).isEmpty())
        return nullptr;
    return drop;
}
} // namespace

namespace ECNRGoodsFilterWalkSteps {
void addGoodsFilter(QNWalk &walk)
{
    walk.add(QStringLiteral("new-retail goods manager, before the filter"),
             [&walk] { return nrFilterWalkButton(walk) != nullptr; },
             [&walk] { walk.tap(nrFilterWalkButton(walk)); });
    walk.add(QStringLiteral("new-retail goods filter"),
             [&walk] {
                 // Index 11 is the twelfth chip. It is tapped only while its model marks it as the
                 // "more" button, not an ordinary condition item.
                 ECNRGoodsFiliterCollectionViewCell *more = nrFilterWalkChip(nrFilterWalkPage(walk), 11);
                 return more && more->itemModel() && more->itemModel()->isMoreBtn;
             },
             [&walk] { walk.tap(nrFilterWalkChip(nrFilterWalkPage(walk), 11)); });
    walk.add(QStringLiteral("new-retail goods filter unfolded"),
             [&walk] {
                 ECNRGoodsFiliterController *page = nrFilterWalkPage(walk);
                 ECNRGoodsFiliterTableViewCell *cell = page ? page->conditionCell(0) : nullptr;
                 // Both the open flag and the chip count must agree with the model. With 20 items
                 // in olItemList, 12 chips still shown keep the step waiting even though
                 // isMoreOpen is already set.
                 return cell && cell->filiterModel() && cell->filiterModel()->isMoreOpen
                        && cell->chips().size() == cell->filiterModel()->olItemList.size();
             },
             [&walk] { walk.tap(nrFilterWalkChip(nrFilterWalkPage(walk), 0)); });
    walk.add(QStringLiteral("new-retail goods sub-conditions"), [&walk] { return nrFilterWalkDropDown(walk) != nullptr; },
             [&walk] { walk.tap(nrFilterWalkDropDown(walk)->confirmButton()); });
    walk.add(QStringLiteral("new-retail goods filter with a sub-condition"),
             [&walk] {
                 ECNRGoodsFiliterController *page = nrFilterWalkPage(walk);
                 ECNRGoodsFiliterSectionHeaderView *header = page ? page->headerView(0) : nullptr;
                 ECNRGoodsSubFiliter *drop = page ? page->subFiliter() : nullptr;
                 // Text in the header's sub-title shows that the choice arrived. The drop-down may
                 // either be gone or merely hidden.
                 return header && !header->subTItleLabel()->text().isEmpty() && (!drop || !drop->isVisible());
             },
             [&walk] {
                 walk.save(QStringLiteral("nr-goods-filter"));
                 walk.tap(nrFilterWalkPage(walk)->closeButton());
             });
    // The filter page must be gone as well as the manager settled before the next steps may run.
    walk.add(QStringLiteral("new-retail goods manager after the filter"),
             [&walk] { return !walk.visible<ECNRGoodsFiliterController>() && nrFilterWalkManager(walk); }, [] {});
}
} // namespace ECNRGoodsFilterWalkSteps
