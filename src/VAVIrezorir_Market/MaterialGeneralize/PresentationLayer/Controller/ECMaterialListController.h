#pragma once
// A guide task's material list: the task's materials page by page with the task's progress
// badge, a material-type filter in a side drawer (activity material unless chosen otherwise),
// a row tap opens the material's web page, a row's share button the share sheet or, when the
// task's customers are appointed, the customer selection straight away. Opened by class name
// with "title", "viewModel.cyclicQuestId" and "isAppointCustomer". GUI thread; owned by the
// navigation stack, it owns its view model, filter page, drawer and badge.

#include "ECMaterialListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QVariantMap>

#include <memory>
#include <QStringList>
#include <optional>

class ECMaterialListFilterController;
class ECModalPresentationFilterController;
class ECTaskProgressView;
class QNBarButtonItem;

class ECMaterialListController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool isAppointCustomer MEMBER isAppointCustomer)
    Q_PROPERTY(ECMaterialListViewModel *viewModel READ viewModel)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> title;
        std::optional<bool> isAppointCustomer;
        std::optional<QString> cyclicQuestId; // "viewModel.cyclicQuestId"
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECMaterialListController(QWidget *parent = nullptr);
    ~ECMaterialListController() override;

    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }
    bool isAppointCustomer = false;

    ECMaterialListViewModel *viewModel() override;
    QNBarButtonItem *filterBarButton() const { return m_filterBarButton; }
    ECModalPresentationFilterController *pop();
    ECMaterialListFilterController *filterViewController();
    ECTaskProgressView *taskProgressView();

    void addBarButtonItems(bool highlighted);
    void filterAction();
    void reloadTableViewWithFilterArr(const QList<QVariantMap> &filterArr, bool dismiss);
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void showShareVC(const ECMaterialListModelPtr &row);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void setUp();

    std::unique_ptr<ECMaterialListViewModel> m_viewModel;
    QNBarButtonItem *m_filterBarButton = nullptr;
    ECModalPresentationFilterController *m_pop = nullptr;
    ECMaterialListFilterController *m_filterViewController = nullptr;
    ECTaskProgressView *m_taskProgressView = nullptr;
};
