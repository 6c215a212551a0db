#pragma once
// "运费险": a freight-insurance policy's log as a timeline sheet over the key window's root page,
// loaded once when it opens. A failed load shows the server's message and leaves an empty list.
// Lifetime as its base: the presented sheet goes with its dismissal, and its request is
// cancelled with it. GUI thread.

#include "ECFreightInsuranceListViewModel.h"
#include "ECOrderRecordSheetViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECFreightInsuranceListViewController : public ECOrderRecordSheetViewController
{
    Q_OBJECT
    Q_PROPERTY(QString insuranceNo READ insuranceNo WRITE setInsuranceNo)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> insuranceNo;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECFreightInsuranceListViewController(QWidget *parent = nullptr);
    ~ECFreightInsuranceListViewController() override;

    // Made, given the policy and presented; the presented sheet, or null when nothing could
    // present it.
    static ECFreightInsuranceListViewController *showFreightInsuranceListViewControllerWithInsuranceNo(
        const QString &insuranceNo);

    ECFreightInsuranceListViewModel *viewModel();
    QString insuranceNo() { return viewModel()->insuranceNo; }
    void setInsuranceNo(const QString &number) { viewModel()->insuranceNo = number; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void setupLoadData() override;

private:
    std::unique_ptr<ECFreightInsuranceListViewModel> m_viewModel;
};
