/*
 * Posts the customer's id, turns the answer into cell sections and then calls one of the two
 * blocks. Each call takes a new generation number, so a reply to an earlier call, or one arriving
 * after this object is gone, is dropped without calling either block.
 */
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
    const quint64 generation = ++m_generation;
    QPointer<ECMembersDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(MembershipPath), requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            // Stored before the success block runs, so the block can already read the new
            // sections.
            self->m_sections = QNCommonCellModel::formatArrayWithData(response.data.toVariant());
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
