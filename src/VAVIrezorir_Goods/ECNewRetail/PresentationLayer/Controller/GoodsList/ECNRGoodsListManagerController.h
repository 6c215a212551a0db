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
// The new-retail kind of ECGoodsListManagerPage. Follows the shown tab's selection count (its
// list service's signal, bound anew on each tab change). Opened by class name from the goods
// router target. Owns its tabs, bars, filter page and view model. GUI thread.

#include "ECGoodsListManagerPage.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsListBottomOperationView.h"
#include "ECNRGoodsListController.h"
#include "ECStoreContext.h"
#include "ECNRGoodsListManagerViewModel.h"
#include "ECNRGoodsSearchHeader.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QAbstractButton;
class QNBarButtonItem;
class QNButton;

class ECNRGoodsListManagerController
    : public ECGoodsListManagerPage<ECNRGoodsListController, ECNRGoodsListManagerViewModel, ECNRGoodsListBottomOperationView>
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

    Q_INVOKABLE explicit ECNRGoodsListManagerController(QWidget *parent = nullptr);
    ~ECNRGoodsListManagerController() override;

    ECNRGoodsSearchHeader *titleViewSearch() const { return m_titleViewSearch; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // The button inside the filter item (its selected state marks active conditions) and the
    // batch item's button; none while batch mode hides them.
    QNButton *filiterButton() const;
    QAbstractButton *beachButton() const;
    QAbstractButton *cancleButton() const;
    ECNRGoodsFiliterController *filiterController() const { return m_filiterController; }
    bool scrollingUp() const { return m_scrollingUp; }

    // Called by the tabs.
    Q_INVOKABLE void finishBatch() { ECGoodsListManagerPage::finishBatch(); }
    Q_INVOKABLE void isScrolloingUp(bool up);

    void managerBatchAction() { enterBatch(); }
    void filiterAction();
    void finishedFiliter(bool hasCondition);

    QRectF contentFrame() const override;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    void setUpTab(ECNRGoodsListController &page) override;
    QList<QMetaObject::Connection> followTab(ECNRGoodsListController &shown) override;
    void showBatchItems() override;
    void showNormalItems() override;
    void askBatch(quint64 type, const QString &count) override;
    void selectAllChosen(const QString &count) override;

private:
    void buildTabs();
    void setNormalItems();
    void setBatchTitle(qint64 count);
    void selectedCountChanged(qint64 count);
    QPointer<ECNRGoodsSearchHeader> m_titleViewSearch;
    QPointer<QLabel> m_titleLabel;
    QPointer<QNBarButtonItem> m_filiterBarButton;
    QPointer<QNBarButtonItem> m_beachBarButton;
    QPointer<QNBarButtonItem> m_cancleBarButton;
    QPointer<QNBarButtonItem> m_initialLeftItem;
    bool m_leftItemSaved = false;
    bool m_filterActive = false;
    QPointer<ECNRGoodsFiliterController> m_filiterController;
    bool m_scrollingUp = false;
    QMetaObject::Connection m_foregroundObserver;
};
