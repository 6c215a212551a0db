/*
 * Takes the tagging page from the detail's bottom button through a tag's value sheet and back, in
 * six steps. Each layer has a lookup that returns it only when it is at rest and filled, and the
 * steps wait on these before they tap. The choice made in the sheet is confirmed into the tagging
 * page's selection, and the page is then left by its back button.
 */
#include "ECCustomerTaggingWalkSteps.h"

#include "ECCollectionTagsViewController.h"
#include "ECCustomerTagListViewController.h"
#include "ECCollectionTagsHeaderView.h"
#include "ECCustomerTagsView.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECTaggingViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

namespace {
ECMyCustomerDetailViewController *taggingWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECMyCustomerDetailViewController>();
    // The tagging button is part of being ready, so a detail that does not offer it holds the
    // first step back instead of skipping the walk. The same lookup serves the last step.
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->bottomBtnView()
                   && page->bottomBtnView()->getButtonWithoperationType(QStringLiteral("tagging"))
               ? page
               : nullptr;
}

// The tagging page at rest with its library in the cloud.
ECTaggingViewController *taggingWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECTaggingViewController>();
    if (!page || !QNWalk::settled(page) || page->tagsViewController()->isLoadingShown())
        return nullptr;
    ECCustomerTagsView *cloud = page->tagsViewController()->tagsView();
    QNRefreshHeader *header = cloud->collectionView()->refreshHeader();
    // A cloud without a refresh header counts as not refreshing. An empty cloud does not count as
    // ready, since there would be no tag to tap.
    return (!header || !header->isRefreshing()) && !cloud->tagsArr().isEmpty() ? page : nullptr;
}

// The first tag of several values in the cloud, -1 when there is none.
int taggingWalkMultipleTag(ECTaggingViewController *page)
{
    // The result is a position in tagsArr and is later handed to visualRectForItem, so both must
    // count the tags alike. With a single-value tag, a multiple-value tag without values and one
    // with three values, the result is 2: a tag without values would have nothing to choose in its
    // sheet.
    const ECCTagsPageListModelList shown = page->tagsViewController()->tagsView()->tagsArr();
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i)->type == ECCTagsPageListModel::TypeMultipleValues && !shown.at(i)->tagAttrValues.isEmpty())
            return i;
    }
    return -1;
}

ECCustomerTagListViewController *taggingWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECCustomerTagListViewController>();
    // Up and at rest: its buttons can be reached (the sheet slides in).
    return sheet && QNWalk::settled(sheet) && sheet->tableView()->numberOfRowsInSection(0) > 0
                   && QNUserInput::whyUnreachable(sheet->cancelBtn()).isEmpty()
               ? sheet
               : nullptr;
}
} // namespace

namespace ECCustomerTaggingWalkSteps {
void addTagging(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail, towards tagging"),
             [&walk] { return taggingWalkDetail(walk) != nullptr; },
             [&walk] {
                 ECMyCustomerDetailViewController *page = taggingWalkDetail(walk);
                 walk.tap(page->bottomBtnView()->getButtonWithoperationType(QStringLiteral("tagging")));
             });
    walk.add(QStringLiteral("tagging page with its tag cloud"),
             [&walk] {
                 ECTaggingViewController *page = taggingWalkPage(walk);
                 // The page may be ready and still lack a tag of several values; the step then
                 // goes on waiting, so the index used by the action is not -1.
                 return page && taggingWalkMultipleTag(page) >= 0;
             },
             [&walk] {
                 // Saved before the tap, because the sheet opens over the cloud.
                 walk.save(QStringLiteral("customer-tagging"));
                 ECTaggingViewController *page = taggingWalkPage(walk);
                 ECCustomerTagsView *cloud = page->tagsViewController()->tagsView();
                 const QRect pill = cloud->visualRectForItem(taggingWalkMultipleTag(page));
                 // The pill's rectangle is used as a position in the viewport, so the tap goes to
                 // the viewport and not to the collection view around it.
                 walk.tap(cloud->collectionView()->viewport(), pill.center());
             });
    walk.add(QStringLiteral("tag value sheet"),
             [&walk] { return taggingWalkSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-tag-values"));
                 walk.tapRow(taggingWalkSheet(walk)->tableView(), 0);
             });
    walk.add(QStringLiteral("tag value sheet with a value chosen"),
             [&walk] {
                 ECCustomerTagListViewController *sheet = taggingWalkSheet(walk);
                 // The visible confirm button is the sign that the tap on the first row was taken
                 // as a choice.
                 return sheet && sheet->confirmBtn() && sheet->confirmBtn()->isVisible();
             },
             [&walk] { walk.tap(taggingWalkSheet(walk)->confirmBtn()); });
    walk.add(QStringLiteral("tagging page with the tag chosen"),
             [&walk] {
                 // The sheet must be gone and the selection filled before going back; this shows
                 // that the confirmed value reached the page.
                 ECTaggingViewController *page = taggingWalkPage(walk);
                 return page && !walk.visible<ECCustomerTagListViewController>()
                     && !page->tagsViewController()->selectTagsArr().isEmpty();
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(taggingWalkPage(walk))); });
    walk.add(QStringLiteral("customer detail again, after tagging"),
             [&walk] { return !walk.visible<ECTaggingViewController>() && taggingWalkDetail(walk) != nullptr; },
             [] {});
}
} // namespace ECCustomerTaggingWalkSteps
