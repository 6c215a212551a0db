/*
 * Converts between variants and JSON text and flattens event records for upload. Flattening turns
 * each nested map or list into JSON text and then URL-encodes it together with the ordinary
 * strings, so a flattened record has no containers left in it.
 */
#include "PZSOJSONUtil.h"

#include "STLLog.h"
#include "URLEncodeDecode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {
// Must accept the same types as isMap and isList together: _formatParamsValue uses it to decide
// what goes to jsonString, which answers none for a type those two do not know.
bool isContainer(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QVariantMap || type == QMetaType::QVariantList || type == QMetaType::QVariantHash
        || type == QMetaType::QStringList || type == QMetaType::QJsonObject || type == QMetaType::QJsonArray;
}
bool isMap(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QVariantMap || type == QMetaType::QVariantHash || type == QMetaType::QJsonObject;
}
bool isList(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList || type == QMetaType::QJsonArray;
}
} // namespace

std::optional<QString> PZSOJSONUtil::jsonString(const QVariant &object)
{
    QJsonDocument document;
    // toMap and toList also convert the hash, string list and QJson types, so only two cases are
    // needed here.
    if (isMap(object))
        document = QJsonDocument(QJsonObject::fromVariantMap(object.toMap()));
    else if (isList(object))
        document = QJsonDocument(QJsonArray::fromVariantList(object.toList()));
    else {
        STLLOG(QStringLiteral("JSONString error: %1").arg(QStringLiteral("not a JSON container")));
        return std::nullopt;
    }
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

QVariant PZSOJSONUtil::jsonObject(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Empty text is a parse error as well and ends here with an invalid variant.
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        STLLOG(QStringLiteral("JSONObject error: %1").arg(error.errorString()));
        return {};
    }
    return document.toVariant();
}

QVariant PZSOJSONUtil::formatParamsValue(const QVariant &value)
{
    if (isMap(value))
        return _formatParamsValue(value.toMap());
    if (isList(value)) {
        QVariantList out;
        const QVariantList list = value.toList();
        out.reserve(list.size());
        // Only maps directly inside the list are flattened; a list within the list, or a plain
        // element, is kept as it is, and order and count do not change.
        for (const QVariant &element : list)
            out.append(isMap(element) ? QVariant(_formatParamsValue(element.toMap())) : element);
        return out;
    }
    return value;
}

// For {"a": {"b": 1}, "n": 5, "s": "x y"}, "a" becomes the indented JSON text of its map and is
// then URL-encoded, "s" is URL-encoded, and "n" stays a number.
QVariantMap PZSOJSONUtil::_formatParamsValue(const QVariantMap &map)
{
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        QVariant value = it.value();
        if (isContainer(value)) {
            const auto text = jsonString(value);
            // A container without a JSON text loses its key altogether.
            if (!text)
                continue;
            value = *text;
        }
        // Only a value that is none is left out: a JSON null, like an empty text, travels as it is.
        if (!value.isValid())
            continue;
        // Comes after the container step on purpose: the JSON text made above is a string by now
        // and has to be encoded too.
        if (value.metaType().id() == QMetaType::QString)
            value = URLEncodeDecode::URLEncode(value.toString());
        out.insert(it.key(), value);
    }
    return out;
}
