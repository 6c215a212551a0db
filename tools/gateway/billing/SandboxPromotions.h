#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The sandbox's running promotion suits ("ZODud.promotion.queryMajorSpecialActivityList"),
// paged by "pageNum" and "pageSize" over fixture "promotions.json" (25 suits: the four of
// suits.json, whose details answer, then 21 fixed suits). A page size outside 1..100 or a page
// number below 1 is refused (errcode 40002). Stateless apart from the fixture file; thread-safe.
class SandboxPromotions : public SandboxService
{
public:
    static constexpr const char *ListApi = "ZODud.promotion.queryMajorSpecialActivityList";

    explicit SandboxPromotions(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(m_fixturesDir, request.routeKey, request.json));
    }
    // The whole answer envelope for a request body ({"param": {...}}).
    static QJsonObject answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body);

private:
    const QString m_fixturesDir;
};
