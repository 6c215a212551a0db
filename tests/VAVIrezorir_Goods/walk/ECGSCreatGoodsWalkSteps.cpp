#include "ECGSCreatGoodsWalkSteps.h"

#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsController.h"
#include "ECGoodsListManagerController.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
ECGoodsListManagerController *creatWalkManager(const QNWalk &walk)
{
    auto *page = walk.visible<ECGoodsListManagerController>();
    return page && QNWalk::settled(page) && page->addNewGoodsBtn() && page->addNewGoodsBtn()->isVisible() ? page : nullptr;
}

// The create page once its freight template has come.
ECGSCreatGoodsController *creatWalkPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGSCreatGoodsController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && !page->freightLabel()->text().isEmpty() ? page
                                                                                                             : nullptr;
}

ECGSCategoryController *creatWalkCategory(const QNWalk &walk)
{
    auto *page = walk.visible<ECGSCategoryController>();
    return page && QNWalk::settled(page) && !page->isLoadingShown()
                   && page->childrenCategoryTableView()->numberOfRowsInSection(0) > 0
               ? page
               : nullptr;
}

QPushButton *creatWalkConfirm()
{
    QNAlertController *alert = QNAlertView::lastPresented();
    QPushButton *button = alert ? alert->buttonWithTitle(QStringLiteral("确认")) : nullptr;
    return button && button->isVisible() ? button : nullptr;
}
} // namespace

namespace ECGSCreatGoodsWalkSteps {
void addCreateGoods(QNWalk &walk)
{
    walk.add(QStringLiteral("goods management for new goods"), [&walk] { return creatWalkManager(walk) != nullptr; },
             [&walk] { walk.tap(creatWalkManager(walk)->addNewGoodsBtn()); });
    // With every source shown the add button asks what to add first.
    walk.add(QStringLiteral("create goods or its add menu"),
             [&walk] {
                 auto *menu = walk.visible<QNFilterViewController>();
                 return creatWalkPage(walk) || (menu && !menu->isAnimating());
             },
             [&walk] {
                 if (!creatWalkPage(walk))
                     walk.tapRow(walk.visible<QNFilterViewController>()->tableView(), 0);
             });
    walk.add(QStringLiteral("create goods"), [&walk] { return creatWalkPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("create-goods"));
                 walk.tap(creatWalkPage(walk)->categoryRow());
             });
    walk.add(QStringLiteral("goods category"), [&walk] { return creatWalkCategory(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("goods-category"));
                 walk.tap(QNWalk::backButtonOf(creatWalkCategory(walk)));
             });
    walk.add(QStringLiteral("create goods after the category"), [&walk] { return creatWalkPage(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(creatWalkPage(walk))); });
    walk.add(QStringLiteral("leaving create goods"), [] { return creatWalkConfirm() != nullptr; },
             [&walk] { walk.tap(creatWalkConfirm()); });
    walk.add(QStringLiteral("goods management after new goods"),
             [&walk] { return !walk.visible<ECGSCreatGoodsController>() && creatWalkManager(walk); },
             [&walk] { QNWalk::popToRoot(creatWalkManager(walk)); });
}
} // namespace ECGSCreatGoodsWalkSteps
