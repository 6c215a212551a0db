/*
 * Answers one page of the promotions fixture, reading the file anew on each valid request so that
 * no list is shared between calls.
 */
#include "SandboxPromotions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Numeric text counts as a number, a fraction is cut off (2.7 gives 2), and a missing or
// unreadable value gives the fallback.
qint64 promotionsNumber(const QJsonValue &value, qint64 fallback)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}
} // namespace

bool SandboxPromotions::handles(const QString &routeKey) const { return routeKey == QLatin1String(ListApi); }

QJsonObject SandboxPromotions::answer(const QString &fixturesDir, const QString &, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const qint64 pageNum = promotionsNumber(param.value(QStringLiteral("pageNum")), 1);
    const qint64 pageSize = promotionsNumber(param.value(QStringLiteral("pageSize")), 20);
    if (pageNum < 1 || pageSize < 1 || pageSize > 100)
        return {{QStringLiteral("errcode"), QStringLiteral("40002")}, {QStringLiteral("errmsg"), QStringLiteral("参数错误")}};
    QFile file(fixturesDir + QStringLiteral("/promotions.json"));
    QJsonArray all;
    // A file that cannot be opened leaves the list empty, which still answers as success with a
    // total of 0.
    if (file.open(QIODevice::ReadOnly))
        all = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("activities")).toArray();
    QJsonArray page;
    // Page 2 of size 10 covers indexes 10 to 19; a page past the end is empty.
    for (qint64 i = (pageNum - 1) * pageSize; i < all.size() && i < pageNum * pageSize; ++i)
        page.append(all.at(i));
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"),
             QJsonObject{{QStringLiteral("totalCount"), all.size()}, {QStringLiteral("pageList"), page}}}};
}
