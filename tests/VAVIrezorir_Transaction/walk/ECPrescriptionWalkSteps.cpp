#include "ECPrescriptionWalkSteps.h"

#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsReviewController.h"
#include "PZImageView.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
template<class Page>
Page *prescriptionWalkTop(const QNWalk &walk, const char *name)
{
    auto *page = qobject_cast<Page *>(walk.visibleNamed(name));
    return QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown() ? page : nullptr;
}

// The list tab on screen with its forms in.
QNBaseGeneralTableController *prescriptionWalkList(const QNWalk &walk)
{
    auto *list = qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("ECPrescriptionsListController"));
    QWidget *home = walk.visibleNamed("ECPrescriptionsListHomeController");
    if (!list || !QNWalk::settled(home) || QNWalk::topOf(home) != home || list->isLoadingShown())
        return nullptr;
    const QNRefreshHeader *header = list->tableView()->refreshHeader();
    return list->tableView()->numberOfSections() > 0 && !(header && header->isRefreshing()) ? list : nullptr;
}

// The detail with its form in and the bar of the form's operation.
ECPrescriptionDetailController *prescriptionWalkDetail(const QNWalk &walk)
{
    auto *page = prescriptionWalkTop<ECPrescriptionDetailController>(walk, "ECPrescriptionDetailController");
    return page && page->viewModel()->detailModel && page->buttonsView() && page->buttonsView()->isVisible() ? page : nullptr;
}
} // namespace

namespace ECPrescriptionWalkSteps {

void addPrescriptions(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("处方审核"));
    walk.add(QStringLiteral("prescription list"), [&walk] { return prescriptionWalkList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("prescription-list"));
                 // The first form of the first tab awaits review.
                 walk.tapRow(prescriptionWalkList(walk)->tableView(), 0, 0);
             });
    walk.add(QStringLiteral("prescription detail"), [&walk] { return prescriptionWalkDetail(walk) != nullptr; },
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 walk.save(QStringLiteral("prescription-detail"));
                 walk.scroll(page->tableView()->viewport(), QPoint(0, -2400));
             });
    walk.add(QStringLiteral("prescription detail scrolled"),
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 return page && page->tableView()->contentOffsetY() > 0;
             },
             [&walk] {
                 ECPrescriptionDetailController *page = prescriptionWalkDetail(walk);
                 walk.save(QStringLiteral("prescription-detail-pictures"));
                 walk.tap(QNWalk::buttonTitled(page->buttonsView(), QStringLiteral("审核处方")));
             });
    walk.add(QStringLiteral("prescription review"),
             [&walk] {
                 auto *page = prescriptionWalkTop<ECPrescriptionsReviewController>(walk, "ECPrescriptionsReviewController");
                 // Its picture in, sized to the screen width.
                 return page && page->contentSize().height() > 0;
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("prescription-review"), walk.visibleNamed("ECPrescriptionsReviewController"));
             });
    walk.add(QStringLiteral("prescription detail again"), [&walk] { return prescriptionWalkDetail(walk) != nullptr; },
             [&walk] { QNWalk::popToRoot(walk.visibleNamed("ECPrescriptionDetailController")); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the prescription pages"), "ECPrescriptionsListHomeController");
}

} // namespace ECPrescriptionWalkSteps
