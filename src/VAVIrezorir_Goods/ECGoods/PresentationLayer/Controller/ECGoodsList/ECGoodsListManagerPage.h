#pragma once
// What the micro-mall and the new-retail goods managers do alike, over their tab page `Page` (an
// ECGoodsListPageController), their own data `ManagerViewModel` (batch flags and the one filter
// condition list every tab shares) and their batch bar `OperationBar` (an ECGoodsListBottomBar):
// one goods list page per status tab, made before the page shows, each told its store, its
// manager and the shared condition list; batch mode on the shown tab (refused with a toast when
// it has no goods; the tab menu and the back item go, the shown tab's refresh control hides, the
// bar slides in, and all of it comes back when batch mode ends); the bar's select-all; the
// normal mode's right bar items in one container; the bindings to the shown tab's list, which
// follow the tab shown; and the page's "about to disappear" mark the batch-mode frame reads.
//
// The kinds' managers (ECGoodsListManagerController, ECNRGoodsListManagerController) set up
// their navigation bar items for both modes, ask before a batch change and lay out their parts.
// Owns its tabs, its bar and its view model. GUI thread.

#include "ECGoodsRowStyle.h"
#include "ECStoreContext.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNBasePageController.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QHBoxLayout>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <memory>

template<class Page, class ManagerViewModel, class OperationBar>
class ECGoodsListManagerPage : public QNBasePageController
{
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    ManagerViewModel *viewModel()
    {
        if (!m_viewModel)
            m_viewModel = QNBaseViewModel::viewModelWithVC<ManagerViewModel>(this);
        return m_viewModel.get();
    }
    QList<Page *> tabPages() const
    {
        QList<Page *> pages;
        for (const auto &page : m_tabs) {
            if (page)
                pages.append(page);
        }
        return pages;
    }
    Page *currentViewController() const
    {
        const int index = selectedIndex();
        return index >= 0 && index < m_tabs.size() ? m_tabs.at(index).data() : nullptr;
    }
    OperationBar *bottomOperationView() const { return m_bottomOperationView; }
    // Whether batch mode is on (a page never asked has none).
    bool isBatchMode() const { return m_viewModel && m_viewModel->isBatch; }

    // Enters batch mode on the shown tab; false (with a toast) when it has no goods.
    bool handleBatchUI(bool finish)
    {
        Page *shown = currentViewController();
        if (!finish && (!shown || shown->viewModel()->dataList().isEmpty())) {
            QNSVP::showSVPWithType(2, QStringLiteral("没有可处理的商品"), 2, true, nullptr);
            batchRefused();
            return false;
        }
        if (shown) {
            if (QNRefreshHeader *header = shown->tableView()->refreshHeader())
                header->setRefreshHidden(!finish);
            shown->listBatchAction(!finish);
        }
        if (finish)
            showNormalItems();
        else
            showBatchItems();
        // No tab switching in batch mode: the menu goes.
        if (menuView())
            menuView()->setVisible(finish);
        return true;
    }

    // Leaves batch mode (also after a successful batch shelf change); nothing outside it.
    void finishBatch()
    {
        if (!viewModel()->isBatch)
            return;
        handleBatchUI(true);
        viewModel()->isBatch = false;
        viewModel()->isWillDisappear = false;
        // The lists take the tab menu's place (and give it back) with the bar's slide.
        relayoutPartsAnimated(ECGoodsRowStyle::kBatchBarSlideSeconds);
        batchModeChanged(false);
        slideOperationBar(false);
        m_bottomOperationView->resetSelectedAllButtonStatus();
        batchModeEnded();
    }

    // The bar's taps: 0 and 1 select or deselect every row of the shown tab, 2 and 3 take the
    // selected goods off or put them on the shelf once asked (none chosen: nothing), 4 ends
    // batch mode.
    void operationButtonAction(quint64 type, const QString &selectedGoodsCount)
    {
        Page *shown = currentViewController();
        if (!shown)
            return;
        switch (type) {
        case 0:
        case 1:
            selectAllChosen(selectedGoodsCount);
            shown->viewModel()->selectedAll(type == 0);
            shown->tableView()->reloadData();
            break;
        case 2:
        case 3:
            if (selectedGoodsCount.toLongLong() > 0)
                askBatch(type, selectedGoodsCount);
            break;
        case 4:
            finishBatch();
            break;
        default:
            break;
        }
    }

protected:
    explicit ECGoodsListManagerPage(QWidget *parent) : QNBasePageController(parent)
    {
        connect(this, &QNBasePageController::selectedIndexChanged, this, [this](int) { followShownTab(); });
    }
    // The tabs go with the page after this part of it: their lists must not reach it then.
    ~ECGoodsListManagerPage() override { unfollowTabs(); }

    // Makes the tabs 0 to count - 1 anew (the old ones go with their rows and batch state).
    void makeTabs(quint64 count)
    {
        unfollowTabs();
        for (const auto &old : m_tabs) {
            if (old)
                old->deleteLater();
        }
        m_tabs.clear();
        for (quint64 type = 0; type < count; ++type) {
            Page *page = Page::initWithGoodsType(type);
            page->store = store;
            page->viewModel()->filiterCondtionList = viewModel()->filiterConditionList();
            setUpTab(*page);
            m_tabs.append(page);
        }
    }
    QList<QWidget *> pageSubControllers() override
    {
        QList<QWidget *> pages;
        for (Page *page : tabPages())
            pages.append(page);
        return pages;
    }

    // The bar, waiting out of sight below the page; its taps come to operationButtonAction().
    void placeOperationBar(OperationBar *bar)
    {
        m_bottomOperationView = bar;
        bar->setParent(this);
        bar->setViewConstraintsWithDis(bar->barHeight());
        QPointer<ECGoodsListManagerPage> self(this);
        bar->operationButtonBlock = [self](quint64 type, const QString &count) {
            if (self)
                self->operationButtonAction(type, count);
        };
        bar->show();
    }

    // Enters batch mode (the batch item's tap).
    void enterBatch()
    {
        if (!handleBatchUI(false))
            return;
        m_bottomOperationView->refreshUI(quint64(std::max(0, selectedIndex())));
        viewModel()->isBatch = true;
        // The lists take the tab menu's place (and give it back) with the bar's slide.
        relayoutPartsAnimated(ECGoodsRowStyle::kBatchBarSlideSeconds);
        batchModeChanged(true);
        slideOperationBar(true);
        batchModeEntered();
    }

    // Binds the shown tab's list to the page (the tab shown changes on its own; call it after
    // making the tabs anew): the earlier bindings go, followTab() names the new ones.
    void followShownTab()
    {
        unfollowTabs();
        if (Page *shown = currentViewController())
            m_tabBindings = followTab(*shown);
    }

    // The normal mode's right bar: `icons` side by side in one item, the last one outermost.
    // Each keeps its item's whole tap square with the icon centred in it: laid out at the icon's
    // own size, the outer one would touch the window's edge and lose its last pixels. The
    // earlier container goes.
    void setRightBarIcons(const QList<QNBarButtonItem *> &icons)
    {
        auto *container = new QWidget;
        auto *layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (QNBarButtonItem *icon : icons) {
            icon->customView()->setFixedSize(icon->customView()->size());
            layout->addWidget(icon->customView());
        }
        container->adjustSize();
        auto *item = new QNBarButtonItem(container, this);
        for (QNBarButtonItem *icon : icons)
            icon->setParent(item);
        QNNavigationViewController::setRightBarButtonItem(this, item);
        dropRightBarIcons();
        m_rightBarIcons = item;
    }
    // The container and its icons go (batch mode shows other items or none).
    void dropRightBarIcons()
    {
        if (m_rightBarIcons)
            m_rightBarIcons->deleteLater();
        m_rightBarIcons = nullptr;
    }

    // An empty item in the back button's place: no way back while goods are chosen.
    QNBarButtonItem *batchLeftItem()
    {
        if (!m_batchLeftItem) {
            auto *space = new QWidget;
            space->setFixedSize(1, 1);
            m_batchLeftItem = new QNBarButtonItem(space, this);
        }
        return m_batchLeftItem;
    }

    void hideEvent(QHideEvent *event) override
    {
        QNBasePageController::hideEvent(event);
        viewModel()->isWillDisappear = true;
    }

    // A new tab's own set-up (its manager, its source).
    virtual void setUpTab(Page &page) = 0;
    // The bindings to the shown tab's list (its counts); they go when another tab shows.
    virtual QList<QMetaObject::Connection> followTab(Page &shown) = 0;
    // The navigation bar items of batch mode and of the normal mode.
    virtual void showBatchItems() = 0;
    virtual void showNormalItems() = 0;
    // Asks before the batch change `type` of `count` goods.
    virtual void askBatch(quint64 type, const QString &count) = 0;
    // Batch mode was refused, entered or ended; the layout changed with it (batchModeChanged).
    virtual void batchRefused() {}
    virtual void batchModeChanged(bool) {}
    virtual void batchModeEntered() {}
    virtual void batchModeEnded() {}
    // The bar's select-all was turned on or off with `count` goods.
    virtual void selectAllChosen(const QString &) {}

private:
    void unfollowTabs()
    {
        for (const QMetaObject::Connection &binding : std::as_const(m_tabBindings))
            disconnect(binding);
        m_tabBindings.clear();
    }
    void slideOperationBar(bool in) { m_bottomOperationView->slide(in, PZAnimationClock::milliseconds(ECGoodsRowStyle::kBatchBarSlideSeconds)); }

    std::unique_ptr<ManagerViewModel> m_viewModel;
    QList<QPointer<Page>> m_tabs;
    OperationBar *m_bottomOperationView = nullptr;
    QPointer<QNBarButtonItem> m_batchLeftItem;
    QPointer<QNBarButtonItem> m_rightBarIcons;
    QList<QMetaObject::Connection> m_tabBindings;
};
