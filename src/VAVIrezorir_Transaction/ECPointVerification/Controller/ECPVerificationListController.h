#pragma once
// One tab of the self-pickup orders page: the orders of one status as cards (header with a time
// and the status, one row per goods line, footer with the amount and the operation buttons),
// loaded page by page. Stock-up pages report back through operationCallback(), and the tab that
// matches reloads that order, found by its number. Owns its view models; GUI thread.

#include "ECStoreContext.h"
#include "ECPVerificationListFooter.h"
#include "ECPVerificationListViewModel.h"
#include "ECPVersionOpListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECPVerificationListPageController;

class ECPVerificationListController : public QNBaseGeneralTableController, public ECPVerificationListFooterDelegate
{
    Q_OBJECT
    Q_PROPERTY(quint64 pVerificationType MEMBER pVerificationType)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<quint64> pVerificationType;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECPVerificationListController(QWidget *parent = nullptr);
    ~ECPVerificationListController() override;

    quint64 pVerificationType = 0;
    QPointer<ECPVerificationListPageController> pageController; // tabs 1 and 2 only

    ECPVerificationListViewModel *viewModel() override;
    ECPVersionOpListViewModel *opListViewModel();

    // {"filterType", "indexPath", "orderNo"} from a page that changed an order.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void clickFooterBtns(ECPVerificationListFooter *footer, const ECPVerificationListModelPtr &model, qint64 section,
                         const std::optional<ECOrderOpListModel> &opModel) override;
    void tableViewDidSelectSecion(qint64 section);
    // Retitles this tab with the count of the last load (the verified tab keeps its title).
    void upMenuTitle();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;

    // The time line of the header: by tab, the stock-up, order or verification time.
    QString headerTimeText(const ECPVerificationListModel &order) const;

protected:
    void viewDidLoad() override;

private:
    void reloadOrder(const QString &orderNo);

    std::unique_ptr<ECPVerificationListViewModel> m_viewModel;
    std::unique_ptr<ECPVersionOpListViewModel> m_opListViewModel;
};
