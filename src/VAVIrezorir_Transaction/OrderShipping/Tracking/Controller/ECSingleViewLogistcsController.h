#pragma once
// The page "查看物流" of an order that is not a city delivery (operation 12 of the order list and
// the order detail). It reads the order's packages once, shows the first package's rows, then
// the order's receiver rows, and, when that package has a company code and a waybill number,
// the package's trace as an embedded ECOrderLogisticsflowController in the table's footer, sized
// to the trace once it has loaded (the whole trace scrolls with this page). The waybill-number
// row copies the package's number. No pull-to-refresh, no reload.
//
// Opened by class name from the order-operation dispatcher: only "orderNo" is read. Owns its
// view models, the footer and the embedded trace; completions hold the page weakly. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderLogisticsflowController.h"
#include "ECSingleViewLogistcsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECQueryDeliveryDetailViewModel;
struct QNCommonCellModel;
class QNNormalMinCell;

class ECSingleViewLogistcsController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
    };
    static ECSingleViewLogistcsController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' key: "orderNo".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args) { orderNo = args.orderNo; }

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECSingleViewLogistcsController(QWidget *parent = nullptr);
    ~ECSingleViewLogistcsController() override;

    QString orderNo;

    ECSingleViewLogistcsViewModel *viewModel() override;
    ECQueryDeliveryDetailViewModel *deliveryDetailViewModel();
    QWidget *tableFooterView() const { return m_tableFooterView; }
    ECOrderLogisticsflowController *logisticsflow() const { return m_logisticsflow; }
    // The package shown, once the packages are in.
    const std::optional<ECOrderBeatchLogisticsOrderModel> &currentLogisticsOrderModel() const
    {
        return m_currentLogisticsOrderModel;
    }

    void loadDeliveryDetail();
    void upDataAndUI();
    void addLogisticsFooterView();
    void upTableViewFooterView();
    void tableHeaderBeginRefreshing() override {}

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;

private:
    void copyDeliveryNo();
    void showEmptyStateWhenEmpty();

    std::unique_ptr<ECSingleViewLogistcsViewModel> m_viewModel;
    std::unique_ptr<ECQueryDeliveryDetailViewModel> m_deliveryDetailViewModel;
    std::unique_ptr<QNNormalMinCell> m_measureCell;
    QHash<const QNCommonCellModel *, double> m_rowHeights; // measured once per row
    QPointer<QWidget> m_tableFooterView;
    QPointer<ECOrderLogisticsflowController> m_logisticsflow;
    std::optional<ECOrderBeatchLogisticsOrderModel> m_currentLogisticsOrderModel;
};
