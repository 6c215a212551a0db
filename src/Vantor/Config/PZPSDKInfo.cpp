#include "PZPSDKInfo.h"

#include "QNModelMapper.h"

PZPSDKInfo PZPSDKInfo::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<PZPSDKInfo>(json);
}

QJsonObject PZPSDKInfo::toJson() const
{
    return QNModelMapper::toJson(*this);
}

QString PZPSDKInfo::masked(const QString &value)
{
    if (value.size() <= 8)
        return QString(value.size(), QLatin1Char('*'));
    return value.left(4) + QString(value.size() - 8, QLatin1Char('*')) + value.right(4);
}

#include "moc_PZPSDKInfo.cpp"
