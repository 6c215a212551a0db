#pragma once
// The view model behind every page that signs a merchant in, registers an account, sends or
// checks an SMS code, or changes a password or phone number. Each operation checks its inputs,
// runs one or more account requests and reports once through its completion (success flag and
// the text the page shows).
//
// Sign-ins keep their own client key: each draws a fresh one, sends it RSA-encrypted with the
// key pair of that very run, and decrypts its own answer with it. The session is stored only
// after every secret of the answer decrypted; with login protection on it is held here until
// the protection step commits it. Owned by its page; main thread.

#include "AMUserInfoModel.h"
#include "QNAreaModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class AMLoginRegisterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Told for a located region that cannot be read.
    static QString locationUnreadableText() { return QStringLiteral("所在地区数据有误，请稍后重试"); }
    using Finish = std::function<void(bool success, const QString &message)>;

    Q_INVOKABLE explicit AMLoginRegisterViewModel(QObject *parent = nullptr);
    ~AMLoginRegisterViewModel() override;

    QString msgId() const { return m_msgId; }
    void setMsgId(const QString &msgId) { m_msgId = msgId; }
    quint64 type() const { return m_type; }
    void setType(quint64 type) { m_type = type; }
    QVariant configStatus() const { return m_configStatus; }
    QString address() const { return m_address; }
    void setAddress(const QString &address) { m_address = address; }
    // Country, province, city, district; empty until a location lookup or the page fills it.
    QList<QNAreaModel> &areaArray() { return m_areaArray; }
    const QList<QNAreaModel> &areaArray() const { return m_areaArray; }
    void setAreaArray(const QList<QNAreaModel> &areas) { m_areaArray = areas; }

    void loginWithPhone(const QString &phone, const QString &password, Finish finish);
    void loginByPhoneCode(const QString &phone, const QString &verifyCode, Finish finish);
    void getPhoneCodePhone(const QString &phone, const QString &zone, quint64 type, Finish finish);
    void getPhoneCodePhoneOldPhone(const QString &phone, const QString &oldPhone, const QString &oldZone,
                                   Finish finish);
    void verifyCodeWithPhone(const QString &phone, const QString &verifyCode, Finish finish);
    void modifyPasswordWithPhone(const QString &phone, const QString &verifyCode, const QString &msgId,
                                 const QString &password, Finish finish);
    void modifyPhoneWithOldPhone(const QString &oldPhone, const QString &oldCountryCode, const QString &newPhone,
                                 const QString &newCountryCode, const QString &verifyCode, const QString &msgId,
                                 const QString &password, Finish finish);
    void registerAccountPhone(const QString &phone, const QString &verifyCode, Finish finish);
    void oneClickRegisterAndLogin(const QString &token, Finish finish);
    void getOneClickConfig(qint64 type, Finish finish);
    void ipTransferBySwitchFinish(Finish finish);

    // The record of the last successful sign-in (stored or pending).
    std::optional<AMUserInfoModel> signedInUser() const { return m_signedInUser; }
    // True after a sign-in whose record has login protection on: the session is held here.
    bool hasPendingSession() const { return m_pendingSession.has_value(); }
    // Stores the held session (nothing when none is held); false when it could not be stored.
    bool commitPendingSession();
    // The login-protection page's own second sign-in completes the protection: commit at once.
    void setCompletesProtection(bool completes) { m_completesProtection = completes; }
    bool completesProtection() const { return m_completesProtection; }

private:
    struct KeyExchange;
    using KeyExchangeDone = std::function<void(const KeyExchange &exchange)>;
    // Runs the key-pair request; on failure reports `failureText` (empty: the server's message)
    // through `finish`, or the unusable-key text when the answer cannot encrypt.
    void exchangeKeys(const QString &password, bool withClientKey, const QString &failureText, Finish finish,
                      KeyExchangeDone done);
    // Decrypts and (unless protection holds it) stores a sign-in answer.
    enum class SignIn { Accepted, NoSession, NotStored };
    SignIn acceptSignIn(const QVariantMap &data, const QString &clientKey);
    // The completion of a sign-in request: the server's message on failure, `failedText` when the
    // answer makes no session, the storage text when the session could not be stored, else
    // `report` (with the record's wid) and `successText`.
    std::function<void(bool, const PZNetworkResponseModel &)>
    signInAnswer(const QString &clientKey, const Finish &finish, const QString &failedText, const QString &successText,
                 std::function<void(const QString &wid)> report = {});
    void requestPhoneCode(const QString &phone, const QString &zone, const QString &oldPhone,
                          const QString &oldZone, Finish finish);

    QString m_msgId;
    quint64 m_type = 0;
    QVariant m_configStatus;
    QString m_address;
    QList<QNAreaModel> m_areaArray;
    std::optional<AMUserInfoModel> m_signedInUser;
    std::optional<AMUserSession> m_pendingSession;
    bool m_completesProtection = false;
};
