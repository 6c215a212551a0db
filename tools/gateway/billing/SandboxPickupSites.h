#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The self-pickup sites a counter order can be collected from (fixtures "settlement.json",
// "selfPickupSites": {selfPickupSiteId, selfPickupSiteName, address, latitude, longitude,
// businessDay, businessHour, siteTel, storeId, warehouseId}; 13 sites, 301..313, so that two
// pages of ten; 305 has a long address).
//
// "VAVIrezorir.common.newPageListSites" {"pageIndex", "pageSize", "queryParameter":
// {"sourceType", "latitude", "longitude"}}: one page of sites in fixture order as {"pageNum",
// "pageList": [{siteId, siteName, address, latitude, longitude, businessDay, businessHour,
// siteTel, storeId, warehouseId, distance}], "rollPage"}. "rollPage" is 0 while later pages
// exist and 1 on the last page. "distance" is there only when both coordinates were sent (as
// numbers or numeric text): the great-circle distance, "%.0fm" under a kilometre and "%.1fkm"
// beyond. Coordinates outside the earth's ranges, a page below 1 or a size outside 1..100 are
// refused (BadRequestCode).
//
// Stateless apart from the fixture read at construction; thread-safe.
class SandboxPickupSites : public SandboxService
{
public:
    static constexpr const char *SiteListApi = "VAVIrezorir.common.newPageListSites";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxPickupSites(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QJsonObject &body) const;

    // The distance text between two positions, as the answers write it.
    static QString distanceText(double latitude, double longitude, double siteLatitude, double siteLongitude);
    // The sites as the picker's records, in fixture order.
    QJsonArray sites() const { return m_sites; }

private:
    QJsonArray m_sites;
};
