/*
 * Keeps an order under settlement in step with the server. A request model collects the cashier's
 * edits, and the response model holds the last accepted answer. An edit is stored first, and its
 * return code says whether an update must follow; the answer then becomes the current order along
 * with a copy of its request, or a failure brings the previous copy back. An answer waiting for an
 * external discount leaves a ticket to query later. The checks must pass before the collection
 * parameters are gathered, because they also fill in the full pick-up phone.
 */
#include "ECOpenBillSettlementViewModel.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECGlobalVariable.h"
#include "ECOBSettlementService.h"
#include "ECService.h"
#include "ECSettlementRecordJson.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include "ECWholeOrderDiscountRoleInfo.h"

namespace {
bool ecSettleBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A record carried by an edit: the record itself, or its key/value form.
template<class T>
std::optional<T> ecSettleRecordOf(const QVariant &value)
{
    // An absent or null value gives no record, so callers can tell "nothing chosen" from a record
    // full of defaults.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return ECSettlementRecordJson::recordFrom<T>(value);
}

// Takes a typed list as it is and converts any other list entry by entry. Entries that cannot be
// read are dropped, so the result may be shorter than the input, and a missing value gives an
// empty list.
template<class T>
QList<T> ecSettleRecordsOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QList<T>>())
        return value.value<QList<T>>();
    QList<T> records;
    for (const QVariant &entry : value.toList()) {
        if (auto record = ecSettleRecordOf<T>(entry))
            records << *record;
    }
    return records;
}

// Compares the exact type instead of asking whether the value converts: a number converts to text,
// but is not text here. The coupon and code edits rely on this to tell a typed code from other
// input.
bool ecSettleIsText(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

// A JSON null can sit in a variant as a null pointer or as a QJsonValue, and both forms count.
bool ecSettleIsNullJson(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Nullptr
           || (value.metaType() == QMetaType::fromType<QJsonValue>() && value.value<QJsonValue>().isNull());
}

// Tries the integer reading first, which keeps large ids exact where a double would round them
// above 2^53. Text such as "12.7" fails that reading and is cut to 12 through the double. A
// missing or unreadable value ends up as 0.
qint64 ecSettleInteger(const QVariant &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok)
        return number;
    return qint64(value.toDouble());
}
} // namespace

ECOpenBillSettlementViewModel::ECOpenBillSettlementViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOpenBillSettlementViewModel::~ECOpenBillSettlementViewModel() = default;

std::unique_ptr<ECOpenBillSettlementViewModel> ECOpenBillSettlementViewModel::viewModelWithVC(QObject *viewController)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECOpenBillSettlementViewModel>(viewController);
    model->currentViewController = viewController;
    return model;
}

// Does not return null, so callers use the session without a check.
const std::shared_ptr<ECCartSession> &ECOpenBillSettlementViewModel::cartSession()
{
    // Without a billing (a view model on its own) the edits still have a session to read.
    if (!m_cartSession)
        m_cartSession = std::make_shared<ECCartSession>();
    return m_cartSession;
}

ECOpenBillSettlementRequestModel &ECOpenBillSettlementViewModel::requestModel()
{
    // Built on first use from the answer held at that moment and the cart's goods. Later calls
    // return the same model, which is how edits add up between updates. A failed cycle assigns the
    // backup to it, so call this again instead of keeping the reference across a request.
    if (!m_requestModel) {
        const std::shared_ptr<ECCartSession> &cart = cartSession();
        QVariantList cartGoods;
        for (const auto &line : cart->selectedGoodsList)
            cartGoods.append(line.toJson().toVariantMap());
        m_requestModel = ECOpenBillSettlementRequestModel::requestWithResponse(m_responseModel, cartGoods,
                                                                               cart->isVirtualGoods);
    }
    return *m_requestModel;
}

// Gives 0 when no delivery type is selected, which matches none of the codes 1, 2 and 3 compared
// against in this class.
qint64 ECOpenBillSettlementViewModel::selectedDeliveryTypeCode() const
{
    return m_responseModel.selectedDeliveryType ? m_responseModel.selectedDeliveryType->deliveryType : 0;
}

// ---------------------------------------------------------------------------------------------
// Requests

void ECOpenBillSettlementViewModel::requestUpdateOpenBillSettlementWithSuccessBlock(Block successBlock,
                                                                                   Block failureBlock)
{
    // The body is made from the edits and the last accepted answer together, so edits have to be
    // stored before this is called.
    ECOpenBillSettlementRequestModel &request = requestModel();
    const QJsonObject body = request.updateBody(m_responseModel);
    QVariantMap params = body.toVariantMap();
    // The reply may arrive after the page has closed. Neither block runs then, so a caller must
    // not count on one of them to release something that outlives this object.
    QPointer<ECOpenBillSettlementViewModel> self(this);
    // A temporary service is enough, because its callbacks hold the session and the blocks, not
    // the service itself.
    ECOBSettlementService(cartSession()).updateSettlementInfoWithParams(
        params, requestVCName(),
        [self, successBlock, failureBlock](const ECOBSettlementTotalModel &model) {
            if (self)
                self->handleSuccessRequestWithResult(model, successBlock, failureBlock);
        },
        [self, failureBlock](const std::optional<QString> &message) {
            if (message)
                if (self)
                    self->showHUDWithText(*message);
            if (self)
                self->handleErrorRequestWithFailureBlock(failureBlock);
        });
}

void ECOpenBillSettlementViewModel::requestQuerySettlementResultWithSuccessBlock(Block successBlock, Block failureBlock)
{
    // A query opens a new cycle, so a coupon refused in its answer may again be dropped and
    // retried once.
    m_couponRetryUsed = false;
    QPointer<ECOpenBillSettlementViewModel> self(this);
    // The ticket is copied into the callback because the member may be changed or cleared by
    // another answer while this query is under way.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(TicketQueryApi), requestVCName(), QVariantMap{{QStringLiteral("ticket"), ticket}},
        [self, successBlock, failureBlock, queried = ticket](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The data alone: unlike the update, no envelope ticket is copied into it.
            std::optional<ECOBSettlementTotalModel> answer;
            // Mapping comes after the shape check, so an unreadable answer ends as a failure
            // instead of an order full of defaults.
            if (ECOBSettlementTotalModel::readable(response.data))
                answer = ECOBSettlementTotalModel::fromData(response.data);
            if (!answer) {
                self->showHUDWithText(QStringLiteral("结算数据错误"));
                self->handleErrorRequestWithFailureBlock(failureBlock);
                return;
            }
            // Still being priced: the wait goes on under the ticket the data names, else under the
            // one just asked about, so the instruction that ends it is still recognised.
            const QJsonValue dataTicket = response.data.toObject().value(QStringLiteral("globalTicket"));
            if (dataTicket.isString() && !dataTicket.toString().isEmpty())
                answer->globalTicket = dataTicket.toString();
            else
                answer->globalTicket = queried;
            self->handleSuccessRequestWithResult(*answer, successBlock, failureBlock);
        },
        [self, failureBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                self->handleErrorRequestWithFailureBlock(failureBlock);
        });
}

void ECOpenBillSettlementViewModel::getAllZonesWithCompleteBlock(ZoneBlock completeBlock)
{
    // Shared by the deferred completion and the answer, so the block runs exactly once.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completeBlock](bool succeeded) {
        if (*done)
            return;
        *done = true;
        if (completeBlock)
            completeBlock(succeeded);
    };
    QPointer<ECOpenBillSettlementViewModel> self(this);
    // Completes early, on the next turn of the event loop, when the zones are not needed (any
    // delivery type but 3) or are already loaded. The lookup below is sent all the same and can
    // still refresh them. Otherwise the caller waits for the lookup's outcome.
    QTimer::singleShot(0, this, [self, finish] {
        if (self && (self->selectedDeliveryTypeCode() != 3 || !self->areaModels.isEmpty()))
            finish(true);
    });
    const QNLatestRequest::Ticket generation = m_zoneRequests.next();
    PZNetworkServiceManager::POST(
        QString::fromLatin1(ZoneBusiness), QString::fromLatin1(ZonesPath), requestVCName(), QVariantMap(),
        QVariantMap(), true, true, 0,
        [self, finish, generation](bool succeeded, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A reply counts as good when the transport, the service's own status and the shape of
            // the rows all agree. On any failure the zones already held stay in place.
            const bool ok = succeeded && response.succeed() && zonesReadable(response.data);
            // Only the latest lookup may replace the zones.
            if (ok && generation.isLatest())
                self->areaModels = response.data.toArray().toVariantList();
            // An overtaken lookup still reports its outcome to its own caller, although its zones
            // are discarded. This has no effect if the deferred completion came first.
            finish(ok);
        });
}

// Decides whether an answer becomes the current order. The order of the steps matters: a pending
// answer leaves before anything is replaced, the old answer is copied before the new one
// overwrites it, and the request is backed up after the last point at which the answer can be
// refused.
void ECOpenBillSettlementViewModel::handleSuccessRequestWithResult(ECOBSettlementTotalModel result, Block successBlock,
                                                                   Block failureBlock)
{
    // An external discount is still being priced: keep the order shown and wait for its ticket.
    if (result.validBizResult.validBizType == 18) {
        // The success block runs although no price has arrived, so callers have to look at
        // isUsedExternalPass before treating the order as updated.
        isUsedExternalPass = true;
        ticket = result.globalTicket;
        if (successBlock)
            successBlock();
        return;
    }
    ticket = QString();
    resetLastestDataWhenError = false;
    isUsedExternalPass = false;

    // A refused discount check leaves the last accepted answer in place, as a failed update does:
    // the request goes back to that answer's copy, and an answer mapped without the request
    // that produced it would show no deductions in use at the next refill.
    ECOBSettlementTotalModel accepted = m_responseModel;

    // The device-kept fields travel from answer to answer.
    result.customerInfo = m_responseModel.customerInfo;
    result.selfPickUpInfo = m_responseModel.selfPickUpInfo;
    result.customFieldArray = m_responseModel.customFieldArray;
    result.sendGiftGoodsList = m_responseModel.sendGiftGoodsList;
    result.comment = m_responseModel.comment;
    m_responseModel = result;

    // Has to come before the delivery type code is read below, since that code is taken from this
    // field.
    m_responseModel.selectedDeliveryType = m_responseModel.selectedDeliveryTypeFromList();
    const qint64 deliveryType = selectedDeliveryTypeCode();
    // Fields already held are kept, so what the cashier typed survives a new price. They are
    // loaded again when they were reset, as a change of delivery type does.
    if (!m_responseModel.customFieldArray)
        m_responseModel.customFieldArray = m_responseModel.customFieldMap.fieldsOfDeliveryType(deliveryType);
    // The pointer-like access needs no check of its own: a code of 3 can come only from a selected
    // delivery type, because without one the code is 0.
    if (!m_responseModel.selfPickUpInfo && deliveryType == 3)
        m_responseModel.selfPickUpInfo = m_responseModel.selectedDeliveryType->selfPickUpVo;

    // Done before the backup below, so that the copies hold the ID card taken from this answer.
    requestModel().takeIdCardFromResponse(m_responseModel);

    const std::shared_ptr<ECCartSession> &cart = cartSession();
    // The cart follows the buyer named by the answer. If the cart has 5 and the answer 8, the cart
    // takes the customer kept here; its status update is sent if it has a cart key.
    if (cart->customerWid() != m_responseModel.buyerInfo.wid) {
        cart->customerInfo = m_responseModel.customerInfo;
        if (!cart->cartKey.isEmpty())
            cart->updateShoppingCartStatusWithRequestVC(QString(), nullptr);
    }

    // This refers into m_responseModel, so its contents change as soon as a case below puts the
    // accepted answer back. Read whatever is needed from it before that.
    const ECOBDiscountActivityValidResultModel &valid = m_responseModel.paymentInfo.discountActivityValidResult;
    if (!valid.validSuccess) {
        const std::optional<QString> info = valid.validBizInfoText();
        switch (valid.validBizType) {
        // A refused coupon is taken out and the update sent again. On the first refusal the flag
        // is false, so it is set and a retry goes out; if that answer is refused as well, the flag
        // is true and the cycle ends as a failure, which clears the flag for the next one.
        case 3:
            showHUDWithText(info.value_or(QStringLiteral("优惠券/码 使用不成功")));
            m_responseModel = std::move(accepted);
            requestModel().dropRefusedCoupons();
            // Once per cycle: a coupon or code refused again (a code still in the request, say)
            // ends the cycle as a failure instead of asking forever.
            if (!m_couponRetryUsed) {
                m_couponRetryUsed = true;
                requestUpdateOpenBillSettlementWithSuccessBlock(successBlock, failureBlock);
            } else {
                handleErrorRequestWithFailureBlock(failureBlock);
            }
            return;
        // No retry for a whole-order discount: the failure handler puts back the request of the
        // last accepted answer, and the refused discount goes with it.
        case 6:
            showHUDWithText(info.value_or(QStringLiteral("整单优惠 使用不成功")));
            m_responseModel = std::move(accepted);
            handleErrorRequestWithFailureBlock(failureBlock);
            return;
        // The message is shown, but the answer stands, and the code goes on to the backup and the
        // success block. Types not listed here do the same without a message.
        case 14:
            showHUDWithText(info.value_or(QString()));
            break;
        default:
            break;
        }
    }

    // Two separate copies, so that later edits to the live request reach neither. One is what a
    // failure goes back to; the other travels with the answer and describes the request that
    // produced it.
    backupRequestParams = requestModel().cycleDeepCopy();
    m_responseModel.requestParams = requestModel().cycleDeepCopy();
    m_couponRetryUsed = false;
    if (successBlock)
        successBlock();
}

// Undoes the edits of a failed cycle and then tells the caller. It compares the customer in the
// failed request with the last accepted buyer, so that comparison must come before the request is
// replaced.
void ECOpenBillSettlementViewModel::handleErrorRequestWithFailureBlock(Block failureBlock)
{
    isUsedExternalPass = false;
    const std::shared_ptr<ECCartSession> &cart = cartSession();
    const qint64 buyerWid = m_responseModel.buyerInfo.wid;
    // A differing wid means the failed edit had changed the customer. With buyer 7 accepted and 9
    // requested, the customer shown goes back to the one the cart holds.
    if (buyerWid != requestModel().ecBizWid.value_or(0))
        m_responseModel.customerInfo = cart->customerInfo;
    // Restores a copy and not the backup itself, which stays untouched for the next failure.
    // Before the first accepted answer there is no backup, and the edited request remains.
    if (backupRequestParams)
        m_requestModel = backupRequestParams->cycleDeepCopy();
    // A buyer of 0 means the accepted order has no customer, so none may linger here or in the
    // cart.
    if (buyerWid == 0) {
        m_responseModel.customerInfo.reset();
        cart->customerInfo.reset();
    }
    m_couponRetryUsed = false;
    if (failureBlock)
        failureBlock();
}

// ---------------------------------------------------------------------------------------------
// Edits

int ECOpenBillSettlementViewModel::handleSubVcBackOperationParams(const QVariantMap &params)
{
    // Stores one edit, named by "type" with its value in "obj", and returns what the page has to
    // do next. Nothing is sent from here: on Reprice the caller starts the update itself. A type
    // not listed below stores nothing and still returns Reprice.
    const QString type = params.value(QStringLiteral("type")).toString();
    const QVariant obj = params.value(QStringLiteral("obj"));
    // A new edit opens a new cycle and so earns a new coupon retry.
    m_couponRetryUsed = false;
    if (type == QLatin1String("deliveryType")) {
        handleLogicSelectDeliveryType(obj);
    } else if (type == QLatin1String("guide")) {
        handleLogicDidSelectGuide(obj);
    } else if (type == QLatin1String("customer")) {
        handleLogicDidSelectCustomer(obj);
    } else if (type == QLatin1String("address")) {
        handleLogicSelectAddress(obj);
    } else if (type == QLatin1String("pickUpMobile")) {
        // The three pick-up texts change the held answer and not the request, so no new price is
        // needed. They are judged later, in settlementCheckFailure.
        handleLogicUseSelfPickUpMobile(obj);
        return Nothing;
    } else if (type == QLatin1String("pickUpMobileZone")) {
        handleLogicUseSelfPickUpMobileZone(obj);
        return Nothing;
    } else if (type == QLatin1String("pickUpName")) {
        handleLogicUseSelfPickUpName(obj);
        return Nothing;
    } else if (type == QLatin1String("customField")) {
        handleLogicSelectCustomField(obj);
        return Redraw;
    } else if (type == QLatin1String("freight")) {
        handleLogicUseFreight(obj);
    } else if (type == QLatin1String("coupon")) {
        handleLogicUseCoupon(obj);
    } else if (type == QLatin1String("code")) {
        handleLogicUseCode(obj);
    } else if (type == QLatin1String("couponAndCode")) {
        handleLogicUnuseCouponAndCode();
    } else if (type == QLatin1String("wholeOrderDiscountInfo")) {
        handleLogicUseWholeOrderDiscount(obj);
    } else if (type == QLatin1String("point")) {
        handleLogicUsePoint(obj);
    } else if (type == QLatin1String("balance")) {
        handleLogicUseBalance(obj);
    } else if (type == QLatin1String("checkPointAndBalance")) {
        handleLogicCancelCheckPointAndBalance();
    } else if (type == QLatin1String("totalDiscount")) {
        // Nothing to store; the page just has to lay itself out again.
        return Relayout;
    } else if (type == QLatin1String("deliveryDateTime")) {
        handleLogicSelectedDeliveryDateTime(obj);
    } else if (type == QLatin1String("notes")) {
        handleLogicReceiveNotes(obj);
        return Relayout;
    } else if (type == QLatin1String("pickuppoint")) {
        // This edit and the location one get the whole map and take "obj" out themselves.
        handleLogicReceivePickupPoint(params);
    } else if (type == QLatin1String("getLocation")) {
        handleLogicReceiveLocation(params);
    } else if (type == QLatin1String("kUpdateIDCardKey")) {
        handleUpdateIDCardInfo(obj);
    } else if (type == QLatin1String("kUpdateGiftCardKey")) {
        handleUpdateGiftCard(obj);
    } else if (type == QLatin1String("kUpdateStoreCardKey")) {
        handleUpdateStoreCard(obj);
    }
    return Reprice;
}

void ECOpenBillSettlementViewModel::handleLogicSelectDeliveryType(const QVariant &obj)
{
    // The value is a position in the answer's list, not a delivery type code. With types 1 and 3
    // in the list, index 1 selects type 3.
    const qint64 index = ecSettleInteger(obj);
    if (index < 0 || index >= m_responseModel.deliveryTypeList.size())
        return; // an index the answer does not have changes nothing
    requestModel().applyDeliveryType(m_responseModel.deliveryTypeList.at(index).deliveryType);
    // Pick-up details and custom fields belong to the old delivery type. Clearing them lets the
    // next accepted answer fill in those of the new one; left in place, they would be carried
    // over.
    m_responseModel.selfPickUpInfo.reset();
    m_responseModel.customFieldArray.reset();
}

void ECOpenBillSettlementViewModel::handleLogicDidSelectGuide(const QVariant &obj)
{
    requestModel().applyGuide(ecSettleInteger(obj));
}

// Sets the customer in the request and in the held answer together; no customer clears both. The
// customer's own guide is used if the answer has no guide yet, so a guide already chosen is not
// replaced.
void ECOpenBillSettlementViewModel::applyCustomerRecord(const std::optional<ECSettlementSelectCustomerModel> &customer)
{
    // A customer without a wid still sends 0, never nothing.
    requestModel().applyCustomer(customer ? std::optional<qint64>(customer->wid) : std::nullopt);
    m_responseModel.customerInfo = customer;
    if (!m_responseModel.confirmOrderBizInfo.guideInfo && customer && customer->bindGuide)
        requestModel().applyGuide(customer->guideWid);
    // The pick-up person and phone belonged to the previous customer. The next accepted answer
    // supplies new ones when the delivery type is 3.
    m_responseModel.selfPickUpInfo.reset();
}

void ECOpenBillSettlementViewModel::handleLogicDidSelectCustomer(const QVariant &obj)
{
    applyCustomerRecord(ecSettleRecordOf<ECSettlementSelectCustomerModel>(obj));
}

void ECOpenBillSettlementViewModel::handleLogicSelectAddress(const QVariant &obj)
{
    requestModel().applyAddress(ecSettleInteger(obj));
}

void ECOpenBillSettlementViewModel::handleLogicUseSelfPickUpMobile(const QVariant &obj)
{
    // An answer may carry no pick-up details, so a record is created to keep the typed text from
    // being lost.
    if (!m_responseModel.selfPickUpInfo)
        m_responseModel.selfPickUpInfo = ECOBDeliverySelfPickUpVoModel();
    m_responseModel.selfPickUpInfo->adaptShowPhone = obj.toString();
}

void ECOpenBillSettlementViewModel::handleLogicUseSelfPickUpMobileZone(const QVariant &obj)
{
    if (!m_responseModel.selfPickUpInfo)
        m_responseModel.selfPickUpInfo = ECOBDeliverySelfPickUpVoModel();
    // This is the zone's display name, such as "+86". The phone check finds the zone's code and
    // pattern by it, so it must equal a displayName in areaModels.
    m_responseModel.selfPickUpInfo->adaptShowZone = obj.toString();
}

void ECOpenBillSettlementViewModel::handleLogicUseSelfPickUpName(const QVariant &obj)
{
    if (!m_responseModel.selfPickUpInfo)
        m_responseModel.selfPickUpInfo = ECOBDeliverySelfPickUpVoModel();
    // Stored at any length; the limit of 10 is applied by the check before collection.
    m_responseModel.selfPickUpInfo->customSelfUserValue = obj.toString();
}

void ECOpenBillSettlementViewModel::handleLogicSelectCustomField(const QVariant &obj)
{
    const std::optional<ECOBCustomFieldDeliveryModel> field = ecSettleRecordOf<ECOBCustomFieldDeliveryModel>(obj);
    if (!field || !m_responseModel.customFieldArray)
        return;
    // The field's sort number doubles as its position: sort 2 replaces the third entry. A number
    // outside the list changes nothing.
    QList<ECOBCustomFieldDeliveryModel> &fields = *m_responseModel.customFieldArray;
    if (field->sort >= 0 && field->sort < fields.size())
        fields[qsizetype(field->sort)] = *field;
}

void ECOpenBillSettlementViewModel::handleLogicUseFreight(const QVariant &obj)
{
    // The freight of the current answer goes along with the typed amount, so the request model has
    // both at hand.
    requestModel().applyFreight(obj.toString(), m_responseModel.paymentInfo.orderFreightAmount);
}

// The form of the value decides the meaning: text is a typed coupon code, a list holds the chosen
// coupons, and no value means that coupons are declined.
void ECOpenBillSettlementViewModel::handleLogicUseCoupon(const QVariant &obj)
{
    if (ecSettleIsText(obj)) {
        requestModel().applyCouponCodeAsCoupon(obj.toString(), m_responseModel.paymentInfo.inputCouponList);
        return;
    }
    if (obj.isValid() && !obj.isNull()) {
        requestModel().applyCoupons(ecSettleRecordsOf<ECOBCouponListModel>(obj));
        return;
    }
    // Tells the request model whether the current answer had a coupon in use when coupons are
    // declined.
    bool anySelected = false;
    for (const ECOBCouponListModel &coupon : m_responseModel.paymentInfo.validCouponList)
        anySelected = anySelected || coupon.isSelected;
    requestModel().declineCoupons(anySelected);
}

void ECOpenBillSettlementViewModel::handleLogicUseCode(const QVariant &obj)
{
    // Any text is applied as a code, even an empty one; a value of another type declines the code.
    if (ecSettleIsText(obj))
        requestModel().applyCode(obj.toString());
    else
        requestModel().declineCode();
}

void ECOpenBillSettlementViewModel::handleLogicUnuseCouponAndCode()
{
    requestModel().declineCouponsAndCodes();
}

void ECOpenBillSettlementViewModel::handleLogicUseWholeOrderDiscount(const QVariant &obj)
{
    const std::optional<ECWholeOrderDiscountRoleInfo> info = ecSettleRecordOf<ECWholeOrderDiscountRoleInfo>(obj);
    std::optional<ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel> discount;
    QList<ECOpenBillSettlementParamsRoleListModel> roles;
    // Without a readable record the request gets no discount, zeros and an empty role list, which
    // is how a whole-order discount is taken off.
    if (info) {
        discount.emplace();
        discount->entireOrderReduceType = info->entireOrderReduceType;
        // Filled in when above zero, so an unused rate or amount stays at the model's default and
        // is not passed on as an explicit 0.
        if (info->usedDiscount > 0)
            discount->discount = ECDecimal::fromDouble(info->usedDiscount);
        if (info->usedReduceAmount > 0)
            discount->reduceAmount = ECDecimal::fromDouble(info->usedReduceAmount);
        // Role rows are turned into key/value form, which the record reader accepts; rows it
        // cannot read are left out.
        for (const QJsonValue &role : info->roleList) {
            if (auto entry = ecSettleRecordOf<ECOpenBillSettlementParamsRoleListModel>(role.toObject().toVariantMap()))
                roles << *entry;
        }
    }
    requestModel().applyWholeOrderDiscount(discount, info ? info->entireOrderWid : 0, info ? info->roleType : 0, roles);
}

void ECOpenBillSettlementViewModel::handleLogicUsePoint(const QVariant &obj)
{
    requestModel().applyPoint(obj.toString());
    // Stays set until an answer that is no longer pending arrives; a failed update does not clear
    // it.
    resetLastestDataWhenError = true;
}

void ECOpenBillSettlementViewModel::handleLogicUseBalance(const QVariant &obj)
{
    requestModel().applyBalance(obj.toString());
    resetLastestDataWhenError = true;
}

void ECOpenBillSettlementViewModel::handleLogicCancelCheckPointAndBalance()
{
    requestModel().clearPointAndBalance();
}

void ECOpenBillSettlementViewModel::handleLogicSelectedDeliveryDateTime(const QVariant &obj)
{
    // The new choice replaces the old list as a whole. A single text becomes a list of one, and no
    // value empties it.
    requestModel().confirmBizInfoReq.selectedDatetimeList = obj.toStringList();
}

void ECOpenBillSettlementViewModel::handleLogicReceiveNotes(const QVariant &obj)
{
    // Kept in both models: the request's copy belongs to the next update, while the answer's copy
    // is carried from answer to answer and ends up in the collection parameters.
    const QString note = obj.toString();
    m_responseModel.comment = note;
    requestModel().confirmBizInfoReq.comment = note;
}

void ECOpenBillSettlementViewModel::handleLogicReceivePickupPoint(const QVariantMap &params)
{
    // Writes the site to the request and to the held answer, so the page can show it before the
    // update returns. Whether a site may be selected comes from the answer, not from the edit.
    const QVariantMap site = params.value(QStringLiteral("obj")).toMap();
    const qint64 siteId = ecSettleInteger(site.value(QStringLiteral("siteId")));
    ECOBSelfPickUpSiteInfoModel &info = m_responseModel.confirmOrderBizInfo.selfPickUpSiteInfo;
    requestModel().confirmBizInfoReq.selfPickupSiteId = siteId;
    requestModel().confirmBizInfoReq.enableSelectSelfPickup = info.enableSelectSelfPickup;
    info.selfPickupSiteName = site.value(QStringLiteral("siteName")).toString();
    info.selfPickupSiteId = siteId;
}

void ECOpenBillSettlementViewModel::handleLogicReceiveLocation(const QVariantMap &params)
{
    const QVariantMap location = params.value(QStringLiteral("obj")).toMap();
    requestModel().confirmBizInfoReq.latitude = location.value(QStringLiteral("latitude")).toDouble();
    requestModel().confirmBizInfoReq.longitude = location.value(QStringLiteral("longitude")).toDouble();
    // The site shown is emptied as soon as the coordinates change. This part is not carried
    // between answers, so the next accepted one replaces it.
    ECOBSelfPickUpSiteInfoModel &info = m_responseModel.confirmOrderBizInfo.selfPickUpSiteInfo;
    info.selfPickupSiteId = 0;
    info.selfPickupSiteName = QString(QLatin1String(""));
}

void ECOpenBillSettlementViewModel::handleUpdateIDCardInfo(const QVariant &obj)
{
    requestModel().applyIdCard(obj.toMap());
}

// A single card at most: a missing or unreadable record passes on no card.
void ECOpenBillSettlementViewModel::handleUpdateGiftCard(const QVariant &obj)
{
    requestModel().applyGiftCard(ecSettleRecordOf<ECOBStoreValueCardModel>(obj));
}

// The list is the full selection, so an empty one stands for no cards.
void ECOpenBillSettlementViewModel::handleUpdateStoreCard(const QVariant &obj)
{
    requestModel().applyStoredValueCards(ecSettleRecordsOf<ECOBStoreValueCardModel>(obj));
}

// ---------------------------------------------------------------------------------------------
// Checks before collection

bool ECOpenBillSettlementViewModel::zonesReadable(const QJsonValue &data)
{
    // Asks for the two keys the phone check depends on. The pattern under "regexp" is not demanded
    // here, but a zone without one makes every phone in it fail that check.
    static const QNModelShape::Needs needs{{QStringLiteral("displayName"), QStringLiteral("zone")},
                                           {},
                                           {QStringLiteral("displayName"), QStringLiteral("zone")}};
    return data.isArray() && QNModelShape::rowsMeet(data, needs);
}

// Joins zone code and number the way the zones' patterns are applied. "+86" leaves "13800138000"
// as it is, while "+852" with code "852" turns "91234567" into "852-91234567". The display name
// decides, not the code.
QString ECOpenBillSettlementViewModel::zonedPhone(const QString &zoneDisplayName, const QString &zoneCode,
                                                  const QString &number)
{
    return zoneDisplayName == QLatin1String("+86") ? number : zoneCode + QLatin1Char('-') + number;
}

bool ECOpenBillSettlementViewModel::phoneMatchesPattern(const QString &phone, const QString &pattern)
{
    // A missing or broken pattern refuses the phone, so a number that cannot be judged does not
    // pass.
    if (pattern.isEmpty())
        return false;
    // Anchored, so a pattern the server wrote without anchors still judges the whole number.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    if (!expression.isValid())
        return false;
    return expression.match(phone).hasMatch();
}

// Runs the checks in order and returns the first failure's text, or nothing when all pass. It also
// has a side effect: a valid pick-up phone is written back in full to the held answer.
std::optional<QString> ECOpenBillSettlementViewModel::settlementCheckFailure(bool *needsMembership)
{
    // The flag is optional, and it is cleared first so that an early return does not leave an old
    // value in it.
    if (needsMembership)
        *needsMembership = false;
    const ECOBSettlementTotalModel &answer = m_responseModel;
    const qint64 deliveryType = selectedDeliveryTypeCode();
    const bool toAddress = deliveryType == 1 || deliveryType == 2;

    // 1. Customer and membership.
    const ECOBValidCustomerResultModel &valid = answer.validBizResult;
    if (valid.validSuccess) {
        if (toAddress && answer.buyerInfo.wid == 0)
            return QStringLiteral("请先选择客户");
    } else if (valid.validBizType == 10) {
        // Without a buyer there is nobody to enrol, so a customer has to be chosen first. With
        // one, the flag is raised for the caller to ask about membership.
        if (answer.buyerInfo.wid == 0)
            return QStringLiteral("请先选择会员才能下单");
        if (needsMembership)
            *needsMembership = true;
        // Empty text is still a failure; the flag, not the text, tells the caller what to do.
        return QString();
    } else {
        return valid.validBizInfo;
    }

    // 2. ID card for overseas goods.
    if (answer.confirmOrderBizInfo.hasOverseaGoods) {
        const ECOpenBillSettlementIdentityCardInfoModel &card = answer.confirmOrderBizInfo.idCardInfo;
        // Either a saved card id or a typed number is enough. Text made only of spaces counts as
        // missing.
        if (ecSettleBlank(card.idCardId) && ecSettleBlank(card.idCardNo))
            return QStringLiteral("请添加身份证信息");
    }

    // 3. Self-pickup phone and person.
    if (requestModel().confirmBizInfoReq.deliveryType == 3) {
        // A local copy: missing pick-up details are judged as an empty record, and the held answer
        // changes only once the phone has passed.
        ECOBDeliverySelfPickUpVoModel pickUp = answer.selfPickUpInfo.value_or(ECOBDeliverySelfPickUpVoModel());
        if (!pickUp.adaptShowPhone.isEmpty()) {
            QVariantMap zone;
            // The zones have to be loaded by now. With an empty list no zone is found, and a phone
            // that was typed in is refused whatever its number.
            for (const QVariant &entry : std::as_const(areaModels)) {
                const QVariantMap map = entry.toMap();
                if (map.value(QStringLiteral("displayName")).toString() == pickUp.adaptShowZone) {
                    zone = map;
                    break;
                }
            }
            const QString fullPhone =
                zonedPhone(pickUp.adaptShowZone, zone.value(QStringLiteral("zone")).toString(), pickUp.adaptShowPhone);
            if (zone.isEmpty() || !phoneMatchesPattern(fullPhone, zone.value(QStringLiteral("regexp")).toString()))
                return QStringLiteral("提货手机格式不正确");
            m_responseModel.selfPickUpInfo = pickUp;
            m_responseModel.selfPickUpInfo->adaptFullPhone = fullPhone;
        } else if (pickUp.isMustShowMobile) {
            return QStringLiteral("请输入提货手机号");
        }
        // Counted in UTF-16 units, as the field limits what the cashier types.
        if (pickUp.customSelfUserValue.size() > 10)
            return QStringLiteral("提货人最多输入10个字");
        if (pickUp.customSelfUserValue.isEmpty() && pickUp.isMustSelfUserName)
            return QStringLiteral("请输入提货人");
    }

    // 4. Address.
    if (toAddress && answer.receiverAddressList.isEmpty())
        return QStringLiteral("请添加收货地址");
    // The server may leave this unset, which raises no objection; an explicit false refuses the
    // address.
    if (answer.confirmOrderBizInfo.deliverToAddress.has_value() && !*answer.confirmOrderBizInfo.deliverToAddress)
        return QStringLiteral("不能配送到该地址，请重新选择");

    // 5. Start price.
    if (!answer.commodityGroups.isEmpty()) {
        // The first group alone is looked at. A "desc" that is present and not null is itself the
        // refusal and is shown as it stands. Both null tests are needed because a JSON null may
        // arrive in more than one form.
        const QVariantMap group = answer.commodityGroups.first().toMap();
        const auto desc = group.constFind(QStringLiteral("desc"));
        if (desc != group.constEnd() && !ecSettleIsNullJson(*desc) && !desc->isNull())
            return desc->toString();
    }

    // 6. Delivery time.
    if (answer.selectedDeliveryType && answer.selectedDeliveryType->requiredCustomDatetime
        && answer.selectedDeliveryType->selectedDatetimeList.isEmpty())
        return QStringLiteral("请先选择配送时间才能下单");

    // 7. Custom fields.
    if (answer.customFieldArray) {
        for (const ECOBCustomFieldDeliveryModel &field : *answer.customFieldArray) {
            const QString value = field.value();
            // An empty value fails only if the field is required; an optional one skips the format
            // test, which empty text might not pass.
            if (value.isEmpty()) {
                if (field.required)
                    return QStringLiteral("%1为必填项").arg(field.name);
                continue;
            }
            bool valid = true;
            switch (field.customFieldType) {
            case ECOBCustomFieldDeliveryModel::KindIdCard:
                valid = ECGlobalVariable::verifyIDCard(value);
                break;
            case ECOBCustomFieldDeliveryModel::KindNumber:
                valid = QNString::validateNumber(value);
                break;
            case ECOBCustomFieldDeliveryModel::KindEmail:
                valid = QNString::validateEmail(value);
                break;
            // Other kinds have no format rule here, so any text that is not empty passes.
            default:
                break;
            }
            if (!valid)
                return QStringLiteral("%1格式不正确").arg(field.name);
        }
    }

    // 8. Commit switch. Only the server's explicit yes allows committing: an answer without
    // switches, or without the flag, does not. A refusal without a reason still says why the
    // tap did nothing.
    if (!answer.commitOrderSwitches.enableCommit) {
        const QString reason = answer.commitOrderSwitches.unableCommitReason();
        return reason.isEmpty() ? QStringLiteral("下单出现异常") : reason;
    }
    return std::nullopt;
}

// Returns true when collection may go on. Otherwise it has already told the cashier why, by a
// message or by the membership question, so the caller just stops.
bool ECOpenBillSettlementViewModel::checkForSettlementBeforeRecivables()
{
    bool needsMembership = false;
    const std::optional<QString> failure = settlementCheckFailure(&needsMembership);
    if (!failure)
        return true;
    if (needsMembership)
        askToOpenMembership();
    else
        showHUDWithText(*failure);
    return false;
}

void ECOpenBillSettlementViewModel::askToOpenMembership()
{
    // The page supplies this hook. Without it no question appears, and the check above still
    // returns false.
    if (!presentMembershipQuestion)
        return;
    QPointer<ECOpenBillSettlementViewModel> self(this);
    // The parameters are read when the cashier confirms: the customer may change meanwhile.
    presentMembershipQuestion([self] {
        return CTMediator_VAVIrezorir_Transaction::openMembersParams(
            2, self && self->m_responseModel.customerInfo ? QVariant::fromValue(*self->m_responseModel.customerInfo)
                                                          : QVariant());
    });
}

void ECOpenBillSettlementViewModel::showHUDWithText(const QString &text)
{
    // Without the page's hook the message is dropped, so the view model also works with no page
    // attached.
    if (presentMessage)
        presentMessage(text);
}

// Gathers what the cashier step needs from the last accepted answer, not from the live request, so
// an edit that has not been priced yet does not change the amount. Run the checks first.
ECSettlementOrderParamsModel ECOpenBillSettlementViewModel::wrapperOrderParamsModel()
{
    ECSettlementOrderParamsModel params;
    params.orderAmount = m_responseModel.orderAmount.toString();
    params.sceneSource = 2;
    params.bizLineType = cartSession()->bizLineType().toLongLong();
    params.confirmOrderKey = m_responseModel.confirmOrderKey;
    params.tradeTrackId = m_responseModel.tradeTrackId;
    params.channelType = QStringLiteral("9");
    params.sourceType = 0;
    ECSettlementOrderCashierBizRequestModel biz;
    // False when there is no customer, whatever the rest of the order holds.
    biz.isValidPointAndBalance = m_responseModel.customerInfo && m_responseModel.customerInfo->sourceType == 1;
    // With no custom fields the list stays at its default instead of being set to an empty one.
    if (m_responseModel.customFieldArray && !m_responseModel.customFieldArray->isEmpty()) {
        QVariantList fields;
        for (const ECOBCustomFieldDeliveryModel &field : *m_responseModel.customFieldArray)
            fields << ECSettlementRecordJson::toJson(field).toVariantMap();
        biz.customFieldList = fields;
    }
    if (m_responseModel.selfPickUpInfo) {
        // The full phone with its zone is written by settlementCheckFailure; the typed number
        // alone is kept in a different field.
        biz.selfPickupMobile = m_responseModel.selfPickUpInfo->adaptFullPhone;
        biz.selfPickupUserName = m_responseModel.selfPickUpInfo->customSelfUserValue;
    }
    biz.comment = m_responseModel.comment;
    params.cashierBizRequest = biz;
    return params;
}

#include "moc_ECOpenBillSettlementViewModel.cpp"
