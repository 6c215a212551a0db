#pragma once
// The order search's results: the order-management tabs (loaded once from the server), one
// order list per tab carrying the search's keyword or store and type. A tab reloads when it is
// current at a search or entered, and only when its keyword, store or type changed since its
// last load. Owned by the search page as its child; GUI thread.

#include "ECStoreContext.h"
#include "ECOrderFilterViewModel.h"
#include "QNBasePageController.h"

#include <memory>
#include <optional>

class ECOrderListController;

class ECOrderSearchListHomeController : public QNBasePageController
{
    Q_OBJECT
public:
    explicit ECOrderSearchListHomeController(QWidget *parent = nullptr);
    ~ECOrderSearchListHomeController() override;

    // Used only to load the tabs.
    ECOrderFilterViewModel *viewModel();
    QString searchString;
    qint64 searchType = 0;
    std::optional<QString> ecBizStoreId; // the picked store of a store search
    ECOrderManageTypesModelPtr orderManageTypesModel;
    quint64 sourceType = 0;
    // The store of the search page, for the requests and the tabs.
    void setStore(const ECStoreContext &store);

    const QStringList &titlesArray() const { return m_titlesArray; }
    const QList<ECOrderListController *> &subViewControllersArray() const { return m_subViewControllersArray; }

    void loadFilter();
    void loadRequestDataUpToUI();
    // Brings `page` (or, without one, the current tab) up to the last search.
    void refreshData(ECOrderListController *page);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECOrderFilterViewModel> m_viewModel;
    QStringList m_titlesArray;
    QList<ECOrderListController *> m_subViewControllersArray;
    ECStoreContext m_store;
};
