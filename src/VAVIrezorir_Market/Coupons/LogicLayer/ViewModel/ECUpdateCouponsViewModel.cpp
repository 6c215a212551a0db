#include "ECUpdateCouponsViewModel.h"

#include "ECService.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "PZNetworkServiceManager.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>

ECUpdateCouponsViewModel::ECUpdateCouponsViewModel(QObject *parent) : QNBaseViewModel(parent) {}

double ECUpdateCouponsViewModel::currentStartTimeStamp()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(QNClock::nowMs()).date();
    return double(QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
}

double ECUpdateCouponsViewModel::currentExpireTimeStamp()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(QNClock::nowMs()).date();
    return double(QDateTime(today.addDays(1), QTime(0, 0)).toMSecsSinceEpoch() - 1000);
}

namespace {

bool sameAmount(const QString &a, const QString &b)
{
    const auto x = QNDecimalNumber::fromString(a);
    const auto y = QNDecimalNumber::fromString(b);
    return x && y ? x->compare(*y) == 0 : a == b;
}

// Texts the body leaves out (null) are kept by the server as they were: they say nothing.
bool sameText(const QString &sent, const QString &held)
{
    return sent.isNull() || sent == held;
}

} // namespace

void ECUpdateCouponsViewModel::postSave(const QNChangeRoute &api, const ECUpdateCouponsRequestModel &request,
                                        SaveCompleteBlock completeBlock, FailBlock errorBlock, bool isAdd)
{
    const QVariantMap params = request.toParams();
    const QString vcName = requestVCName();
    // The same form sent again (a second tap after a lost answer) is the same action.
    const QString requestId = ECChangeRequest::pendingId(vcName, api, params);
    QPointer<ECUpdateCouponsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        api, vcName, requestId, params,
        [self, api, vcName, completeBlock, isAdd](const PZNetworkResponseModel &response) {
            ECChangeRequest::settlePending(api, vcName);
            if (!self)
                return;
            if (isAdd)
                self->addData = QNModelMapper::map<ECAddMerchantCouponDataModel>(response.data.toObject());
            if (completeBlock)
                completeBlock(true);
        },
        [self, api, vcName, request, completeBlock, errorBlock, isAdd](const PZNetworkResponseModel &response,
                                                                       const PZNetworkError &) {
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(api, vcName);
            if (!self)
                return;
            // A refusal was shown by the request layer; a lost answer is judged by the coupon read again.
            ECChangeRequest::recover(
                self, response,
                [self, request, isAdd](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    if (isAdd)
                        self->rereadAfterAdd(request, std::move(found));
                    else
                        self->rereadAfterUpdate(request, std::move(found));
                },
                [api, vcName, completeBlock] {
                    ECChangeRequest::settlePending(api, vcName);
                    if (completeBlock)
                        completeBlock(true);
                },
                [errorBlock](const QString &lostText) {
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2.0, true, nullptr);
                    if (errorBlock)
                        errorBlock();
                });
        },
        true);
}

void ECUpdateCouponsViewModel::rereadAfterUpdate(const ECUpdateCouponsRequestModel &request,
                                                 ECChangeRequest::FoundBlock found)
{
    QPointer<ECUpdateCouponsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kDetailApi), requestVCName(), {{QStringLiteral("cardTemplateId"), request.cardTemplateId}},
        false,
        [self, request, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Only a coupon of its kinds that carries its version can say whether it was saved.
            static const QNModelShape::Needs needs{{QStringLiteral("version")}, {}, {}};
            if (!QNModelShape::readable<ECCouponsManagePageListModel>(response.data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const auto held = QNModelMapper::map<ECCouponsManagePageListModel>(response.data.toObject());
            // The coupon still at the version the form was read at has not been saved; saved, it
            // holds what the form sent.
            if (held.version == request.version) {
                found(ECChangeRequest::Found::NotMade);
                return;
            }
            const bool asSent = sameText(request.useNotice, held.useNotice) && sameText(request.couponDesc, held.couponDesc)
                && (request.expireDateType != 1 || request.expireDate == held.expireDate);
            found(asSent ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECUpdateCouponsViewModel::rereadAfterAdd(const ECUpdateCouponsRequestModel &request,
                                              ECChangeRequest::FoundBlock found)
{
    const QVariantMap params{{QStringLiteral("pageNum"), 1},
                             {QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("status"), 5}}}};
    QPointer<ECUpdateCouponsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kListApi), requestVCName(), params, false,
        [self, request, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Only coupons of their kinds, each with its name, can say whether this one was added.
            static const QNModelShape::Needs coupon{{QStringLiteral("name")}, {}, {}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            if (!rows.isArray() || !QNModelShape::rowsFit(rows, ECCouponsManagePageListModel::staticMetaObject)
                || !QNModelShape::rowsMeet(rows, coupon)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // The list starts with the newest coupons: the newest one holding the whole form is
            // the one this add made.
            for (const QJsonValue &row : rows.toArray()) {
                const auto held = QNModelMapper::map<ECCouponsManagePageListModel>(row.toObject());
                const bool asSent = held.name == request.name
                    && sameAmount(request.cashTicketCondition, held.cashTicketCondition)
                    && sameAmount(request.cashTicketAmt, held.cashTicketAmt) && held.totalCount == request.stock
                    && held.userTakeLimit == request.userTakeLimit && held.expireDateType == request.expireDateType
                    && sameText(request.useNotice, held.useNotice) && sameText(request.couponDesc, held.couponDesc);
                if (asSent && held.cardTemplateId > 0) {
                    self->addData.cardTemplateId = held.cardTemplateId;
                    found(ECChangeRequest::Found::Made);
                    return;
                }
            }
            found(ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECUpdateCouponsViewModel::requestAPIAddMerchantCoupon(const ECUpdateCouponsRequestModel &request,
                                                           SaveCompleteBlock completeBlock, FailBlock errorBlock)
{
    postSave(kAddApi, request, std::move(completeBlock), std::move(errorBlock), true);
}

void ECUpdateCouponsViewModel::requestAPIUpdateMerchantCoupon(const ECUpdateCouponsRequestModel &request,
                                                              SaveCompleteBlock completeBlock, FailBlock errorBlock)
{
    postSave(kUpdateApi, request, std::move(completeBlock), std::move(errorBlock), false);
}

void ECUpdateCouponsViewModel::requestAPIQueryMerchantCouponDetail(qint64 cardTemplateId,
                                                                   DetailCompleteBlock completeBlock,
                                                                   DetailFailBlock errorBlock)
{
    QPointer<ECUpdateCouponsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kDetailApi), requestVCName(),
        {{QStringLiteral("cardTemplateId"), cardTemplateId}}, true,
        [self, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An answer the form cannot read is no coupon: the form must not take an empty
            // record for the one it edits. The update sends back the id, versions and style and
            // the texts as they are; the form shows the figures. A missing name is an empty
            // (locked) name field: the update does not send it.
            static const QNModelShape::Needs needs{
                {QStringLiteral("cardTemplateId"), QStringLiteral("version"), QStringLiteral("expireDateType")},
                {QStringLiteral("cardTemplateId"), QStringLiteral("version"), QStringLiteral("settingVersion"),
                 QStringLiteral("expireDateType"), QStringLiteral("expireDate"), QStringLiteral("startDate"),
                 QStringLiteral("cashTicketCondition"), QStringLiteral("cashTicketAmt"), QStringLiteral("stock"),
                 QStringLiteral("userTakeLimit")},
                {QStringLiteral("name"), QStringLiteral("useNotice"), QStringLiteral("couponDesc")}};
            if (!QNModelShape::readable<ECCouponsManagePageListModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kMalformedDetailMessage));
                return;
            }
            const auto record = QNModelMapper::map<ECCouponsManagePageListModel>(response.data.toObject());
            if (completeBlock)
                completeBlock(record);
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(QString());
        });
}

QString ECUpdateCouponsViewModel::validParamsWithName(const QString &name,
                                                      const std::optional<QNDecimalNumber> &cashTicketCondition,
                                                      const std::optional<QNDecimalNumber> &cashTicketAmt, qint64 stock,
                                                      qint64 userTakeLimit, qint64 expireDateType, qint64 startDayCount,
                                                      qint64 expDayCount)
{
    if (name.isEmpty())
        return QStringLiteral("请输入优惠券名称");
    if (!cashTicketCondition)
        return QStringLiteral("请输入金额");
    if (cashTicketCondition->toDouble() > 10000000.0)
        return QStringLiteral("金额可设置10000000内");
    if (!cashTicketAmt)
        return QStringLiteral("请输入满减金额");
    if (cashTicketAmt->toDouble() > 10000000.0 || cashTicketAmt->toDouble() < 0.01)
        return QStringLiteral("减免金额可设置0.01到10000000内");
    if (stock == 0)
        return QStringLiteral("请输入库存");
    if (stock > 100000000 || stock < 1)
        return QStringLiteral("库存数量可设置1到100000000内");
    if (userTakeLimit == 0)
        return QStringLiteral("请输入限领数量");
    if (userTakeLimit < 1 || userTakeLimit > 100000000)
        return QStringLiteral("限领数量可设置1到100000000内");
    if (expireDateType == 2) {
        if (startDayCount < 0)
            return QStringLiteral("请输入领取后生效天数");
        if (startDayCount > 1000)
            return QStringLiteral("领取后生效可设置1000内");
    }
    return validParamsWithExpireDateType(expireDateType, expDayCount);
}

QString ECUpdateCouponsViewModel::validParamsWithExpireDateType(qint64 expireDateType, qint64 expDayCount)
{
    if (expireDateType != 2)
        return QString();
    if (expDayCount < 0)
        return QStringLiteral("请输入领取后有效天数");
    if (expDayCount < 1 || expDayCount > 2000)
        return QStringLiteral("领取后有效期可设置1到2000内");
    return QString();
}

#include "moc_ECUpdateCouponsViewModel.cpp"
