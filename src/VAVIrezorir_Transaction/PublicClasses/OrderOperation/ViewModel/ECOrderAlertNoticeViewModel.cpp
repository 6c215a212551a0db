/*
 * Posts an order number and hands exactly one text to the done block: the notice, or an empty text
 * when the answer is refused, unreadable or failed. The callbacks hold only that block and no
 * object, so the block itself must guard whatever it captures.
 */
#include "ECOrderAlertNoticeViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelShape.h"

#include <QJsonObject>

void ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(const QString &orderNo, DoneBlock doneBlock)
{
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), QString(), {{QStringLiteral("orderNo"), orderNo}}, false,
        [doneBlock](const PZNetworkResponseModel &response) {
            if (!doneBlock)
                return;
            if (ECOrderOpReply::refused(response)) {
                doneBlock(QStringLiteral(""));
                return;
            }
            const QJsonValue msg = response.data.toObject().value(QStringLiteral("msg"));
            // A notice that is not text (a number, an object), or with markup in it, is no notice
            // to show.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("msg")}};
            // A "msg" that is missing or a number gives a null text, while the failure paths give
            // a non-null empty one; isEmpty() is true for both.
            const bool readable = response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs);
            doneBlock(readable && msg.isString() ? msg.toString() : QString());
        },
        [doneBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (doneBlock)
                doneBlock(QStringLiteral(""));
        });
}

void ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNoLong(qint64 orderNo, DoneBlock doneBlock)
{
    viewAlertNoticeWidthOrderNo(QString::number(orderNo), std::move(doneBlock));
}
