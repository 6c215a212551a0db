/*
 * Answers two lists of guide tasks, visits and marketing, from a fixture that the constructor
 * splits by store into m_stores. Both lists go through the same checks in answer(): session first,
 * then store, then right, each with its own code. After that the optional title filters the tasks;
 * marketing returns its two lists whole, while visits are cut into pages.
 */
#include "SandboxCustomerMaintenance.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QDir>

namespace {
QString maintenanceText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Store ids sent as 7001 or "7001" give the same key. Other types become an empty text, which
    // answer() reads as no store or no title filter.
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// A positive whole number, `fallback` when missing; 0 for anything else.
qint64 maintenancePositive(const QJsonValue &value, qint64 fallback)
{
    if (value.isUndefined() || value.isNull())
        return fallback;
    // Digits sent as a text are not accepted: "10" gives 0, unlike 10.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 0 is free to mean "invalid" because valid values start at 1: 10 gives 10, while 0, -3 and
    // 2.5 give 0.
    return number >= 1 && number == double(qint64(number)) ? qint64(number) : 0;
}

QJsonArray maintenanceMatching(const QJsonArray &tasks, const QString &title)
{
    QJsonArray out;
    for (const QJsonValue &task : tasks) {
        // An empty title keeps every task. Otherwise the match is a case-sensitive part of the
        // title, and the fixture's order is kept.
        if (title.isEmpty() || task.toObject().value(QStringLiteral("title")).toString().contains(title))
            out.append(task);
    }
    return out;
}
} // namespace

SandboxCustomerMaintenance::SandboxCustomerMaintenance(const QString &fixturesDir) : m_fixturesDir(fixturesDir)
{
    const QJsonObject fixture =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customer_maintenance.json")));
    const QJsonObject stores = fixture.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it)
        m_stores.insert(it.key(), it.value().toObject());
}

bool SandboxCustomerMaintenance::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(VisitQuestListApi) || routeKey == QLatin1String(MarketingQuestListApi);
}

SandboxAnswer SandboxCustomerMaintenance::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
}

QJsonArray SandboxCustomerMaintenance::revisitQuests(const QString &storeId) const
{
    // A store without an entry gives an empty array, not an error.
    return m_stores.value(storeId).value(QStringLiteral("revisitQuests")).toArray();
}

QJsonArray SandboxCustomerMaintenance::marketingQuests(const QString &storeId, bool performed) const
{
    return m_stores.value(storeId).value(performed ? QStringLiteral("performed") : QStringLiteral("unperformed")).toArray();
}

QJsonObject SandboxCustomerMaintenance::answer(const QString &routeKey, const QJsonObject &body,
                                               const QString &sessionWid) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QString store = maintenanceText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // Either right is enough; the refusal needs both to be missing at the store.
    if (!SandboxCustomerBook::storeHolds(m_fixturesDir, store, QStringLiteral("zoDud#work.customermanage"))
        && !SandboxCustomerBook::storeHolds(m_fixturesDir, store, QStringLiteral("zoDud#work.mycustomer")))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号在该门店没有查看导购任务的权限"));
    const QString title = maintenanceText(param.value(QStringLiteral("title")));
    // This list has no pages, so it returns before the paging fields are read and wrong ones
    // cannot make it fail.
    if (routeKey == QLatin1String(MarketingQuestListApi)) {
        return SandboxJsonText::success(
            QJsonObject{{"unperformedList", maintenanceMatching(marketingQuests(store, false), title)},
                        {"performedList", maintenanceMatching(marketingQuests(store, true), title)}});
    }
    const qint64 pageSize = maintenancePositive(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = maintenancePositive(param.value(QStringLiteral("pageIndex")), 1);
    // A size above 100 is refused, not cut down to the limit.
    if (pageSize == 0 || pageIndex == 0 || pageSize > 100)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    // Filtering comes before paging, so totalCount and the page borders refer to the matching
    // tasks.
    const QJsonArray matching = maintenanceMatching(revisitQuests(store), title);
    QJsonArray page;
    // With 25 matches and size 10, page 3 covers indexes 20 to 24; page 4 is empty and still
    // reports 25.
    for (qint64 i = (pageIndex - 1) * pageSize; i < matching.size() && i < pageIndex * pageSize; ++i)
        page.append(matching.at(i));
    return SandboxJsonText::success(QJsonObject{
        {"pageList", page}, {"pageSize", pageSize}, {"pageNum", pageIndex}, {"totalCount", matching.size()}});
}
