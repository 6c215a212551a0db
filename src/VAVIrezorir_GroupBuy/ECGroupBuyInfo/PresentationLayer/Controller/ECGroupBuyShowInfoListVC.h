#pragma once
// The community information page "社区管理": the community's rows as the server describes them in
// three sections ("基本信息", "收款账户", "接龙设置"), hints behind the icons of rows of kind 99 and
// 98, and the change of the account's phone number from a row the server marks "click". Only
// displays; loads again each time it comes on screen, so a change saved elsewhere shows on
// return. Opened by class name through the router target's "ShowInfoVC" and takes no parameter.
// GUI thread; owned by the navigation stack.

#include "ECGroupBuyShowInfoListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCell.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class ECStatisticsDesMonostratumController;
class QPushButton;

class ECGroupBuyShowInfoListVC : public QNBaseGeneralTableController, public QNCommonCellDelegate
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
    };

    Q_INVOKABLE explicit ECGroupBuyShowInfoListVC(QWidget *parent = nullptr);
    ~ECGroupBuyShowInfoListVC() override;

    void setArgs(const Args &args) { m_store = args.store; }
    // The page takes none of the router's parameters.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    ECGroupBuyShowInfoListViewModel *viewModel() override;
    ECStatisticsDesMonostratumController *desMonostratumController();

    using QNBaseGeneralTableController::loadData;
    void loadData();
    void imageClickAction(const QNIndexPath &indexPath, QPushButton *button);
    void weChatLedgerClickAction(const QNIndexPath &indexPath, QPushButton *button);
    void desBtnAction(QPushButton *button, const QStringList &descriptionDes);
    void gotoChangePhoneNumberVC();
    void editInfoAction();
    QPushButton *editButton() const { return m_editButton; }
    void commonCell(QNCommonCell *cell, const QString &text, int textType) override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    void placeViews();

    ECStoreContext m_store;
    std::unique_ptr<ECGroupBuyShowInfoListViewModel> m_viewModel;
    ECStatisticsDesMonostratumController *m_desMonostratumController = nullptr;
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_editButton = nullptr;
};
