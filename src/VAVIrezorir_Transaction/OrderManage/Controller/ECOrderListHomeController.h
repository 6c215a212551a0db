#pragma once
// The order-management page "订单列表": the server's order tabs, one order list page each under a
// tab bar; the filter button (when the user may filter) opening the order filter page, whose
// picks narrow every tab; the search button opening the order search; and the near-one-year tip
// above the lists until the user closes it (remembered per user). A tab page loads when it is
// first entered, and again on entry only after the filter picks changed. Opened through the
// transaction router target ("orderManage") with "detaultFilterType" (the tab to select first)
// and "sourceType" (1: the signed-in guide's own orders). Owns its tab pages, its view model and
// its filter page. GUI thread.

#include "ECStoreContext.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderListController.h"
#include "ECOrderNearOneTips.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QNBarButtonItem;

class ECOrderListHomeController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(QVariant detaultFilterType MEMBER detaultFilterType)
    Q_PROPERTY(quint64 sourceType MEMBER sourceType)

public:
    // The most tabs built; an answer's tabs past them are not offered.
    static constexpr int kMaxTabs = 50;

    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> detaultFilterType;
        std::optional<quint64> sourceType;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr double kTipsHeight = 30;

    Q_INVOKABLE explicit ECOrderListHomeController(QWidget *parent = nullptr);
    ~ECOrderListHomeController() override;

    QVariant detaultFilterType; // the tab value to select first
    quint64 sourceType = 0;     // 1: the signed-in guide's own orders

    ECOrderFilterViewModel *viewModel();
    QList<ECOrderListController *> tabPages() const;
    // The filter page, once the filter button was first tapped.
    ECOrderFiltrateTypeController *filtrateController() const { return m_filtrateController; }
    const ECOrderFiltrateItems &filtrateArray() const { return m_filtrateArray; }
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }
    ECOrderNearOneTips *nearOneTips() const { return m_tips; }

    void loadFilter();
    void loadNearOneYearTips();
    void loadRequestDataUpToUI();
    void addBarButtonItems();
    void reloadFiltrateBarItem(bool hasSelection);
    void showFiltrateController();
    void showSearchController();
    void fillFiltrate(const ECOrderFiltrateItems &items, ECOrderListController *controller);
    // Before a tab page is shown.
    void pageControllerWillEnterViewController(QWidget *page);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void installBarItems(bool withFilter);
    void layoutTips();

    std::unique_ptr<ECOrderFilterViewModel> m_viewModel;
    QStringList m_titlesArray;
    QList<QPointer<ECOrderListController>> m_subViewControllersArray;
    ECOrderFiltrateItems m_filtrateArray;
    QPointer<ECOrderFiltrateTypeController> m_filtrateController;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchBarItem;
    QPointer<QNBarButtonItem> m_filtrateBarItem;
    QString m_filterImageName;
    QPointer<ECOrderNearOneTips> m_tips;
    bool m_buildingTabs = false;
    ECStoreContext m_store; // handed in the Args
};
