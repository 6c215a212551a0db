#pragma once
// The prescription search's results: the same status tabs as the prescription list (asked of
// the server when the view loads), each an ECPrescriptionsListController carrying the current
// search. A search reaches the tab now shown at once and every other tab when it is next shown;
// a tab already showing this search is not reloaded. Until the tabs arrive a search is only kept,
// and the first tab shows it as soon as it appears. Owns its tab pages and its view model.
// GUI thread; a child of the search page.

#include "ECStoreContext.h"
#include "ECPrescriptionsFilterViewModel.h"
#include "QNBasePageController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ECPrescriptionsListController;

class ECPrescriptionsSearchListHomeController : public QNBasePageController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECPrescriptionsSearchListHomeController(QWidget *parent = nullptr);
    ~ECPrescriptionsSearchListHomeController() override;

    ECPrescriptionsFilterViewModel *viewModel();
    // The store of the search page, for the requests and the tabs.
    void setStore(const ECStoreContext &store);
    QList<ECPrescriptionsListController *> tabPages() const;

    QString searchString;
    qint64 searchType = 0;

    void loadFilter();
    void loadRequestDataUpToUI();
    // Hands the search to `page`, or to the tab now shown when null.
    void refreshData(ECPrescriptionsListController *page);

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override { return m_titlesArray; }
    QList<QWidget *> pageSubControllers() override;

private:
    std::unique_ptr<ECPrescriptionsFilterViewModel> m_viewModel;
    ECStoreContext m_store;
    QStringList m_titlesArray;
    QList<QPointer<ECPrescriptionsListController>> m_subViewControllersArray;
};
