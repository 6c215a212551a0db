#pragma once
// The preset sections merged into every event record: business and user (unset in this app)
// and the device facts read once when the section is made. Each section contributes only the
// values that are set. Value types; main thread.

#include <QString>
#include <QVariantMap>
#include <optional>

inline constexpr char Statistics_SDK_Version[] = "0.8.28";

class StatisticsBusiness
{
public:
    std::optional<QString> statType, business, subBusiness, appMarket, pageName, elementId, eventType, url, pageShowId;
    QVariantMap toDictionary() const;
};

class StatisticsDevice
{
public:
    StatisticsDevice(); // reads the device facts now
    QString model;
    QString platform = QStringLiteral("iOS");
    double screenWidth = 0;
    double screenHeight = 0;
    QString appVersion;
    QString platformVersion;
    QString v = QString::fromLatin1(Statistics_SDK_Version);
    // Milliseconds since 1970, read at each call.
    static qint64 timeStamp();
    QVariantMap toDictionary() const;
};

class StatisticsUser
{
public:
    std::optional<QString> bosId, merchantId, pid, productId, productInstanceId, productVersionId, storeId, vid, vidType, wid;
    QVariantMap toDictionary() const;
};

class StatisticsPreset
{
public:
    StatisticsPreset(); // the device section only
    std::optional<StatisticsBusiness> business;
    std::optional<StatisticsDevice> device;
    std::optional<StatisticsUser> user;
    // business, then device, then user.
    QVariantMap toDictionary() const;
};
