/*
 * Stores the signed-in session across two places and decides when its token is due for renewal.
 * Credentials go to secure storage and are read from there on each call; the other stored fields
 * go to user defaults and pass through m_cache, which text() and number() fill on first read.
 * Setters write storage and then call remember(), while the remove functions call forget(), so
 * cache and defaults move together. The refresh settings are held in memory only, and
 * isExecuteRefreshToken() combines them with the stored token times.
 */
#include "QNNetworkGlobal.h"

#include "QNClock.h"
#include "QNLog.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <cmath>

namespace {
const QString kWid = QString::fromLatin1(QNNetworkGlobalWidKey);
const QString kToken = QString::fromLatin1(QNNetworkGlobalTokenKey);
const QString kSignSalt = QString::fromLatin1(QNNetworkGlobalSignSaltKey);
const QString kRefreshToken = QString::fromLatin1(QNNetworkGlobalRefreshTokenKey);
const QString kExpiresIn = QString::fromLatin1(QNNetworkGlobalExpiresInKey);
const QString kTimestamp = QString::fromLatin1(QNNetworkGlobalTimestampKey);
const QString kPid = QString::fromLatin1(QNNetworkGlobalPidKey);
const QString kBosId = QString::fromLatin1(QNNetworkGlobalBosIdKey);
const QString kShopName = QString::fromLatin1(QNNetworkGlobalShopNameKey);
const QString kShopLogo = QString::fromLatin1(QNNetworkGlobalShopLogoKey);
const QString kSolutionId = QString::fromLatin1(QNNetworkGlobalSolutionIdKey);
const QString kVid = QString::fromLatin1(QNNetworkGlobalVidKey);
const QString kVidName = QString::fromLatin1(QNNetworkGlobalVidNameKey);
const QString kVidType = QString::fromLatin1(QNNetworkGlobalVidTypeKey);
const QString kVidPath = QString::fromLatin1(QNNetworkGlobalVidPathKey);
const QString kVidTypeName = QString::fromLatin1(QNNetworkGlobalVidTypeNameKey);
const QString kMerchantId = QString::fromLatin1(QNNetworkGlobalMerchantIdKey);
const QString kMerchantLogo = QString::fromLatin1(QNNetworkGlobalMerchantLogoKey);

// A missing credential reads as a null text, the same to isEmpty() as one stored empty. Nothing is
// cached here, so credentials do not linger in m_cache.
QString secret(const QString &key) { return platform::SecureStorage::instance().read(key).value_or(QString()); }

// Absent texts are stored as empty texts.
QString orEmpty(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }
} // namespace

// Watching starts when sharedInstance() is first called, because that call builds the object.
QNNetworkGlobal::QNNetworkGlobal()
{
    QNNotificationCenter::defaultCenter().addObserver(this, QNAccountLogoutNotificationName,
                                                      [this](const QNNotification &) { removeNetworkGlobalInfo(); });
}

QString QNNetworkGlobal::text(const QString &key) const
{
    // A missing key is cached too, as a null text, so later reads do not go back to the user
    // defaults. A write to the key that bypasses this class would therefore stay unseen until
    // forget() or a restart.
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        it = m_cache.insert(key, QVariant(QNUserDefaults::strForKey(key).value_or(QString())));
    return it->toString();
}

// Shares the cache with text(), so a key must be used as a number or as a text throughout, not
// both.
double QNNetworkGlobal::number(const QString &key) const
{
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        it = m_cache.insert(key, QVariant(QNUserDefaults::doubleForKey(key)));
    return it->toDouble();
}

void QNNetworkGlobal::remember(const QString &key, const QVariant &value) { m_cache.insert(key, value); }

void QNNetworkGlobal::forget(const QString &key)
{
    // Both copies must go: with the cache entry left behind, the getters would keep answering the
    // removed value.
    m_cache.remove(key);
    QNUserDefaults::removeObjectForKey(key);
}

QNNetworkGlobal &QNNetworkGlobal::sharedInstance()
{
    // Allocated once and not deleted, so the object stays usable while other statics are being
    // destroyed at exit.
    static auto *instance = new QNNetworkGlobal();
    return *instance;
}

QString QNNetworkGlobal::wid() const { return text(kWid); }
QString QNNetworkGlobal::token() const { return secret(kToken); }
QString QNNetworkGlobal::signSalt() const { return secret(kSignSalt); }
QString QNNetworkGlobal::refreshToken() const { return secret(kRefreshToken); }
double QNNetworkGlobal::expiresIn() const { return number(kExpiresIn); }
double QNNetworkGlobal::timestamp() const { return number(kTimestamp); }
QString QNNetworkGlobal::pid() const { return text(kPid); }
QString QNNetworkGlobal::bosId() const { return text(kBosId); }
QString QNNetworkGlobal::shopName() const { return text(kShopName); }
QString QNNetworkGlobal::shopLogo() const { return text(kShopLogo); }
QString QNNetworkGlobal::solutionId() const { return text(kSolutionId); }
QString QNNetworkGlobal::vid() const { return text(kVid); }
QString QNNetworkGlobal::vidName() const { return text(kVidName); }
QString QNNetworkGlobal::vidType() const { return text(kVidType); }
QString QNNetworkGlobal::vidPath() const { return text(kVidPath); }
QString QNNetworkGlobal::vidTypeName() const { return text(kVidTypeName); }
QString QNNetworkGlobal::merchantId() const { return text(kMerchantId); }
QString QNNetworkGlobal::merchantLogo() const { return text(kMerchantLogo); }

// The expiry test needs expiresIn in seconds and timestamp in milliseconds, on the same clock as
// QNClock::nowMs().
bool QNNetworkGlobal::setWid(const QString &wid, const QString &token, const QString &signSalt,
                             const QString &refreshToken, double expiresIn, double timestamp)
{
    auto &storage = platform::SecureStorage::instance();
    bool stored = storage.write(kToken, orEmpty(token));
    // The new write stands left of && so that it runs even after an earlier failure. If the token
    // write fails and the salt write succeeds, true && false keeps the answer false, yet the salt
    // was still written.
    stored = storage.write(kSignSalt, orEmpty(signSalt)) && stored;
    stored = storage.write(kRefreshToken, orEmpty(refreshToken)) && stored;
    stored = QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsBatch &batch) {
        batch.key(kWid).stringVal(orEmpty(wid));
        batch.key(kExpiresIn).doubleVal(expiresIn);
        batch.key(kTimestamp).doubleVal(timestamp);
    }) && stored;
    // Done whatever the result, so these three fields answer the new values for this run. The
    // credentials are left out because their getters read secure storage.
    remember(kWid, orEmpty(wid));
    remember(kExpiresIn, expiresIn);
    remember(kTimestamp, timestamp);
    return stored;
}

void QNNetworkGlobal::storeTexts(const QList<QPair<QString, QString>> &values)
{
    QNUserDefaults::setComplexUserDefault([&](QNUserDefaultsBatch &batch) {
        for (const auto &[key, value] : values)
            batch.key(key).stringVal(orEmpty(value));
    });
    // The cache gets the same null-to-empty conversion as the batch, so a getter answers alike
    // before and after a restart.
    for (const auto &[key, value] : values)
        remember(key, orEmpty(value));
}

void QNNetworkGlobal::setPid(const QString &pid, const QString &bosId, const QString &shopName,
                             const QString &shopLogo, const QString &solutionId)
{
    // The five fields are replaced as a group: a null argument overwrites the previous shop's
    // value with an empty text instead of leaving it.
    storeTexts({{kPid, pid}, {kBosId, bosId}, {kShopName, shopName}, {kShopLogo, shopLogo}, {kSolutionId, solutionId}});
}

void QNNetworkGlobal::setVid(const QString &vid, const QString &vidName, const QString &vidType,
                             const QString &vidPath, const QString &vidTypeName, const QString &merchantId)
{
    storeTexts({{kVid, vid}, {kVidName, vidName}, {kVidType, vidType}, {kVidPath, vidPath},
                {kVidTypeName, vidTypeName}, {kMerchantId, merchantId}});
}

void QNNetworkGlobal::setMerchantLogo(const QString &merchantLogo)
{
    QNUserDefaults::setStr(orEmpty(merchantLogo), kMerchantLogo);
    remember(kMerchantLogo, orEmpty(merchantLogo));
}

// The number of seconds is the threshold isExecuteRefreshToken() compares with: a larger value
// renews earlier. None of the three is stored, so a new process starts again with empty texts and
// 600 seconds.
void QNNetworkGlobal::setRefreshTokenBusiness(const QString &business, const QString &urlPath, double second)
{
    m_refreshTokenBusiness = business;
    m_refreshTokenUrlPath = urlPath;
    m_refreshTokenSecond = second;
}

void QNNetworkGlobal::removeNetworkGlobalShopInfo()
{
    for (const auto &key : {kPid, kBosId, kShopName, kShopLogo, kSolutionId})
        forget(key);
}

void QNNetworkGlobal::removeNetworkGlobalVidInfo()
{
    for (const auto &key : {kVid, kVidName, kVidType, kVidPath, kVidTypeName, kMerchantId})
        forget(key);
}

// Clears what setWid() wrote, each field in the place it was written to: credentials in secure
// storage, the rest through forget(). With the token gone, isExecuteRefreshToken() answers false.
void QNNetworkGlobal::removeNetworkGlobalUserInfo()
{
    auto &storage = platform::SecureStorage::instance();
    for (const auto &key : {kToken, kSignSalt, kRefreshToken})
        storage.remove(key);
    for (const auto &key : {kWid, kExpiresIn, kTimestamp})
        forget(key);
}

void QNNetworkGlobal::removeNetworkGlobalInfo()
{
    // The logout handler runs this. The groups share no keys, so their order does not matter.
    removeNetworkGlobalShopInfo();
    removeNetworkGlobalVidInfo();
    removeNetworkGlobalUserInfo();
}

bool QNNetworkGlobal::isExecuteRefreshToken() const
{
    // Without a token there is nothing to renew, whatever times are stored.
    const QString currentToken = token();
    if (currentToken.isEmpty())
        return false;
    // With timestamp 1000000 and expiresIn 7200, expiry is 8200000 ms. At 7700000 ms, 500 seconds
    // remain, which is below the default 600, so the answer is true.
    const double expiry = timestamp() + expiresIn() * 1000.0;
    // Truncation drops the fraction: 600.5 seconds left counts as 600 and does not yet renew,
    // while 599.9 counts as 599 and does. A token past its expiry gives a negative number, which
    // is below any positive threshold.
    const double remainingSeconds = std::trunc((expiry - double(QNClock::nowMs())) / 1000.0);
    const qint64 remaining = qint64(remainingSeconds);
    QNLog(QStringLiteral("网络请求 -> token还有 %1 秒过期").arg(remaining));
    return double(remaining) < m_refreshTokenSecond;
}

// Leaves the stored session and m_cache alone. The 600 repeats the member's initial value in the
// header, so the two must change together.
void QNNetworkGlobal::resetRefreshSettingsForTesting()
{
    m_refreshTokenBusiness.clear();
    m_refreshTokenUrlPath.clear();
    m_refreshTokenSecond = 600;
}

#include "moc_QNNetworkGlobal.cpp"
