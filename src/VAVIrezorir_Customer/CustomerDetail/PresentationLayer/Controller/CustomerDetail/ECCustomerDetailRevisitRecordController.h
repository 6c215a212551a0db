#pragma once
// The detail page's tab "回访记录": the guides' return visits to the customer, ten a page, each
// row 106 high. After its first successful load the pull header hides; an operation callback
// "reloadData" loads again from the first page. Shares the page's scroll like every tab.
// GUI thread; owned by the detail page.

#include "ECCustomerDetailChildViewController.h"

#include <memory>

#include "ECMyCustomerDetailRevisitRecordViewModle.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCustomerDetailRevisitRecordController : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr double kRowHeight = 106;

    Q_INVOKABLE explicit ECCustomerDetailRevisitRecordController(QWidget *parent = nullptr);
    ~ECCustomerDetailRevisitRecordController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid);
    ECMyCustomerDetailRevisitRecordViewModle *viewModel() override;

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void initParams();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerDetailRevisitRecordViewModle> m_viewModel;
};
