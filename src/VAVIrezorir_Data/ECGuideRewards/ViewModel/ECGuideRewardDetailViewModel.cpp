/*
 * Requests the account figures, checks the answer's shape before mapping it, stores the figures
 * and texts, and then tells the caller. A ticket per request decides which answer counts; an
 * answer to an older one is dropped. The row titles are separate from this and need no request.
 */
#include "ECGuideRewardDetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

ECGuideRewardDetailViewModel::ECGuideRewardDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

const QList<ECGuideRewardDetailCellInfoModel> &ECGuideRewardDetailViewModel::tableViewDataSource()
{
    // Filled on first use and not changed afterwards, so the returned reference keeps the same
    // rows.
    if (m_rows.isEmpty()) {
        for (const char *title : {"结算账户", "提成记录", "商品提成明细"}) {
            ECGuideRewardDetailCellInfoModel row;
            row.title = QString::fromUtf8(title);
            m_rows.append(row);
        }
    }
    return m_rows;
}

void ECGuideRewardDetailViewModel::requestCommissionAccountDetailSuccessBlock(
    std::function<void(const ECGuideRewardDetailModel &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    // Taking a new ticket makes those of earlier requests stale, even while their answers are on
    // the way.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECGuideRewardDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kAccountApi), requestVCName(), {},
        [self, ticket, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A dropped answer runs neither block, so a caller can't count on one callback per
            // request. Testing self first also keeps a late answer from touching a destroyed view
            // model.
            if (!self || !ticket.isLatest())
                return;
            // The card shows four figures; without them it shows nothing rather than figures that
            // were never sent. A missing withdrawal state is the record's default, 0: the button
            // greyed, as for a record without its figures at all.
            static const QStringList figures{
                QStringLiteral("commissionAccountDetail.unrecordedCommissionAmount"),
                QStringLiteral("commissionAccountDetail.unsettledCommissionAmount"),
                QStringLiteral("commissionAccountDetail.settlingCommissionAmount"),
                QStringLiteral("commissionAccountDetail.settledCommissionAmount")};
            static const QStringList kinds = figures + QStringList{QStringLiteral("commissionAccountDetail.showWithdrawal")};
            if (!QNModelShape::readable<ECGuideRewardDetailModel>(response.data, {figures, kinds})) {
                // An unreadable answer shows its own notice besides calling errorBlock, while a
                // failed request only passes the message on. Both leave the figures stored earlier
                // in place.
                QNSVP::showSVPWithType(2, malformedAnswerText(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            const auto model = QNModelMapper::map<ECGuideRewardDetailModel>(response.data.toObject());
            // Stored before successBlock runs, so a caller that reads detailInfoModel() or
            // dataDescList() inside it gets the new values.
            self->m_detail = model.commissionAccountDetail;
            self->m_descs = model.dataDescList;
            if (successBlock)
                successBlock(model);
        },
        [self, ticket, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && ticket.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGuideRewardDetailViewModel.cpp"
