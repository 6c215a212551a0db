#pragma once
// The workbench page, first tab of the main tab bar: the node's title bar, the server's modules
// as cards, the empty state of a hidden workbench, the bottom bars and the developer entrance.
// Taps on entries are resolved through the route table; a native page passes the version check
// first. Owns its view model and views; lives as long as its tab bar. GUI thread.

#include "QNPersistedKeys.h"
#include "CTMediator.h"
#include "PZAppConfigRouterItemModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNMWBViewModel.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class PZEmptyStatusView;
class QNMWBBottomView;
class QNMWBHeaderView;
class QPushButton;

class QNMWBController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(bool isRouterDeployFinished READ isRouterDeployFinished WRITE setIsRouterDeployFinished)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<bool> isRouterDeployFinished;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // Share of the table's height a hidden workbench's empty state takes.
    static constexpr double kNoDataRowShare = 2.0 / 3.0;
    static constexpr const char *kAlertCacheKey = QNMWBAlertCacheKey;
    static constexpr const char *kChangeOrganizationNotification = "Notification_ChangeOrganization";
    static constexpr int kImitateEntranceDelayMs = 300;

    Q_INVOKABLE explicit QNMWBController(QWidget *parent = nullptr);
    ~QNMWBController() override;

    bool isRouterDeployFinished() const { return m_isRouterDeployFinished; }
    void setIsRouterDeployFinished(bool finished);

    QNMWBViewModel *viewModel() override;
    QNMWBHeaderView *headerView();
    QWidget *placeholderView();
    PZEmptyStatusView *noDataView();
    // The failure state of a page without rows: the view model's loadFailure() as its title.
    PZEmptyStatusView *loadFailureView();
    bool showsLoadFailure();
    QNMWBBottomView *bottomSettingView();
    QNMWBBottomView *bottomNoticeView();
    QPushButton *imitateEntranceButton();

    // The developer entrance exists only for the development and test servers, or while the
    // staff override-login switch is honoured.
    static bool isImitateEntranceAllowed();

    // Desktop stand-ins for the notification permission (1 = authorised; 0 = not asked) and
    // the system output volume. Tests replace them; empty restores the defaults.
    static void setNotificationAuthorityProvider(std::function<int()> provider);
    static void setOutputVolumeProvider(std::function<double()> provider);

    void requestModules(bool refresh);
    void refreshModules();
    void refreshAtIndex(int section);
    void clickItemWithType(uint moduleType, const QNMWBItemBaseModel &itemModel);
    void checkVersionUpdateWithItemModel(const QNMWBItemBaseModel &itemModel, const PZAppConfigRouterItemPtr &routerItem);
    void changeOrganizationFinished(const QString &name);
    void gotoMessageModules();
    void volumeSetUp();
    void showImitateEntrance();
    // What the manual route page hands back after "Go!".
    void imitateEntranceFinished(const QVariantMap &params, const QString &appKey, const QString &realUrl,
                                 quint64 implType);

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // While one row is refreshed the others keep their cells as they are.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidTriggerHeaderRefresh() override;
    void tableHeaderBeginRefreshing() override {}
    void scrollViewDidScroll(int offsetY);

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void viewWillAppear();
    void viewDidAppear();
    void placeSubviews();
    void pushPage(const QVariant &result);
    void report(int eventName, const QVariantMap &params);

    bool m_isRouterDeployFinished = false;
    std::unique_ptr<QNMWBViewModel> m_viewModel;
    QPointer<QNMWBHeaderView> m_headerView;
    QPointer<QWidget> m_placeholderView;
    QPointer<PZEmptyStatusView> m_noDataView;
    QPointer<PZEmptyStatusView> m_loadFailureView;
    QString m_loadFailureText;
    QPointer<QNMWBBottomView> m_bottomSettingView;
    QPointer<QNMWBBottomView> m_bottomNoticeView;
    QPointer<QPushButton> m_imitateEntranceButton;
    QNLatestRequest m_routeRequests;
    int m_refreshingRow = -1; // the row a row refresh asks for again; -1 outside one
};
