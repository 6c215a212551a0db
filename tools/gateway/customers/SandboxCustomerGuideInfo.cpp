/*
 * Answers one route with key/value rows that describe a customer's guide and their bond. The
 * constructor reads each customer's times from customers.json into m_filters, which nothing
 * changes afterwards, so concurrent requests read it without a lock. A request passes a chain of
 * refusals in answerFor(), and then the name, number and store come from the SandboxCustomerBook
 * record while the bind days come from m_filters. The order in which rows are appended is the
 * order the client receives.
 */
#include "SandboxCustomerGuideInfo.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

namespace {
const QString kGuideInfoZodudPrefix = QStringLiteral("/zodud");

// Cuts the prefix when a slash follows it and keeps that slash: "/zodud/ec/x" becomes "/ec/x",
// while "/zodudx" stays as it is.
QString guideInfoRoute(const QString &routeKey)
{
    return routeKey.startsWith(kGuideInfoZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kGuideInfoZodudPrefix.size())
                                                                         : routeKey;
}

// A day of the book's millisecond times, as the store's clock (UTC+8) reads it.
QString guideInfoDay(qint64 ms)
{
    // A missing time reads as 0, and this turns it into an empty text instead of a day in 1970.
    if (ms <= 0)
        return QString();
    // The fixed offset makes the day independent of the machine's time zone: 1700000000000 is
    // 22:13 UTC on 2023-11-14 and so gives "2023-11-15".
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd"));
}

QJsonObject guideInfoRow(const QString &key, const QString &value, int style, double upSpacing = 0)
{
    return QJsonObject{{"key", key}, {"value", value}, {"type", "show"}, {"style", style}, {"upSpacing", upSpacing}};
}
} // namespace

SandboxCustomerGuideInfo::SandboxCustomerGuideInfo(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    // If the file cannot be opened, m_filters stays empty and both bind days later come out as
    // empty texts.
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("customers.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonArray customers = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("customers")).toArray();
    for (const QJsonValue &customer : customers)
        m_filters.insert(customer[QStringLiteral("wid")].toInteger(), customer[QStringLiteral("filters")].toObject());
}

bool SandboxCustomerGuideInfo::handles(const QString &routeKey) const
{
    return guideInfoRoute(routeKey) == QLatin1String(GuideInfoRoute);
}

SandboxAnswer SandboxCustomerGuideInfo::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

QJsonObject SandboxCustomerGuideInfo::answerFor(const RequestContext &request) const
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    // A missing or null "param" passes here and is read as an empty object below; an array, a text
    // or a number is refused at once.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    bool ok = false;
    const qint64 wid = SandboxJsonText::text(paramValue.toObject().value(QStringLiteral("queryWid"))).toLongLong(&ok);
    if (!ok || wid <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("客户编号不正确"));
    // Existence is checked before visibility, so an unknown number gets NoCustomerCode and not
    // NotVisibleCode.
    const QJsonObject record = SandboxCustomerBook::customer(m_fixturesDir, wid);
    if (record.isEmpty())
        return SandboxJsonText::error(NoCustomerCode, QStringLiteral("未查询到该客户"));
    if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
        return SandboxJsonText::error(NotVisibleCode, QStringLiteral("无权查看该客户"));

    // A wid without an entry yields an empty object, so its times read as 0 and its days as empty.
    const QJsonObject filters = m_filters.value(wid);
    const QString guideName = record.value(QStringLiteral("guiderName")).toString();
    const QString firstBind = guideInfoDay(filters.value(QStringLiteral("createTime")).toInteger());
    const QString lastBind = guideInfoDay(filters.value(QStringLiteral("membershipTime")).toInteger());
    QJsonArray rows;
    rows.append(guideInfoRow(QStringLiteral("专属导购"), guideName, 0, 10));
    rows.append(guideInfoRow(QStringLiteral("导购编号"), record.value(QStringLiteral("guiderWid")).toString(), 1));
    rows.append(guideInfoRow(QStringLiteral("所属门店"), record.value(QStringLiteral("storeId")).toString(), 0));
    QJsonObject binds = guideInfoRow(QStringLiteral("绑定记录"), QStringLiteral("共2次"), 2, 10);
    // Nested rows have the same shape as the outer ones. Without a membershipTime the latest bind
    // repeats the first: a createTime on 2023-11-15 alone shows that day in both rows.
    binds.insert(QStringLiteral("content"), QJsonArray{guideInfoRow(QStringLiteral("首次绑定"), firstBind, 0),
                                                       guideInfoRow(QStringLiteral("最近绑定"), lastBind.isEmpty() ? firstBind : lastBind, 0)});
    rows.append(binds);
    rows.append(guideInfoRow(QStringLiteral("服务说明"),
                             QStringLiteral("%1负责该客户的日常维护、回访与售后跟进，客户到店时优先由其接待。").arg(guideName), 3));
    return SandboxJsonText::success(QJsonObject{{"keyValues", rows}});
}
