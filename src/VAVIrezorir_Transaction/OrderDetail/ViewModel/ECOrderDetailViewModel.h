#pragma once
// The order detail page's data: loads one order ("ec/order/queryOrderDetail"), splits its
// operations into the cancel entry, the merchant-launched after-sale entry and the bottom
// buttons, gathers the server's action rows into one operations row (with "更多" past three
// entries) and groups the rows into the table's sections. Also confirms receipt (of the order or
// one package), reads the receipt-extension setting and extends the automatic receipt time.
// Holds no view. Owned by its page (or by a package page that only confirms receipt); main
// thread. Only the answer to the latest load is applied; a failed load changes nothing.

#include "ECChangeRequest.h"
#include "ECOrderModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOrderDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("订单详情数据有误，请稍后重试"); }
    using DoneBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    // Row styles the server uses for the detail's action rows, and the two rows made here.
    enum RowStyle : qint64 {
        CancelRow = -2,
        RemovedRow = -4,
        CopyRow = -13,
        CouponCodeRow = -14,
        LaunchedRightsRow = -15,
        PrintRow = -17,
        ExtendReceiptRow = -21,
        ExtensionRecordRow = -22,
        MoreEntry = -799,
        OperationsRow = -199999,
    };
    static constexpr int kShownOperationEntries = 3;
    static constexpr const char *kShippingManageCode = "zoDud#work.order#shippingmanage";

    Q_INVOKABLE explicit ECOrderDetailViewModel(QObject *parent = nullptr);

    std::optional<ECOrderOpListModel> cancelOrderOpListModel;   // operation 2 or 4
    std::optional<ECOrderOpListModel> launchedRightOpListModel; // operation 25
    QList<ECOrderOpListModel> buttomOpListModelArray;
    ECOrderModelPtr orderDetail; // none before the first successful load
    QList<QNCommonCellSection> sepArray;
    QList<QNCommonCellModelPtr> opCommonModes;     // at most three entries plus "更多"
    QList<QNCommonCellModelPtr> opCommonMoreModes; // the entries behind "更多"
    QString orderNo;

    // Loads the order; success after the operations, the operations row and the sections are
    // rebuilt; failure gets the server's message and leaves everything as it was.
    void loadOrderdetaiSuccessBlock(DoneBlock successBlock, MessageBlock errorBlock);
    // Success gets "操作成功", failure the server's message. An empty package id confirms the order.
    // A lost answer is judged by the order read again (completed, or the package arrived): made,
    // it ends as a success with the toast "网络异常，已刷新最新状态"; not, the engine's failure is
    // shown and a resend of the same confirmation keeps its request id.
    void merchantConfirmReceived(const QString &deliveryOrderId, MessageBlock successBlock, MessageBlock errorBlock);
    void merchantConfirmReceivedSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    // Success gets the days the receipt may be extended by. An answer without days offers no
    // extension: the failure block gets a message saying so (the toast is shown here).
    void querySettingDelayReceivedTimeSuccess(MessageBlock successBlock, MessageBlock errorBlock);
    // Shows the server's message as a toast, then calls success. A lost answer is judged by the
    // extensions the order read again shows, as the confirmation's.
    void delayAutoConfirmReceivedTimeSuccess(DoneBlock successBlock, MessageBlock errorBlock);

    // The steps run after each load, public so the page and tests can run them on a given order.
    void sepOrderOpListModel();
    void opData();
    void sepData();
    // Sections: the first row opens one, and so does every later row with upSpacing > 0.
    static QList<QNCommonCellSection> sepdataBySpace(const QList<QNCommonCellModelPtr> &rows);
    static QList<QNCommonCellSection> sepInvoicekeyValue(const QList<QNCommonCellModelPtr> &rows);

    // {"keyValues": QList<QNCommonCellSection>, "orderNo"}.
    QVariantMap orderOpenInvoicekeyValue() const;
    // The receiver edit page's values (see the .cpp for the keys).
    QVariantMap orderEditReceiveInfokeyValue() const;
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;
    QString deliveryNo() const;

    // Interface gates only (the server checks every edit itself): substring tests of the stored
    // permission text, read anew on every call. An empty code counts as held.
    static bool hasOperationmanage();
    static bool hasAuthCode(const QString &code);

    static constexpr const char *kConfirmedMessage = "操作成功";
    static constexpr const char *kNoDelayDaysMessage = "暂无可延长的收货时间";
    static constexpr const char *kConfirmFailedMessage = "确认收货失败，请稍后重试";
    static constexpr const char *kDelayFailedMessage = "延长收货失败，请稍后重试";

    // The extensions the detail's record row counts (0 without the row; -1 without an order or
    // a count to read).
    static qint64 extensionsShown(const ECOrderModel *order);

private:
    QNLatestRequest m_loadRequests;
    ECChangeAction m_confirmAction;
    ECChangeAction m_delayAction;
    qint64 m_delaysBefore = -1;
};
