#include "SandboxManagerAuth.h"

#include "SandboxSettlement.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <mutex>

namespace {

const QString kSMAPermissionApi = QStringLiteral("ZODud.billing.authorizedStoreManager");
const QString kSMASendPath = QStringLiteral("/ec/basicMsg/businessMobileCode");
const QString kSMAVerifyPath = QStringLiteral("/ec/basicMsg/businessVerifyCode");
const QString kSMAZodudPrefix = QStringLiteral("/zodud");
// Rates and amounts compare in hundredths, so 8.0 against 7.99 or 50.00 against 50.01 is exact.
constexpr double kSMAScale = 100.0;
constexpr qint64 kSMALightestRate = 990; // 9.9

QString smaRoute(const QString &routeKey)
{
    return routeKey.startsWith(kSMAZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kSMAZodudPrefix.size()) : routeKey;
}

QJsonObject smaOk(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

QJsonObject smaError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QString smaText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger(qint64(value.toDouble())));
    return QString();
}

// A number or a numeric text in hundredths; nullopt when it is neither.
std::optional<qint64> smaHundredths(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return std::llround(number * kSMAScale);
}

QJsonObject smaRoleJson(const SandboxManagerAuth::Role &role, int roleType, const QString &sessionWid)
{
    const QString wid = role.wid.isEmpty() ? sessionWid : role.wid;
    QJsonObject json{{QStringLiteral("roleType"), roleType},
                     {QStringLiteral("entireOrderWid"), wid.toLongLong()},
                     {QStringLiteral("discount"), role.discount},
                     {QStringLiteral("reducePrice"), role.reducePrice},
                     {QStringLiteral("roleList"), role.roleList}};
    if (!role.phone.isEmpty())
        json.insert(QStringLiteral("phone"), role.phone);
    if (!role.zone.isEmpty())
        json.insert(QStringLiteral("zone"), role.zone);
    return json;
}

struct SMACode
{
    QString phone;
    QString regionCode;
    QString code;
    qint64 issuedMs = 0;
    int wrongTries = 0;
    bool burnt = false;
};

} // namespace

struct SandboxManagerAuth::Private
{
    mutable std::mutex mutex;
    Permissions permissions = defaultPermissions();
    QHash<QString, SMACode> codes;         // msgId -> code
    QHash<QString, QString> inbox;         // manager phone -> latest code
    QSet<QString> authorised;              // operator wid + '\n' + confirm-order key
    qint64 clockOffsetMs = 0;
    std::function<void(const QString &)> authorisedHook;

    qint64 now() const { return QDateTime::currentMSecsSinceEpoch() + clockOffsetMs; }

    static QString authKey(const QString &wid, const QString &confirmOrderKey)
    {
        return wid + QLatin1Char('\n') + confirmOrderKey;
    }

    bool isManagerPhone(const QString &phone) const
    {
        return permissions.managerRole && !phone.isEmpty() && permissions.managerRole->phone == phone;
    }

    // The limits in force for that operator and confirm order, or none without a permission.
    std::optional<Role> limitsInForce(const QString &wid, bool managerAuthorised) const
    {
        const auto &op = permissions.operatorRole;
        const auto &manager = permissions.managerRole;
        const bool operatorIsManager = manager && (manager->wid.isEmpty() || manager->wid == wid);
        if (manager && (operatorIsManager || managerAuthorised))
            return manager;
        if (op && (op->wid.isEmpty() || op->wid == wid))
            return op;
        return std::nullopt;
    }

    QJsonObject permissionsAnswer(const QJsonObject &param, const QString &wid) const
    {
        const QString key = smaText(param.value(QStringLiteral("confirmOrderKey")));
        if (key.isEmpty())
            return smaError(BadRequestCode, QStringLiteral("缺少确认单"));
        QJsonArray roles;
        if (permissions.operatorRole)
            roles.append(smaRoleJson(*permissions.operatorRole, 1, wid));
        if (permissions.managerRole)
            roles.append(smaRoleJson(*permissions.managerRole, 2, wid));
        return smaOk(QJsonObject{{QStringLiteral("roleInfo"), roles},
                                 {QStringLiteral("confirmOrderKey"), key},
                                 {QStringLiteral("hasDiscount"), !roles.isEmpty()}});
    }

    QJsonObject send(const QJsonObject &param)
    {
        const QString phone = smaText(param.value(QStringLiteral("phone")));
        if (!isManagerPhone(phone))
            return smaError(NotManagerPhoneCode, QStringLiteral("该手机号不是店长手机号"));
        SMACode code;
        code.phone = phone;
        code.regionCode = smaText(param.value(QStringLiteral("regionCode")));
        code.code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
        code.issuedMs = now();
        const QString msgId = QString::number(QRandomGenerator::system()->generate64(), 16);
        inbox.insert(phone, code.code);
        codes.insert(msgId, code);
        return smaOk(QJsonObject{{QStringLiteral("msgId"), msgId}});
    }

    // `authorisedKey` gets the confirm order a right code authorised.
    QJsonObject verify(const QJsonObject &param, const QString &wid, QString *authorisedKey)
    {
        const QString phone = smaText(param.value(QStringLiteral("phone")));
        const QString msgId = smaText(param.value(QStringLiteral("msgId")));
        const auto it = codes.find(msgId);
        // A msgId sent to another number (or area code) is no code for this one.
        if (msgId.isEmpty() || it == codes.end() || it->phone != phone
            || it->regionCode != smaText(param.value(QStringLiteral("regionCode"))))
            return smaError(NoCodeCode, QStringLiteral("请先获取验证码"));
        if (it->burnt)
            return smaError(TooManyTriesCode, QStringLiteral("验证码错误次数过多，请重新获取"));
        if (now() - it->issuedMs > CodeLifetimeMs)
            return smaError(ExpiredCode, QStringLiteral("验证码已过期，请重新获取"));
        if (smaText(param.value(QStringLiteral("verifyCode"))) != it->code) {
            if (++it->wrongTries >= MaxTries)
                it->burnt = true;
            return smaOk(QJsonObject{{QStringLiteral("success"), false}});
        }
        codes.erase(it);
        const QJsonObject business = param.value(QStringLiteral("businessParam")).toObject();
        const QString key = smaText(business.value(QStringLiteral("confirmOrderKey")));
        if (smaText(business.value(QStringLiteral("status"))) == QLatin1String("1") && !key.isEmpty()
            && isManagerPhone(phone)) {
            authorised.insert(authKey(wid, key));
            *authorisedKey = key;
        }
        return smaOk(QJsonObject{{QStringLiteral("success"), true}});
    }
};

SandboxManagerAuth::Permissions SandboxManagerAuth::defaultPermissions()
{
    Permissions permissions;
    Role op;
    op.discount = 9.0;
    op.reducePrice = 50;
    op.roleList = QJsonArray{QJsonObject{{QStringLiteral("merchantRoleId"), 31}, {QStringLiteral("merchantRoleName"), QStringLiteral("导购")}}};
    Role manager;
    manager.wid = QStringLiteral("900001");
    manager.phone = QStringLiteral("13900001234");
    manager.zone = QStringLiteral("86");
    manager.discount = 7.0;
    manager.reducePrice = 200;
    manager.roleList = QJsonArray{QJsonObject{{QStringLiteral("merchantRoleId"), 11}, {QStringLiteral("merchantRoleName"), QStringLiteral("店长")}}};
    permissions.operatorRole = op;
    permissions.managerRole = manager;
    return permissions;
}

SandboxManagerAuth::SandboxManagerAuth() : d(std::make_unique<Private>()) {}
SandboxManagerAuth::~SandboxManagerAuth() = default;

bool SandboxManagerAuth::handles(const QString &routeKey) const
{
    const QString route = smaRoute(routeKey);
    return route == kSMAPermissionApi || route == kSMASendPath || route == kSMAVerifyPath;
}

QJsonObject SandboxManagerAuth::answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid)
{
    const QString route = smaRoute(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    QString authorisedKey;
    std::function<void(const QString &)> hook;
    QJsonObject result;
    {
        std::lock_guard lock(d->mutex);
        if (route == kSMAPermissionApi)
            return d->permissionsAnswer(param, sessionWid);
        if (route == kSMASendPath)
            return d->send(param);
        result = d->verify(param, sessionWid, &authorisedKey);
        hook = d->authorisedHook;
    }
    // Outside the lock: the pricing calls back into this class while it holds its own.
    if (!authorisedKey.isEmpty() && hook)
        hook(authorisedKey);
    return result;
}

void SandboxManagerAuth::attachTo(SandboxSettlement &settlement)
{
    settlement.setWholeOrderDiscountCheck([this](const SandboxSettlement::WholeOrderDiscountClaim &claim) {
        return limitRefusal(claim.wid, claim.managerAuthorised, claim.reduceType, claim.ratePerMille, claim.reduceCents);
    });
    setAuthorisedHook([&settlement](const QString &key) { settlement.setManagerAuthorised(key); });
}

void SandboxManagerAuth::setAuthorisedHook(std::function<void(const QString &confirmOrderKey)> hook)
{
    std::lock_guard lock(d->mutex);
    d->authorisedHook = std::move(hook);
}

std::optional<QString> SandboxManagerAuth::limitRefusal(const QString &sessionWid, bool managerAuthorised,
                                                        int reduceType, qint64 rateHundredths,
                                                        qint64 reduceCents) const
{
    const QString beyond = QStringLiteral("整单优惠超出权限范围");
    std::lock_guard lock(d->mutex);
    const std::optional<Role> limits = d->limitsInForce(sessionWid, managerAuthorised);
    if (!limits)
        return beyond;
    if (reduceType == 0) {
        if (rateHundredths < std::llround(limits->discount * kSMAScale) || rateHundredths > kSMALightestRate)
            return beyond;
        return std::nullopt;
    }
    if (reduceCents <= 0 || reduceCents > std::llround(limits->reducePrice * kSMAScale))
        return beyond;
    return std::nullopt;
}

std::optional<QJsonObject> SandboxManagerAuth::limitRefusal(const QString &confirmOrderKey, const QString &sessionWid,
                                                            const QJsonObject &used) const
{
    if (used.isEmpty())
        return std::nullopt;
    const qint64 type = used.value(QStringLiteral("entireOrderReduceType")).toInteger(
        smaText(used.value(QStringLiteral("entireOrderReduceType"))).toLongLong());
    const std::optional<qint64> rate = smaHundredths(used.value(QStringLiteral("discount")));
    const std::optional<qint64> amount = smaHundredths(used.value(QStringLiteral("reduceAmount")));
    // No value of the chosen mode: no discount taken.
    if ((type == 0 && !rate) || (type != 0 && !amount))
        return std::nullopt;
    const std::optional<QString> refusal =
        limitRefusal(sessionWid, isAuthorised(confirmOrderKey, sessionWid), int(type), rate.value_or(0), amount.value_or(0));
    if (!refusal)
        return std::nullopt;
    return smaError(BeyondLimitCode, *refusal);
}

bool SandboxManagerAuth::isAuthorised(const QString &confirmOrderKey, const QString &sessionWid) const
{
    std::lock_guard lock(d->mutex);
    return d->authorised.contains(Private::authKey(sessionWid, confirmOrderKey));
}

void SandboxManagerAuth::setPermissions(const Permissions &permissions)
{
    std::lock_guard lock(d->mutex);
    d->permissions = permissions;
}

void SandboxManagerAuth::reset()
{
    std::lock_guard lock(d->mutex);
    d->permissions = defaultPermissions();
    d->codes.clear();
    d->inbox.clear();
    d->authorised.clear();
    d->clockOffsetMs = 0;
}

std::optional<QString> SandboxManagerAuth::deliveredCode(const QString &phone) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->inbox.constFind(phone);
    if (it == d->inbox.cend())
        return std::nullopt;
    return *it;
}

void SandboxManagerAuth::advanceClock(qint64 ms)
{
    std::lock_guard lock(d->mutex);
    d->clockOffsetMs += ms;
}
