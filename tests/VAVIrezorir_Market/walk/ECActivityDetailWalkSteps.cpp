/*
 * Registers the walk from the workbench through the activity centre into one activity's detail,
 * and back the same way. The centre is found by class name and its card by title text, so neither
 * type is needed here, while the detail page is found by type. The same title picks the card to
 * tap and confirms that the page which opened belongs to it.
 */
#include "ECActivityDetailWalkSteps.h"

#include "ECActivityDetailViewController.h"
#include "ECActivityRankListFooterView.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNWalk.h"

#include <QLabel>

namespace {
// Compared for exact equality with both a card's label and the detail page's window title, so a
// label with extra text around the title does not match.
const QString kAdWalkActivity = QStringLiteral("双旦业绩冲刺赛");

QWidget *adWalkCentre(const QNWalk &walk)
{
    QWidget *centre = walk.visibleNamed("ECActivityCenterController");
    return QNWalk::settled(centre) ? centre : nullptr;
}

// The running activity's card: the row holding the visible label with its title.
QWidget *adWalkCard(QWidget *centre)
{
    // The steps pass adWalkCentre's result straight in, and it is null until the centre has
    // settled.
    if (!centre)
        return nullptr;
    for (QLabel *label : centre->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text() != kAdWalkActivity)
            continue;
        // The climb starts at the label and stops at the nearest table cell. A matching label
        // outside any row yields nothing, and the search goes on with the next label.
        for (QWidget *w = label; w; w = w->parentWidget()) {
            if (auto *row = qobject_cast<QNTableViewCell *>(w))
                return row;
        }
    }
    return nullptr;
}

ECActivityDetailViewController *adWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECActivityDetailViewController>();
    return QNWalk::settled(page) ? page : nullptr;
}
} // namespace

namespace ECActivityDetailWalkSteps {

void addActivityDetail(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("排行有礼"));
    walk.add(QStringLiteral("activity centre cards"), [&walk] { return adWalkCard(adWalkCentre(walk)) != nullptr; },
             [&walk] { walk.tap(adWalkCard(adWalkCentre(walk))); });
    walk.add(QStringLiteral("activity detail ranks"),
             [&walk] {
                 // The title check rejects another activity's detail. Rows and a visible footer
                 // are both required, so the saved picture has the ranks and the own line.
                 ECActivityDetailViewController *page = adWalkDetail(walk);
                 return page && page->windowTitle() == kAdWalkActivity && page->tableView()->numberOfRowsInSection(0) > 0
                        && page->listFooterView()->isVisible() && QNWalk::backButtonOf(page);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("activity-detail"), adWalkDetail(walk)); });
    // The detail must be gone and the centre settled with its back button before the tap that
    // leaves the centre.
    walk.add(QStringLiteral("activity centre after the detail"),
             [&walk] { return !walk.visible<ECActivityDetailViewController>() && adWalkCentre(walk) && QNWalk::backButtonOf(adWalkCentre(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(adWalkCentre(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the activity detail"), "ECActivityCenterController");
}

} // namespace ECActivityDetailWalkSteps
