#pragma once
// The after-sale management page: the server's status tabs, one list page each under a tab bar
// (after-sale lists, or exchange lists for the exchange kind); the kinds menu in the navigation
// title, which rebuilds the tabs for the chosen kind; the search button opening the after-sale
// search with the tabs and the kind; the filter button (when the kind has filter groups)
// opening the order module's filter sheet, whose confirmed picks reach the list on screen; and
// the near-one-year tip under the tabs until the user closes it (remembered per user). Each tab
// reloads every time it comes on screen.
//
// Opened by class name (the router's "rightManage", the workbench's "售后" figure and its plug-in
// entry): only the declared key "value" (the status of the tab to show first) is read. Owns its
// view models, its title menu, its filter sheet and its tab pages; the definition's answer does
// nothing once the page has gone. GUI thread.

#include "ECStoreContext.h"
#include "ECFilterTitleView.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderNearOneTips.h"
#include "ECRightsManageViewModel.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QAbstractButton;
class QNBarButtonItem;

class ECRightsManageViewController : public QNBasePageController, public ECFilterTitleViewProtocol
{
    Q_OBJECT
public:
    struct Args
    {
        QVariant value; // the status of the tab to select first; invalid when none
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsManageViewController(QWidget *parent = nullptr);
    ~ECRightsManageViewController() override;

    QVariant value;

    ECRightsManageViewModel *rightsManageViewModel();
    ECOrderFilterViewModel *filterViewModel();
    ECOrderFiltrateTypeController *filtrateController();
    ECFilterTitleView *customTitleView() const { return m_customTitleView; }
    ECOrderNearOneTips *nearOneTips() const { return m_tips; }
    QAbstractButton *searchButton() const;
    QAbstractButton *filterButton() const;
    QString filterImageName() const { return m_filterImageName; }
    QList<QWidget *> tabPages() const;

    void setUp();
    void refreshData();
    void loadNearOneYearTips();
    void addBarButtonItem();
    void searchButtonItemAction();
    void showFiltrateController();
    void fillFiltrate(const QList<ECOrderFiltrateTypeItemModelPtr> &selection, QWidget *controller);
    void didSelectedWithIndex(qint64 index, const QString &title) override;
    // A child page comes on screen: it reloads.
    void pageControllerWillEnterViewController(QWidget *page);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    void layoutTips();

    std::unique_ptr<ECRightsManageViewModel> m_rightsManageViewModel;
    std::unique_ptr<ECOrderFilterViewModel> m_filterViewModel;
    QPointer<ECOrderFiltrateTypeController> m_filtrateController;
    QPointer<ECFilterTitleView> m_customTitleView;
    QPointer<ECOrderNearOneTips> m_tips;
    QList<QPointer<QWidget>> m_pages;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchBarItem;
    QPointer<QNBarButtonItem> m_filtrateBarItem;
    QString m_filterImageName;
    bool m_buildingTabs = false;
    ECStoreContext m_store; // handed in the Args
};
