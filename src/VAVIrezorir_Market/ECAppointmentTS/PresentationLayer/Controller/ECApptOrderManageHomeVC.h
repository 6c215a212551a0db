#pragma once
// The store appointment home page: one tab per appointment status (the server's list, each tab
// listing the orders of its status id), the sort picker under the navigation title, the search
// button (the phone search page) and the filter button (the name filter panel; its icon marks an
// applied filter). A sort or filter applies to every tab: the visible one reloads at once, the
// others when they are next shown.
//
// Opened by the marketing router, or pushed by class name; takes no parameters. Owns its view
// model, title view, sort picker, filter panel and tab pages; answers and callbacks do nothing
// once it has gone. GUI thread.

#include "ECApptOrderHomeViewModel.h"
#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

#include "ECApptListFiltrateVC.h"
#include "ECApptOrderManageListVC.h"
#include "ECNavTitleView.h"
class QAbstractButton;
class QNBarButtonItem;
#include "QNFilterViewController.h"

class ECApptOrderManageHomeVC : public QNBasePageController
{
    Q_OBJECT
public:
    // Entered by name only: the store of the moment, read there.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECApptOrderManageHomeVC(QWidget *parent = nullptr);
    ~ECApptOrderManageHomeVC() override;

    ECApptOrderHomeViewModel *viewModel();
    ECNavTitleView *titleView() const { return m_titleView; }
    // The sort picker, once built (at the first tap on the title).
    QNFilterViewController *filterController() const { return m_filterController; }
    // The filter panel, built on first use.
    ECApptListFiltrateVC *filtrateController();
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    QStringList titlesArray;
    QList<ECApptOrderManageListVC *> subViewControllersArray() const;

    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }

    void loadRithtBarItem(bool isFiltered);
    void showFiltrateController();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    void loadTabList();
    void loadSubVC();
    void loadApptSortList();
    void showSortPicker();
    void didSelectSort(qint64 index, const QString &title);
    void didApplyFilter(qint64 rangeReserveTimeId, qint64 reserveId);
    ECApptOrderManageListVC *visibleTab() const;

    std::unique_ptr<ECApptOrderHomeViewModel> m_viewModel;
    QPointer<ECNavTitleView> m_titleView;
    QPointer<QNFilterViewController> m_filterController;
    QPointer<ECApptListFiltrateVC> m_filtrateController;
    QList<QPointer<ECApptOrderManageListVC>> m_tabs;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchItem;
    QPointer<QNBarButtonItem> m_filterItem;
    QString m_filterImageName;
};
