#pragma once
// The store manager's SMS check for one confirm order: sends a code to the manager's number and
// checks the code the operator types, naming the confirm order so the server authorises it.
// Keeps the msgId of the latest code sent, never a code. Owned by its pop-up; main thread;
// completions arrive on the main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECSendVerificationCodeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SendPath = "ec/basicMsg/businessMobileCode";
    static constexpr const char *VerifyPath = "ec/basicMsg/businessVerifyCode";

    Q_INVOKABLE explicit ECSendVerificationCodeViewModel(QObject *parent = nullptr);

    QString msgId;
    QString regionCode;
    QString confirmOrderKey;
    QString tradeTrackId;

    QString phone() const { return m_phone; }
    // Also sets topMessage to "发送至店长手机 " and the number with its fourth to seventh
    // characters hidden.
    void setPhone(const QString &phone);
    QString topMessage() const { return m_topMessage; }
    // The number as it may be shown: characters four to seven as "****"; a shorter number keeps
    // only its first three characters visible.
    static QString maskedPhone(const QString &phone);

    QVariantMap sendParams() const;
    QVariantMap verifyParams(const QString &verifyCode) const;

    // Sends a code; on success keeps the answer's msgId. `done` gets whether it was sent.
    void sendCode(std::function<void(bool sent)> done);
    // Checks `verifyCode` against the latest msgId. `done` gets whether the server confirmed it
    // and, after a failed request, the failure's message (empty for a plain wrong code).
    void verifyCode(const QString &verifyCode, std::function<void(bool verified, const QString &failure)> done);

private:
    QString m_phone;
    QString m_topMessage;
};
