#include "AMChooseAppViewModel.h"

#include "PZToastPresenter.h"
#include "QNModelShape.h"

#include "AMNetworkService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

AMChooseAppViewModel::AMChooseAppViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<AMChooseAppModel> AMChooseAppViewModel::groups() const
{
    QList<AMChooseAppModel> list;
    for (const QNBaseModelPtr &entry : dataList()) {
        if (entry)
            list.append(*std::static_pointer_cast<AMChooseAppModel>(entry));
    }
    return list;
}

void AMChooseAppViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<AMChooseAppViewModel> self(this);
    AMNetworkService::querySolutionListWithRequestVCName(
        requestVCName(), [self, generation, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("solutionGroupInfoList"));
            if (!success || !response.succeed() || list.isUndefined() || list.isNull()) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            // Groups of other kinds are no groups: told, and no empty state claims there are none.
            if (!QNModelShape::readableRows<AMChooseAppModel>(response.data, QStringLiteral("solutionGroupInfoList"))) {
                PZToastPresenter::makeToastWithMessage(AMChooseAppViewModel::groupsUnreadableText());
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            QList<QNBaseModelPtr> groups;
            for (const AMChooseAppModel &group : QNModelMapper::mapList<AMChooseAppModel>(list.toArray()))
                groups.append(std::make_shared<AMChooseAppModel>(group));
            self->setDataList(groups);
            if (completeBlock)
                completeBlock(true);
        });
}

#include "moc_AMChooseAppViewModel.cpp"
