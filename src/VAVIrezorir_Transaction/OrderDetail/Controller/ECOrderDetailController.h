#pragma once
// The merchant's page for one order: the server's rows grouped into sections (order, goods,
// amounts, receiver, delivery, invoice), an operations row inside the table, a bottom area with
// the order's operation buttons under an optional notice strip, and a flag item in the
// navigation bar. Every operation, whatever starts it, goes through the pre-sale check and the
// order-operation dispatcher, which names a page to open or hands the operation back; the page
// itself confirms delivery, stocks up and charges off pickup orders, completes no-delivery
// orders, cancels logistics, verifies coupon orders, extends the receipt time and prints the
// receipt. After a change it reloads the order and tells the order list which order changed.
//
// Opened with ECOrderDetailController::open; the mediator ("orderDetail") and the order-operation
// table open it by class name, their parameters read by fromVariantMap.
// Reloads on operationCallback() from the edit pages. Owns its view models; completions are
// bound to the page and do nothing once it has gone. GUI thread.

#include "ECGoodsDetailIDCartImagesCell.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderGoodsDetailGoodsCell.h"
#include "ECStoreContext.h"
#include "ECTSCustomMadeController.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNBaseGeneralTableController.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECCancleLogisticsViewModel;
class ECOrderCommomOpViewModel;
class ECOrderOpBtnListViewModel;
class ECPrinterManager;
class ECSweepCodeBuyViewModel;

class ECOrderDetailController : public QNBaseGeneralTableController,
                                public ECOrderGoodsDetailGoodsCellDelegate,
                                public ECGoodsDetailGoodsOpMultipleCellDelegate,
                                public ECGoodsDetailIDCartImagesCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool showOpBtns MEMBER showOpBtns)
    Q_PROPERTY(bool isEnterRightsDetail MEMBER isEnterRightsDetail)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QNIndexPath indexPath MEMBER indexPath)
    Q_PROPERTY(QVariant filterType MEMBER filterType)

public:
    static constexpr double kNoticeHeight = 40;
    static constexpr double kButtonBarHeight = 60;
    static constexpr double kBottomSafeArea = 34;
    static constexpr double kCollapsedRowHeight = 0.01;
    static constexpr double kFixedRowHeight = 50;
    static constexpr int kMoreRunDelayMs = 500;
    static constexpr double kToastSeconds = 2;
    // Operation types the page makes itself.
    enum DeviceOperation : qint64 { ViewLogistics = 12, PackageNotice = 23, EditReceiver = 1001, ShowInvoice = 1002,
                                    Prescription = 1003, ExtendReceipt = -21 };

    // What an opener hands over: the order to show, where it sits in the opener's list (the list
    // is told about changes by it), the list's filter, and the two switches of the rights pages.
    struct Args
    {
        QString orderNo;
        QNIndexPath indexPath = QNIndexPath::indexPathForRow(0, 0);
        QVariant filterType = QVariant(qint64(0));
        bool showOpBtns = true;
        bool isEnterRightsDetail = false;
        // The store the opener works for; none: the page's default store.
        std::optional<ECStoreContext> store{};
    };
    static ECOrderDetailController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "orderNo", "indexPath", "filterType", "showOpBtns",
    // "isEnterRightsDetail".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderDetailController(QWidget *parent = nullptr);
    ~ECOrderDetailController() override;

    bool showOpBtns = true;
    bool isEnterRightsDetail = false;
    QString orderNo;
    QNIndexPath indexPath = QNIndexPath::indexPathForRow(0, 0);
    QVariant filterType = QVariant(qint64(0));

    ECOrderDetailViewModel *viewModelDetail();
    ECOrderOpBtnListViewModel *opListBtnViewModel();
    ECOrderCommomOpViewModel *commonOpViewModel();
    ECCancleLogisticsViewModel *cancleLogisticsViewModel();
    ECSweepCodeBuyViewModel *sweepCodeViewModel();
    ECPrinterManager *printerMgr();
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    QWidget *noticeView() const { return m_noticeView; }
    // The goods block kept off screen only to measure the block's height.
    ECOrderGoodsDetailGoodsCell *orderGoodsDetailGoodsCell();
    QNFilterViewController *filterViewController() const { return m_filterViewController; }

    // The refresh report of the pages that changed this order: load it again.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    // Tells the order list which order changed.
    void refreshOrderList();
    void loadOrderDetail();

    // Every operation runs through here (pre-sale check, then the dispatcher).
    void opOrderOpListModelAction(const std::optional<ECOrderOpListModel> &op, qint64 operationType,
                                  const std::optional<QVariantMap> &parameter);
    void opOrderOpListModelAction(const ECOrderOpListModel &op, const std::optional<QVariantMap> &parameter);
    // An entry of the operations row (or of the "更多" list).
    void cellActionopModel(const QNCommonCellModelPtr &entry);
    void moreBtnAction();
    void printedReceipt();
    void extendReceiving();

    // Goods block actions.
    void goodsDetailGoodsCellRightAction(ECOrderGoodsDetailGoodsCell *cell, const ECOrderGoodsModelPtr &line) override;
    void goodsCombinationCellRightAction(ECOrderGoodsDetailGoodsCell *cell, const ECOrderGoodsModelPtr &line) override;
    void goodsItemSelect(ECOrderGoodsDetailGoodsCell *cell, const ECOrderGoodsModelPtr &line,
                         const QNIndexPath &indexPath) override;
    void goodsCustomMadeAction(ECOrderGoodsDetailGoodsCell *cell, const ECOrderGoodsModelPtr &line) override;
    void goodsMessageSelect(ECOrderGoodsDetailGoodsCell *cell, const ECOrderGoodsModelPtr &line) override;
    // Operations row.
    void opCellAction(ECOrderDetailOpMultipleCell *cell, const QNCommonCellModelPtr &entry) override;

    // Flag page report: the remark is kept and the flag item shows the new rank; the order is
    // not loaded again.
    Q_INVOKABLE void orderDetailSignCallback(qint64 rank, const QString &remark);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;
    // A self-sizing row's height: the row's cell, made and filled as the table shows it, fitted
    // at the table's width.
    double selfSizedHeight(QNTableView *table, const QNIndexPath &indexPath);
    const ECOrderModel &order() const;
    void opAction(const ECOrderOpListModel &op, const std::optional<QVariantMap> &parameter);
    void performConfirmed(const ECOrderOpListModel &op);
    void rebuildBottomArea();
    void layoutBottomArea();
    void addRightBarItem(qint64 flagRank);
    void openFlagPage(qint64 rank);
    void toast(int type, const QString &message);
    void viewLogistics(const QString &number);
    void pushToEditReceiveInfo();
    void pushShowInvioce();
    void pushPrescriptionDetail();

    std::unique_ptr<ECOrderDetailViewModel> m_viewModelDetail;
    // Never shown: the cells measured for the self-sizing rows come from it, not from the
    // table on screen, whose cells in view stay as they are.
    QPointer<QNTableView> m_measureTable;
    ECStoreContext m_store; // handed in the Args
    std::unique_ptr<ECOrderOpBtnListViewModel> m_opListBtnViewModel;
    std::unique_ptr<ECOrderCommomOpViewModel> m_commonOpViewModel;
    std::unique_ptr<ECCancleLogisticsViewModel> m_cancleLogisticsViewModel;
    std::unique_ptr<ECSweepCodeBuyViewModel> m_sweepCodeViewModel;
    std::unique_ptr<ECPrinterManager> m_printerMgr;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    QPointer<QWidget> m_noticeView;
    QPointer<QNFilterViewController> m_filterViewController;
    std::unique_ptr<ECOrderGoodsDetailGoodsCell> m_orderGoodsDetailGoodsCell;
    QPointer<ECTSCustomMadeController> m_customMadeController;
    double m_bottomHeight = 0;
};
