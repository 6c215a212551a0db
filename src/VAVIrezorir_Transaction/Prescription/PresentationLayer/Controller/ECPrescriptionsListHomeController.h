#pragma once
// The prescription list "处方单列表": one tab per value of the server's filter condition (each
// a status), titled with the values' names in server order, each an ECPrescriptionsListController
// of that status; a search button in the navigation bar opens "ECPrescriptionsSearchController".
// It asks for the filter condition once, when its view loads; when that fails it stays without
// tabs. Takes no parameters and is opened by its class name only, from a configured page name
// (registered with the class registry). Owns its tab pages and its view model. GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECPrescriptionsFilterViewModel.h"
#include "QNBasePageController.h"
#include <optional>

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ECPrescriptionsListController;
class QAbstractButton;
#include "QNBarButtonItem.h"

class ECPrescriptionsListHomeController : public QNBasePageController
{
    Q_OBJECT
public:
    // Reached by name: the store of the moment, handed on to the pages opened from here.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);
    Q_INVOKABLE explicit ECPrescriptionsListHomeController(QWidget *parent = nullptr);
    ~ECPrescriptionsListHomeController() override;

    ECPrescriptionsFilterViewModel *viewModel();
    QList<ECPrescriptionsListController *> tabPages() const;
    QNBarButtonItem *searchBarItem() const { return m_searchBarItem; }
    QAbstractButton *searchButton() const;

    void addBarButtonItems();
    void loadFilter();
    void loadRequestDataUpToUI();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECPrescriptionsFilterViewModel> m_viewModel;
    QStringList m_titlesArray;
    QList<QPointer<ECPrescriptionsListController>> m_subViewControllersArray;
    QPointer<QNBarButtonItem> m_searchBarItem;
    ECStoreContext m_store;
};
