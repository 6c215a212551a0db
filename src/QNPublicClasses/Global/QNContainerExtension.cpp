/*
 * Flattens a parameter map to text and strips nulls from parsed JSON, with both jobs sharing one
 * test for what counts as null.
 */
#include "QNContainerExtension.h"

#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {
// A JSON null arrives as a nullptr variant or as a null QJsonValue. An invalid QVariant or a null
// QString is neither, so it is kept as an ordinary leaf.
bool isNullMarker(const QVariant &value)
{
    return value.typeId() == QMetaType::Nullptr
        || (value.typeId() == QMetaType::QJsonValue && value.toJsonValue().isNull());
}

bool isMap(const QVariant &value) { return value.typeId() == QMetaType::QVariantMap; }
bool isList(const QVariant &value) { return value.typeId() == QMetaType::QVariantList; }

QString extensionText(const QVariant &value)
{
    // Containers go first, so a null nested inside one prints as plain JSON null, while a null
    // directly under a key gets the marker text below.
    if (isMap(value) || isList(value))
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    if (isNullMarker(value))
        return QStringLiteral("<null>");
    return QNModelMapper::textOf(value);
}

QVariant withoutNulls(const QVariant &value)
{
    // A container emptied by the removal stays: {"a":null,"b":[null,1]} gives {"b":[1]}, and
    // [null] gives [].
    if (isMap(value)) {
        QVariantMap copy;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isNullMarker(it.value()))
                copy.insert(it.key(), withoutNulls(it.value()));
        }
        return copy;
    }
    if (isList(value)) {
        QVariantList copy;
        for (const QVariant &element : value.toList()) {
            if (!isNullMarker(element))
                copy.append(withoutNulls(element));
        }
        return copy;
    }
    return value;
}
} // namespace

QString NSMutableDictionary_Sort::dictionarySortGetStr(const QVariantMap &dictionary)
{
    // QVariantMap keys are distinct and ordered by QString's operator<, which compares UTF-16
    // code units: the plain case-sensitive order ("B" before "a").
    QString text;
    // The two-argument arg() fills both places in one pass, so a %2 inside a key stays literal.
    // {"b":[1,2],"a":[]} gives &a=[]&b=[1,2], leading ampersand included.
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        text += QStringLiteral("&%1=%2").arg(it.key(), extensionText(it.value()));
    return text;
}

QVariant NSObject_QNExtension::qn_removeNullFrom(const QVariant &object)
{
    if (isNullMarker(object))
        return {};
    return withoutNulls(object);
}
