#pragma once
// The page "商家发起售后": the merchant starts a refund of some of an order's goods himself. It
// lists the order's lines that can take an after-sale; the merchant selects lines (the server
// recalculates after each change and may pull linked goods along), chooses each selected line's
// type, quantity and amount within the server's bounds, and submits through one of the
// operations at the bottom. After a submission, or when every good turns out to be under
// after-sale already, it tells the order list and the order detail below it which order changed
// and goes back.
//
// Opened by class name from the order-operation table (operation 25) with "orderNo",
// "filterType" and "indexPath" only (the further keys the dispatcher passes are ignored), or
// typed with open(). Owns its view model; completions are bound to the page and do nothing once
// it has gone. GUI thread.

#include "ECRightsMerchantsLaunchedRightsCell.h"
#include "QNBaseGeneralTableController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECRightsMerchantsLaunchedRightsViewModel;
class QNGeneralButtonsView;

class ECRightsMerchantsLaunchedRightsController : public QNBaseGeneralTableController,
                                                  public ECRightsMerchantsLaunchedRightsCellDelegate
{
    Q_OBJECT

public:
    struct Args
    {
        QString orderNo;
        QVariant filterType;
        std::optional<QNIndexPath> indexPath;
        // The store the opener works for; none: the page's default store.
        std::optional<ECStoreContext> store{};
    };
    static ECRightsMerchantsLaunchedRightsController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECRightsMerchantsLaunchedRightsController(QWidget *parent = nullptr);
    ~ECRightsMerchantsLaunchedRightsController() override;

    QString orderNo;
    std::optional<QNIndexPath> indexPath;
    QVariant filterType;
    ECStoreContext store; // handed in the Args

    ECRightsMerchantsLaunchedRightsViewModel *rightsViewModel();
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    ECRightsMerchantsLaunchedRightsCell *cellOfLine(qint64 itemId) const;

    void queryOrderDetailToRights();
    void addBottomView();
    void applyRightsAlert(const QString &text);
    void applyRights();
    void createCashierRightsPage(const ECRightsMLRightsItemPtr &line);
    void hasBeenAllRights();
    void opListVC();
    void refreshOrderList();
    void tableHeaderBeginRefreshing() override {}
    void tableViewDidTriggerHeaderRefresh() override {}

    // Cell delegate.
    void clickCell(ECRightsMerchantsLaunchedRightsCell *cell, QWidget *view) override;
    void rightsCellTypeAction(ECRightsMerchantsLaunchedRightsCell *cell, const ECRightsMLRightsItemPtr &line) override;
    void rightsCellDidEndEditApplyAmount(ECRightsMerchantsLaunchedRightsCell *cell) override;

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottomView();
    void afterAnswer();
    void failed(const QString &message);
    static void toast(const QString &message);

    std::unique_ptr<ECRightsMerchantsLaunchedRightsViewModel> m_viewModel;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_barHeight = 0;
};
