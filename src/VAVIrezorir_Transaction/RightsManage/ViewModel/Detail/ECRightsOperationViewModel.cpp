/*
 * Carries an operation on an after-sale case or an exchange from the tap to the updated page, in
 * two halves. The first half looks up the record, builds the texts and parameters, and then calls
 * back with PagePort and a page to open, or asks the user and calls back with RequestPort once
 * confirmed. The second half, the overloads that take a record, sends the request, and for a list
 * reads the case again to decide what becomes of its row. The state carried between steps is
 * status, types and indexPath on the view model, plus one question presenter shared by all
 * instances. Blocks hold the view model weakly, so an answer that comes after its end calls
 * nothing back.
 */
#include "ECRightsOperationViewModel.h"
#include "ECRightsStatusViewModel.h"

#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderOpReply.h"
#include "ECChangeRequest.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "ECTransactionGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
// One presenter for the whole process, built on the first call. It is returned by reference so
// that setQuestionPresenter can assign it and the asking code sees the current one. It starts
// empty, so a caller must test it before calling it.
ECRightsOperationViewModel::QuestionPresenter &rightsOpPresenter()
{
    static ECRightsOperationViewModel::QuestionPresenter presenter;
    return presenter;
}

// Turns an unset or null value into 0, so returnLogisticsParameters hands over a value for status
// and types in every case. getCommonParmn takes the other way and leaves an unset key out.
QVariant rightsOpNumber(const QVariant &value)
{
    // The tab of a page opened without one is 0.
    return value.isValid() && !value.isNull() ? value : QVariant(qint64(0));
}

// Tells "not set" from 0: an invalid or null variant has no value, while a variant holding 0 has
// one. A tab whose status is 0 therefore still counts as set.
bool rightsOpHasValue(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

// A missing key reads as an empty string, so callers test for empty text and not for the key.
QString rightsOpText(const QVariantMap &info, const char *key)
{
    return info.value(QLatin1String(key)).toString();
}

// The answer's own refusal (a flag present and false) is a failure the network layer did not
// show: show its reason and hand it on.
bool rightsOpRefused(const PZNetworkResponseModel &response, const ECRightsOperationViewModel::MessageBlock &errorBlock)
{
    // The result tells the caller whether to stop: false lets it go on to its success step, true
    // means the failure has been shown and errorBlock, if there is one, has already run. A caller
    // must not report the same refusal again.
    if (!ECOrderOpReply::refused(response))
        return false;
    const QString text = ECOrderOpReply::failureText(response, QStringLiteral("操作失败"));
    QNSVP::showSVPWithType(2, text, 2.0, true, nullptr);
    if (errorBlock)
        errorBlock(text);
    return true;
}
} // namespace

ECRightsOperationViewModel::ECRightsOperationViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsOperationViewModel::~ECRightsOperationViewModel() = default;

// Replaces the presenter for all view models at once, not just for one page. Setting an empty
// function turns the questions off: the operations that need a confirmation then end without
// calling back.
void ECRightsOperationViewModel::setQuestionPresenter(QuestionPresenter presenter)
{
    rightsOpPresenter() = std::move(presenter);
}

// There is no exchange row at this level. With this answer
// getExchangeOperationInfoWithLocationType returns an empty map and the exchange flow ends before
// any question or page.
std::optional<ECExchangeRightsModel> ECRightsOperationViewModel::exchangeRightsRowAt(qint64, const QNIndexPath &)
{
    return std::nullopt;
}

// Collects what an exchange operation needs: the row's numbers, the page's tab and the texts of
// the question. An empty map means that no row was found, and the caller relies on that to stop.
// For the list it also changes the view model, by remembering the row's place.
QVariantMap ECRightsOperationViewModel::getExchangeOperationInfoWithLocationType(qint64 locationType,
                                                                                 qint64 operationType,
                                                                                 const QNIndexPath &at)
{
    const std::optional<ECExchangeRightsModel> row = exchangeRightsRowAt(locationType, at);
    if (!row)
        return {};
    // Kept for later parameter maps, which read indexPath from the view model. It is set after the
    // row check, so a failed lookup leaves the earlier place untouched, and it is skipped outside
    // the list, where `at` is no list row.
    if (locationType == ListLocation)
        indexPath = at;
    QVariantMap info;
    // Status and types go in even when unset, so both keys are present here, unlike in the map
    // that getCommonParmn fills.
    info.insert(QStringLiteral("status"), status);
    info.insert(QStringLiteral("types"), types);
    info.insert(QStringLiteral("orderNo"), row->orderNo);
    // The key "rightsId" carries the row's rightsNo here, not a numeric id as in the after-sale
    // maps. The exchange itself is identified by exchangeRightsId.
    info.insert(QStringLiteral("rightsId"), row->rightsNo);
    info.insert(QStringLiteral("exchangeRightsId"), row->exchangeRightsId);
    info.insert(QStringLiteral("deliveryType"), row->deliveryType);
    info.insert(QStringLiteral("indexPath"), QVariant::fromValue(at));
    info.insert(QStringLiteral("filterType"), qint64(0));
    info.insert(QStringLiteral("rightsModel"), QVariant::fromValue(*row));
    // Both texts stay empty for a code other than the two below.
    // exchangeOperationActionWithLocationType filters those codes out before it calls this method.
    QString title;
    QString confirm;
    if (operationType == ReshipExchangeType) {
        title = QStringLiteral("确定发货");
        confirm = QStringLiteral("发货");
    } else if (operationType == CancelExchangeType) {
        title = QStringLiteral("取消发货后换货将关闭，是否确认取消？");
        confirm = QStringLiteral("确认");
    }
    info.insert(QStringLiteral("title"), title);
    info.insert(QStringLiteral("message"), QString());
    info.insert(QStringLiteral("cancel"), QStringLiteral("取消"));
    info.insert(QStringLiteral("confirm"), confirm);
    return info;
}

// First half of an exchange operation. Shipping opens a page at once, without a question;
// cancelling asks first and calls back with RequestPort after the confirmation. For another code
// or a missing row nothing is called back, so the caller must not wait for an answer.
void ECRightsOperationViewModel::exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                                         const QNIndexPath &at,
                                                                         OperationCallBack callBack)
{
    if (operationType != ReshipExchangeType && operationType != CancelExchangeType)
        return;
    QVariantMap params = getExchangeOperationInfoWithLocationType(locationType, operationType, at);
    if (params.isEmpty())
        return;
    if (operationType == ReshipExchangeType) {
        // Added for shipping alone. The rest of the map, question texts included, goes to the page
        // as it was built.
        params.insert(QStringLiteral("isExchange"), 1);
        if (callBack)
            callBack(PagePort, QString::fromLatin1(ExchangeShipPage), params);
        return;
    }
    // Without a presenter the cancellation ends here: it is never sent unasked.
    const QuestionPresenter &ask = rightsOpPresenter();
    if (!ask)
        return;
    // The answer may come long after this method has returned, so the block keeps copies of the
    // parameters and the callback, and a QPointer that turns null when the view model is
    // destroyed.
    QPointer<ECRightsOperationViewModel> self(this);
    // The question's text is the title, since the exchange message is empty. Confirm is the sole
    // entry in the list of further buttons and is answered with index 1; any other index drops the
    // operation without a word to the caller.
    ask(params.value(QStringLiteral("title")).toString(), params.value(QStringLiteral("message")).toString(),
        params.value(QStringLiteral("cancel")).toString(), {params.value(QStringLiteral("confirm")).toString()},
        [self, params, callBack](int index) {
            // Only the confirm button (1) goes on; the view model may be gone by then.
            if (!self || index != 1 || !callBack)
                return;
            callBack(RequestPort, QString(), params);
        });
}

// Second half for exchanges: sends the cancellation of the given exchange. Other codes are ignored
// and call neither block, because shipping is left to the page opened in the first half. The
// location makes no difference here.
void ECRightsOperationViewModel::exchangeOperationActionWithLocationType(
    qint64, qint64 operationType, const ECExchangeRightsModel &rightsModel,
    std::function<void(const QVariant &)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    if (operationType != CancelExchangeType)
        return;
    QVariantMap params;
    params.insert(QStringLiteral("rightsNo"), rightsModel.rightsNo);
    params.insert(QStringLiteral("exchangeNo"), rightsModel.exchangeRightsId);
    params.insert(QStringLiteral("cancelType"), 4);
    params.insert(QStringLiteral("operationSource"), 3);
    QPointer<ECRightsOperationViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        CancelExchangeApi, requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // With the view model gone neither block runs, though the request itself may well have
            // taken effect.
            if (!self)
                return;
            // Presence is no success: only a "success" that says yes closed the exchange.
            const QJsonValue success = response.data.toObject().value(QStringLiteral("success"));
            // Data that is no object reads as an empty one, which leaves `success` undefined. An
            // answer that arrived can therefore still end in errorBlock, with the fallback text
            // "取消失败" at hand.
            if (ECOrderOpReply::isTrue(success)) {
                if (successBlock)
                    successBlock(QVariant());
                return;
            }
            if (errorBlock)
                errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("取消失败")));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // Here the request itself failed; the message is handed on and not shown by this
            // method.
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

// Parameters for the return-logistics page with every key filled: an unset status or types becomes
// 0, and an unset indexPath becomes section 0, row 0. The insurance flag goes as 1 or 0, where
// getOperationInfoWithLocationType hands it over as a bool.
QVariantMap ECRightsOperationViewModel::returnLogisticsParameters(const ECRightsModel &rightsModel) const
{
    QVariantMap params;
    params.insert(QStringLiteral("status"), rightsOpNumber(status));
    params.insert(QStringLiteral("types"), rightsOpNumber(types));
    params.insert(QStringLiteral("indexPath"), QVariant::fromValue(indexPath.value_or(QNIndexPath{0, 0})));
    params.insert(QStringLiteral("orderNo"), rightsModel.orderNo);
    params.insert(QStringLiteral("rightsId"), rightsModel.rightsId);
    params.insert(QStringLiteral("isShowFreightInsuranceInfo"), rightsModel.showFreightInsuranceInfo ? 1 : 0);
    params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(rightsModel));
    params.insert(QStringLiteral("title"), QStringLiteral("填写退货物流"));
    return params;
}

// Handles the return-logistics code and nothing else. The result says whether the code was taken,
// not whether a page opened: it is true even without a callback, so a caller can try other
// handling on false.
bool ECRightsOperationViewModel::rightsOperationAction(const ECRightsModel &rightsModel, qint64 operationType,
                                                       const OperationCallBack &callBack)
{
    if (operationType != ECRightsOperationModel::ReturnLogisticsType)
        return false;
    if (callBack)
        callBack(PagePort, QString::fromLatin1(ReturnLogisticsPage), returnLogisticsParameters(rightsModel));
    return true;
}

// ---- After-sale cases.

std::optional<ECRightsModel> ECRightsOperationViewModel::rightsRowAt(const QNIndexPath &)
{
    return std::nullopt;
}

// No detail record at this level, so operations at DetailLocation find no case.
// ECRightsDetailViewModel overrides this and answers its record once one has been read.
std::optional<ECRightsDetailModel> ECRightsOperationViewModel::rightsDetailRecord() const
{
    return std::nullopt;
}

// Reduces a detail record to the list's row type, so one set of texts and parameters serves both
// pages. Fields not copied here, among them rightsStatus, defaultAddressType and
// orderRightsSource, keep the defaults of ECRightsModel; code that needs them for a detail case
// must take them from the detail record. A field newly used by confirmationTexts has to be added
// here too.
ECRightsModel ECRightsOperationViewModel::rightsModelFromDetail(const ECRightsDetailModel &detail)
{
    ECRightsModel model;
    model.refundMethod = detail.refundMethod;
    model.refundAmount = detail.refundAmount;
    model.refundBalance = detail.refundBalance;
    model.refundPoints = detail.refundPoints;
    model.rightsId = detail.rightsId;
    model.orderNo = detail.orderNo;
    model.setBizInfoList(detail.bizInfoList);
    model.actualRightsStatus = detail.actualRightsStatus;
    model.rightsTypeLabel = detail.rightsTypeLabel;
    model.rightsType = detail.rightsType;
    model.amountReturnFailCode = detail.amountReturnFailCode;
    model.showFreightInsuranceInfo = detail.showFreightInsuranceInfo;
    return model;
}

// Finds the case an operation is about: the row at `at` for the list, the record already read for
// the detail page, where `at` plays no part. Any location other than these two gives none, which
// ends the asking flow.
std::optional<ECRightsModel> ECRightsOperationViewModel::operationRightsModel(qint64 locationType,
                                                                            const QNIndexPath &at)
{
    if (locationType == ListLocation)
        return rightsRowAt(at);
    if (locationType == DetailLocation) {
        if (const std::optional<ECRightsDetailModel> detail = rightsDetailRecord())
            return rightsModelFromDetail(*detail);
    }
    return std::nullopt;
}

// Decides whether a row may stay in the list after its case was read again. On a tab with status
// 3, where 3 is not AllStatus, a case that comes back with 3 is replaced in place, and one that
// comes back with 5 is dropped. With no status set the row is dropped as well.
ECRightsOperationViewModel::RowChange ECRightsOperationViewModel::rowChangeFor(const QVariant &listStatus,
                                                                               const ECRightsModel &fresh)
{
    if (!rightsOpHasValue(listStatus))
        return RowChange::Drop;
    // A value that does not convert to a number reads as 0 here and is then compared like a tab of
    // 0.
    const qint64 tab = listStatus.toLongLong();
    // The tab of every status keeps every case: a case there never leaves it by changing status.
    if (tab == AllStatus || tab == fresh.rightsStatus)
        return RowChange::Replace;
    return RowChange::Drop;
}

// Adds the page's tab and row place to a map, leaving out what is not set, so a reader can tell
// "no tab" from tab 0. Keys already in the map under these names are overwritten.
void ECRightsOperationViewModel::getCommonParmn(QVariantMap &info) const
{
    if (rightsOpHasValue(status))
        info.insert(QStringLiteral("status"), status);
    if (rightsOpHasValue(types))
        info.insert(QStringLiteral("types"), types);
    if (indexPath)
        info.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
}

// Builds the sentence that names all three parts of a refund, zero parts included. With cash 0,
// balance 0, 30 points and the currency name 元 the middle part reads "0元现金 / 0元余额 / 30积分".
QString ECRightsOperationViewModel::refundSentence(const ECRightsModel &rightsModel, const ECStoreContext &store)
{
    const QString &currency = store.currencyName;
    QString parts;
    // A zero amount is written as a bare 0 and does not pass through formatTwoDecimals. Number and
    // currency are filled in by one arg call with two arguments, so a percent sign in the currency
    // name is not taken for a placeholder.
    parts += rightsModel.refundAmount != 0
        ? QStringLiteral("%1%2现金 / ").arg(QNString::formatTwoDecimals(rightsModel.refundAmount), currency)
        : QStringLiteral("0") + currency + QStringLiteral("现金 / ");
    parts += rightsModel.refundBalance != 0
        ? QStringLiteral("%1%2余额 / ").arg(QNString::formatTwoDecimals(rightsModel.refundBalance), currency)
        : QStringLiteral("0") + currency + QStringLiteral("余额 / ");
    parts += rightsModel.refundPoints != 0 ? QStringLiteral("%1积分").arg(rightsModel.refundPoints)
                                           : QStringLiteral("0积分");
    return QStringLiteral("确认退款后, %1 将会退返至买家账户").arg(parts);
}

// Chooses title, message and confirm label by operation, refund method, exchange or not, and
// failure code. All four keys are in the result for any code. A code without a case here, such as
// ReturnLogisticsType, gets empty texts beside the cancel label, and the caller supplies its own
// title.
QVariantMap ECRightsOperationViewModel::confirmationTexts(qint64 operationType, const ECRightsModel &rightsModel,
                                                          const ECStoreContext &store)
{
    QString title;
    QString message;
    QString confirm;
    const bool exchange = rightsModel.rightsType == ECRightsDetailModel::ExchangeType;
    switch (operationType) {
    case AgreeRefundType:
        // Method 0 lists the sums that go back to the buyer's account, method 1 reminds the seller
        // to pay through another channel. Any other method leaves the title empty while the
        // confirm label is still set.
        if (rightsModel.refundMethod == 0)
            title = refundSentence(rightsModel, store);
        else if (rightsModel.refundMethod == 1)
            title = QStringLiteral("确认退款后请及时通过其他渠道退款给买家，以免引起买家投诉");
        confirm = QStringLiteral("确认退款");
        break;
    case AgreeReturnType:
        title = exchange ? QStringLiteral("确认同意买家的\"退换货\"申请？") : QStringLiteral("确认同意买家的退货退款申请？");
        confirm = QStringLiteral("确认");
        break;
    case ConfirmGoodsType:
        // For an exchange, taking in the goods leads to a shipment and not to a refund, so the
        // question has a message and no title. The early break keeps the refund texts below from
        // being applied.
        if (exchange) {
            message = QStringLiteral("确认收货后，请前往换货单列表进行发货");
            confirm = QStringLiteral("确认");
            break;
        }
        title = QStringLiteral("确认已经收到用户的退货？");
        if (rightsModel.refundMethod == 0) {
            const QString &sign = store.currencySign;
            // Only the cash amount is named here, not balance or points. With the sign ¥ and an
            // amount of 0 the text starts with "提示：点击确认后(¥0现金）".
            message = rightsModel.refundAmount != 0
                ? QStringLiteral("提示：点击确认后(%1%2现金）将会自动退返至买家账户。")
                      .arg(sign, QNString::formatTwoDecimals(rightsModel.refundAmount))
                : QStringLiteral("提示：点击确认后(") + sign + QStringLiteral("0现金）将会自动退返至买家账户。");
        } else if (rightsModel.refundMethod == 1) {
            message = QStringLiteral("提示：确认收货后请及时通过其他渠道退款给买家。");
        }
        confirm = QStringLiteral("确认收货");
        break;
    case OfflineRefundType:
        title = QStringLiteral("确认已经通过其他渠道退款给用户？");
        message = QStringLiteral("提示：操作前请确保已打款，以免造成投诉。");
        confirm = QStringLiteral("确认已打款");
        break;
    case RefuseType:
        title = exchange ? QStringLiteral("买家已换货，确定拒绝收货吗？") : QStringLiteral("买家已发货，确定拒绝退款吗？");
        message = QStringLiteral("提示：请提前和用户协商确认，以免造成投诉。");
        confirm = QStringLiteral("确认拒绝");
        break;
    case RefundAgainType:
        title = QStringLiteral("确认重新退款给用户？");
        // The failure code of the earlier refund picks the hint on what to put right first. An
        // unknown or empty code leaves the message empty, and the question is asked by its title
        // alone.
        if (rightsModel.amountReturnFailCode == QLatin1String("NOTENOUGH"))
            message = QStringLiteral("提示：请确保微信支付账户余额满足退款要求，否则将退款失败");
        else if (rightsModel.amountReturnFailCode == QLatin1String("FAIL"))
            message = QStringLiteral("提示：请确保已在微信支付商户后台完成配置，否则将退款失败");
        else if (rightsModel.amountReturnFailCode == QLatin1String("USER_ACCOUNT_ABNORMAL"))
            message = QStringLiteral("提示：请确保用户支付账户已正常，否则将退款失败");
        confirm = QStringLiteral("确认");
        break;
    case OfflineTransferType:
        title = QStringLiteral("确认通过线下转账的方式退款给用户？");
        message = QStringLiteral("提示：用户填写退款账号后，需要通过线下打款的方式退款到指定账户。");
        confirm = QStringLiteral("确认");
        break;
    default:
        break;
    }
    return {{QStringLiteral("title"), title},
            {QStringLiteral("message"), message},
            {QStringLiteral("cancel"), QStringLiteral("取消")},
            {QStringLiteral("confirm"), confirm}};
}

// Builds the full parameter map for one operation: tab and place, the case's ids, the record
// itself, then the texts of the question. For the list it also stores `at` on the view model.
QVariantMap ECRightsOperationViewModel::getOperationInfoWithLocationType(qint64 locationType, qint64 operationType,
                                                                         const QNIndexPath &at)
{
    // Has to come before getCommonParmn, which copies indexPath into the map; set afterwards, the
    // map would carry the place of the row operated on before.
    if (locationType == ListLocation)
        indexPath = at;
    // A missing case is replaced by a record of defaults, so this map is never empty and can't
    // tell the caller that nothing was found. operationActionWithLocationType looks the case up
    // itself first for that reason.
    const ECRightsModel record = operationRightsModel(locationType, at).value_or(ECRightsModel());
    QVariantMap info;
    getCommonParmn(info);
    info.insert(QStringLiteral("orderNo"), record.orderNo);
    info.insert(QStringLiteral("rightsId"), record.rightsId);
    info.insert(QStringLiteral("isShowFreightInsuranceInfo"), record.showFreightInsuranceInfo);
    info.insert(QStringLiteral("rightsModel"), QVariant::fromValue(record));
    // The key exists for these two operations alone. For the others a reader gets 0 from the
    // missing key, which means the same as "no suit".
    if (operationType == AgreeRefundType || operationType == RefuseType)
        info.insert(QStringLiteral("isSuit"), record.businessTypes == 2 ? 1 : 0);
    // A refusal can go to a page of its own, which is handed the case's state, its label and the
    // cash amount as text.
    if (operationType == RefuseType) {
        info.insert(QStringLiteral("actualRightsStatus"), record.actualRightsStatus);
        info.insert(QStringLiteral("statusString"), record.rightsTypeLabel);
        info.insert(QStringLiteral("refundString"), QNString::formatTwoDecimals(record.refundAmount));
    }
    const QVariantMap texts = confirmationTexts(operationType, record, store);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        info.insert(it.key(), it.value());
    return info;
}

// First half of an after-sale operation. The checks run in a fixed order: a missing case ends it,
// a missing return address ends it with a notice, some operations open a page through PagePort,
// and the rest ask the user and call back with RequestPort. Nothing is sent to change the case
// here; that is left to the overload that takes a record.
void ECRightsOperationViewModel::operationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                                 const QNIndexPath &at, OperationCallBack callBack)
{
    const std::optional<ECRightsModel> row = operationRightsModel(locationType, at);
    if (!row)
        return;
    const QVariantMap info = getOperationInfoWithLocationType(locationType, operationType, at);

    // The page's own record: the row, or the detail record itself.
    qint64 rightsType = row->rightsType;
    // These two start from the row, but for a detail case the row was made by
    // rightsModelFromDetail, which does not copy them. They are therefore read again from the
    // detail record below; without that the address check would judge defaults.
    qint64 defaultAddressType = row->defaultAddressType;
    qint64 orderRightsSource = row->orderRightsSource;
    if (locationType != ListLocation) {
        if (const std::optional<ECRightsDetailModel> detail = rightsDetailRecord()) {
            rightsType = detail->rightsType;
            defaultAddressType = detail->defaultAddressType;
            orderRightsSource = detail->orderRightsSource;
        }
    }
    // All five conditions must hold for the stop: type 1, agreeing to a return, address type 0,
    // source 0 and the global switch on. If any of them fails the operation goes on. When it
    // stops, the notice is shown and callBack is not called.
    if (rightsType == 1 && operationType == AgreeReturnType && defaultAddressType == 0 && orderRightsSource == 0
        && ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().rightagreescheckaddress()) {
        QNSVP::showSVPWithType(2, returnAddressText(), 2.0, true, nullptr);
        return;
    }

    const bool isSuit = info.value(QStringLiteral("isSuit")).toInt() == 1;
    // Adds the whole row for pages opened from the list; from the detail page the map goes
    // unchanged. The lambda captures by reference, so it may be used only while this method runs
    // and must not be stored in a block.
    auto withRow = [&](QVariantMap params) {
        if (locationType == ListLocation)
            params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(*row));
        return params;
    };
    // Agreeing to a suit is settled on a page and not by a question. SuitPage is opened with
    // rightsStatus 1 here and with 2 when refusing, and the question's title goes along as
    // agreeTitle.
    if (operationType == AgreeRefundType && isSuit) {
        if (callBack)
            callBack(PagePort, QString::fromLatin1(SuitPage),
                     withRow({{QStringLiteral("rightsStatus"), 1},
                              {QStringLiteral("rightsId"), info.value(QStringLiteral("rightsId"))},
                              {QStringLiteral("orderNo"), info.value(QStringLiteral("orderNo"))},
                              {QStringLiteral("agreeTitle"), info.value(QStringLiteral("title"))}}));
        return;
    }
    // A refusal opens a page only when the actual status is 1 and the case has a label to show.
    // With another status or an empty label it falls through to the plain question further down,
    // suit or not.
    if (operationType == RefuseType && info.value(QStringLiteral("actualRightsStatus")).toLongLong() == 1
        && !rightsOpText(info, "statusString").isEmpty()) {
        QVariantMap params{{QStringLiteral("rightsId"), info.value(QStringLiteral("rightsId"))},
                           {QStringLiteral("orderNo"), info.value(QStringLiteral("orderNo"))},
                           {QStringLiteral("statusString"), info.value(QStringLiteral("statusString"))},
                           {QStringLiteral("refundString"), info.value(QStringLiteral("refundString"))}};
        // A suit's refusal goes to SuitPage with this status, any other to RefusePage without the
        // key.
        if (isSuit)
            params.insert(QStringLiteral("rightsStatus"), 2);
        if (callBack)
            callBack(PagePort, QString::fromLatin1(isSuit ? SuitPage : RefusePage), withRow(params));
        return;
    }
    // Passes the whole map on and replaces the title, which confirmationTexts left empty for this
    // code. An unset status, types or place stays absent here, unlike in
    // returnLogisticsParameters.
    if (operationType == ReturnLogisticsType) {
        QVariantMap params = info;
        params.insert(QStringLiteral("title"), QStringLiteral("填写退货物流"));
        if (callBack)
            callBack(PagePort, QString::fromLatin1(ReturnLogisticsPage), params);
        return;
    }

    QPointer<ECRightsOperationViewModel> self(this);
    // Shared by the immediate question and the one asked after the order notice has arrived. As
    // the second runs after this method has returned, everything is captured by copy and the view
    // model is tested again before anything is shown.
    auto ask = [self, info, callBack](const QString &message) {
        const QuestionPresenter &presenter = rightsOpPresenter();
        if (!self || !presenter)
            return;
        presenter(rightsOpText(info, "title"), message, rightsOpText(info, "cancel"), {rightsOpText(info, "confirm")},
                  [self, callBack](int index) {
                      // Only the confirm button (1) goes on; the view model may be gone by then.
                      if (!self || index != 1 || !callBack)
                          return;
                      // Says no more than that the user agreed: page name and parameters are
                      // empty, unlike in the exchange flow. The caller has to know the operation
                      // and the case it asked for.
                      callBack(RequestPort, QString(), QVariantMap());
                  });
    };
    // Agreeing to a return is asked at once, without fetching the order's notice first.
    if (operationType == AgreeReturnType) {
        ask(rightsOpText(info, "message"));
        return;
    }
    const QString message = rightsOpText(info, "message");
    // The remaining operations ask only when the notice lookup runs its block. The notice goes on
    // a line of its own below the message: "提示…", a line break, then the notice.
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNoLong(
        info.value(QStringLiteral("orderNo")).toLongLong(),
        [ask, message](const QString &notice) { ask(message + QLatin1Char('\n') + notice); });
}

// Second half of an after-sale operation: picks the record and offers it to the handlers in turn.
// Each handler returns false for a code that is not its own, so the chain moves on, and true once
// its request is handed over. That true says nothing about success, which arrives later through
// the blocks.
void ECRightsOperationViewModel::operationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                                 const std::optional<ECRightsModel> &rightsModel,
                                                                 OperationSuccessBlock successBlock,
                                                                 MessageBlock errorBlock)
{
    ECRightsModel record;
    if (locationType != ListLocation) {
        // The detail page's case, whatever the page passed.
        if (const std::optional<ECRightsDetailModel> detail = rightsDetailRecord()) {
            // Three fields are enough, as the handlers and the re-read after them use no others. A
            // handler that comes to need another field must have it copied here, or it will send
            // the default for detail cases.
            record.rightsId = detail->rightsId;
            record.rightsType = detail->rightsType;
            record.rightsStatus = detail->rightsStatus;
        }
    } else if (rightsModel) {
        record = *rightsModel;
    } else {
        // A list operation without a row ends here, and neither block is called.
        return;
    }
    // Exactly one handler acts on a code; any other code sends nothing.
    agreeRightsWithLocationType(locationType, operationType, record, successBlock, errorBlock)
        || confirmDeliveryGoodsWithLocationType(locationType, operationType, record, successBlock, errorBlock)
        || offlineRefundWithLocationType(locationType, operationType, record, successBlock, errorBlock)
        || refuseRightsWithLocationType(locationType, operationType, record, successBlock, errorBlock)
        || refundAgainWithLocationType(locationType, operationType, record, successBlock, errorBlock)
        || changeToRefundOfflineWithLocationType(locationType, operationType, record, successBlock, errorBlock);
}

namespace {
// The success step of a handler, holding the view model weakly.
ECRightsOperationViewModel::DoneBlock rightsOpThen(ECRightsOperationViewModel *model, qint64 locationType,
                                                      const ECRightsModel &record,
                                                      ECRightsOperationViewModel::OperationSuccessBlock successBlock,
                                                      ECRightsOperationViewModel::MessageBlock errorBlock)
{
    // The record is copied into the step, so the case can still be read again by its id after the
    // list has changed its rows. With the view model gone the step does nothing.
    QPointer<ECRightsOperationViewModel> self(model);
    return [self, locationType, record, successBlock, errorBlock]() {
        if (self)
            self->operationActionBlockWithLocationType(locationType, record, successBlock, errorBlock);
    };
}
} // namespace

// Both agreeing operations send the same request; the case's rightsType goes with it, the
// operation code does not.
bool ECRightsOperationViewModel::agreeRightsWithLocationType(qint64 locationType, qint64 operationType,
                                                             const ECRightsModel &rightsModel,
                                                             OperationSuccessBlock successBlock, MessageBlock errorBlock)
{
    if (operationType != AgreeRefundType && operationType != AgreeReturnType)
        return false;
    // errorBlock is passed twice for two different failures: directly for the operation itself,
    // and inside the success step for the reading that follows a successful operation. The other
    // handlers do the same.
    agreeRightsWithRightsId(rightsModel.rightsId, rightsModel.rightsType,
                            rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock), errorBlock);
    return true;
}

bool ECRightsOperationViewModel::confirmDeliveryGoodsWithLocationType(qint64 locationType, qint64 operationType,
                                                                      const ECRightsModel &rightsModel,
                                                                      OperationSuccessBlock successBlock,
                                                                      MessageBlock errorBlock)
{
    if (operationType != ConfirmGoodsType)
        return false;
    confirmDeliveryGoodsWithRightsId(rightsModel.rightsId,
                                     rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock),
                                     errorBlock);
    return true;
}

// Sends the status the record had when the user acted along with the id; the case is not read
// again beforehand.
bool ECRightsOperationViewModel::offlineRefundWithLocationType(qint64 locationType, qint64 operationType,
                                                               const ECRightsModel &rightsModel,
                                                               OperationSuccessBlock successBlock,
                                                               MessageBlock errorBlock)
{
    if (operationType != OfflineRefundType)
        return false;
    offlineRefundWithRightsId(rightsModel.rightsId, rightsModel.rightsStatus,
                              rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock), errorBlock);
    return true;
}

// No reason is given on this way, so the request goes out without the refusedReason key. A caller
// that has a reason uses refuseRightsWithRightsId directly.
bool ECRightsOperationViewModel::refuseRightsWithLocationType(qint64 locationType, qint64 operationType,
                                                              const ECRightsModel &rightsModel,
                                                              OperationSuccessBlock successBlock,
                                                              MessageBlock errorBlock)
{
    if (operationType != RefuseType)
        return false;
    refuseRightsWithRightsId(rightsModel.rightsId, std::nullopt,
                             rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock), errorBlock);
    return true;
}

bool ECRightsOperationViewModel::refundAgainWithLocationType(qint64 locationType, qint64 operationType,
                                                             const ECRightsModel &rightsModel,
                                                             OperationSuccessBlock successBlock, MessageBlock errorBlock)
{
    if (operationType != RefundAgainType)
        return false;
    refundAgainWithRightsId(rightsModel.rightsId,
                            rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock), errorBlock);
    return true;
}

bool ECRightsOperationViewModel::changeToRefundOfflineWithLocationType(qint64 locationType, qint64 operationType,
                                                                       const ECRightsModel &rightsModel,
                                                                       OperationSuccessBlock successBlock,
                                                                       MessageBlock errorBlock)
{
    if (operationType != OfflineTransferType)
        return false;
    changeToRefundOfflineWithRightsId(rightsModel.rightsId,
                                      rightsOpThen(this, locationType, rightsModel, successBlock, errorBlock),
                                      errorBlock);
    return true;
}

// Runs after the operation itself succeeded. Outside the list success is reported at once with a
// default result, and the case is not read again. For the list the case is read first, since its
// new status decides whether the row stays on the tab.
void ECRightsOperationViewModel::operationActionBlockWithLocationType(qint64 locationType,
                                                                      const ECRightsModel &rightsModel,
                                                                      OperationSuccessBlock successBlock,
                                                                      MessageBlock errorBlock)
{
    if (locationType != ListLocation) {
        if (successBlock)
            successBlock(OperationResult{});
        return;
    }
    QPointer<ECRightsOperationViewModel> self(this);
    rightsInfoWithRightsId(
        rightsModel.rightsId,
        [self, successBlock](const ECRightsModel &fresh) {
            if (!self || !successBlock)
                return;
            // The tab is read from the view model when the answer arrives, not when the operation
            // began, so a row is judged against the tab set at that moment.
            successBlock(OperationResult{rowChangeFor(self->status, fresh), fresh, QString()});
        },
        [self, successBlock, errorBlock](const QString &message) {
            // With a successBlock the failed reading is reported as a Reload result that carries
            // the message. errorBlock gets the message only when there is no successBlock, so no
            // more than one of them runs.
            if (!self)
                return;
            // The operation itself went through: the row is stale, so the list reads itself again
            // rather than keeping a row that no longer tells the truth.
            if (successBlock)
                successBlock(OperationResult{RowChange::Reload, std::nullopt, message});
            else if (errorBlock)
                errorBlock(message);
        });
}

namespace {

// The operation codes a route carries out: a case that no longer offers them has been moved on.
QList<qint64> rightsOpCodesOf(const QNChangeRoute &path)
{
    using VM = ECRightsOperationViewModel;
    // One route serves both agreeing operations, and the request does not say which was meant. A
    // case that still offers either of them therefore counts as not moved on.
    if (path == VM::AgreePath)
        return {VM::AgreeRefundType, VM::AgreeReturnType};
    if (path == VM::ConfirmGoodsPath)
        return {VM::ConfirmGoodsType};
    if (path == VM::OfflineRefundPath)
        return {VM::OfflineRefundType};
    if (path == VM::RefusePath || path == ECRightsStatusViewModel::BatchRefusePath)
        return {VM::RefuseType};
    if (path == ECRightsStatusViewModel::BatchAgreePath)
        return {VM::AgreeRefundType, VM::AgreeReturnType};
    if (path == VM::RefundAgainPath)
        return {VM::RefundAgainType};
    if (path == VM::ChangeToOfflinePath)
        return {VM::OfflineTransferType};
    // An unlisted route has no codes, and rightsOpReread then answers Unknown. A new operation
    // route must be added above, or its lost answers can't be judged.
    return {};
}

// The cases an operation acts on: its own id, or every case of a batch.
QVariantList rightsOpCasesOf(const QNChangeRoute &path, const QVariantMap &params)
{
    QVariantList ids;
    const char *listKey = path == ECRightsStatusViewModel::BatchAgreePath    ? "agreeRightsOrderInputVoList"
                          : path == ECRightsStatusViewModel::BatchRefusePath ? "cancelRightsOrderInputVoList"
                                                                             : nullptr;
    // A batch names its cases as a list of maps under a key that depends on the route. Entries
    // without an id are skipped, and a missing list gives no cases, which also ends in Unknown.
    if (listKey) {
        for (const QVariant &entry : params.value(QLatin1String(listKey)).toList())
            if (const QVariant id = entry.toMap().value(QStringLiteral("id")); id.isValid())
                ids.append(id);
        return ids;
    }
    // Single operations name their case under one of two keys: refunding again and changing to
    // offline send "rightsId", the others "id". When both are present "id" wins.
    const QVariant id = params.contains(QStringLiteral("id")) ? params.value(QStringLiteral("id"))
                                                              : params.value(QStringLiteral("rightsId"));
    if (id.isValid())
        ids.append(id);
    return ids;
}

// After a lost answer: the cases read again; the operation is made when none of them offers it
// any more, not made while one still does. Answers without a case are not judged (Unknown).
void rightsOpReread(const QNChangeRoute &path, const QString &owner, const QVariantMap &params,
                    ECChangeRequest::FoundBlock found)
{
    const QList<qint64> codes = rightsOpCodesOf(path);
    const QVariantList ids = rightsOpCasesOf(path, params);
    // Answers at once when there is nothing to judge by. The return is needed for an empty id list
    // in particular: no read would be started, so `found` would never be called.
    if (codes.isEmpty() || ids.isEmpty()) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    // Gathers the answers of all the reads into one verdict. It is held by a shared pointer in the
    // blocks because the answers can arrive after this function has returned.
    struct Tally
    {
        // Reads still to be answered; the one that brings it to 0 delivers the verdict.
        qsizetype waiting = 0;
        // Set once a case could not be read, by a failed request or an answer without data.
        bool unknown = false;
        // Set once a case still offers one of the route's operations.
        bool offered = false;
    };
    auto tally = std::make_shared<Tally>();
    // The full count is set before the first read starts. Counted up inside the loop, an early
    // answer could bring it to 0 and give a verdict before the other cases were read.
    tally->waiting = ids.size();
    // Must run exactly once for each case, from either the success or the failure block. The flags
    // are only ever raised, so the order of the answers does not matter.
    const auto one = [tally, found](bool unknown, bool offered) {
        tally->unknown = tally->unknown || unknown;
        tally->offered = tally->offered || offered;
        if (--tally->waiting > 0)
            return;
        // One case still on offer outweighs everything else, and an unread case outweighs those
        // moved on. Of three cases, one moved on, one unread and one still offering gives NotMade;
        // two moved on and one unread gives Unknown; three moved on gives Made.
        found(tally->offered   ? ECChangeRequest::Found::NotMade
              : tally->unknown ? ECChangeRequest::Found::Unknown
                               : ECChangeRequest::Found::Made);
    };
    for (const QVariant &id : ids) {
        ECService::postWithUrl(
            QString::fromLatin1(ECRightsOperationViewModel::RightsInfoPath), owner, true, false,
            {{QStringLiteral("id"), id}},
            [one, codes](const PZNetworkResponseModel &response) {
                const QJsonObject data = response.data.toObject();
                // An answer without an object must not be mapped: a record of defaults might offer
                // no operations and would pass for a case that has moved on.
                if (data.isEmpty()) {
                    one(true, false);
                    return;
                }
                const ECRightsModel fresh = QNModelMapper::map<ECRightsModel>(data);
                bool offered = false;
                for (const ECRightsOperationModel &operation : fresh.operationList())
                    offered = offered || codes.contains(operation.operationType);
                one(false, offered);
            },
            [one](const PZNetworkResponseModel &, const PZNetworkError &) { one(true, false); });
    }
}

} // namespace

// Sends one changing request and sees to its three outcomes: accepted, refused by the answer, or
// failed. `guard` decides whether the blocks still run, while the pending action belongs to
// `owner` and `path` and is settled independently of it.
void ECRightsOperationViewModel::postRightsOperation(const QObject *guard, const QNChangeRoute &path, const QString &owner,
                                                     const QVariantMap &params, DoneBlock successBlock,
                                                     MessageBlock errorBlock)
{
    QPointer<const QObject> self(guard);
    // The road's pending action of this page and route: a resend of the same operation after a
    // lost answer keeps its id.
    const QString pending = ECChangeRequest::pendingId(owner, path, params);
    ECChangeRequest::postWithUrl(
        path, owner, pending, params,
        [self, path, owner, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Done before the guard is tested, so the pending action is closed even when the page
            // is gone. A refusal closes it too, because the server has given its answer.
            ECChangeRequest::settlePending(path, owner);
            if (!self || rightsOpRefused(response, errorBlock))
                return;
            if (successBlock)
                successBlock();
        },
        [self, path, owner, params, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                              const PZNetworkError &) {
            const bool lost = PZNetworkServiceManager::isAnswerLost(response);
            // A definite failure closes the pending action. After a lost answer it stays open, as
            // the request may have taken effect, and it is closed further down only if the case
            // turns out to have moved on.
            if (!lost)
                ECChangeRequest::settlePending(path, owner);
            if (!self)
                return;
            // A lost answer is judged by the case read again: moved on, the page goes on as after
            // a success (and reads the case itself); not, the failure is told as any other.
            ECChangeRequest::recover(
                self.data(), response,
                [path, owner, params](ECChangeRequest::FoundBlock found) { rightsOpReread(path, owner, params, found); },
                [path, owner, successBlock] {
                    // The reread showed the operation was made, so its pending action must not be
                    // reused for the next one. When it was not made, or can't be told, the action
                    // stays open for a resend.
                    ECChangeRequest::settlePending(path, owner);
                    if (successBlock)
                        successBlock();
                },
                [errorBlock, response](const QString &lostText) {
                    // A text from the recovery is shown here and handed on. An empty one means
                    // there is nothing of its own to tell, and the response's message goes to
                    // errorBlock without being shown here.
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2.0, true, nullptr);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

namespace {
// The view model serves twice: as the guard for the blocks and, through requestVCName, as the
// owner of the pending action.
void rightsOpPost(ECRightsOperationViewModel *model, const QNChangeRoute &path, const QVariantMap &params,
                  ECRightsOperationViewModel::DoneBlock successBlock, ECRightsOperationViewModel::MessageBlock errorBlock)
{
    ECRightsOperationViewModel::postRightsOperation(model, path, model->requestVCName(), params,
                                                    std::move(successBlock), std::move(errorBlock));
}
} // namespace

void ECRightsOperationViewModel::agreeRightsWithRightsId(qint64 rightsId, qint64 rightsType,
                                                         DoneBlock successBlock, MessageBlock errorBlock)
{
    rightsOpPost(this, AgreePath, {{QStringLiteral("id"), rightsId}, {QStringLiteral("rightsType"), rightsType}},
                 std::move(successBlock), std::move(errorBlock));
}

void ECRightsOperationViewModel::confirmDeliveryGoodsWithRightsId(qint64 rightsId, DoneBlock successBlock,
                                                                  MessageBlock errorBlock)
{
    rightsOpPost(this, ConfirmGoodsPath, {{QStringLiteral("id"), rightsId}}, std::move(successBlock),
                 std::move(errorBlock));
}

// rightsStatus is passed through as the caller gave it and is not checked here.
void ECRightsOperationViewModel::offlineRefundWithRightsId(qint64 rightsId, qint64 rightsStatus,
                                                           DoneBlock successBlock, MessageBlock errorBlock)
{
    rightsOpPost(this, OfflineRefundPath,
                 {{QStringLiteral("id"), rightsId}, {QStringLiteral("rightsStatus"), rightsStatus}},
                 std::move(successBlock), std::move(errorBlock));
}

// Three cases of reason: none leaves the key out, a null string is sent as an empty text, and
// anything else is sent as it is.
void ECRightsOperationViewModel::refuseRightsWithRightsId(qint64 rightsId, const std::optional<QString> &refusedReason,
                                                          DoneBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("id"), rightsId}, {QStringLiteral("cancelType"), 2}};
    if (refusedReason)
        params.insert(QStringLiteral("refusedReason"), refusedReason->isNull() ? QStringLiteral("") : *refusedReason);
    rightsOpPost(this, RefusePath, params, std::move(successBlock), std::move(errorBlock));
}

// The case goes under "rightsId" here, not "id". rightsOpCasesOf looks for both keys, so a lost
// answer can still be traced back to the case.
void ECRightsOperationViewModel::refundAgainWithRightsId(qint64 rightsId, DoneBlock successBlock,
                                                         MessageBlock errorBlock)
{
    rightsOpPost(this, RefundAgainPath, {{QStringLiteral("rightsId"), rightsId}}, std::move(successBlock),
                 std::move(errorBlock));
}

// Uses the "rightsId" key as well, and rightsOpCasesOf depends on it in the same way.
void ECRightsOperationViewModel::changeToRefundOfflineWithRightsId(qint64 rightsId, DoneBlock successBlock,
                                                                   MessageBlock errorBlock)
{
    rightsOpPost(this, ChangeToOfflinePath, {{QStringLiteral("rightsId"), rightsId}}, std::move(successBlock),
                 std::move(errorBlock));
}

// Reads one case afresh by its id. successBlock gets a record only after the answer has passed the
// shape check; a malformed answer and a failed request both end in errorBlock, and nothing runs
// once the view model is gone.
void ECRightsOperationViewModel::rightsInfoWithRightsId(qint64 rightsId,
                                                        std::function<void(const ECRightsModel &)> successBlock,
                                                        MessageBlock errorBlock)
{
    QPointer<ECRightsOperationViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(RightsInfoPath), requestVCName(), {{QStringLiteral("id"), rightsId}},
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An answer without a case, or one that does not read as the case (its id and state,
            // its figures numbers, its texts plain), is no re-read: the caller must not take a
            // record of defaults for the case.
            static const QNModelShape::Needs needs{
                {QStringLiteral("id"), QStringLiteral("rightsStatus")},
                {QStringLiteral("id"), QStringLiteral("rightsStatus"), QStringLiteral("refundAmount")},
                {QStringLiteral("rightsStatusName"), QStringLiteral("rightsTypeLabel"), QStringLiteral("goodTitle"),
                 QStringLiteral("skuName")}};
            // Data that is missing or no object becomes an empty object here, which the next test
            // turns away.
            const QJsonObject data = response.data.toObject();
            // The shape check is made on the raw answer, before mapping. Afterwards a missing
            // status could no longer be told from a default one, and rowChangeFor would judge the
            // row by it.
            if (data.isEmpty() || !QNModelShape::readable<ECRightsModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, malformedRightsText(), 2.0, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedRightsText());
                return;
            }
            const ECRightsModel fresh = QNModelMapper::map<ECRightsModel>(data);
            if (successBlock)
                successBlock(fresh);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // A failed request hands its message on without a notice from here, unlike a malformed
            // answer, which is shown above.
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECRightsOperationViewModel.cpp"
