#include "ECActivityEntryViewModel.h"

#include "ECService.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNSVP.h"

#include <QJsonObject>

namespace {
QString rkEntryFailureText(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    return response.message.isEmpty() ? error.localizedDescription : response.message;
}

// Maps an answer's "data" into T: null for no data, false for data of the wrong shape.
template<class T>
bool rkEntryMap(const QJsonValue &data, std::shared_ptr<T> *model)
{
    if (data.isUndefined() || data.isNull())
        return true;
    if (!data.isObject())
        return false;
    *model = std::make_shared<T>(QNModelMapper::map<T>(data.toObject()));
    return true;
}

template<class T>
void rkEntryPost(const QString &api, const QString &vcName, const QVariantMap &params,
                 std::function<void(const std::shared_ptr<T> &)> successBlock,
                 ECActivityEntryViewModel::MessageErrorBlock errorBlock)
{
    ECService::postWithLumexorUrl(
        api, vcName, params,
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            std::shared_ptr<T> model;
            if (!rkEntryMap<T>(response.data, &model)) {
                QNSVP::showSVPWithType(2, ECActivityEntryViewModel::malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(ECActivityEntryViewModel::malformedMessage());
                return;
            }
            if (successBlock)
                successBlock(model);
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (errorBlock)
                errorBlock(rkEntryFailureText(response, error));
        });
}
} // namespace

ECActivityEntryViewModel::ECActivityEntryViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECActivityEntryViewModel::malformedMessage() { return QStringLiteral("活动配置数据格式错误"); }

QVariantMap ECActivityEntryViewModel::groupParams()
{
    return {{QStringLiteral("merchantNo"), QNNetworkGlobal::sharedInstance().pid()},
            {QStringLiteral("storeNo"), QNGlobalVariable::sharedQNGlobalVariable().storeId()}};
}

void ECActivityEntryViewModel::requestActivityConfigSuccessBlock(EntrySuccessBlock successBlock,
                                                                 MessageErrorBlock errorBlock)
{
    rkEntryPost<ECActivityEntryModel>(kNoticeApi, requestVCName(), QVariantMap(), std::move(successBlock),
                                      std::move(errorBlock));
}

void ECActivityEntryViewModel::requestGroupActivityConfigSuccessBlock(GroupSuccessBlock successBlock,
                                                                      MessageErrorBlock errorBlock)
{
    rkEntryPost<ECGroupActivityEntryModel>(kGroupApi, requestVCName(), groupParams(), std::move(successBlock),
                                           std::move(errorBlock));
}

#include "moc_ECActivityEntryViewModel.cpp"
