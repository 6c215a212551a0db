#include "PZPAdd.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QVariantMap>

namespace PZPAdd {

QVariant pzp_jsonObject(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return QString(QLatin1String(""));
    return conversationObject(document.toVariant());
}

QVariant conversationObject(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = conversationObject(it.value());
        return map;
    }
    if (value.metaType().id() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant &element : list)
            element = conversationObject(element);
        return list;
    }
    return nullToString(value);
}

QVariant nullToString(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.metaType().id() == QMetaType::Nullptr)
        return QString(QLatin1String(""));
    return value;
}

QString pzp_converStringFromResponse(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        return QString(QLatin1String(""));
    }
}

QVariantList toArrayBuffer(const QByteArray &data)
{
    QVariantList buffer;
    buffer.reserve(data.size());
    for (const char byte : data)
        buffer.append(int(quint8(byte)));
    return buffer;
}

QByteArray dataWithArrayBuffer(const QVariantList &buffer)
{
    QByteArray data;
    data.reserve(buffer.size());
    for (const QVariant &element : buffer)
        data.append(char(quint8(element.toLongLong() & 0xff)));
    return data;
}

} // namespace PZPAdd
