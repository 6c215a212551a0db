/*
 * Asks the server for the settings of two activity entries, the ranking activity's and the group
 * activity's, and hands each caller a freshly mapped record. Both requests run through
 * rkEntryPost, which checks the shape of the answer before mapping it and then calls either the
 * success or the error block. The view model stores no result, so callers keep the record they are
 * given.
 */
#include "ECActivityEntryViewModel.h"

#include "ECService.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNetworkGlobal.h"
#include "QNSVP.h"

#include <QJsonObject>

namespace {
// The server's own message wins; the network error's text is used only when that message is empty.
QString rkEntryFailureText(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    return response.message.isEmpty() ? error.localizedDescription : response.message;
}

// Maps an answer's "data" into T, or false when it cannot be read: no record, or one without
// the switches the entry decides by, figures that are no numbers, picture addresses that are no
// plain texts. A switch read as its default 0 would hide a running activity's entry.
template<class T>
bool rkEntryMap(const QJsonValue &data, const QNModelShape::Needs &needs, std::shared_ptr<T> *model)
{
    // The check must come before the mapping, since a mapped record no longer tells a missing
    // switch from one sent as 0. On false, *model is left untouched.
    if (!QNModelShape::readable<T>(data, needs))
        return false;
    *model = std::make_shared<T>(QNModelMapper::map<T>(data.toObject()));
    return true;
}

template<class T>
void rkEntryPost(const QString &api, const QString &vcName, const QVariantMap &params,
                 const QNModelShape::Needs &needs, std::function<void(const std::shared_ptr<T> &)> successBlock,
                 ECActivityEntryViewModel::MessageErrorBlock errorBlock)
{
    // The callbacks run after this function has returned, so they hold copies of the needs and the
    // blocks. Neither holds the view model, so a block has to guard any object it captures itself.
    ECService::postWithLumexorUrl(
        api, vcName, params,
        [needs, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            std::shared_ptr<T> model;
            if (!rkEntryMap<T>(response.data, needs, &model)) {
                // An unreadable answer is both shown to the user and passed to the error block
                // with the same text; a failed request, below, only reaches the block.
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
    // Merchant and store are read anew for every request, so a request made after a change of
    // store carries the new one.
    return {{QStringLiteral("merchantNo"), QNNetworkGlobal::sharedInstance().pid()},
            {QStringLiteral("storeNo"), QNGlobalVariable::sharedQNGlobalVariable().storeId()}};
}

void ECActivityEntryViewModel::requestActivityConfigSuccessBlock(EntrySuccessBlock successBlock,
                                                                 MessageErrorBlock errorBlock)
{
    // The lists name the required keys, the figures and the plain texts, in that order.
    // noticeFrequenceType is only among the figures: an answer without it is accepted, one where
    // it is no number is refused.
    static const QNModelShape::Needs needs{
        {QStringLiteral("activityId"), QStringLiteral("isOpenNotice"), QStringLiteral("isOpenFloat")},
        {QStringLiteral("activityId"), QStringLiteral("isOpenNotice"), QStringLiteral("noticeFrequenceType"),
         QStringLiteral("isOpenFloat")},
        {QStringLiteral("noticeImgUrl"), QStringLiteral("floatImgUrl")}};
    rkEntryPost<ECActivityEntryModel>(kNoticeApi, requestVCName(), QVariantMap(), needs, std::move(successBlock),
                                      std::move(errorBlock));
}

void ECActivityEntryViewModel::requestGroupActivityConfigSuccessBlock(GroupSuccessBlock successBlock,
                                                                      MessageErrorBlock errorBlock)
{
    // The entrance picture's switch and address are optional in the same way: an answer lacking
    // isShowActivityEnterImg still gives a record, while one lacking isOpenFloat ends in the error
    // block.
    static const QNModelShape::Needs needs{
        {QStringLiteral("activityId"), QStringLiteral("isOpenNotice"), QStringLiteral("isOpenFloat")},
        {QStringLiteral("activityId"), QStringLiteral("isOpenNotice"), QStringLiteral("isOpenFloat"),
         QStringLiteral("isShowActivityEnterImg")},
        {QStringLiteral("noticeImgUrl"), QStringLiteral("floatImgUrl"), QStringLiteral("activityEnterImgUrl"),
         QStringLiteral("activityH5Url")}};
    rkEntryPost<ECGroupActivityEntryModel>(kGroupApi, requestVCName(), groupParams(), needs,
                                           std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECActivityEntryViewModel.cpp"
