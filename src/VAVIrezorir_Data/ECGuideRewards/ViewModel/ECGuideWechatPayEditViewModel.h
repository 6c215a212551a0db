#pragma once
// The messaging-wallet lookup: the identities bound to a phone ("VAVIrezorir.guideData.getChannelInfo",
// "online" "1" for the online split, "2" for the offline account). The phone is personal data:
// it goes out only in the request body, which the network log masks. Owned by the lookup overlay;
// GUI thread; no widgets.

#include "ECGuideSettlementAccountModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>

#include <functional>

class ECGuideWechatPayEditViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kChannelApi = "VAVIrezorir.guideData.getChannelInfo";

    Q_INVOKABLE explicit ECGuideWechatPayEditViewModel(QObject *parent = nullptr);

    static QString malformedAnswerText() { return QStringLiteral("微信账号数据有误，请稍后重试"); }

    // The identities of the last readable lookup that carry both ids.
    const QList<ECGuideWeChatChannelInfoModel> &wechatInfoArr() const { return m_found; }

    // successBlock is handed the answer's raw "data"; an answer that cannot be read is told and
    // goes to errorBlock with the message.
    void guideGetWechatInFoListByPhone(const QString &phone, bool online,
                                       std::function<void(const QJsonValue &data)> successBlock,
                                       std::function<void(const QString &)> errorBlock);

private:
    QList<ECGuideWeChatChannelInfoModel> m_found;
    QNLatestRequest m_requests;
};
