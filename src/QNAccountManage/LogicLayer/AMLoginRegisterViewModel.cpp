#include "AMLoginRegisterViewModel.h"

#include "AMLocationModel.h"
#include "AMNetworkService.h"
#include "AMNetworkTool.h"
#include "AMStatisticsPoint.h"
#include "AMZoneInfoModel.h"
#include "PZNetworkTool.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNStorageFailure.h"
#include "QNStringRSA.h"

#include <QJsonObject>
#include <QPointer>

namespace {

const QString kPhoneMissingBang = QStringLiteral("请输入手机号!");
const QString kPhoneMissing = QStringLiteral("请输入手机号");
const QString kCodeMissingBang = QStringLiteral("请输入验证码!");
const QString kCodeMissing = QStringLiteral("请输入验证码");
const QString kPasswordMissingBang = QStringLiteral("请输入密码!");
const QString kPasswordMissing = QStringLiteral("请输入密码");
const QString kKeyExchangeFailed = QStringLiteral("获取密钥失败，请重试");
const QString kRegisterKeyExchangeFailed = QStringLiteral("获取临时码错误!");
const QString kLoginFailed = QStringLiteral("登录失败，请重试");

// Fails the operation with the text of the first empty input; true when every input is there.
bool inputsGiven(const AMLoginRegisterViewModel::Finish &finish,
                 std::initializer_list<std::pair<QString, QString>> inputs)
{
    for (const auto &[value, missingText] : inputs) {
        if (value.isEmpty()) {
            finish(false, missingText);
            return false;
        }
    }
    return true;
}
const QString kRegisterFailed = QStringLiteral("注册失败，请重试");
const QString kCodeFailed = QStringLiteral("获取验证码失败，请重试");
const QString kServerFailed = QStringLiteral("服务出错，请稍后重试");

// The server's message, or a general text when the answer carried none: a page never shows
// an empty failure.
QString messageOf(const PZNetworkResponseModel &response)
{
    return response.message.trimmed().isEmpty() ? kServerFailed : response.message;
}

// Hands a request's answer to `finish`: the success text, or the server's message on failure.
// Nothing once the view model is gone.
AMNetworkService::Finish relay(const QPointer<AMLoginRegisterViewModel> &self, const AMLoginRegisterViewModel::Finish &finish,
                               const QString &successText)
{
    return [self, finish, successText](bool success, const PZNetworkResponseModel &response) {
        if (self)
            finish(success, success ? successText : messageOf(response));
    };
}

// A caller that passes no completion must not crash the flow.
AMLoginRegisterViewModel::Finish orNoop(AMLoginRegisterViewModel::Finish finish)
{
    if (finish)
        return finish;
    return [](bool, const QString &) {};
}

QString dataText(const PZNetworkResponseModel &response, const char *key)
{
    return QNModelMapper::textOf(response.data.toObject().value(QString::fromLatin1(key)));
}

} // namespace

struct AMLoginRegisterViewModel::KeyExchange
{
    QString shortKey;
    QString password;   // RSA-encrypted; null when the operation sends none
    QString clientKey;  // this run's own key; null when the operation sends none
    QString encryptKey; // the client key RSA-encrypted
};

AMLoginRegisterViewModel::AMLoginRegisterViewModel(QObject *parent) : QNBaseViewModel(parent) {}

AMLoginRegisterViewModel::~AMLoginRegisterViewModel() = default;

void AMLoginRegisterViewModel::exchangeKeys(const QString &password, bool withClientKey, const QString &failureText,
                                            Finish finish, KeyExchangeDone done)
{
    QPointer<AMLoginRegisterViewModel> self(this);
    auto fail = [finish](const QString &text) {
        if (finish)
            finish(false, text);
    };
    // answer unjudged: only the key pair's two texts are read; one that is empty or encrypts nothing fails the exchange
    AMNetworkService::getKeyPairWithRequestVCName(
        requestVCName(),
        [self, password, withClientKey, failureText, fail, done = std::move(done)](const QString &shortKey,
                                                                                  const QString &publicKey) {
            if (!self)
                return;
            const QString unusable = failureText.isEmpty() ? kKeyExchangeFailed : failureText;
            // Without the key pair's name or a key that encrypts, the request would travel
            // without its password or client key: the exchange has failed.
            if (shortKey.isEmpty() || publicKey.isEmpty()) {
                fail(unusable);
                return;
            }
            KeyExchange exchange;
            exchange.shortKey = shortKey;
            if (!password.isNull()) {
                const auto encrypted = QNStringRSA::encryptByRSAPublicKey(password, publicKey);
                if (!encrypted || encrypted->isEmpty()) {
                    fail(unusable);
                    return;
                }
                exchange.password = *encrypted;
            }
            if (withClientKey) {
                exchange.clientKey = PZNetworkTool::randomStringBylength(16);
                const auto encrypted = QNStringRSA::encryptByRSAPublicKey(exchange.clientKey, publicKey);
                if (exchange.clientKey.size() != 16 || !encrypted || encrypted->isEmpty()) {
                    fail(unusable);
                    return;
                }
                exchange.encryptKey = *encrypted;
            }
            done(exchange);
        },
        [failureText, fail](const QString &message, const QVariant &) {
            // Told even when the page (and this model) has gone: a cancelled exchange is the
            // operation's failure, which the page's completion still records.
            if (!failureText.isEmpty())
                fail(failureText);
            else
                fail(message.trimmed().isEmpty() ? kKeyExchangeFailed : message);
        });
}

std::function<void(bool, const PZNetworkResponseModel &)>
AMLoginRegisterViewModel::signInAnswer(const QString &clientKey, const Finish &finish, const QString &failedText,
                                       const QString &successText, std::function<void(const QString &wid)> report)
{
    QPointer<AMLoginRegisterViewModel> self(this);
    return [self, clientKey, finish, failedText, successText, report](bool success,
                                                                        const PZNetworkResponseModel &response) {
        // A failure (the page's end cancels the request) is reported even after this model has
        // gone; an answer is taken only while it lives.
        if (!success) {
            finish(false, messageOf(response));
            return;
        }
        if (!self)
            return;
        // The user record is stored and shown as it comes (its phone and name on the account
        // pages): a record of other kinds, or with markup in its texts, signs nobody in.
        static const QNModelShape::Needs needs{
            {QStringLiteral("wid"), QStringLiteral("token"), QStringLiteral("signSalt"), QStringLiteral("refreshToken")},
            {QStringLiteral("wid"), QStringLiteral("expiresIn"), QStringLiteral("timestamp")},
            {QStringLiteral("wid"), QStringLiteral("nickName"), QStringLiteral("phone"), QStringLiteral("headImg"),
             QStringLiteral("countryCode"), QStringLiteral("weixin"), QStringLiteral("qq"), QStringLiteral("mail")}};
        if (!QNModelShape::readable<AMUserInfoModel>(response.data, needs)) {
            finish(false, failedText);
            return;
        }
        switch (self->acceptSignIn(response.data.toObject().toVariantMap(), clientKey)) {
        case SignIn::NoSession:
            finish(false, failedText);
            return;
        case SignIn::NotStored:
            // Signed in on the server, but nothing of it would outlive this run: say why (this
            // page's message stands for the general one).
            QNStorageFailure::toldByPage();
            finish(false, QString::fromUtf8(AMUserInfoModel::kSessionNotStoredMessage));
            return;
        case SignIn::Accepted:
            break;
        }
        if (report)
            report(self->m_signedInUser->wid);
        finish(true, successText);
    };
}

AMLoginRegisterViewModel::SignIn AMLoginRegisterViewModel::acceptSignIn(const QVariantMap &data,
                                                                         const QString &clientKey)
{
    auto session = AMUserInfoModel::prepareUserInfoDictionary(data, clientKey);
    if (!session)
        return SignIn::NoSession;
    m_signedInUser = session->user;
    if (session->user.isLoginProtection != 0 && !m_completesProtection) {
        // The protection step must pass first: nothing is stored until it does.
        m_pendingSession = std::move(session);
        return SignIn::Accepted;
    }
    m_pendingSession.reset();
    return AMUserInfoModel::commitUserSession(*session) ? SignIn::Accepted : SignIn::NotStored;
}

bool AMLoginRegisterViewModel::commitPendingSession()
{
    if (!m_pendingSession)
        return true;
    const AMUserSession session = *m_pendingSession;
    m_pendingSession.reset();
    return AMUserInfoModel::commitUserSession(session);
}

void AMLoginRegisterViewModel::loginWithPhone(const QString &phone, const QString &password, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissingBang}, {password, kPasswordMissingBang}}))
        return;
    QPointer<AMLoginRegisterViewModel> self(this);
    exchangeKeys(password, true, QString(), finish, [self, phone, finish](const KeyExchange &exchange) {
        AMNetworkService::loginWithRequestVCName(
            self->requestVCName(), phone, exchange.password, AMZoneInfoModel::zoneInfo().zone, exchange.shortKey,
            exchange.encryptKey,
            self->signInAnswer(exchange.clientKey, finish, kLoginFailed, QStringLiteral("登录成功"), [](const QString &wid) {
                AMStatisticsPoint::setLoginWithAccountID(wid, QStringLiteral("Default"));
            }));
    });
}

void AMLoginRegisterViewModel::loginByPhoneCode(const QString &phone, const QString &verifyCode, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissingBang}, {verifyCode, kCodeMissingBang}}))
        return;
    QPointer<AMLoginRegisterViewModel> self(this);
    exchangeKeys(QString(), true, QString(), finish, [self, phone, verifyCode, finish](const KeyExchange &exchange) {
        AMNetworkService::loginByPhoneCodeWithRequestVCName(
            self->requestVCName(), phone, AMZoneInfoModel::zoneInfo().zone, self->m_msgId, verifyCode,
            exchange.shortKey, exchange.encryptKey, QString(), QString(),
            self->signInAnswer(exchange.clientKey, finish, kLoginFailed, QStringLiteral("登录成功!")));
    });
}

void AMLoginRegisterViewModel::getPhoneCodePhone(const QString &phone, const QString &zone, quint64 type,
                                                 Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissingBang}}))
        return;
    m_type = type;
    requestPhoneCode(phone, zone, QString(), QString(), std::move(finish));
}

void AMLoginRegisterViewModel::getPhoneCodePhoneOldPhone(const QString &phone, const QString &oldPhone,
                                                         const QString &oldZone, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissingBang}}))
        return;
    m_type = 2;
    requestPhoneCode(phone, AMZoneInfoModel::zoneInfo().zone, oldPhone, oldZone, std::move(finish));
}

void AMLoginRegisterViewModel::requestPhoneCode(const QString &phone, const QString &zone, const QString &oldPhone,
                                                const QString &oldZone, Finish finish)
{
    QPointer<AMLoginRegisterViewModel> self(this);
    // answer unjudged: only the text "codeKey" is read; without it no code is sent
    AMNetworkService::getCodeKeyWithRequestVCName(
        requestVCName(), phone + zone, 1,
        [self, phone, zone, oldPhone, oldZone, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!success) {
                finish(false, messageOf(response));
                return;
            }
            const QString codeKey = dataText(response, "codeKey");
            if (codeKey.isEmpty()) {
                finish(false, kCodeFailed);
                return;
            }
            const QString timestamp = PZNetworkTool::nowDateToTimestamp();
            const QString checkCode = AMNetworkTool::handleParamsWithPhone(phone, zone, codeKey, timestamp);
            // answer unjudged: only the text "msgId" is kept; without it sending the code failed
            AMNetworkService::getPhoneCodeWithRequestVCName(
                self->requestVCName(), phone, checkCode, zone, qint64(self->m_type), oldPhone, oldZone, timestamp,
                [self, finish](bool success, const PZNetworkResponseModel &response) {
                    if (!self)
                        return;
                    const QString msgId = success ? dataText(response, "msgId") : QString();
                    if (msgId.isEmpty()) {
                        finish(false, success && response.message.trimmed().isEmpty() ? kCodeFailed
                                                                                        : messageOf(response));
                        return;
                    }
                    self->m_msgId = msgId;
                    finish(true, QString(QLatin1String("")));
                });
        });
}

void AMLoginRegisterViewModel::verifyCodeWithPhone(const QString &phone, const QString &verifyCode, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissing}, {verifyCode, kCodeMissing}}))
        return;
    QPointer<AMLoginRegisterViewModel> self(this);
    // answer unjudged: a code check: only its success and message are read
    AMNetworkService::verifyCodeWithRequestVCName(
        requestVCName(), phone, AMZoneInfoModel::zoneInfo().zone, verifyCode, m_msgId, qint64(m_type),
        relay(self, finish, QLatin1String("")));
}

void AMLoginRegisterViewModel::modifyPasswordWithPhone(const QString &phone, const QString &verifyCode,
                                                       const QString &msgId, const QString &password, Finish finish)
{
    finish = orNoop(std::move(finish));
    // The page checks the password's rules; an empty one would still reach the server unencrypted.
    if (!inputsGiven(finish, {{phone, kPhoneMissing}, {verifyCode, kCodeMissing}, {password, kPasswordMissing}}))
        return;
    // The same reset sent again (after a lost answer) is the same action, though its password is
    // encrypted afresh.
    const QString requestId = AMNetworkService::modifyPasswordActionId(
        requestVCName(), phone, password, AMZoneInfoModel::zoneInfo().zone, verifyCode, msgId, 1);
    QPointer<AMLoginRegisterViewModel> self(this);
    exchangeKeys(password, false, QString(), finish,
                 [self, requestId, phone, verifyCode, msgId, finish](const KeyExchange &exchange) {
                     AMNetworkService::modifyPasswordWithRequestVCName(
                         self->requestVCName(), requestId, phone, exchange.password, AMZoneInfoModel::zoneInfo().zone,
                         verifyCode, msgId, 1, exchange.shortKey,
                         relay(self, finish, QStringLiteral("重置成功")));
                 });
}

void AMLoginRegisterViewModel::modifyPhoneWithOldPhone(const QString &oldPhone, const QString &oldCountryCode,
                                                       const QString &newPhone, const QString &newCountryCode,
                                                       const QString &verifyCode, const QString &msgId,
                                                       const QString &password, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{password, kPasswordMissing}}))
        return;
    QPointer<AMLoginRegisterViewModel> self(this);
    AMNetworkService::modifyPhoneWithRequestVCName(
        requestVCName(), oldPhone, oldCountryCode, newPhone, newCountryCode, verifyCode, msgId, password,
        relay(self, finish, QLatin1String("")));
}

void AMLoginRegisterViewModel::registerAccountPhone(const QString &phone, const QString &verifyCode, Finish finish)
{
    finish = orNoop(std::move(finish));
    if (!inputsGiven(finish, {{phone, kPhoneMissing}, {verifyCode, kCodeMissing}}))
        return;
    QPointer<AMLoginRegisterViewModel> self(this);
    exchangeKeys(QString(), true, kRegisterKeyExchangeFailed, finish,
                 [self, phone, verifyCode, finish](const KeyExchange &exchange) {
                     // Fewer than four entries: the missing levels are left out of the body.
                     const QList<QNAreaModel> &areas = self->m_areaArray;
                     auto entry = [&areas](int index) {
                         return index < areas.size() ? areas.at(index) : QNAreaModel();
                     };
                     auto code = [](const QString &text) { return text.isEmpty() ? QString() : text; };
                     AMNetworkService::registerAccountWithRequestVCName(
                         self->requestVCName(), phone, AMZoneInfoModel::zoneInfo().zone, exchange.shortKey,
                         exchange.encryptKey, self->m_msgId, verifyCode, code(entry(0).country),
                         code(entry(1).areaCode), code(entry(2).areaCode), code(entry(3).areaCode), self->m_address,
                         self->signInAnswer(exchange.clientKey, finish, kRegisterFailed, QString(),
                                            [](const QString &wid) {
                                                AMStatisticsPoint::setRegisterWithAccountID(wid, QStringLiteral("Default"));
                                            }));
                 });
}

void AMLoginRegisterViewModel::oneClickRegisterAndLogin(const QString &token, Finish finish)
{
    finish = orNoop(std::move(finish));
    QPointer<AMLoginRegisterViewModel> self(this);
    exchangeKeys(QString(), true, QString(), finish, [self, token, finish](const KeyExchange &exchange) {
        AMNetworkService::oneClickRegisterAndLoginWithRequestVCName(
            self->requestVCName(), token, exchange.shortKey, exchange.encryptKey,
            self->signInAnswer(exchange.clientKey, finish, kLoginFailed, QString()));
    });
}

void AMLoginRegisterViewModel::getOneClickConfig(qint64 type, Finish finish)
{
    finish = orNoop(std::move(finish));
    QPointer<AMLoginRegisterViewModel> self(this);
    // answer unjudged: only "configStatus" is kept, as a switch; without it the step failed
    AMNetworkService::getOneClickConfigReasonWithRequestVCName(
        requestVCName(), type, [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue status = response.data.toObject().value(QStringLiteral("configStatus"));
            if (!success || status.isUndefined() || status.isNull()) {
                finish(false, messageOf(response));
                return;
            }
            self->m_configStatus = status.toVariant();
            finish(true, QString(QLatin1String("")));
        });
}

void AMLoginRegisterViewModel::ipTransferBySwitchFinish(Finish finish)
{
    finish = orNoop(std::move(finish));
    QPointer<AMLoginRegisterViewModel> self(this);
    AMNetworkService::ipTransferBySwitchWithRequestVCName(
        requestVCName(), [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!success) {
                finish(false, messageOf(response));
                return;
            }
            // The region found is shown and sent with the registration as written: one that
            // cannot be read fills nothing in, and the page says why.
            static const QNModelShape::Needs needs{
                {},
                {QStringLiteral("province"), QStringLiteral("city"), QStringLiteral("area")},
                {QStringLiteral("country"), QStringLiteral("countryStr"), QStringLiteral("provinceStr"),
                 QStringLiteral("cityStr"), QStringLiteral("areaStr"), QStringLiteral("address")}};
            if (!QNModelShape::readable<AMLocationModel>(response.data, needs)) {
                finish(false, locationUnreadableText());
                return;
            }
            const AMLocationModel location = AMLocationModel::fromMap(response.data.toObject().toVariantMap());
            QNAreaModel country;
            QNAreaModel province;
            QNAreaModel city;
            QNAreaModel district;
            if (!location.countryStr.isEmpty()) {
                country.country = location.country;
                country.countryName = location.countryStr;
            }
            auto fill = [](QNAreaModel &model, qint64 code, const QString &name) {
                if (name.isEmpty())
                    return;
                model.areaCode = QString::number(code);
                model.name = name;
            };
            fill(province, location.province, location.provinceStr);
            fill(city, location.city, location.cityStr);
            fill(district, location.area, location.areaStr);
            self->m_areaArray = {country, province, city, district};
            finish(true, QString(QLatin1String("")));
        });
}

#include "moc_AMLoginRegisterViewModel.cpp"
