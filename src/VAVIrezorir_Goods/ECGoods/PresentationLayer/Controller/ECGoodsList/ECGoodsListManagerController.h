#pragma once
// The micro-mall goods management page: the goods in four status tabs ("全部", "上架中",
// "下架中", "售罄"), each a goods list page, for the source chosen in the navigation title (all,
// own or distribution goods); search and the goods filter in the navigation bar (one filter
// condition list shared by every tab); a floating add button (with the add-goods right) that
// creates own goods or opens the distribution market; and the bottom bars: the goods total with
// the batch button, and in batch mode select all, batch put-on and take-off and finish.
//
// Follows the shown tab's goods total and selection count (the list service's signals), rebuilt
// on each tab change and each source choice. Opened through the goods router target
// ("GoodsListManager"). Owns its tabs, bars, menus and view model. GUI thread.

#include "ECGoodsListManagerViewModel.h"
#include "ECStoreContext.h"
#include "ECNavSingleTitleView.h"
#include "QNFilterViewController.h"
#include "QNBasePageController.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECGoodsListBottomBatchView;
class ECGoodsListBottomOperationView;
class ECGoodsListController;
class QNBarButtonItem;
class QAbstractButton;
class QPushButton;

class ECGoodsListManagerController : public QNBasePageController
{
    Q_OBJECT
    // Set by the goods router; only tells how the page was opened.
    Q_PROPERTY(bool changeTheme MEMBER changeTheme)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<bool> changeTheme;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECGoodsListManagerController(QWidget *parent = nullptr);
    ~ECGoodsListManagerController() override;

    bool changeTheme = false;

    ECGoodsListManagerViewModel *viewModel();
    qint64 goodsSource() const { return m_goodsSource; }
    QList<ECGoodsListController *> tabPages() const;
    ECGoodsListController *currentViewController() const;
    ECNavSingleTitleView *titleView() const { return m_titleView; }
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }
    QPushButton *addNewGoodsBtn() const { return m_addNewGoodsBtn; }
    ECGoodsListBottomBatchView *bottomBatchView() const { return m_bottomBatchView; }
    ECGoodsListBottomOperationView *bottomOperationView() const { return m_bottomOperationView; }
    QNFilterViewController *selectTitleFilterVC() const { return m_selectTitleFilterVC; }
    QNFilterViewController *addGoodsFilterVC() const { return m_addGoodsFilterVC; }

    // Keeps the add button above the lists (a tab calls it when it comes on screen).
    void updateAddNewGoodsBtnFront();
    // Leaves batch mode (also after a successful batch shelf change).
    void finishBatch();
    void batchAction();
    bool handleBatchUI(bool finish);
    void operationButtonAction(quint64 type, const QString &selectedGoodsCount);
    void showSourceMenu();
    void showAddMenu();
    void addNewGoodsAction();
    void openGoodsCreation();
    void openDistributionMarket();
    void openSearch();
    void openFilter();
    // The filter page's answer: whether any condition is chosen.
    void filterFinished(bool hasCondition);
    void chooseSource(qint64 index);

    QRectF contentFrame() const override;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildTabs();
    void layoutRightBarButtons();
    void observe();
    void unobserve();
    void applyCounts();
    void layoutAddButton();
    void slideOperationBar(bool in);

    std::unique_ptr<ECGoodsListManagerViewModel> m_viewModel;
    QList<QPointer<ECGoodsListController>> m_tabs;
    qint64 m_goodsSource = 0;
    QPointer<ECNavSingleTitleView> m_titleView;
    QPointer<QNBarButtonItem> m_rightItem;
    QPointer<QNBarButtonItem> m_searchBarButton;
    QPointer<QNBarButtonItem> m_filiterBarButton;
    QString m_filterImageName;
    QPointer<QWidget> m_filiterController;
    QPointer<QPushButton> m_addNewGoodsBtn;
    ECGoodsListBottomBatchView *m_bottomBatchView = nullptr;
    ECGoodsListBottomOperationView *m_bottomOperationView = nullptr;
    QPointer<QNFilterViewController> m_selectTitleFilterVC;
    QPointer<QNFilterViewController> m_addGoodsFilterVC;
    QPointer<QNBarButtonItem> m_leftBarButtonItems;
    QPointer<QNBarButtonItem> m_batchLeftItem;
    QRect m_orginViewFrame;
    std::optional<qint64> m_pendingAdd;
    QList<QMetaObject::Connection> m_observers;
};
