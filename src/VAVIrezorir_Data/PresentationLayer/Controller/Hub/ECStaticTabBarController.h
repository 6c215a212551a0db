#pragma once
// The store data hub: a tabbed page titled "门店业绩" or "导购业绩" whose two-line title shows the
// filter in force, with a filter button at the right of the navigation bar and a floating
// switch between store and guide data. Its tabs are the statistics pages of the business view
// (created by class name, so the hub runs with whichever of them the app carries) and, in
// new-retail accounts, the guide performance tab "业绩". Entering a statistics tab loads what
// the hub lacks (filter groups, date-range choices; each at most once per hub) and hands the
// page the selection, business view and date range in force; the page loads again whenever any
// of the three differs from what it last received.
//
// Parameters from outside: "bizType" (1 opens the guide's own data; any other value is chosen
// from the rights) and "selectIndex" (the tab shown first). GUI thread; owns its view models and
// filter pages for its whole life.

#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticStaticTabBarViewModel.h"
#include "ECStoreContext.h"
#include "QNBarButtonItem.h"
#include "QNBasePageController.h"

#include "ECStatisticsStaticGuideFiltrateModel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <QVariantMap>
#include <optional>

class ECBaseStatisticsController;
class ECNavTitleView;
class ECStaticFiltrateTypeController;
class ECStaticShopGuideFiltrateTypeController;
class ECStatisticSwitchBtn;
class ECStatisticsDataOverFiltrateTypeController;
class ECStatisticsDataOverFiltrateViewModel;
class ECStatisticsShopGuideBaseController;
class ECStatisticsStaticGuideFiltrateViewModel;


class ECStaticTabBarController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 bizType READ bizType WRITE setBizType)
    Q_PROPERTY(int selectIndex READ initialSelectIndex WRITE setInitialSelectIndex)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> bizType;
        std::optional<int> selectIndex;
        // The store the hub and its tabs work for, read where the hub is entered.
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // A statistics tab: its title and the page class it is made of.
    struct StatisticsTab
    {
        QString title;
        QString className;
    };

    Q_INVOKABLE explicit ECStaticTabBarController(QWidget *parent = nullptr);
    ~ECStaticTabBarController() override;

    ECStatisticStaticTabBarViewModel *viewModel();
    ECStatisticsStaticGuideFiltrateViewModel *guideFiltrateViewModel();
    ECStatisticsDataOverFiltrateViewModel *dataOverFiltrateViewModel();

    QWidget *selectedViewController() const { return m_selectedViewController; }
    QNBarButtonItem *filtrateBarItem() const { return m_filtrateBarItem; }
    bool isShopFillter() const { return m_isShopFillter; }
    // Created on first use; the first and the guide's are dropped at every switch.
    ECStaticFiltrateTypeController *filtrateController();
    ECStatisticsDataOverFiltrateTypeController *dataOverviewfiltrateController();
    ECStaticShopGuideFiltrateTypeController *shopGuideFiltrateController();
    bool hasFiltrateController() const;
    bool hasShopGuideFiltrateController() const;
    ECStatisticsShopGuideBaseController *shoppGuideController() const;
    const QStringList &titleList() const { return m_titleList; }
    const QList<QWidget *> &childVCList() const { return m_childVCList; }
    ECStatisticSwitchBtn *switchBtn();
    ECNavTitleView *navTitleView();

    qint64 bizType() const;
    void setBizType(qint64 bizType);
    int initialSelectIndex() const { return m_initialSelectIndex; }
    void setInitialSelectIndex(int index) { m_initialSelectIndex = index; }

    // The statistics tabs of a business view, in order.
    static QList<StatisticsTab> statisticsTabs(qint64 bizType);

    void reloadChildVC();
    void reloadFiltrateBarItem();
    void updataNavTitle();
    void initializeSwitchBtn();
    void showFiltrateController();
    void showFillterTitles();
    void subVCLoadData();
    void refreshCurrentVCData(QWidget *page);
    // Whether `second` holds an option that `first` lacks (options compared by identity).
    static bool filterArr(const QList<ECStatisticsFiltrateTypeItemModelPtr> &first,
                          const QList<ECStatisticsFiltrateTypeItemModelPtr> &second);
    void queryDataOverFiltrate();
    void querySelectionPage();
    void loadGuideFiltrate();
    void upShoperGuide();
    void switchBtnClick();
    void pageControllerWillEnterViewController(QWidget *page);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void enterSelected();
    void placeSwitchBtn();
    // Tells the guide performance tab where the floating switch's top edge lies in it.
    void tellSwitchCover();

    std::unique_ptr<ECStatisticStaticTabBarViewModel> m_viewModel;
    std::unique_ptr<ECStatisticsStaticGuideFiltrateViewModel> m_guideFiltrateViewModel;
    std::unique_ptr<ECStatisticsDataOverFiltrateViewModel> m_dataOverFiltrateViewModel;
    QPointer<QWidget> m_selectedViewController;
    QPointer<QNBarButtonItem> m_filtrateBarItem;
    bool m_isShopFillter = false;
    QPointer<ECStaticFiltrateTypeController> m_filtrateController;
    QPointer<ECStatisticsDataOverFiltrateTypeController> m_dataOverviewfiltrateController;
    QPointer<ECStaticShopGuideFiltrateTypeController> m_shopGuideFiltrateController;
    QPointer<ECStatisticsShopGuideBaseController> m_shoppGuideController;
    QStringList m_titleList;
    QList<QWidget *> m_childVCList;
    QPointer<ECStatisticSwitchBtn> m_switchBtn;
    QPointer<ECNavTitleView> m_navTitleView;
    // What each business view loaded: the groups and their choices (by bizType) and the fiscal
    // periods (by the guide filter's type), kept across switches so each is loaded once.
    struct ViewSelection
    {
        QList<ECStatisticsFiltrateTypeModelPtr> types;
        QList<ECStatisticsFiltrateTypeItemModelPtr> chosen;
    };
    QHash<qint64, ViewSelection> m_selectionByView;
    QHash<quint64, ECStatisticsStaticGuideFiltrateModelPtr> m_fiscalByType;
    int m_initialSelectIndex = 0;
    bool m_reloadingTabs = false;
};
