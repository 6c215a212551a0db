#pragma once
// "切换组织": the organisation's nodes by type in foldable sections, one open at a time, paged
// and refreshed per section; a tap on a node makes it the session's current node, closes the
// page and hands its name to changeOrganizationBlock. The search strip opens the node search
// (QNMWBChangeOrganizationSearchController). Opened by class name from the workbench title with
// "changeOrganizationBlock" (or typed through QNPageEntry). GUI thread; owned by the navigation stack.

#include "CTMediator.h"
#include "QNBaseGeneralTableController.h"
#include "QNMWBChangeOrganizationSearchController.h"
#include "QNMWBChangeOrganizationViewModel.h"
#include "QNMWBPageArgs.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QLabel;
class PZSearchBar;

// Writes a chosen node as the session's current node, keeping the merchant.
void qnmwbSwitchToNode(const QNMWBChangeOrganizationItemModel &node);
// The two-line title of both organisation pages: "切换组织" over "当前组织：%@".
QWidget *qnmwbOrganizationTitleView(QWidget *parent);

class QNMWBChangeOrganizationController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using Args = QNMWBChangeOrganizationArgs;
    static QNMWBChangeOrganizationController *open(QWidget *from, const Args &args, bool animated = true);
    // Installs open() as the workbench's way to this page.
    static void registerEntry();
    void setArgs(const Args &args) { changeOrganizationBlock = args.changeOrganizationBlock; }
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit QNMWBChangeOrganizationController(QWidget *parent = nullptr);
    ~QNMWBChangeOrganizationController() override;

    CTMediatorBlock changeOrganizationBlock;

    QNMWBChangeOrganizationViewModel *viewModel() override;
    QWidget *navigationTitleView();
    QWidget *searchView();
    PZSearchBar *searchBar() const { return m_searchBar; }
    QWidget *selectedNodeView();

    void clickHeader(int section);
    void clickSearchAction();
    // The search page opened from the strip; null while none is.
    QNMWBChangeOrganizationSearchController *searchPage() const { return m_searchPage; }

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.01; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QStringLiteral("暂无数据"); }
    QPixmap noDataShowImage() override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    std::unique_ptr<QNMWBChangeOrganizationViewModel> m_viewModel;
    QPointer<QWidget> m_navigationTitleView;
    QPointer<QWidget> m_searchView;
    PZSearchBar *m_searchBar = nullptr;
    QPointer<QWidget> m_selectedNodeView;
    QPointer<QNMWBChangeOrganizationSearchController> m_searchPage;
};
