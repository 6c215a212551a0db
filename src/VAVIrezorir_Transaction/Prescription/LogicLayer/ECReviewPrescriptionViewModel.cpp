/*
 * Sends the reviewer's decision on a form and works out whether it took effect, even when no
 * answer comes back. loadReviewPrescriptionSuccessBlock() needs medicalNo and verifyType set
 * beforehand; it takes the request id from m_reviewAction and a ticket from m_requests, so that a
 * repeated tap counts as one action and an answer to an older call is dropped. When the request
 * fails, ECChangeRequest::recover() is given rereadReviewed(), which compares the form's present
 * status with the decision sent.
 */
#include "ECReviewPrescriptionViewModel.h"
#include "ECChangeRequest.h"

#include "ECOrderOpReply.h"
#include "ECPrescriptionsModel.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "PZNetworkServiceManager.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr QNChangeRoute kReviewPrescriptionApi{"VAVIrezorir.order.verifyInquiryInfo"};
} // namespace

ECReviewPrescriptionViewModel::ECReviewPrescriptionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<QNGeneralButtonsModel> ECReviewPrescriptionViewModel::loadOpBtnsModel()
{
    // The operation types are the same texts verifyType takes, "2" to refuse and "1" to agree.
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
    // The same decision on the same form, tapped again after a lost answer, is the same action.
    const QString key = medicalNo + QLatin1Char('\n') + verifyType;
    // The key goes in before requestId() is read below, so the id belongs to this form and
    // decision. The line break in the key keeps its two parts apart: without it, form "12" with
    // "1" and form "1" with "21" would both read "121".
    m_reviewAction.sendsBody(key);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECReviewPrescriptionViewModel> self(this);
    const QString failed = QStringLiteral("操作失败");
    // Copies, because the public fields may be changed while the request runs, and the form read
    // again has to be the one the decision was sent for.
    const QString form = medicalNo;
    const QString decision = verifyType;
    ECChangeRequest::postWithLumexorUrl(
        kReviewPrescriptionApi, requestVCName(), m_reviewAction.requestId(), params,
        [self, generation, successBlock, errorBlock, failed](const QNResponse &response) {
            // When the view model is gone or a newer review was sent, neither block is called, and
            // m_reviewAction is left alone because it now serves the newer call.
            if (!self || !generation.isLatest())
                return;
            // Settled before the flag is read: a yes and a no both end the action, and only a lost
            // answer keeps it open.
            self->m_reviewAction.settle();
            // Presence of the flag is not enough: the server answers {"success": false} for a
            // review it did not take, and the form is then unchanged.
            if (ECOrderOpReply::isTrue(response.data.toObject().value(QStringLiteral("success")))) {
                if (successBlock)
                    successBlock(QStringLiteral("操作成功"));
            } else if (errorBlock) {
                errorBlock(ECOrderOpReply::failureText(response, failed));
            }
        },
        [self, generation, form, decision, successBlock, errorBlock, failed](const QNResponse &response,
                                                                           const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // After a lost answer the action stays open, so the same decision tapped again goes
            // out as the same action. It is closed further down once the form shows that the
            // review was made.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_reviewAction.settle();
            // A lost answer: the form read again tells whether it was reviewed this way.
            ECChangeRequest::recover(
                self, response,
                [self, form, decision](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadReviewed(form, decision, std::move(found));
                },
                [self, successBlock] {
                    self->m_reviewAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("操作成功"));
                },
                [errorBlock, response, failed](const QString &lostText) {
                    // The reason is picked in order: the text from the recovery, then the answer's
                    // own message, then "操作失败".
                    if (errorBlock)
                        errorBlock(!lostText.isEmpty() ? lostText : response.message.isEmpty() ? failed : response.message);
                });
        },
        false);
}

// Asks for the form's detail and reports through found what became of the decision. A failed read
// or an unreadable form counts as Unknown, so neither success nor refusal is claimed without
// evidence. If the view model has gone by then, found is not called.
void ECReviewPrescriptionViewModel::rereadReviewed(const QString &form, const QString &decision,
                                                   ECChangeRequest::FoundBlock found)
{
    QPointer<ECReviewPrescriptionViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kDetailApi), requestVCName(), {{QStringLiteral("medicalNo"), form}}, false,
        [self, decision, found](const QNResponse &response) {
            if (!self)
                return;
            // Only a form read as one, its state a number, tells what became of the decision.
            static const QNModelShape::Needs needs{{QStringLiteral("medicalStatus")}, {QStringLiteral("medicalStatus")}, {}};
            const QJsonValue form = response.data.toObject().value(QStringLiteral("data"));
            const QJsonValue status = form.toObject().value(QStringLiteral("medicalStatus"));
            if (!QNModelShape::readable<ECPrescriptionsModel>(form, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // Agreed: approved (3); refused: refused (4); still awaiting review (2): not made.
            const qint64 held = status.toVariant().toLongLong();
            // With decision "2" the wanted status is 4: a form at 4 gives Made, one still at 2
            // gives NotMade, and one at 3 gives Unknown, since it was decided but not this way.
            const qint64 wanted = decision == QLatin1String("1") ? kApproved : kRefused;
            found(held == wanted ? ECChangeRequest::Found::Made
                  : held == kAwaitingReview ? ECChangeRequest::Found::NotMade
                                            : ECChangeRequest::Found::Unknown);
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECReviewPrescriptionViewModel.cpp"
