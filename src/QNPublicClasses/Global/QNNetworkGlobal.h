#pragma once
// The signed-in session: the user (wid and the credentials that sign and renew requests), the
// chosen shop or account, the chosen organisation node and the token-refresh settings.
//
// Every stored field is read from storage when asked for, so there is no load step and no copy
// to go stale. The three credentials (token, salt, refresh token) live only in secure storage;
// everything else in user defaults. Clears itself on the logout notification. Main thread.

#include <QObject>
#include <QHash>
#include <QString>
#include <QVariant>

class QNNetworkGlobal : public QObject
{
    Q_OBJECT
public:
    static QNNetworkGlobal &sharedInstance();

    QString wid() const;
    QString token() const;
    QString signSalt() const;
    QString refreshToken() const;
    double expiresIn() const;
    double timestamp() const;
    QString pid() const;
    QString bosId() const;
    QString shopName() const;
    QString shopLogo() const;
    QString solutionId() const;
    QString vid() const;
    QString vidName() const;
    QString vidType() const;
    QString vidPath() const;
    QString vidTypeName() const;
    QString merchantId() const;
    QString merchantLogo() const;

    QString refreshTokenBusiness() const { return m_refreshTokenBusiness; }
    QString refreshTokenUrlPath() const { return m_refreshTokenUrlPath; }
    double refreshTokenSecond() const { return m_refreshTokenSecond; }

    // Answers whether the session reached secure storage and the user defaults (the values are
    // in memory for this run either way).
    bool setWid(const QString &wid, const QString &token, const QString &signSalt, const QString &refreshToken,
                double expiresIn, double timestamp);
    void setPid(const QString &pid, const QString &bosId, const QString &shopName, const QString &shopLogo,
                const QString &solutionId);
    void setVid(const QString &vid, const QString &vidName, const QString &vidType, const QString &vidPath,
                const QString &vidTypeName, const QString &merchantId);
    void setMerchantLogo(const QString &merchantLogo);
    void setRefreshTokenBusiness(const QString &business, const QString &urlPath, double second);

    void removeNetworkGlobalShopInfo();
    void removeNetworkGlobalVidInfo();
    void removeNetworkGlobalUserInfo();
    void removeNetworkGlobalInfo();

    // Whether the token must be renewed before the next request.
    bool isExecuteRefreshToken() const;

    // Tests: forget the in-memory refresh settings.
    void resetRefreshSettingsForTesting();

private:
    QNNetworkGlobal();
    // Every request reads about ten fields; they are kept in memory after the first read, and
    // every write and remove below updates this copy at once. Only this record writes its keys.
    QString text(const QString &key) const;
    double number(const QString &key) const;
    void remember(const QString &key, const QVariant &value);
    // Stores the texts (null as empty) in one user-defaults batch and in the read cache.
    void storeTexts(const QList<QPair<QString, QString>> &values);
    void forget(const QString &key);
    mutable QHash<QString, QVariant> m_cache;

    QString m_refreshTokenBusiness;
    QString m_refreshTokenUrlPath;
    double m_refreshTokenSecond = 600;
};
