#include "ECReviewPrescriptionViewModel.h"
#include "ECChangeRequest.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr QNChangeRoute kReviewPrescriptionApi{"VAVIrezorir.order.verifyInquiryInfo"};
} // namespace

ECReviewPrescriptionViewModel::ECReviewPrescriptionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<QNGeneralButtonsModel> ECReviewPrescriptionViewModel::loadOpBtnsModel()
{
    QNGeneralButtonsModel refuse;
    refuse.title = QStringLiteral("拒绝");
    refuse.generalButtonType = 0;
    refuse.operationType = QStringLiteral("2");
    QNGeneralButtonsModel agree;
    agree.title = QStringLiteral("同意");
    agree.generalButtonType = 1;
    agree.operationType = QStringLiteral("1");
    return {refuse, agree};
}

void ECReviewPrescriptionViewModel::loadReviewPrescriptionSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    const QVariantMap params{{QStringLiteral("medicalNo"), medicalNo}, {QStringLiteral("verifyType"), verifyType}};
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECReviewPrescriptionViewModel> self(this);
    const QString failed = QStringLiteral("操作失败");
    ECChangeRequest::postWithLumexorUrl(
        kReviewPrescriptionApi, requestVCName(), params, false,
        [self, generation, successBlock, errorBlock, failed](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // Presence of the flag is not enough: the server answers {"success": false} for a
            // review it did not take, and the form is then unchanged.
            if (ECOrderOpReply::isTrue(response.data.toObject().value(QStringLiteral("success")))) {
                if (successBlock)
                    successBlock(QStringLiteral("操作成功"));
            } else if (errorBlock) {
                errorBlock(ECOrderOpReply::failureText(response, failed));
            }
        },
        [self, generation, errorBlock, failed](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message.isEmpty() ? failed : response.message);
        });
}

#include "moc_ECReviewPrescriptionViewModel.cpp"
