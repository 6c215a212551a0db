#include "ECCustomerCluesViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>

void ECCustomerCluesViewModel::queryBindGuide(qint64 customerWid, std::function<void()> successBlock,
                                              std::function<void(const QString &message)> errorBlock)
{
    ECService::postWithLumexorUrl(
        kCheckGuideRelationshipApi, QString(), {{QStringLiteral("customerWid"), customerWid}},
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only an explicit yes is a binding; anything else is treated as no longer bound.
            QVariant related(false);
            QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isRelation")),
                                   QMetaType::fromType<bool>(), related);
            if (related.toBool()) {
                if (successBlock)
                    successBlock();
            } else if (errorBlock) {
                errorBlock(kUnboundMessage);
            }
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}
