#include "PZAppConfigVersionUpdateResponseModel.h"

#include "PZAppConfigClass.h"

PZAppConfigVersionUpdateResponseModel
PZAppConfigVersionUpdateResponseModel::convertWithModel(const PZAppConfigVersionModel &model)
{
    PZAppConfigVersionUpdateResponseModel answer;
    answer.hasNew = model.hasNew;
    if (!model.hasNew)
        return answer;
    if (model.isForceUp == 2)
        answer.isForceUpdate = true;
    else if (model.isForceUp == 1)
        answer.isForceUpdate = PZAppConfigClass::sharedInstance().networkStatus == 2;
    answer.forceUpType = model.isForceUp;
    answer.confirmTitle = QStringLiteral("立即升级");
    if (!answer.isForceUpdate)
        answer.cancelTitle = QStringLiteral("以后再说");
    const QUrl url(model.url, QUrl::StrictMode);
    if (!model.url.isEmpty() && url.isValid())
        answer.url = url;
    answer.desc = model.desc;
    return answer;
}
