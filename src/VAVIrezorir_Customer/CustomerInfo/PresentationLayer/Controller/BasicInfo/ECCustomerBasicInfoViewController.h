#pragma once
// The page "基本资料" of one customer: the server's titled groups of key/value rows (text rows,
// picture rows that open the photo browser, a face-picture row that opens the face cards),
// then the delivery addresses under "收货地址", loaded 20 at a time as the user pulls up.
// Opened by class name with "queryWid" (the customer's wid, its only declared parameter).
// Owns its view model; completions are bound to the page and do nothing once it has gone.
// GUI thread.

#include "ECCustomerBasicInfoViewModel.h"
#include "ECCustomerFaceInfoViewController.h"
#include "QNBaseTableViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCustomerCommonCell;

class ECCustomerBasicInfoViewController : public QNBaseTableViewController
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
    static ECCustomerBasicInfoViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECCustomerBasicInfoViewController(int style = 1, QWidget *parent = nullptr);
    ~ECCustomerBasicInfoViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECCustomerBasicInfoViewModel *viewModel();

    void queryCustomerisHeader(bool isHeader);
    void previewUserImages();
    // The face pop-up last shown (null when none is up).
    ECCustomerFaceInfoViewController *facePopup() const { return m_facePopup; }

    // Section layout: the groups, then the addresses when there are any.
    int groupCount() const;
    bool hasAddressSection() const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    void endRefreshing();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECCustomerBasicInfoViewModel> m_viewModel;
    std::unique_ptr<ECCustomerCommonCell> m_measureCell;
    QPointer<ECCustomerFaceInfoViewController> m_facePopup;
};
