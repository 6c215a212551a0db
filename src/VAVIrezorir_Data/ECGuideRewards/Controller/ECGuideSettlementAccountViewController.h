#pragma once
// The guide's settlement account ("结算账户"): the server's form of the online split account
// (shown only where the split applies and the opener allows it) and of the offline account of
// the chosen kind (bank card, Alipay, messaging wallet), filled by typing, the bank list, the
// region sheet and the messaging-wallet lookup, and saved back whole with "保存", which is on
// while both checks pass. The record is read once, when the page loads. Opened with open() from
// the reward account (showOnlineInfo) and the withdrawal page (its store, offline only), or by
// class name from the data module's router and the workbench's prompt ("showOnlineInfo",
// "withdrawStoreId"). GUI thread; owned by its navigation stack.

#include "ECGuidePayMethodPopController.h"
#include "ECGuideSettlementAccountViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECBottomBtnView;
class ECGuidePayEditInfoViewController;

class ECStatisticsDesMonostratumController;
class QNSelectReceiveAddressController;
struct QNSTAreaModel;

class ECGuideSettlementAccountViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<bool> showOnlineInfo;
        std::optional<QString> withdrawStoreId;
        std::optional<ECStoreContext> store;
    };
    static ECGuideSettlementAccountViewController *open(QWidget *from, const Args &args, bool animated = true);
    // Keys: "showOnlineInfo", "withdrawStoreId".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideSettlementAccountViewController(QWidget *parent = nullptr);
    ~ECGuideSettlementAccountViewController() override;

    ECGuideSettlementAccountViewModel *viewModel();
    ECBottomBtnView *bottomBtnView() const { return m_bottomBtnView; }
    ECGuidePayEditInfoViewController *weChatPayEditInfoView();
    QNSelectReceiveAddressController *selectAreaBankAddress();
    ECGuidePayMethodPopController *payMethodPop() const { return m_payMethodPop; }
    bool showOnlineInfo() const { return m_showOnlineInfo; }
    QString withdrawStoreId() const { return m_withdrawStoreId; }

    void formatDataSource();
    void getAreaBankAddressData(const QNSTAreaModel &area);
    void refreshWechatInfoData(const ECGuideWeChatChannelInfoModel &account);

    // The form row at an index path; null outside the rows.
    ECGuideSettlementAccountInfoModel *rowAt(const QNIndexPath &indexPath);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<ECGuideSettlementAccountViewModel::RowRef> rowsOfSection(int section) const;
    static bool isBound(const ECGuideSettlementAccountInfoModel &row);
    void lookUpRegionName(const ECGuideSettlementAccountViewModel::RowRef &ref);
    void save();

    bool m_showOnlineInfo = false;
    QString m_withdrawStoreId;
    ECStoreContext m_store;
    bool m_saving = false;
    std::unique_ptr<ECGuideSettlementAccountViewModel> m_viewModel;
    ECBottomBtnView *m_bottomBtnView = nullptr;
    QPointer<ECGuidePayEditInfoViewController> m_payEdit;
    QPointer<QNSelectReceiveAddressController> m_areaSheet;
    QPointer<ECGuidePayMethodPopController> m_payMethodPop;
    ECStatisticsDesMonostratumController *m_desController = nullptr;
    QSet<QString> m_regionAsked; // rows whose region names were asked for, by group and index
};
