/*
 * Registers the material library walk: home, category panel, screening panel with its calendar,
 * sort list, keyword search, picture preview and share pop-up, then back to the workbench. Small
 * probes build on one another, from a settled home page to its loaded cards, its first card and
 * that card's first picture, and each gives null until its part is ready. Conditions and actions
 * call the same probes again, so no widget pointer is carried from one step to the next. Each
 * overlay must be gone before the home page is tapped again.
 */
#include "ECContentMaterialWalkSteps.h"

#include "ECContentMaterialMainVC.h"
#include "ECContentMaterialShareIndicatorView.h"
#include "ECContentMaterialSharePopController.h"
#include "ECMContentMaterialCell.h"
#include "ECMContentMaterialItemImagesView.h"
#include "ECMContentMaterialItemShareView.h"
#include "ECMImagePreviewVC.h"
#include "PZImageView.h"
#include "ECCalendarPopViewController.h"
#include "ECContentMaterialScreeningVC.h"
#include "ECMFilterHeaderView.h"
#include "QNFilterViewController.h"
#include "ECMConditionsBarView.h"
#include "ECMContentMaterialVC.h"
#include "ECMContentMaterialViewModel.h"
#include "ECMFilterBottomView.h"
#include "ECMGoodsCategoryVC.h"
#include "ECMGoodsNavTitleCell.h"
#include "ECMNavGroupView.h"
#include "QNButton.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kCmWalkKeyword = QStringLiteral("新品");

ECContentMaterialMainVC *cmWalkHome(const QNWalk &walk)
{
    auto *home = walk.visible<ECContentMaterialMainVC>();
    // Requiring the home page to be on top rules it out while the search page is pushed over it.
    return QNWalk::settled(home) && QNWalk::topOf(home) == home ? home : nullptr;
}

// A list page with its first page in and no load running.
bool cmWalkListIn(ECMContentMaterialVC *list)
{
    // Model and table are both tested, since data in the model does not prove that the table has
    // made its rows. Null is accepted and counts as not ready.
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
           && !list->viewModel()->dataList().isEmpty() && list->tableView()->numberOfRowsInSection(0) > 0;
}

// The home page at rest with its groups, the first chosen, and its cards in.
ECContentMaterialMainVC *cmWalkHomeWithCards(const QNWalk &walk)
{
    ECContentMaterialMainVC *home = cmWalkHome(walk);
    // The null test comes first, as the other tests use the page. Titles alone are not enough: the
    // first group's cell must also have been built.
    if (!home || home->isLoadingShown() || home->navGroupView()->titleArray().isEmpty()
        || !home->navGroupView()->cellAt(0) || !cmWalkListIn(home->listVC()))
        return nullptr;
    return home;
}

// One readiness test for the different panels: the page is visible and the button its probe
// returns can be reached. The page type is named at the call, as in
// cmWalkPanel<ECMGoodsCategoryVC>(walk, cmWalkCategoryCancel). A probe may return null, which
// means not ready.
template<class Page>
Page *cmWalkPanel(const QNWalk &walk, QWidget *(*probe)(Page *))
{
    Page *page = walk.visible<Page>();
    return page && probe(page) && QNUserInput::whyUnreachable(probe(page)).isEmpty() ? page : nullptr;
}

QNFilterViewController *cmWalkSortList(const QNWalk &walk)
{
    auto *list = walk.visible<QNFilterViewController>();
    // Sliding in or out counts as not ready, so the list is saved at rest and the closing tap is
    // not lost in an animation.
    return list && !list->isDismissing() && !list->isAnimating() && list->tableView()->numberOfRowsInSection(0) > 0
               ? list
               : nullptr;
}

// These adapters give each panel's button as a plain QWidget, the signature cmWalkPanel takes.
// They do not check the page, which cmWalkPanel has already tested for null.
QWidget *cmWalkCalendarCancel(ECCalendarPopViewController *page) { return page->cancelButton(); }
QWidget *cmWalkCategoryCancel(ECMGoodsCategoryVC *page) { return page->cancelButton(); }
QWidget *cmWalkScreeningLeft(ECContentMaterialScreeningVC *page) { return page->bottomView()->leftBtn(); }

QWidget *cmWalkSearchPage(const QNWalk &walk)
{
    // Looked up by class name and held as a QWidget, which is why the field and the result list
    // are found below by searching its children.
    QWidget *page = walk.visibleNamed("ECMContentMaterialSearchViewController");
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

QLineEdit *cmWalkSearchField(QWidget *page)
{
    if (!page)
        return nullptr;
    // Hidden line edits are skipped, so the first field showing is the one typed into.
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (field->isVisible())
            return field;
    }
    return nullptr;
}

ECMContentMaterialVC *cmWalkSearchList(QWidget *page)
{
    // Takes a null page and may return null itself; cmWalkListIn accepts either outcome as not
    // ready.
    return page ? page->findChild<ECMContentMaterialVC *>() : nullptr;
}

// The first card of the home page's list, shown on screen.
ECMContentMaterialCell *cmWalkFirstCard(const QNWalk &walk)
{
    ECContentMaterialMainVC *home = cmWalkHomeWithCards(walk);
    if (!home)
        return nullptr;
    // The cast gives null both when the table has no cell for row 0 of section 0 and when that
    // cell is of another type.
    auto *card = qobject_cast<ECMContentMaterialCell *>(
        home->listVC()->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
    return card && card->isVisible() ? card : nullptr;
}

// The first picture of the first card, once it is drawn and reachable.
QWidget *cmWalkFirstPicture(const QNWalk &walk)
{
    ECMContentMaterialCell *card = cmWalkFirstCard(walk);
    if (!card)
        return nullptr;
    const auto pictures = card->imagesView()->shownImageViews();
    // Emptiness is tested before first(), which must not be called on an empty list. A card
    // without pictures therefore never satisfies this probe.
    QWidget *picture = pictures.isEmpty() ? nullptr : pictures.first();
    return picture && QNUserInput::whyUnreachable(picture).isEmpty() ? picture : nullptr;
}

ECMImagePreviewVC *cmWalkPreview(const QNWalk &walk)
{
    auto *preview = walk.visible<ECMImagePreviewVC>();
    // A reachable back button is the sign that the preview is up; its picture is not checked.
    return preview && QNUserInput::whyUnreachable(preview->backButton()).isEmpty() ? preview : nullptr;
}

ECContentMaterialSharePopController *cmWalkSharePop(const QNWalk &walk)
{
    auto *pop = walk.visible<ECContentMaterialSharePopController>();
    // The cancel button is tested because it is how the walk closes the pop-up again.
    return pop && QNUserInput::whyUnreachable(pop->cancelBtn()).isEmpty() ? pop : nullptr;
}
} // namespace

namespace ECContentMaterialWalkSteps {

void addContentMaterial(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("内容素材"));
    walk.add(QStringLiteral("material home with its groups and cards"),
             [&walk] { return cmWalkHomeWithCards(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-home"));
                 // The switch button beside the groups opens the category panel that the next step
                 // waits for.
                 walk.tap(cmWalkHomeWithCards(walk)->navGroupView()->switchButton());
             });
    walk.add(QStringLiteral("group category panel"),
             [&walk] { return cmWalkPanel<ECMGoodsCategoryVC>(walk, cmWalkCategoryCancel) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-category"));
                 // Leaves by cancel, so the walk makes no choice in the panel.
                 walk.tap(cmWalkPanel<ECMGoodsCategoryVC>(walk, cmWalkCategoryCancel)->cancelButton());
             });
    walk.add(QStringLiteral("material home after the category panel"),
             [&walk] { return !walk.visible<ECMGoodsCategoryVC>() && cmWalkHomeWithCards(walk); },
             [&walk] { walk.tap(cmWalkHomeWithCards(walk)->conditionsBarView()->screeningBtn()); });
    walk.add(QStringLiteral("screening panel"),
             [&walk] { return cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-screening"));
                 // The header at index 1, the second when counting from 0, is the one that opens
                 // the publish-time calendar.
                 walk.tap(cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft)->headerAt(1));
             });
    walk.add(QStringLiteral("publish-time calendar"),
             [&walk] { return cmWalkPanel<ECCalendarPopViewController>(walk, cmWalkCalendarCancel) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-calendar"));
                 walk.tap(cmWalkPanel<ECCalendarPopViewController>(walk, cmWalkCalendarCancel)->cancelButton());
             });
    walk.add(QStringLiteral("screening panel after the calendar"),
             [&walk] {
                 auto *calendar = walk.visible<ECCalendarPopViewController>();
                 // The calendar opens from the screening panel, which can still be there beneath
                 // it, so the calendar's absence is tested explicitly before the panel's button.
                 return !calendar && cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft);
             },
             [&walk] { walk.tap(cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft)->bottomView()->leftBtn()); });
    walk.add(QStringLiteral("material home after the screening panel"),
             [&walk] { return !walk.visible<ECContentMaterialScreeningVC>() && cmWalkHomeWithCards(walk); },
             [&walk] { walk.tap(cmWalkHomeWithCards(walk)->conditionsBarView()->sortBtn()); });
    walk.add(QStringLiteral("sort list"),
             [&walk] { return cmWalkSortList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-sort"));
                 QNFilterViewController *list = cmWalkSortList(walk);
                 // For a list 375 wide and 812 high this is (187, 772), in the list's own
                 // coordinates: near the bottom edge, away from the rows, so no sort order is
                 // picked.
                 walk.tap(list, QPoint(list->width() / 2, list->height() - 40));
             });
    walk.add(QStringLiteral("material home after the sort list"),
             [&walk] { return !walk.visible<QNFilterViewController>() && cmWalkHomeWithCards(walk); },
             [&walk] { walk.tap(cmWalkHomeWithCards(walk)->conditionsBarView()->bgView()); });
    walk.add(QStringLiteral("keyword search page"),
             [&walk] { return cmWalkSearchField(cmWalkSearchPage(walk)) != nullptr; },
             [&walk] {
                 QWidget *page = cmWalkSearchPage(walk);
                 // The button is tapped only after the keyword went in, so a failed entry does not
                 // start a search.
                 if (walk.type(cmWalkSearchField(page), kCmWalkKeyword))
                     walk.tap(QNWalk::buttonTitled(page, QStringLiteral("搜索")));
             });
    walk.add(QStringLiteral("keyword search results"),
             [&walk] {
                 QWidget *page = cmWalkSearchPage(walk);
                 // If the page is null, the list is null and the first test fails, so backButtonOf
                 // is reached only with a real page.
                 return cmWalkListIn(cmWalkSearchList(page)) && QNWalk::backButtonOf(page);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("content-material-search"), cmWalkSearchPage(walk)); });
    walk.add(QStringLiteral("material home after the search"),
             [&walk] { return !cmWalkSearchPage(walk) && cmWalkFirstPicture(walk); },
             [&walk] { walk.tap(cmWalkFirstPicture(walk)); });
    walk.add(QStringLiteral("media preview of the first card"),
             [&walk] { return cmWalkPreview(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-preview"));
                 walk.tap(cmWalkPreview(walk)->backButton());
             });
    walk.add(QStringLiteral("material home after the preview"),
             [&walk] {
                 // While the preview is visible the card is taken as null, so the share button is
                 // not judged beneath it.
                 ECMContentMaterialCell *card = walk.visible<ECMImagePreviewVC>() ? nullptr : cmWalkFirstCard(walk);
                 // The share button needs its own test: a visible card can reach past the edge of
                 // the list with its button out of reach.
                 return card && QNUserInput::whyUnreachable(card->shareView()->shareBtn()).isEmpty();
             },
             [&walk] { walk.tap(cmWalkFirstCard(walk)->shareView()->shareBtn()); });
    walk.add(QStringLiteral("share pop-up of the first card"),
             [&walk] { return cmWalkSharePop(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-share"));
                 walk.tap(cmWalkSharePop(walk)->cancelBtn());
             });
    walk.add(QStringLiteral("material home after the share pop-up"),
             [&walk] {
                 // The order guards the last call: cmWalkHomeWithCards has already proved the home
                 // page non-null when cmWalkHome is passed to backButtonOf.
                 return !walk.visible<ECContentMaterialSharePopController>() && cmWalkHomeWithCards(walk)
                        && QNWalk::backButtonOf(cmWalkHome(walk));
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(cmWalkHome(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the material library"), "ECContentMaterialMainVC");
}

} // namespace ECContentMaterialWalkSteps
