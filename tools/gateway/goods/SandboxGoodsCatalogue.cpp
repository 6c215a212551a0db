#include "SandboxGoodsCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QJsonObject catalogueOk(const QJsonObject &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject catalogueError(const QString &message)
{
    return {{"errcode", QString::fromLatin1(SandboxGoodsCatalogue::BadRequestCode)}, {"errmsg", message}};
}

// Ids arrive as numbers or as text; both name the same entry.
QString catalogueId(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return value.toString().trimmed();
}

QJsonObject catalogueFixture(const QString &fixturesDir)
{
    QFile file(fixturesDir + QStringLiteral("/goods_catalogue.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

bool SandboxGoodsCatalogue::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(CategoryTreeApi) || routeKey == QLatin1String(ChildrenCategoryApi)
        || routeKey == QLatin1String(FreightTemplateApi) || routeKey == QLatin1String(CityFreightTemplateApi)
        || routeKey == QLatin1String(DeliveryTypeApi);
}

QJsonObject SandboxGoodsCatalogue::answer(const QString &fixturesDir, const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject fixture = catalogueFixture(fixturesDir);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString goodsId = catalogueId(param.value(QStringLiteral("goodsId")));

    if (routeKey == QLatin1String(CategoryTreeApi))
        return catalogueOk({{"categoryList", fixture.value(QStringLiteral("categoryTree")).toArray()}});

    if (routeKey == QLatin1String(ChildrenCategoryApi)) {
        const QString id = catalogueId(param.value(QStringLiteral("categoryId")));
        const QJsonObject children = fixture.value(QStringLiteral("children")).toObject();
        if (id.isEmpty() || !children.contains(id))
            return catalogueError(QStringLiteral("类目不存在"));
        return catalogueOk({{"categoryList", children.value(id).toArray()}});
    }

    if (routeKey == QLatin1String(FreightTemplateApi)) {
        QJsonObject data = fixture.value(QStringLiteral("freightTemplates")).toObject();
        if (!goodsId.isEmpty())
            data.insert(QStringLiteral("selectedFreightTemplate"), fixture.value(QStringLiteral("goodsFreightTemplate")));
        return catalogueOk(data);
    }

    if (routeKey == QLatin1String(CityFreightTemplateApi)) {
        QJsonObject data;
        if (!goodsId.isEmpty())
            data.insert(QStringLiteral("selectedCityFreightTemplateDetail"),
                        fixture.value(QStringLiteral("cityFreightTemplate")));
        return catalogueOk(data);
    }

    if (routeKey == QLatin1String(DeliveryTypeApi)) {
        QJsonArray types;
        for (const QJsonValue &type : fixture.value(QStringLiteral("deliveryTypes")).toArray()) {
            QJsonObject entry = type.toObject();
            if (!goodsId.isEmpty())
                entry.insert(QStringLiteral("goodsId"), goodsId);
            types.append(entry);
        }
        return catalogueOk({{"deliveryTypeList", types}});
    }
    return catalogueError(QStringLiteral("参数错误"));
}
