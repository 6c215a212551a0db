/*
 * Serves a paged list of pickup sites from an array the constructor fills out of a JSON fixture. A
 * request reaches the body overload of answer(), which checks paging and position, cuts the page
 * from that array and wraps it in the success or error envelope. When the query carries a
 * position, distanceText() supplies a distance for each site on the page. Sites keep the fixture's
 * order; the distance does not sort them.
 */
#include "SandboxPickupSites.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <optional>

namespace {
QJsonObject sitesOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject sitesError(const QString &message)
{
    return {{"errcode", QString::fromLatin1(SandboxPickupSites::BadRequestCode)}, {"errmsg", message}};
}

qint64 sitesNumber(const QJsonValue &value, qint64 otherwise)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == double(qint64(number)) ? qint64(number) : otherwise;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? number : otherwise;
    }
    return otherwise;
}

// Returns no value rather than 0 for missing or unparsable input, because 0 is a real latitude and
// longitude.
std::optional<double> sitesCoordinate(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

QString sitesFixed(double value, int decimals)
{
    char buffer[64];
    // to_chars ignores the locale, so the decimal separator is always a point. It writes no
    // terminating null, hence the explicit length below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
} // namespace

SandboxPickupSites::SandboxPickupSites(const QString &fixturesDir)
{
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("settlement.json")));
    // Without the fixture the list stays empty, and valid requests still succeed with an empty
    // page.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &value : fixture.value(QStringLiteral("selfPickupSites")).toArray()) {
        const QJsonObject entry = value.toObject();
        QJsonObject site{{"siteId", entry.value(QStringLiteral("selfPickupSiteId"))},
                         {"siteName", entry.value(QStringLiteral("selfPickupSiteName"))}};
        for (const char *key : {"address", "latitude", "longitude", "businessDay", "businessHour", "siteTel", "storeId",
                                "warehouseId"}) {
            if (entry.contains(QLatin1String(key)))
                site.insert(QLatin1String(key), entry.value(QLatin1String(key)));
        }
        m_sites.append(site);
    }
}

bool SandboxPickupSites::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(SiteListApi);
}

SandboxAnswer SandboxPickupSites::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.json));
}

QString SandboxPickupSites::distanceText(double latitude, double longitude, double siteLatitude, double siteLongitude)
{
    constexpr double kEarthRadius = 6371000.0;
    constexpr double kRadian = 3.14159265358979323846 / 180.0;
    const double dLat = (siteLatitude - latitude) * kRadian;
    const double dLon = (siteLongitude - longitude) * kRadian;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(latitude * kRadian) * std::cos(siteLatitude * kRadian) * std::sin(dLon / 2) * std::sin(dLon / 2);
    const double metres = 2 * kEarthRadius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return metres < 1000 ? sitesFixed(metres, 0) + QStringLiteral("m") : sitesFixed(metres / 1000, 1) + QStringLiteral("km");
}

QJsonObject SandboxPickupSites::answer(const QJsonObject &body) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const qint64 pageIndex = sitesNumber(param.value(QStringLiteral("pageIndex")), 1);
    const qint64 pageSize = sitesNumber(param.value(QStringLiteral("pageSize")), 10);
    if (pageIndex < 1 || pageSize < 1 || pageSize > 100)
        return sitesError(QStringLiteral("参数错误"));
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const std::optional<double> latitude = sitesCoordinate(query.value(QStringLiteral("latitude")));
    const std::optional<double> longitude = sitesCoordinate(query.value(QStringLiteral("longitude")));
    // A position needs both coordinates. With only one, the request is answered as if it had none,
    // without a range check or distances.
    const bool positioned = latitude && longitude;
    if (positioned && (std::abs(*latitude) > 90 || std::abs(*longitude) > 180))
        return sitesError(QStringLiteral("定位信息有误"));
    QJsonArray page;
    const qint64 first = (pageIndex - 1) * pageSize;
    for (qint64 i = first; i < qint64(m_sites.size()) && i < first + pageSize; ++i) {
        // A copy, so the distance for this caller does not enter the stored list.
        QJsonObject site = m_sites.at(int(i)).toObject();
        if (positioned)
            site.insert(QStringLiteral("distance"),
                        distanceText(*latitude, *longitude, site.value(QStringLiteral("latitude")).toDouble(),
                                     site.value(QStringLiteral("longitude")).toDouble()));
        page.append(site);
    }
    // rollPage is 0 while further sites follow and 1 on the last page. With 23 sites and a size of
    // 10, page 3 starts at 20, holds three sites and reports 1; page 4 is empty and also reports
    // 1.
    const bool more = first + pageSize < qint64(m_sites.size());
    return sitesOk(QJsonObject{{"pageNum", pageIndex}, {"pageList", page}, {"rollPage", more ? 0 : 1}});
}
