/*
 * Turns an order operation's number into a page to open, a question to confirm or a short message.
 * opAction stores the callback, the entry and the order, gathers the parameters and picks a
 * branch; openPage and an accepted question both end in report, which calls the stored callback
 * with the stored entry. Pages are not opened here, only named to that callback. Because a
 * question is answered through the same stored fields, each new dispatch replaces what a pending
 * answer will use. isDetail and filterType are read during the dispatch, so they have to be set
 * before it.
 */
#include "ECOrderOpBtnListViewModel.h"

#include "ECAlertController.h"
#include "QNAlertView.h"
#include "QNClock.h"
#include "QNIndexPath.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QPointer>

namespace {
// These names reach the callback unchanged as vcName, so their spelling is part of the contract
// with whoever receives them.
const QString kOpenEditPrice = QStringLiteral("ECOrderEditPriceController");
const QString kOpenCancel = QStringLiteral("ECOrderCalcelController");
const QString kOpenSendCycle = QStringLiteral("ECOrderSendGoodsCycleController");
const QString kOpenSendSingle = QStringLiteral("ECOrderSendGoodsSingleController");
const QString kOpenEditLogistics = QStringLiteral("ECEditLogisticsController");
const QString kOpenCycleCity = QStringLiteral("ECCycleCityControlController");
const QString kOpenCitySend = QStringLiteral("ECCitySendPackageManageController");
const QString kOpenDetail = QStringLiteral("ECOrderDetailController");
const QString kOpenPackages = QStringLiteral("ECPackageManagePageController");
const QString kOpenCityTrace = QStringLiteral("ECLogisticsflowCityController");
const QString kOpenSingleLogistics = QStringLiteral("ECSingleViewLogistcsController");
const QString kOpenCyclePrepare = QStringLiteral("ECOrderCyclePrepareVericationController");
const QString kOpenSelfPickStockUp = QStringLiteral("ECOrderSelfPickPointBeachController");
const QString kOpenRetrySend = QStringLiteral("ECRetrySendGoodsController");
const QString kOpenCycleLogistics = QStringLiteral("ECCyclePurchaseLogistcsViewController");
const QString kOpenCityPackages = QStringLiteral("ECCityPackageManagePageController");
const QString kOpenRights = QStringLiteral("ECRightsMerchantsLaunchedRightsController");
const QString kOpenSelfPickPackages = QStringLiteral("ECSelfPickPackageManagePageController");
const QString kOpenIDCard = QStringLiteral("ECOrderEditIDCartController");
const QString kOpenInvoice = QStringLiteral("ECOrderInvoiceController");
const QString kOpenPrescription = QStringLiteral("ECPrescriptionDetailController");

// Compared with the order's delivery type in operations 12 and 23 to choose the city pages over
// the ordinary ones.
constexpr qint64 kCityDelivery = 2;

// Every key of the entry's nested dictionary "parameter" goes into `into`.
void ecOpMergeNested(const ECOrderOpListModel &entry, QVariantMap &into)
{
    // A missing or non-map value converts to an empty map, which leaves `into` as it was. A key
    // present in both takes the nested value.
    const QVariantMap nested = entry.parameter.value(QStringLiteral("parameter")).toMap();
    for (auto it = nested.cbegin(); it != nested.cend(); ++it)
        into.insert(it.key(), it.value());
}

// Both tests are needed: a variant holding a null pointer value is valid and yet null.
bool ecOpPresent(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}
} // namespace

ECOrderOpBtnListViewModel::ECOrderOpBtnListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// The detail and list forms of an order keep this value in different places; isDetail has to match
// the form of the order passed in.
qint64 ECOrderOpBtnListViewModel::paymentStatusOf(const ECOrderModel &order) const
{
    return isDetail ? order.paymentInfo->paymentStatus : order.paymentStatus;
}

qint64 ECOrderOpBtnListViewModel::deliveryTypeOf(const ECOrderModel &order) const
{
    return isDetail ? order.deliveryDetail->deliveryType : order.deliveryType;
}

// May be empty, in which case operations 7 and 9 leave the parameter out.
QString ECOrderOpBtnListViewModel::expectDeliveryTimeOf(const ECOrderModel &order) const
{
    return isDetail ? order.deliveryDetail->cityDeliveryDetail.expectDeliveryTime : order.expectDeliveryTime;
}

void ECOrderOpBtnListViewModel::opAction(const ECOrderOpListModel &entry, const ECOrderModel &order, qint64 section,
                                         const std::optional<QVariantMap> &parameter, OpCompleteBlock complete)
{
    // The three fields are set before the switch because report and the confirmation callbacks
    // read them, not the arguments.
    completeBlock = std::move(complete);
    opListModel = entry;
    model = order;

    // The caller's parameters go in first, so the common entries below replace any of the same
    // name. With no parameters given, the map starts empty.
    QVariantMap params = parameter.value_or(QVariantMap());
    params.insert(QStringLiteral("orderModel"), QVariant::fromValue(model));
    // A null number adds nothing, so an orderNo supplied by the caller survives; an empty but
    // non-null one still replaces it.
    if (!model.orderNo.isNull())
        params.insert(QStringLiteral("orderNo"), model.orderNo);
    params.insert(QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath::indexPathForRow(0, int(section))));
    if (filterType.isValid())
        params.insert(QStringLiteral("filterType"), filterType);
    // Dereferenced only once it is known to be present; otherwise the key is not added.
    if (model.deliveryDetail.isPresent())
        params.insert(QStringLiteral("deliveryDetail"), QVariant::fromValue(*model.deliveryDetail));

    const bool cycle = model.isCyclePurchase();
    // A reference rather than a copy, so it has to be read before the order is replaced.
    const ECCycleOrderInfo &cycleInfo = model.goodsPromotionInfo->cycleOrderInfo;
    switch (opListModel.operationType) {
    case 1:
        openPage(kOpenEditPrice, params);
        return;
    case 2:
    case 4:
        params.insert(QStringLiteral("opListModel"), QVariant::fromValue(opListModel));
        params.insert(QStringLiteral("paymentStatus"), paymentStatusOf(model));
        openPage(kOpenCancel, params);
        return;
    case 3:
    case 6:
        if (cycle) {
            params.insert(QStringLiteral("cycleTypeName"), cycleInfo.cycleTypeName);
            openPage(kOpenSendCycle, params);
        } else {
            openPage(kOpenSendSingle, params);
        }
        return;
    case 5:
        openPage(kOpenEditLogistics, params);
        return;
    case 7:
    case 9:
        if (cycle) {
            params.insert(QStringLiteral("keyValues"), QVariant::fromValue(isDetail ? model.sendGoodDetailKeyValues()
                                                                                    : model.sendGoodKeyValues()));
            openPage(kOpenCycleCity, params);
        } else {
            const QString expect = expectDeliveryTimeOf(model);
            if (!expect.isEmpty())
                params.insert(QStringLiteral("expectDeliveryTime"), expect);
            // Operations 7 and 9 share the page and differ in this flag: 7 passes 0, 9 passes 1.
            params.insert(QStringLiteral("isRecreate"), qint64(opListModel.operationType == 9 ? 1 : 0));
            openPage(kOpenCitySend, params);
        }
        return;
    case 8:
        // On the detail page this operation does nothing, and the callback is not called.
        if (!isDetail)
            openPage(kOpenDetail, params);
        return;
    case 10:
    case 13:
        openPage(kOpenPackages, params);
        return;
    case 11:
        // Asked only on the detail page; from a list the operation ends silently.
        if (isDetail)
            confirm(QStringLiteral("确认送达？"), QStringLiteral("取消"), QStringLiteral("确认"));
        return;
    case 12:
        if (deliveryTypeOf(model) == kCityDelivery) {
            const QVariant deliveryNo = opListModel.parameter.value(QStringLiteral("deliveryNo"));
            if (ecOpPresent(deliveryNo))
                params.insert(QStringLiteral("deliveryNo"), deliveryNo);
            params.insert(QStringLiteral("isCityDelivery"), true);
            params.insert(QStringLiteral("beginStar"), true);
            params.insert(QStringLiteral("showDelivery"), true);
            openPage(kOpenCityTrace, params);
        } else {
            openPage(kOpenSingleLogistics, params);
        }
        return;
    case 14:
    case 15: {
        const bool stockUp = opListModel.operationType == 14;
        params.insert(QStringLiteral("keyValues"), QVariant::fromValue(isDetail
                                                                           ? model.scyclePrepareVericationDetailKeyValues()
                                                                           : model.scyclePrepareVericationKeyValues()));
        // Cycle orders use one page for both operations, told apart by type and title: 14 passes
        // 1, 15 passes 2. For other orders, 14 opens its own page and 15 asks a question whose
        // wording depends on hasRightGoods.
        if (cycle) {
            params.insert(QStringLiteral("goodsPromotionInfo"), QVariant::fromValue(*model.goodsPromotionInfo));
            params.insert(QStringLiteral("prepareVericationType"), qint64(stockUp ? 1 : 2));
            params.insert(QStringLiteral("title"), stockUp ? QStringLiteral("商家备货") : QStringLiteral("订单核销"));
            openPage(kOpenCyclePrepare, params);
        } else if (stockUp) {
            openPage(kOpenSelfPickStockUp, params);
        } else if (model.hasRightGoods()) {
            confirm(QStringLiteral("确认要核销该笔订单？核销后将自动取消售后。"), QStringLiteral("取消"),
                    QStringLiteral("确定"));
        } else {
            confirm(QStringLiteral("确认要核销该笔订单?核销后将不能取消。"), QStringLiteral("取消"),
                    QStringLiteral("确定"));
        }
        return;
    }
    case 18:
        confirm(QStringLiteral("该订单商品无需配送,是否确认已交付给客户？"), QStringLiteral("取消"),
                QStringLiteral("确定"));
        return;
    case 21:
        confirm(QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("暂不取消"), QStringLiteral("取消物流"));
        return;
    case 22:
        openPage(kOpenRetrySend, params);
        return;
    case 23:
        if (cycle) {
            // Passes one less than the stored number: 3 is sent as 2.
            params.insert(QStringLiteral("currentCycleNum"), qint64(cycleInfo.currentCycleNum - 1));
            params.insert(QStringLiteral("cycleTypeName"), cycleInfo.cycleTypeName);
            openPage(kOpenCycleLogistics, params);
        } else if (deliveryTypeOf(model) == kCityDelivery) {
            openPage(kOpenCityPackages, params);
        } else {
            openPage(kOpenPackages, params);
        }
        return;
    case 25:
        openPage(kOpenRights, params);
        return;
    case 26:
        openPage(kOpenSelfPickPackages, params);
        return;
    case 29:
        confirm(QStringLiteral("确认要核销该笔订单?"), QStringLiteral("取消"), QStringLiteral("确认"));
        return;
    case 1001:
        // Merged after the common entries, so a nested key such as orderNo wins over the order's
        // own.
        ecOpMergeNested(opListModel, params);
        openPage(kOpenIDCard, params);
        return;
    case 1002:
        ecOpMergeNested(opListModel, params);
        openPage(kOpenInvoice, params);
        return;
    case 1003:
        prescription(params);
        return;
    case -21:
        confirmExtendReceipt();
        return;
    default:
        // Numbers without a case, 16 for instance, show this message and never reach the callback.
        toast(QStringLiteral("暂不支持此功能"));
        return;
    }
}

void ECOrderOpBtnListViewModel::prescription(QVariantMap params)
{
    // Merging comes first so that a nested isFromOrder or ID cannot replace the values set below.
    ecOpMergeNested(opListModel, params);
    params.insert(QStringLiteral("isFromOrder"), true);
    // An absent id reads as no text, a server's "(null)" or "null" as empty too.
    const QString id = QNModelMapper::textOf(model.medicalInfoResponse().value(QStringLiteral("id")));
    if (QNString::isEmpty(id)) {
        toast(QStringLiteral("处方单号为空"));
        return;
    }
    params.insert(QStringLiteral("ID"), id);
    openPage(kOpenPrescription, params);
}

void ECOrderOpBtnListViewModel::report(quint64 type, const QString &vcName, const QVariantMap &parameter)
{
    // The callback may be empty, as it is after pageOfOperation, and calling an empty
    // std::function throws.
    if (completeBlock)
        completeBlock(type, vcName, parameter, opListModel);
}

void ECOrderOpBtnListViewModel::openPage(const QString &vcName, const QVariantMap &parameter)
{
    report(OpenPage, vcName, parameter);
}

void ECOrderOpBtnListViewModel::confirm(const QString &title, const QString &cancel, const QString &button)
{
    // The question can outlive this object; the guarded pointer turns null on destruction, and the
    // answer is then dropped.
    QPointer<ECOrderOpBtnListViewModel> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Read at answer time: the fields hold the latest dispatch.
            if (self && index == 1)
                self->report(Confirmed, QStringLiteral(""), QVariantMap());
        },
        title, QString(), cancel, {button});
}

void ECOrderOpBtnListViewModel::confirmExtendReceipt()
{
    const QString days = QNModelMapper::textOf(opListModel.parameter.value(QStringLiteral("days")));
    const QString message = QStringLiteral("确认将自动收货时间延长 %1 天，买家将有更多时间确认收货").arg(days);
    QPointer<ECOrderOpBtnListViewModel> self(this);
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QString(), message, days, QStringLiteral("取消"), 3, QStringLiteral("确定"), 2, [self](qint64 tag) {
            // As in confirm, one value alone means consent, here tag 1; other answers report
            // nothing.
            if (self && tag == 1)
                self->report(Confirmed, QStringLiteral(""), QVariantMap());
        });
    alert->show();
}

void ECOrderOpBtnListViewModel::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// Finds the page by running a real dispatch with a callback that notes the name, so questions and
// messages do appear. The result is a null string when no page was requested. The stored entry and
// order stay replaced afterwards.
QString ECOrderOpBtnListViewModel::pageOfOperation(const QVariantMap &entry, const QVariantMap &order)
{
    QString page;
    opAction(QNModelMapper::map<ECOrderOpListModel>(entry), QNModelMapper::map<ECOrderModel>(order), 0, std::nullopt,
             [&page](quint64 type, const QString &vcName, const QVariantMap &, const ECOrderOpListModel &) {
                 if (type == OpenPage)
                     page = vcName;
             });
    // The block captured a local: a confirmation answered later must not reach it.
    completeBlock = nullptr;
    return page;
}

bool ECOrderOpBtnListViewModel::cancleDeliveryinAdvance(const ECOrderModel &order,
                                                        const ECOrderOpListModel &entry) const
{
    // Only pre-sale orders can be early, and of their operations only the four listed below.
    if (order.goodsSellMode != ECOrderModel::PreSellMode)
        return false;
    switch (entry.operationType) {
    case 3:
    case 6:
    case 7:
    case 14:
        break;
    default:
        return false;
    }
    // List data carries the date on the order, detail data in its pre-sale record; the mapper
    // leaves an absent one empty.
    QString stamp = order.preSellDeliveryDate;
    if (stamp.isEmpty())
        stamp = order.preSellDetail().deliveryTime;
    if (stamp.isEmpty())
        return false;
    bool ok = false;
    // Text that is not a whole number counts as 0, the epoch, so the order is not reported as
    // early under any present-day clock.
    qint64 shippingMs = stamp.trimmed().toLongLong(&ok);
    if (!ok)
        shippingMs = 0;
    const qint64 shippingSeconds = shippingMs / 1000;
    // Whole seconds on both sides: within the shipping second it is no longer early.
    const qint64 nowMs = QNClock::nowMs();
    // Division truncates toward zero, so negative times are rounded down by hand: -1 ms gives -1
    // and -1001 ms gives -2.
    const qint64 nowSeconds = nowMs >= 0 ? nowMs / 1000 : -((-nowMs + 999) / 1000);
    // With a stamp of 5999 ms the shipping second is 5: a clock at 4999 ms gives 4 and is early,
    // one at 5000 ms gives 5 and is not.
    return nowSeconds < shippingSeconds;
}

#include "moc_ECOrderOpBtnListViewModel.cpp"
