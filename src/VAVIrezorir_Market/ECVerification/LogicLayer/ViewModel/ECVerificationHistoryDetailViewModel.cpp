/*
 * Fetches the rows of one verified code and turns them into table sections. Each request takes a
 * ticket first, and its callbacks do nothing once the view model is gone or a newer request was
 * made, so a superseded request does not run its completeBlock. An answer must map to the model
 * and pass a shape check before the held sections are replaced.
 */
#include "ECVerificationHistoryDetailViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

ECVerificationHistoryDetailViewModel::ECVerificationHistoryDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECVerificationHistoryDetailViewModel::requestDetailCompleteBlock(std::function<void(bool loaded)> completeBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECVerificationHistoryDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kDetailPath), requestVCName(), {{QStringLiteral("code"), code}},
        [self, generation, completeBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The rows are the server's label and value pairs, each a label at least; any other
            // answer is told and the page stays empty.
            static const QNModelShape::Needs row{{QStringLiteral("key")}, {}, {}};
            // toObject() of anything but an object is empty, so rows is undefined then; hence the
            // separate isObject() test below.
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("keyValues"));
            const auto model = ECCouponVerificationModel::fromData(response.data);
            // Absent data needs only to map. Data that is present must be an object, and its
            // keyValues must fit the row shape.
            if (!model || !QNJsonRead::absent(response.data)
                && !(response.data.isObject() && QNModelShape::optionalRecordsFit<QNCommonCellModel>(rows, row))) {
                QNSVP::showSVPWithType(2, QStringLiteral("核销详情数据有误，请稍后重试"), 2, true, {});
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            self->m_sections = ECCouponVerificationModel::sections(model->keyValues);
            if (completeBlock)
                completeBlock(true);
        },
        [self, generation, completeBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completeBlock)
                completeBlock(false);
        });
}

#include "moc_ECVerificationHistoryDetailViewModel.cpp"
