#pragma once
// "身份证信息": the stored ID cards of the bill's customer, the one the settlement carries
// marked, and "新增身份证信息" under the list. A tapped card not yet carried goes back as
// {"idCardId"} through didSeletIDCardInfoBlock; the carried one, or Back, hands nothing back.
// The add button opens the entry page, whose card goes back the same way, and then both pages
// leave at once for the settlement page. Opened with open(), or by name with "viewModel.idCardID" and a
// "didSeletIDCardInfoBlock" of the ECSettlementIDCardHandBack type (only code inside the app
// makes one). GUI thread; owned by its navigation stack.

#include "ECSettlementIDCardInfoModel.h"
#include "ECSettlementIDCardInfoViewModel.h"
#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QPushButton>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECSettlementIDCardInfoViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementIDCardInfoViewController(QWidget *parent = nullptr);
    ~ECSettlementIDCardInfoViewController() override;

    ECSettlementIDCardInfoViewModel *viewModel();
    ECSettlementIDCardHandBack didSeletIDCardInfoBlock;

    // The customer's carried card and where a chosen card goes back.
    struct Args
    {
        std::optional<QString> idCardID;
        ECSettlementIDCardHandBack didSeletIDCardInfoBlock;
    };
    static ECSettlementIDCardInfoViewController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name keys: "didSeletIDCardInfoBlock" and "viewModel.idCardID".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    QPushButton *addButton() const { return m_addButton; }
    void handleClickAddButtonAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void requestFecthList();
    // After a new card: every page above the settlement page leaves at once.
    void returnToSettlementPage();

    std::unique_ptr<ECSettlementIDCardInfoViewModel> m_viewModel;
    QPointer<QWidget> m_bottomView;
    QPointer<QPushButton> m_addButton;
};
