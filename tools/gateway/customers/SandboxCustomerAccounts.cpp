/*
 * Answers seven read-only customer lists from one JSON object that is loaded at construction and
 * looked up by wid. A request passes the session, customer and paging checks in answerFor() before
 * its route picks the list, and accountsPage() cuts the rows to the page asked for. The points
 * ledger also takes rows from a replaceable hook, which is the one member that changes after
 * construction and so the one behind the mutex.
 */
#include "SandboxCustomerAccounts.h"

#include "SandboxCustomerAccess.h"
#include "SandboxJsonText.h"

#include <QDir>

#include <optional>

namespace {
const QString kAccountsZodudPrefix = QStringLiteral("/zodud");

QString accountsRoute(const QString &routeKey)
{
    // The slash belongs to the test, so "/zodud/ec/a" becomes "/ec/a" while "/zodudx/a" stays
    // whole.
    QString key = routeKey.startsWith(kAccountsZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kAccountsZodudPrefix.size())
                                                                               : routeKey;
    // Clients name the path with or without its leading slash.
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    return key;
}

// One page of `rows` as the platform's paged lists answer it.
QJsonObject accountsPage(const QJsonArray &rows, qint64 pageIndex, qint64 pageSize)
{
    QJsonArray page;
    // With 13 rows, page 2 of 10 starts at index 10 and holds the rows 10 to 12. A page past the
    // end is empty, yet "totalCount" still says 13.
    const qint64 first = (pageIndex - 1) * pageSize;
    for (qint64 i = first; i < rows.size() && i < first + pageSize; ++i)
        page.append(rows.at(i));
    return QJsonObject{{"pageList", page}, {"pageSize", pageSize}, {"totalCount", rows.size()}, {"pageNum", pageIndex}};
}

// A summary figure as the fixtures hold it, moved by `delta` (both whole numbers of points).
QString accountsMoved(const QJsonValue &figure, qint64 delta)
{
    return QString::number(SandboxJsonText::integer(figure, 0) + delta);
}
} // namespace

// The customers are read here once and not written again, which lets answerFor() use them without
// the lock.
SandboxCustomerAccounts::SandboxCustomerAccounts(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
    , m_customers(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customer_accounts.json")))
                      .value(QStringLiteral("customers"))
                      .toObject())
{
}

SandboxCustomerAccounts::~SandboxCustomerAccounts() = default;

bool SandboxCustomerAccounts::handles(const QString &routeKey) const
{
    const QString key = accountsRoute(routeKey);
    // Must agree with the branches of answerFor(): its last return serves TuikeAchievementRoute
    // without testing the key, so a route added here alone would be answered as achievements.
    for (const char *route : {StoreAccountRoute, TuikeAccountRoute, PointRoute, CardRoute, GoodsOrderRoute,
                              ConsumeOrderRoute, TuikeAchievementRoute}) {
        if (key == QLatin1String(route))
            return true;
    }
    return false;
}

SandboxAnswer SandboxCustomerAccounts::answer(const RequestContext &request)
{
    QJsonObject body = answerFor(request);
    return SandboxAnswer::json(body);
}

void SandboxCustomerAccounts::setPointRecords(std::function<QJsonArray(qint64 wid)> extra)
{
    // Swaps the hook under the lock; a points request already under way finishes with the copy it
    // took.
    std::lock_guard lock(m_mutex);
    m_pointRecords = std::move(extra);
}

QJsonObject SandboxCustomerAccounts::answerFor(const RequestContext &request) const
{
    const QString key = accountsRoute(request.routeKey);
    QJsonObject param;
    if (auto refusal = SandboxCustomerAccess::refuseRequest(request, &param))
        return *refusal;
    qint64 wid = 0;
    if (auto refusal = SandboxCustomerAccess::refuseCustomerId(m_fixturesDir, request, param.value(QStringLiteral("queryWid")),
                                                               QStringLiteral("无权查看该客户"), &wid))
        return *refusal;
    // Paging is judged after the customer, so a hidden customer with a bad page size gets the
    // visibility refusal. Left out, the values are page 1 and 10 rows.
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    if (pageIndex < 1 || pageSize < 1 || pageSize > 50)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));

    // A wid without an entry gives an empty object here, from which every list below comes out
    // empty instead of failing.
    const QJsonObject customer = m_customers.value(QString::number(wid)).toObject();
    // Builds one ledger answer: the named figures that the account has, and a page cut from
    // `leading` followed by the fixture's records. The two are joined before the cut, so a page
    // can span both and the total counts both.
    auto ledger = [&](const char *name, const QStringList &figures, const char *listKey,
                      const QJsonArray &leading = {}) {
        const QJsonObject account = customer.value(QLatin1String(name)).toObject();
        QJsonObject data;
        for (const QString &figure : figures) {
            if (account.contains(figure))
                data.insert(figure, account.value(figure));
        }
        QJsonArray rows = leading;
        for (const QJsonValue &row : account.value(QStringLiteral("records")).toArray())
            rows.append(row);
        data.insert(QLatin1String(listKey), accountsPage(rows, pageIndex, pageSize));
        return data;
    };

    if (key == QLatin1String(StoreAccountRoute))
        return SandboxJsonText::success(ledger("storeAccount",
                                               {"currentBalance", "depositAmount", "totalBalance", "depositCount"},
                                               "balanceResultList"));
    if (key == QLatin1String(TuikeAccountRoute))
        return SandboxJsonText::success(
            ledger("tuikeAccount", {"cash", "notRecorded", "withdrawal", "haveWithdrawal"}, "tuikeAccountList"));
    if (key == QLatin1String(PointRoute)) {
        std::function<QJsonArray(qint64)> hook;
        {
            // The hook is copied under the lock and called after its release, so a hook that
            // itself calls setPointRecords() does not deadlock and a slow one does not hold up
            // other threads.
            std::lock_guard lock(m_mutex);
            hook = m_pointRecords;
        }
        const QJsonArray extra = hook ? hook(wid) : QJsonArray();
        QJsonObject data = ledger("pointAccount", {"currentPoint", "totalPoint"}, "pointRecodeResultList", extra);
        // Works on all extra rows, not just those on the page. With fixture figures 100 and 300
        // and extra rows of +50 and -20, "currentPoint" becomes 130 and "totalPoint" 350, both as
        // text. Without extra rows the figures stay as the fixture has them, or absent.
        if (!extra.isEmpty()) {
            qint64 change = 0;
            qint64 gained = 0;
            for (const QJsonValue &row : extra) {
                const qint64 value = SandboxJsonText::integer(row.toObject().value(QStringLiteral("changeValue")), 0);
                change += value;
                gained += value > 0 ? value : 0;
            }
            data.insert(QStringLiteral("currentPoint"), accountsMoved(data.value(QStringLiteral("currentPoint")), change));
            data.insert(QStringLiteral("totalPoint"), accountsMoved(data.value(QStringLiteral("totalPoint")), gained));
        }
        return SandboxJsonText::success(data);
    }
    if (key == QLatin1String(CardRoute)) {
        // A request that leaves "status" out reads as 0 and is refused; there is no list over all
        // states.
        const qint64 status = SandboxJsonText::integer(param.value(QStringLiteral("status")), 0);
        if (status < 1 || status > 3)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("优惠券状态不正确"));
        QJsonArray rows;
        for (const QJsonValue &value : customer.value(QStringLiteral("cards")).toObject().value(QString::number(status)).toArray()) {
            QJsonObject row = value.toObject();
            // The placeholder is filled in a copy of the row, so the shared fixture keeps it and
            // each request gets its own gateway address.
            row.insert(QStringLiteral("imageUrl"), row.value(QStringLiteral("imageUrl"))
                                                       .toString()
                                                       .replace(QStringLiteral("{{GATEWAY}}"), request.gatewayAddress));
            rows.append(row);
        }
        return SandboxJsonText::success(accountsPage(rows, pageIndex, pageSize));
    }
    // Order lists carry no summary figures, so the bare page is the whole answer.
    auto orders = [&](const char *name) {
        return SandboxJsonText::success(accountsPage(customer.value(QLatin1String(name)).toArray(), pageIndex, pageSize));
    };
    if (key == QLatin1String(GoodsOrderRoute))
        return orders("goodsOrders");
    if (key == QLatin1String(ConsumeOrderRoute))
        return orders("consumeOrders");
    // The route left once the others are ruled out. Unlike the ledger figures, "inviteTuikeNum" is
    // sent for a customer without an entry too, as 0.
    const QJsonObject achievements = customer.value(QStringLiteral("tuikeAchievements")).toObject();
    return SandboxJsonText::success(
        QJsonObject{{"inviteTuikeNum", achievements.value(QStringLiteral("inviteTuikeNum")).toInteger()},
                    {"paginationData", accountsPage(achievements.value(QStringLiteral("records")).toArray(), pageIndex, pageSize)}});
}
