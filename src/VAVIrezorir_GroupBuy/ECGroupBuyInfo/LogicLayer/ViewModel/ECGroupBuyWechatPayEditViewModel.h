#pragma once
// The split-account lookup by phone (getWechatInfoByPhone). Only the newest lookup's answer is
// handed on, and none after drop(): an answer that comes after the flow's page is gone changes
// nothing. Main thread.

#include "ECGroupWechatInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>

#include <functional>

class ECGroupBuyWechatPayEditViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *WechatApi = "VAVIrezorir.communityGroupon.getWechatInfoByPhone";

    Q_INVOKABLE explicit ECGroupBuyWechatPayEditViewModel(QObject *parent = nullptr);

    // The phone as typed. Success gets the accounts found (those without an object dropped),
    // possibly none; failure the server's message (already shown as a toast).
    void groupBuyGetWechatInFoListByPhone(const QString &phone,
                                          std::function<void(const QList<ECGroupWechatInfoModel> &accounts)> success,
                                          std::function<void(const QString &message)> error);
    // The lookup on its way, if any, is forgotten.
    void drop();
    bool isLooking() const { return m_looking; }

private:
    QNLatestRequest m_lookup;
    bool m_looking = false;
};
