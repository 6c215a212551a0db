/*
 * Asks for a customer's membership rows, checks them and keeps them as sections for the page. Each
 * call takes a new ticket, so only the latest request may change the sections or call its blocks.
 * A failed or unreadable answer leaves the sections as they were.
 */
#include "ECMembersDetailViewModel.h"

#include "ECService.h"
#include "QNCommonCellModel.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

ECMembersDetailViewModel::ECMembersDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMembersDetailViewModel::getQueryCustomerMembershipInfoSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    // The view model may be destroyed while the request is running; the callbacks then find a null
    // pointer and stop.
    QPointer<ECMembersDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(MembershipPath), requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The membership is its label and value rows, each of its kinds (one without a label
            // is a row with an empty label): anything else is told, with no rows made of it.
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("keyValues"));
            // The object test comes first because toObject() turns null or an array into an empty
            // object, which would look like an answer that merely lacks "keyValues".
            if (!response.data.isObject() || !QNModelShape::optionalRecordsFit<QNCommonCellModel>(rows)) {
                const QString told = QStringLiteral("会员信息数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, told, 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock(told);
                return;
            }
            self->m_sections = QNCommonCellModel::formatArrayWithData(response.data.toVariant());
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // Passes on the message of the answer; the unreadable case above passes its own text
            // instead.
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECMembersDetailViewModel.cpp"
