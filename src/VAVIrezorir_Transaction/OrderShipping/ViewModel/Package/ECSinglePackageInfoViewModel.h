#pragma once
// The state of one package tab (express, city delivery, self-pickup, cycle-purchase period): the
// package, the operations of it the tab's kind of page keeps (they decide whether the tab shows a
// bottom bar), whether goods of it are under after-sale, the rows the tab lists and the button
// models of its bar. It also sends the two rider operations of a city delivery, the cancel and the
// tip, through "VAVIrezorir.order.operateCityDeliveryOrder".
//
// Made for its tab (viewModelWithVC), whose request name the rider requests carry; it lives as
// long as the tab. Request completions run only while the view model lives. Main thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECChangeRequest.h"
#include "ECOrderOpListModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECSinglePackageInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute OperateCityDeliveryApi{"VAVIrezorir.order.operateCityDeliveryOrder"};
    // Kinds of package page (singlePackageInfoType).
    static constexpr quint64 ExpressPage = 0;
    static constexpr quint64 CityDeliveryPage = 1; // the cycle-purchase period tab too
    static constexpr quint64 SelfPickupPage = 2;
    // The package operation that adds a tip for the rider.
    static constexpr qint64 AddTipsOperation = 28;

    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECSinglePackageInfoViewModel(QObject *parent = nullptr);

    // Set before packInfo: it decides which operations are kept.
    quint64 singlePackageInfoType = ExpressPage;

    const ECOrderBeatchLogisticsOrderModel &packInfo() const { return m_packInfo; }
    bool hasPackInfo() const { return m_hasPackInfo; }
    // Stores the package and rebuilds the kept operations and hasRightGoods.
    void setPackInfo(const ECOrderBeatchLogisticsOrderModel &package);

    // The package's operations this kind of page keeps, in the package's order: express 5 and 21,
    // city delivery 11, self-pickup 15; none while goods of the package are under after-sale
    // (except on a self-pickup page).
    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }
    // Goods of a package were under after-sale (not on a self-pickup page). Once set it stays.
    bool hasRightGoods() const { return m_hasRightGoods; }

    // The rows the tab lists: built by mergeReceiveKeyValue or set by the tab.
    QList<QNCommonCellModelPtr> keyValues;
    // The package rows (their own objects), then copies of the order rows with "：" after the
    // key; no row underlined but the last package row when both groups are there; the first and
    // last row 10 taller.
    void mergeReceiveKeyValue(const QList<QNCommonCellModelPtr> &receiveKeyValues,
                              const QList<QNCommonCellModelPtr> &shipperKeyValues);

    // The package offers the tip (operation 28) among its own operations.
    bool isHasAddTips() const;
    // One button per operation of the package's own list, the last one primary; in reverse order
    // when the package offers the tip. Each model's operationType holds its own position, so a tap
    // finds its operation even when two buttons look alike.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;
    // The operation the button at `position` of loadOpBtnsModel() stands for.
    std::optional<ECOrderOpListModel> operationOfButton(qsizetype position) const;
    // The position of `button` in loadOpBtnsModel() (from the position it carries); -1 for none.
    static qsizetype positionOfButton(const QNGeneralButtonsModel &button);

    // Sent with a rider operation: the caller sets it to the chosen operation's type (27, 28).
    qint64 operateType = 0;
    static constexpr qint64 kRiderCancelOperation = 27;
    // The package's order, never sent: a lost rider cancellation reads the order's packages again.
    QString orderNo;
    // The tip exactly as typed.
    QString tipsStr;

    // "deliveryOrderNo" (the package's waybill number, when there is one) and "operateType".
    QVariantMap getParams() const;
    // Rider cancel. Success gets "操作成功"; failure the server's message (already toasted by the
    // network layer) or, for a refusal inside the answer, its reason (toasted here). A lost answer
    // is judged by the order's packages read again (orderNo): the package no longer offering the
    // cancellation ends as a success with the toast "网络异常，已刷新最新状态"; else the engine's
    // failure is toasted and a resend keeps the request id. Without a package nothing is
    // sent and the failure block says so.
    void merchantCancelSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    // The tip, "tipFee" sent as the typed text. A tip that is not a positive amount of at most
    // two decimals is not sent: the failure block gets "请输入正确的小费金额".
    void merchantAddTipsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);

    // Whether `text` is a tip the platform can take: a positive amount, at most two decimals.
    static bool isValidTip(const QString &text);

private:
    void operate(const QVariantMap &params, MessageBlock successBlock, MessageBlock errorBlock);

    ECOrderBeatchLogisticsOrderModel m_packInfo;
    bool m_hasPackInfo = false;
    QList<ECOrderOpListModel> m_operationList;
    bool m_hasRightGoods = false;
    ECChangeAction m_operateAction;
};
