#include "SandboxDateIntervals.h"

#include "SandboxJsonText.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTime>

namespace {
const QString kSdiApi = QString::fromLatin1(SandboxDateIntervals::DateIntervalListApi);
constexpr qint64 kSdiLastSecondMs = 86399 * 1000LL;

qint64 sdiMidnightMs(const QDate &day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}
} // namespace

SandboxDateIntervals::SandboxDateIntervals(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("date_intervals.json")))
                    .value(QStringLiteral("periods"))
                    .toArray()),
      m_scope(fixturesDir)
{
}

bool SandboxDateIntervals::handles(const QString &routeKey) const
{
    return routeKey == kSdiApi;
}

bool SandboxDateIntervals::claims(const RequestContext &request) const
{
    // The API name only: a path that reads the same is not this service's.
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxDateIntervals::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.json, request.sessionWid));
}

void SandboxDateIntervals::reset()
{
    m_scope.reset();
    m_clock.reset();
}

QJsonObject SandboxDateIntervals::answerFor(const QJsonObject &body, const QString &sessionWid) const
{
    // The periods are the store's view of its data, whatever the request names.
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 0);
    if (!scope.allowed)
        return scope.refusal;
    return SandboxJsonText::success(periods());
}

QJsonArray SandboxDateIntervals::periods() const
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_clock.now()).date();
    QJsonArray list;
    for (const QJsonValue &value : m_fixture) {
        const QJsonObject entry = value.toObject();
        QJsonObject period{{"name", entry.value(QStringLiteral("name"))},
                           {"dateType", entry.value(QStringLiteral("dateType"))}};
        if (entry.contains(QStringLiteral("toDay"))) {
            const QDate first = entry.value(QStringLiteral("fromMonthStart")).toBool()
                                    ? QDate(today.year(), today.month(), 1)
                                    : today.addDays(SandboxJsonText::integer(entry.value(QStringLiteral("fromDay")), 0));
            const QDate last = today.addDays(SandboxJsonText::integer(entry.value(QStringLiteral("toDay")), 0));
            period.insert(QStringLiteral("beginDate"), double(sdiMidnightMs(first)));
            period.insert(QStringLiteral("endDate"), double(sdiMidnightMs(last) + kSdiLastSecondMs));
        }
        list.append(period);
    }
    return list;
}
