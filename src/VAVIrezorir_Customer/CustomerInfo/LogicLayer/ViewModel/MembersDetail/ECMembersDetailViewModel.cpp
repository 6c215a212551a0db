#include "ECMembersDetailViewModel.h"

#include "ECService.h"

#include <QPointer>

ECMembersDetailViewModel::ECMembersDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMembersDetailViewModel::getQueryCustomerMembershipInfoSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECMembersDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(MembershipPath), requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            self->m_sections = QNCommonCellModel::formatArrayWithData(response.data.toVariant());
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECMembersDetailViewModel.cpp"
