#include "ECRightsRefuseViewModel.h"

#include "ECRightsOperationViewModel.h"

ECRightsRefuseViewModel::ECRightsRefuseViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsRefuseViewModel::~ECRightsRefuseViewModel() = default;

void ECRightsRefuseViewModel::requestWithRightsId(qint64 rightsId, const QString &refuseReason,
                                                  std::function<void()> successBlock,
                                                  std::function<void(const QString &message)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("id"), rightsId},
                             {QStringLiteral("refusedReason"), refuseReason.isNull() ? QStringLiteral("") : refuseReason},
                             {QStringLiteral("cancelType"), 2}};
    ECRightsOperationViewModel::postRightsOperation(this, ECRightsOperationViewModel::RefusePath,
                                                    QString::fromLatin1(OwnerName), params, std::move(successBlock),
                                                    std::move(errorBlock));
}

#include "moc_ECRightsRefuseViewModel.cpp"
