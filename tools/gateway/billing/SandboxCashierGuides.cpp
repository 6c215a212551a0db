#include "SandboxCashierGuides.h"

#include "SandboxJsonText.h"

#include <QDir>

namespace {
QString guidesText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}
} // namespace

SandboxCashierGuides::SandboxCashierGuides(const QString &fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("cashierGuides.json")));
    const QJsonObject stores = fixture.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it)
        m_guides.insert(it.key(), it.value().toArray());
    const QJsonObject auth =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        m_stores.insert(it.key(), true);
}

bool SandboxCashierGuides::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(GuideListApi);
}

SandboxAnswer SandboxCashierGuides::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.json));
}

QJsonArray SandboxCashierGuides::guides(const QString &storeId) const
{
    return m_guides.value(storeId);
}

QJsonObject SandboxCashierGuides::answer(const QJsonObject &body) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString store = guidesText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty() || !m_stores.contains(store))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("无权查看该门店的导购"));
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    if (pageSize < 1 || pageSize > 100 || pageIndex < 1)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QString name =
        param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("guiderName")).toString();
    QJsonArray matching;
    for (const QJsonValue &guide : m_guides.value(store)) {
        if (name.isEmpty() || guide.toObject().value(QStringLiteral("guiderName")).toString().contains(name))
            matching.append(guide);
    }
    QJsonArray page;
    for (qint64 i = (pageIndex - 1) * pageSize; i < qint64(matching.size()) && i < pageIndex * pageSize; ++i)
        page.append(matching.at(int(i)));
    return SandboxJsonText::success(QJsonObject{{"pageList", page}, {"totalCount", matching.size()}, {"pageNum", pageIndex}});
}
