#pragma once
// The withdrawal page's requests: the receiving account and amount available of one store's
// commission ("VAVIrezorir.guideData.queryWithDrawAccountDetail") and the application
// ("VAVIrezorir.guideData.queryWithdrawApply", a change sent once per action: a resend after a
// lost answer carries the same request id, so the gateway never pays twice; a lost answer is
// asked again at once under that id, and told when that one is lost too). Owned by its page;
// GUI thread; no widgets.

#include "ECChangeRequest.h"
#include "ECGuideWithdrawalModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <optional>

class ECGuideWithdrawalViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kAccountApi = "VAVIrezorir.guideData.queryWithDrawAccountDetail";
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("提现账户数据有误，请稍后重试"); }
    static constexpr QNChangeRoute kApplyApi{"VAVIrezorir.guideData.queryWithdrawApply"};

    Q_INVOKABLE explicit ECGuideWithdrawalViewModel(QObject *parent = nullptr);

    QString withdrawStoreId;
    QString merchantFid;

    // The last account loaded; an empty one before.
    const ECGuideWithdrawalAccountDetailModel &accountAssetsDetail() const { return m_account; }
    bool hasLoadedAccount() const { return m_loaded; }

    void requestWithDrawAccountDetailSuccessBlock(std::function<void(const ECGuideWithdrawalModel &)> successBlock,
                                                  std::function<void(const QString &)> errorBlock);
    // `amount` is sent as typed.
    void requestWithdrawApplyAmount(const QString &amount, std::function<void()> successBlock,
                                    std::function<void(const QString &)> errorBlock);

private:
    ECGuideWithdrawalAccountDetailModel m_account;
    bool m_loaded = false;
    QNLatestRequest m_requests;
    ECChangeAction m_apply;
};
