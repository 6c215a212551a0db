#pragma once
// The read-only detail of one self-pickup order: the server's information rows in sections,
// each row shown by the cell its style names (key/value, compact, fold, the order's goods block,
// images; logistics and operation rows take no room here). A row of the exact type "tel" dials
// its number, only when the number is made of digits, "+" and "-". Loads once when it loads;
// no refresh. Opened by class name with "orderNo". Owns its view model; GUI thread.

#include "ECStoreContext.h"
#include "ECPVerificationDetailViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECOrderGoodsDetailGoodsCell;

class ECPVericationOrderDetailController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> orderNo;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    static constexpr double kCollapsedRowHeight = 0.01;
    static constexpr double kAutomaticRowHeight = 50;

    // Grouped whatever style is asked for.
    Q_INVOKABLE explicit ECPVericationOrderDetailController(QWidget *parent = nullptr);
    ~ECPVericationOrderDetailController() override;

    QString orderNo;

    ECPVerificationDetailViewModel *viewModelDetail();
    ECOrderGoodsDetailGoodsCell *orderGoodsDetailGoodsCell();
    void loadOrderDetail();
    void viewkeyValueImage(QWidget *source, const QStringList &images, int index);
    // Whether a phone row's value may be dialled: digits, "+" and "-" only.
    static bool isDialable(const QString &number);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableViewDidTriggerHeaderRefresh() override {}

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    std::unique_ptr<ECPVerificationDetailViewModel> m_viewModelDetail;
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> m_orderGoodsDetailGoodsCell;
};
