/*
 * Answers the two guide sales lists, trades and commissioned goods, out of one fixture object read
 * at construction. answer hands the request to answerFor, which checks the scope, settles whose
 * records are asked for, filters them and cuts out one page. Both routes share the filters and the
 * envelope and differ only in the fixture list they read. The fixture is never written, so reset
 * only has the scope to put back.
 */
#include "SandboxGuideSalesDetail.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

namespace {
const QString kSgsTrades = QString::fromLatin1(SandboxGuideSalesDetail::TradeListApi);
const QString kSgsGoods = QString::fromLatin1(SandboxGuideSalesDetail::CommissionGoodsApi);

// Case-sensitive substring search over the record's own fields first, then over the titles of its
// lines. A missing field reads as an empty string, which cannot contain a non-empty key, so a
// trade without a nickname or lines needs no special case.
bool sgsMatches(const QJsonObject &record, const QString &key)
{
    if (key.isEmpty())
        return true;
    if (record.value(QStringLiteral("tradeId")).toString().contains(key)
        || record.value(QStringLiteral("userNickname")).toString().contains(key)
        || record.value(QStringLiteral("goodsTitle")).toString().contains(key))
        return true;
    for (const QJsonValue &line : record.value(QStringLiteral("tradeItemList")).toArray()) {
        if (line.toObject().value(QStringLiteral("goodsTitle")).toString().contains(key))
            return true;
    }
    return false;
}
} // namespace

SandboxGuideSalesDetail::SandboxGuideSalesDetail(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_sales.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideSalesDetail::handles(const QString &routeKey) const
{
    return routeKey == kSgsTrades || routeKey == kSgsGoods;
}

bool SandboxGuideSalesDetail::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideSalesDetail::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

void SandboxGuideSalesDetail::reset()
{
    m_scope.reset();
}

QJsonObject SandboxGuideSalesDetail::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid) const
{
    // The own records need the guide statistics right; another guide's the store's.
    const SandboxDataScope::Scope own = m_scope.checkAs(body, sessionWid, 1);
    if (!own.allowed)
        return own.refusal;
    // An absent or null "queryParameter" means no filters: toObject below turns it into an empty
    // object and each filter takes its default. Other non-objects are refused here, since they
    // would otherwise pass for an unfiltered query.
    const QJsonValue queryValue = own.param.value(QStringLiteral("queryParameter"));
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("参数错误"));
    const auto page = SandboxJsonText::page(own.param);
    if (!page)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
    const QJsonObject query = queryValue.toObject();

    QString guide = own.guideWid;
    const QString named = SandboxJsonText::text(query.value(QStringLiteral("guiderWid")));
    if (!named.isEmpty() && named != guide) {
        // Naming another guide needs both conditions: the second scope check, made as kind 0 on
        // the same body, and an entry in the list of the acting store. Naming the session's own
        // guide skips this block.
        const SandboxDataScope::Scope store = m_scope.checkAs(body, sessionWid, 0);
        const QJsonArray guides = m_fixture.value(QStringLiteral("storeGuides")).toObject().value(own.storeId).toArray();
        if (!store.allowed || !guides.contains(QJsonValue(named)))
            return SandboxJsonText::error(SandboxDataScope::NoRightCode, QStringLiteral("您没有查看该导购业绩的权限"));
        guide = named;
    }

    const qint64 category = SandboxJsonText::integer(query.value(QStringLiteral("performanceType")), 0);
    // The "all" value is -1 here, unlike the 0 of the other two filters, so a request for source 0
    // still filters.
    const qint64 source = SandboxJsonText::integer(query.value(QStringLiteral("orderSource")), -1);
    const qint64 tradeType = SandboxJsonText::integer(query.value(QStringLiteral("tradeType")), 0);
    const QString key = query.value(QStringLiteral("searchValue")).toString();
    const QString list = api == kSgsGoods ? QStringLiteral("commissionGoods") : QStringLiteral("trades");

    QJsonArray found;
    for (const QJsonValue &value : m_fixture.value(list).toObject().value(guide).toArray()) {
        const QJsonObject record = value.toObject();
        if (category != 0 && record.value(QStringLiteral("performanceType")).toInteger() != category)
            continue;
        if (source != -1 && record.value(QStringLiteral("orderSource")).toInteger() != source)
            continue;
        if (tradeType != 0 && record.value(QStringLiteral("tradeType")).toInteger() != tradeType)
            continue;
        if (sgsMatches(record, key))
            found.append(record);
    }
    QJsonArray pageList;
    // The bounds apply to the filtered list. With 25 matches and size 10, page 3 runs from 20 to
    // 24, and page 4 starts at 30 and stays empty without an error.
    for (qint64 i = (page->index - 1) * page->size; i < found.size() && i < page->index * page->size; ++i)
        pageList.append(found.at(i));
    // "totalCount" is the number of matches before paging, so it stays the same from page to page.
    return SandboxJsonText::success(QJsonObject{
        {"paginationData", QJsonObject{{"totalCount", found.size()}, {"pageList", pageList}}},
        {"orderSourceList", m_fixture.value(QStringLiteral("orderSourceList"))},
        {"categoryList", m_fixture.value(QStringLiteral("categoryList"))}});
}
