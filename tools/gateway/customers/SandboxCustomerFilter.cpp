/*
 * Serves the filter's option lists by loading the fixture, checking the store against its "stores"
 * list and then picking a list by route. The static answer() does all the work from its arguments,
 * and the member override merely passes the folder and the request on, so nothing is kept between
 * requests. Tag lists go through customerFilterPage(), while the condition lists are returned
 * whole.
 */
#include "SandboxCustomerFilter.h"

#include "SandboxJsonText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
constexpr int kCustomerFilterMaxPageSize = 50;

// Paths come with or without the e-commerce host's "/zodud" prefix.
QString customerFilterRoute(const QString &routeKey)
{
    // The prefix ends in a slash, and cutting one character less than its length keeps that slash:
    // "/zodud/ec/x" gives "/ec/x".
    static const QString prefix = QStringLiteral("/zodud/");
    return routeKey.startsWith(prefix) ? routeKey.mid(prefix.size() - 1) : routeKey;
}

QJsonObject customerFilterFixture(const QString &fixturesDir)
{
    // Read again for each request, so an edited fixture shows at once. A file that cannot be
    // opened gives an empty object, whose missing "stores" list makes answer() refuse the store.
    QFile file(fixturesDir + QStringLiteral("/customer_filter.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A number given as a number or as text; `fallback` when it is left out, `invalid` when it is
// there but no whole number.
qint64 customerFilterNumber(const QJsonValue &value, qint64 fallback, qint64 invalid = 0)
{
    if (value.isUndefined() || value.isNull())
        return fallback;
    bool ok = false;
    const qint64 number = SandboxJsonText::text(value).toLongLong(&ok);
    // With the default of 0 for invalid, a page index of "abc" fails the range check below, while
    // a left-out one passes as 1.
    return ok ? number : invalid;
}

QJsonObject customerFilterPage(const QJsonArray &all, const QJsonObject &param)
{
    const qint64 index = customerFilterNumber(param.value(QStringLiteral("pageIndex")), 1);
    const qint64 size = customerFilterNumber(param.value(QStringLiteral("pageSize")), 10);
    if (index < 1 || size < 1 || size > kCustomerFilterMaxPageSize)
        return SandboxJsonText::error(SandboxCustomerFilter::BadRequestCode, QStringLiteral("参数错误"));
    QJsonArray page;
    // With 25 tags and a size of 10, page 3 takes 20 to 24 and stops at the end of the list; page
    // 4 is empty.
    for (qint64 i = (index - 1) * size; i < all.size() && i < index * size; ++i)
        page.append(all.at(i));
    // "totalCount" is the length of the whole list, not of this page.
    return SandboxJsonText::success(QJsonObject{{"pageList", page}, {"totalCount", all.size()},
                                                {"pageIndex", index}, {"pageSize", size}});
}
} // namespace

bool SandboxCustomerFilter::handles(const QString &routeKey) const
{
    // Only the path is compared without its prefix; the two API names have to match exactly.
    return customerFilterRoute(routeKey) == QLatin1String(ConditionSubInfoPath) || routeKey == QLatin1String(CustomerTagApi)
        || routeKey == QLatin1String(AllTagListApi);
}

QJsonObject SandboxCustomerFilter::answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject fixture = customerFilterFixture(fixturesDir);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    // The id is compared as JSON text, and a JSON number does not equal a string, so "stores" has
    // to list its ids as strings. This comes before the route is looked at.
    if (store.isEmpty() || !fixture.value(QStringLiteral("stores")).toArray().contains(QJsonValue(store)))
        return SandboxJsonText::error(ForbiddenCode, QStringLiteral("无权查看该门店的客户数据"));

    const QString route = customerFilterRoute(routeKey);
    if (route == QLatin1String(ConditionSubInfoPath)) {
        // A left-out or unreadable type becomes 0, which matches neither list and ends in the
        // refusal below.
        const qint64 searchType = customerFilterNumber(param.value(QStringLiteral("searchType")), 0);
        if (searchType == 1)
            return SandboxJsonText::success(QJsonObject{{"infoList", fixture.value(QStringLiteral("membershipLevels"))}});
        if (searchType == 3)
            return SandboxJsonText::success(QJsonObject{{"infoList", fixture.value(QStringLiteral("customerTags"))}});
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    }
    if (routeKey == QLatin1String(CustomerTagApi))
        return customerFilterPage(fixture.value(QStringLiteral("customerTags")).toArray(), param);
    if (routeKey == QLatin1String(AllTagListApi)) {
        const QJsonArray kinds = param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("tagType")).toArray();
        QJsonArray tags;
        // Walking the tags on the outside keeps the fixture's order, whatever order the kinds were
        // asked in.
        for (const QJsonValue &tag : fixture.value(QStringLiteral("tagSystemTags")).toArray()) {
            const qint64 kind = customerFilterNumber(tag.toObject().value(QStringLiteral("type")), 0);
            for (const QJsonValue &wanted : kinds) {
                // A null in the wanted list counts as -1 and a tag without a type as 0, so these
                // two do not match each other.
                if (customerFilterNumber(wanted, -1) == kind) {
                    tags.append(tag);
                    // Stops at the first match, so asking for kinds [2, 2] still adds a tag once.
                    break;
                }
            }
        }
        // Paged after filtering, so the total counts the matching tags.
        return customerFilterPage(tags, param);
    }
    return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
}
