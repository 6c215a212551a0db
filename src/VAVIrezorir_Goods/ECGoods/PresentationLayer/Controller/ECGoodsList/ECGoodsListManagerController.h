#pragma once
// The micro-mall goods management page: the goods in four status tabs ("全部", "上架中",
// "下架中", "售罄"), each a goods list page, for the source chosen in the navigation title (all,
// own or distribution goods); search and the goods filter in the navigation bar (one filter
// condition list shared by every tab); a floating add button (with the add-goods right) that
// creates own goods or opens the distribution market; and the bottom bars: the goods total with
// the batch button, and in batch mode select all, batch put-on and take-off and finish.
//
// The micro-mall kind of ECGoodsListManagerPage. Follows the shown tab's goods total and
// selection count (the list service's signals), bound anew on each tab change and each source
// choice. Opened through the goods router target ("GoodsListManager"). Owns its tabs, bars, menus
// and view model. GUI thread.

#include "ECGoodsListBottomOperationView.h"
#include "ECGoodsListController.h"
#include "ECGoodsListManagerPage.h"
#include "ECGoodsListManagerViewModel.h"
#include "ECStoreContext.h"
#include "ECNavSingleTitleView.h"
#include "QNFilterViewController.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECGoodsListBottomBatchView;
class QNBarButtonItem;
class QAbstractButton;
class QPushButton;

class ECGoodsListManagerController
    : public ECGoodsListManagerPage<ECGoodsListController, ECGoodsListManagerViewModel, ECGoodsListBottomOperationView>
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

    Q_INVOKABLE explicit ECGoodsListManagerController(QWidget *parent = nullptr);
    ~ECGoodsListManagerController() override;

    bool changeTheme = false;

    qint64 goodsSource() const { return m_goodsSource; }
    ECNavSingleTitleView *titleView() const { return m_titleView; }
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }
    QPushButton *addNewGoodsBtn() const { return m_addNewGoodsBtn; }
    ECGoodsListBottomBatchView *bottomBatchView() const { return m_bottomBatchView; }
    QNFilterViewController *selectTitleFilterVC() const { return m_selectTitleFilterVC; }
    QNFilterViewController *addGoodsFilterVC() const { return m_addGoodsFilterVC; }

    // Keeps the add button above the lists (a tab calls it when it comes on screen).
    void updateAddNewGoodsBtnFront();
    // Enters batch mode (the batch bar's button).
    void batchAction() { enterBatch(); }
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
    void resizeEvent(QResizeEvent *event) override;
    void setUpTab(ECGoodsListController &page) override;
    QList<QMetaObject::Connection> followTab(ECGoodsListController &shown) override;
    void showBatchItems() override;
    void showNormalItems() override;
    void askBatch(quint64 type, const QString &count) override;
    void batchRefused() override;
    void batchModeChanged(bool batch) override;
    void batchModeEntered() override;
    void batchModeEnded() override;

private:
    void buildTabs();
    void layoutRightBarButtons();
    void applyCounts();
    void layoutAddButton();

    qint64 m_goodsSource = 0;
    QPointer<ECNavSingleTitleView> m_titleView;
    QPointer<QNBarButtonItem> m_searchBarButton;
    QPointer<QNBarButtonItem> m_filiterBarButton;
    QString m_filterImageName;
    QPointer<QWidget> m_filiterController;
    QPointer<QPushButton> m_addNewGoodsBtn;
    ECGoodsListBottomBatchView *m_bottomBatchView = nullptr;
    QPointer<QNFilterViewController> m_selectTitleFilterVC;
    QPointer<QNFilterViewController> m_addGoodsFilterVC;
    QPointer<QNBarButtonItem> m_leftBarButtonItems;
    std::optional<qint64> m_pendingAdd;
};
