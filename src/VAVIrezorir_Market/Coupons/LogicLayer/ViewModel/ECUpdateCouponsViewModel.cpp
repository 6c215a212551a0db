#include "ECUpdateCouponsViewModel.h"

#include "ECService.h"
#include "QNClock.h"
#include "QNModelMapper.h"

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

void ECUpdateCouponsViewModel::postSave(const QNChangeRoute &api, const ECUpdateCouponsRequestModel &request,
                                        SaveCompleteBlock completeBlock, FailBlock errorBlock, bool isAdd)
{
    QPointer<ECUpdateCouponsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        api, requestVCName(), request.toParams(), true,
        [self, completeBlock, isAdd](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (isAdd)
                self->addData = QNModelMapper::map<ECAddMerchantCouponDataModel>(response.data.toObject());
            if (completeBlock)
                completeBlock(true);
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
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
            // An answer without a coupon object is no coupon: the form must not take an empty
            // record for the one it edits.
            if (!response.data.isObject()) {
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
