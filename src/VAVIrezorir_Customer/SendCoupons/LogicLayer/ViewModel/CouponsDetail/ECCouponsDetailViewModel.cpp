/*
 * Fetches one coupon template's detail rows and checks their shape before a page sees them. The
 * success block gets the whole response, whose data sectionsOfData then turns into sections to
 * show. cardTemplateId is read when the request is made, so it has to be set first.
 */
#include "ECCouponsDetailViewModel.h"

#include "ECService.h"
#include "QNCommonCellModel.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

QList<QNCommonCellSection> ECCouponsDetailViewModel::sectionsOfData(const QJsonValue &data)
{
    return QNCommonCellModel::formatArrayWithData(data.toVariant());
}

void ECCouponsDetailViewModel::getCouponTemplateDetailSuccessBlock(
    std::function<void(const PZNetworkResponseModel &response)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    // The pointer turns null once the sheet destroys this object, and then neither block runs.
    QPointer<ECCouponsDetailViewModel> self(this);
    ECService::postWithUrl(
        kDetailPath, requestVCName(), {{QStringLiteral("cardTemplateId"), cardTemplateId}},
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The coupon is its label and value rows, each a label at least: anything else is
            // told and nothing is shown of it.
            static const QNModelShape::Needs row{{QStringLiteral("key")}, {}, {}};
            // Data that is no object reads as an empty object here, so this line cannot fail; the
            // isObject test below is what refuses it.
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("keyValues"));
            if (!response.data.isObject() || !QNModelShape::optionalRecordsFit<QNCommonCellModel>(rows, row)) {
                const QString told = QStringLiteral("优惠券详情数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                if (errorBlock)
                    errorBlock(told);
                return;
            }
            if (successBlock)
                successBlock(response);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // No toast is shown here, unlike the unreadable answer above; the message is only
            // passed on.
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECCouponsDetailViewModel.cpp"
