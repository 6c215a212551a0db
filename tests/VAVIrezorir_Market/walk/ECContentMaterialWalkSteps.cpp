#include "ECContentMaterialWalkSteps.h"

#include "ECContentMaterialMainVC.h"
#include "ECContentMaterialScreeningVC.h"
#include "ECMConditionsBarView.h"
#include "ECMContentMaterialVC.h"
#include "ECMContentMaterialViewModel.h"
#include "ECMFilterBottomView.h"
#include "ECMGoodsCategoryVC.h"
#include "ECMGoodsNavTitleCell.h"
#include "ECMNavGroupView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kCmWalkKeyword = QStringLiteral("春");

ECContentMaterialMainVC *cmWalkHome(const QNWalk &walk)
{
    auto *home = walk.visible<ECContentMaterialMainVC>();
    return QNWalk::settled(home) && QNWalk::topOf(home) == home ? home : nullptr;
}

// A list page with its first page in and no load running.
bool cmWalkListIn(ECMContentMaterialVC *list)
{
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
           && !list->viewModel()->dataList().isEmpty() && list->tableView()->numberOfRowsInSection(0) > 0;
}

// The home page at rest with its groups, the first chosen, and its cards in.
ECContentMaterialMainVC *cmWalkHomeWithCards(const QNWalk &walk)
{
    ECContentMaterialMainVC *home = cmWalkHome(walk);
    if (!home || home->isLoadingShown() || home->navGroupView()->titleArray().isEmpty()
        || !home->navGroupView()->cellAt(0) || !cmWalkListIn(home->listVC()))
        return nullptr;
    return home;
}

template<class Page>
Page *cmWalkPanel(const QNWalk &walk, QWidget *(*probe)(Page *))
{
    Page *page = walk.visible<Page>();
    return page && probe(page) && QNUserInput::whyUnreachable(probe(page)).isEmpty() ? page : nullptr;
}

QWidget *cmWalkCategoryCancel(ECMGoodsCategoryVC *page) { return page->cancelButton(); }
QWidget *cmWalkScreeningLeft(ECContentMaterialScreeningVC *page) { return page->bottomView()->leftBtn(); }

QWidget *cmWalkSearchPage(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECMContentMaterialSearchViewController");
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

QLineEdit *cmWalkSearchField(QWidget *page)
{
    if (!page)
        return nullptr;
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        if (field->isVisible())
            return field;
    }
    return nullptr;
}

ECMContentMaterialVC *cmWalkSearchList(QWidget *page)
{
    return page ? page->findChild<ECMContentMaterialVC *>() : nullptr;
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
                 walk.tap(cmWalkHomeWithCards(walk)->navGroupView()->switchButton());
             });
    walk.add(QStringLiteral("group category panel"),
             [&walk] { return cmWalkPanel<ECMGoodsCategoryVC>(walk, cmWalkCategoryCancel) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-category"));
                 walk.tap(cmWalkPanel<ECMGoodsCategoryVC>(walk, cmWalkCategoryCancel)->cancelButton());
             });
    walk.add(QStringLiteral("material home after the category panel"),
             [&walk] { return !walk.visible<ECMGoodsCategoryVC>() && cmWalkHomeWithCards(walk); },
             [&walk] { walk.tap(cmWalkHomeWithCards(walk)->conditionsBarView()->screeningBtn()); });
    walk.add(QStringLiteral("screening panel"),
             [&walk] { return cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("content-material-screening"));
                 walk.tap(cmWalkPanel<ECContentMaterialScreeningVC>(walk, cmWalkScreeningLeft)->bottomView()->leftBtn());
             });
    walk.add(QStringLiteral("material home after the screening panel"),
             [&walk] { return !walk.visible<ECContentMaterialScreeningVC>() && cmWalkHomeWithCards(walk); },
             [&walk] { walk.tap(cmWalkHomeWithCards(walk)->conditionsBarView()->bgView()); });
    walk.add(QStringLiteral("keyword search page"),
             [&walk] { return cmWalkSearchField(cmWalkSearchPage(walk)) != nullptr; },
             [&walk] {
                 QWidget *page = cmWalkSearchPage(walk);
                 if (walk.type(cmWalkSearchField(page), kCmWalkKeyword))
                     walk.tap(QNWalk::buttonTitled(page, QStringLiteral("搜索")));
             });
    walk.add(QStringLiteral("keyword search results"),
             [&walk] {
                 QWidget *page = cmWalkSearchPage(walk);
                 return cmWalkListIn(cmWalkSearchList(page)) && QNWalk::backButtonOf(page);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("content-material-search"), cmWalkSearchPage(walk)); });
    walk.add(QStringLiteral("material home after the search"),
             [&walk] { return !cmWalkSearchPage(walk) && cmWalkHomeWithCards(walk) && QNWalk::backButtonOf(cmWalkHome(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(cmWalkHome(walk))); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the material library"), "ECContentMaterialMainVC");
}

} // namespace ECContentMaterialWalkSteps
