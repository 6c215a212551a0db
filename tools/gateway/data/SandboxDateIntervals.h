#pragma once

#include "SandboxClock.h"
#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The periods the store data date-range filter offers (fixture "date_intervals.json").
//
// Route (by API name only): "VAVIrezorir.data.queryDateIntervalList", no business parameters
// besides the store context. Passes the statistics scope first (SandboxDataScope.h: the acting
// store's store statistics right; no session NoSessionCode, no right NoRightCode). Answers
// "data": [{"name", "dateType", "beginDate", "endDate"}] in fixture order; beginDate is local
// midnight of the period's first day and endDate 23:59:59 of its last day, both in milliseconds,
// counted from the clock's today: 今日 0, 昨日 1, 近7天 2, 近30天 3, 本月 4 (the first of the
// month to today) and 自定义 5, which carries no days.
//
// Thread-safe: the gateway's worker threads call it concurrently; the fixture is read once.
class SandboxDateIntervals : public SandboxService
{
public:
    static constexpr const char *DateIntervalListApi = "VAVIrezorir.data.queryDateIntervalList";

    explicit SandboxDateIntervals(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The answer envelope to a request body.
    QJsonObject answerFor(const QJsonObject &body, const QString &sessionWid) const;
    // The periods as of the clock's now.
    QJsonArray periods() const;

    // Tests fix "today" through it.
    SandboxClock &clock() { return m_clock; }
    SandboxDataScope &scope() { return m_scope; }

private:
    const QJsonArray m_fixture;
    SandboxDataScope m_scope;
    SandboxClock m_clock;
};
