#pragma once
// What the trace pages share: the logistics trace of one shipment as a grouped table, an
// optional first section of delivery rows (company, waybill number with its copy button, rider
// name and phone) and a second section with one ECLogisticsflowCell per step. It loads through
// its own ECLoadLogisticsViewModel, an express trace or a city delivery, when beginStar is set
// (as soon as its view is set up) or when a host calls loadRequestData(). Phone numbers dial:
// the rider's phone row and the numbers inside the step texts; nothing else in a step reacts.
// Pull-to-refresh is off. The page's subclasses differ only in which fields reach the view model.
//
// Embeddable: a host adds the page as a child, puts it into its table's footer and sizes the
// footer to contentHeight when the callback of loadRequestData() comes. A failed load changes
// nothing and calls nothing back. Completions hold the page weakly. GUI thread.

#include "ECLoadLogisticsViewModel.h"
#include "ECLogisticsModel.h"
#include "ECLogisticsflowCell.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCell.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECLogisticsTraceTableController : public QNBaseGeneralTableController,
                                        public ECLogisticsflowCellDelegate,
                                        public QNCommonCellDelegate
{
    Q_OBJECT
public:
    using LoadDataCallback = std::function<void(const QList<ECLogisticsModel> &steps)>;

    // The fields every trace page takes from its opener.
    struct TraceArgs
    {
        QString deliveryNo;
        QString deliveryCompanyCode;
        QString deliveryCompanyName;
        bool showDelivery = false;
        bool isCityDelivery = false;
        bool beginStar = false;
    };
    // Reads the keys of TraceArgs (their names) from a by-name opener's parameters.
    static TraceArgs traceArgsFromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    void setTraceArgs(const TraceArgs &args);

    // The table is always grouped, whatever style is asked for.
    explicit ECLogisticsTraceTableController(QWidget *parent = nullptr);
    ~ECLogisticsTraceTableController() override;

    QString deliveryNo;          // waybill number, or the city delivery order number
    QString deliveryCompanyCode; // express company code
    QString deliveryCompanyName; // express company name
    bool showDelivery = false;   // build and show the delivery rows
    bool isCityDelivery = false; // load a city delivery instead of an express trace
    bool beginStar = false;      // start loading as soon as the view is set up
    double contentHeight = 0;    // the table's content height after the last successful load

    // The prototype that measures step rows, made on first use.
    ECLogisticsflowCell *cell() override;
    ECLoadLogisticsViewModel *viewModel() override;
    const LoadDataCallback &loadDataCallback() const { return m_loadDataCallback; }

    // Starts a load and keeps `callback` (none clears the kept one) for every successful answer.
    void loadRequestData(LoadDataCallback callback);
    void loadLogisticsDetails();
    void loadCityLogisticsDetails();
    // Reloads the table, measures contentHeight and calls back.
    void reloadDataBlock();
    // Dials through the call manager with this page as host.
    void callPhone(const QString &phone);
    void tableHeaderBeginRefreshing() override {}

    // Step cells: a phone number inside a step dials it. A tap beside the numbers does nothing.
    void logisticsflowCellClickString(ECLogisticsflowCell *cell, const QString &data,
                                      const QNIndexPath &indexPath) override;
    // The rider's phone value of a delivery row.
    void commonCell(QNCommonCell *cell, const QString &text, int textType) override;

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A step's cell stays through a reload when the row now holds a step of the same text and
    // time: a trace read again shows its steps again, and refilling a cell lays its text out anew.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    // Hands the page's own fields to the view model at view set-up; the base hands showDelivery.
    virtual void handFieldsToViewModel();

private:
    void copyWaybillNumber(const QString &text);
    void loadFinished();
    void loadFailed();
    void allowEmptyState();

    std::unique_ptr<ECLoadLogisticsViewModel> m_viewModel;
    std::unique_ptr<ECLogisticsflowCell> m_cell;
    LoadDataCallback m_loadDataCallback;
};
