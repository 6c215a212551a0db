#pragma once
// The new-retail goods manager "商品管理": the goods in three tabs ("全部", "上架中", "已下架"),
// each a goods list page with its own list service; the search header as title view (its tap
// opens the goods search); the filter item, whose page is made once and kept so its choices
// live as long as the manager, and which rewrites the one condition list all tabs share; and
// batch mode: the batch item hides the tab menu and the back item, shows the selection count as
// title and slides the bottom bar in, where select-all, put-on and take-off (after a
// confirmation, at most 200 goods sent) act on the shown tab. "取消", or a successful batch change
// reported by the tab (finishBatch), ends it.
//
// Follows the shown tab's selection count (its list service's signal, re-bound on each tab
// change). Opened by class name from the goods router target. Owns its tabs, bars, filter page
// and view model. GUI thread.

#include "ECNRGoodsFiliterController.h"
#include "ECStoreContext.h"
#include "ECNRGoodsListManagerViewModel.h"
#include "ECNRGoodsSearchHeader.h"
#include "QNBasePageController.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsListBottomOperationView;
class ECNRGoodsListController;
class QAbstractButton;
class QNBarButtonItem;
class QNButton;

class ECNRGoodsListManagerController : public QNBasePageController
{
    Q_OBJECT
public:
    static constexpr int kBatchLimit = 200;

    // Entered by name only: the store of the moment, read there.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECNRGoodsListManagerController(QWidget *parent = nullptr);
    ~ECNRGoodsListManagerController() override;

    ECNRGoodsListManagerViewModel *viewModel();
    QList<ECNRGoodsListController *> tabPages() const;
    ECNRGoodsListController *currentViewController() const;
    ECNRGoodsSearchHeader *titleViewSearch() const { return m_titleViewSearch; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // The button inside the filter item (its selected state marks active conditions) and the
    // batch item's button; none while batch mode hides them.
    QNButton *filiterButton() const;
    QAbstractButton *beachButton() const;
    QAbstractButton *cancleButton() const;
    ECNRGoodsFiliterController *filiterController() const { return m_filiterController; }
    ECNRGoodsListBottomOperationView *bottomOperationView() const { return m_bottomOperationView; }
    bool scrollingUp() const { return m_scrollingUp; }

    // Called by the tabs.
    Q_INVOKABLE void finishBatch();
    Q_INVOKABLE void isScrolloingUp(bool up);

    void managerBatchAction();
    bool handleBatchUI(bool finish);
    void filiterAction();
    void finishedFiliter(bool hasCondition);
    void operationButtonAction(quint64 type, const QString &selectedGoodsCount);

    QRectF contentFrame() const override;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildTabs();
    void setNormalItems();
    void setBatchTitle(qint64 count);
    void observe();
    void selectedCountChanged(qint64 count);
    void slideBottomBar(bool in);
    void askBatch(quint64 type, const QString &count);

    std::unique_ptr<ECNRGoodsListManagerViewModel> m_viewModel;
    QList<QPointer<ECNRGoodsListController>> m_tabs;
    QPointer<ECNRGoodsSearchHeader> m_titleViewSearch;
    QPointer<QLabel> m_titleLabel;
    QPointer<QNBarButtonItem> m_rightItems;
    QPointer<QNBarButtonItem> m_filiterBarButton;
    QPointer<QNBarButtonItem> m_beachBarButton;
    QPointer<QNBarButtonItem> m_cancleBarButton;
    QPointer<QNBarButtonItem> m_initialLeftItem;
    QPointer<QNBarButtonItem> m_batchLeftItem;
    bool m_leftItemSaved = false;
    bool m_filterActive = false;
    QPointer<ECNRGoodsFiliterController> m_filiterController;
    ECNRGoodsListBottomOperationView *m_bottomOperationView = nullptr;
    bool m_scrollingUp = false;
    QMetaObject::Connection m_countObserver;
    QMetaObject::Connection m_foregroundObserver;
};
