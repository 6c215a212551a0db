#include "PZAppConfigRouterItemModel.h"

#include "QNModelMapper.h"

#include <QJsonDocument>

PZAppConfigRouterItemPtr PZAppConfigRouterItemModel::modelWithJSON(const QJsonObject &json)
{
    auto item = create();
    QNModelMapper::mapInto(item.get(), staticMetaObject, json);
    item->setParamsJson(item->m_paramsJson);
    return item;
}

void PZAppConfigRouterItemModel::setParamsJson(const QString &text)
{
    m_paramsJson = text;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    m_params = document.isObject() ? document.object().toVariantMap() : QVariantMap();
}

QString PZAppConfigRouterItemModel::appKey()
{
    if (m_appKey.isEmpty() && implType == Native)
        parsedPath();
    return m_appKey;
}

QString PZAppConfigRouterItemModel::parsedPath()
{
    if (m_parsed)
        return m_parsedPath;
    m_parsed = true;
    const bool isComponent = virtualUrl.contains(QLatin1String("component://"));
    QString body = realUrl;
    body.remove(QStringLiteral("tavelo://"));
    if (!isComponent)
        body.remove(QStringLiteral("pzmini://"));
    const QStringList segments = body.split(QLatin1Char('/'));
    if (isComponent) {
        if (implType == Native) {
            // A component's key may come from the server (or its caller) and name a module other
            // than the address's first piece: only a missing one is filled in.
            if (m_appKey.isEmpty())
                m_appKey = segments.first();
            m_parsedPath = realUrl;
        }
    } else if (implType == Native) {
        m_appKey = segments.first();
        m_parsedPath = segments.last();
    } else if (implType == MiniProgram) {
        m_parsedPath = segments.first() + QLatin1Char('/') + segments.last();
    } else {
        m_parsedPath = realUrl;
    }
    return m_parsedPath;
}

#include "moc_PZAppConfigRouterItemModel.cpp"
