/*
 * Writes a record as JSON by walking its declared properties, and converts optional members to and
 * from QVariant. An undefined QJsonValue is the internal sign for "leave this out": valueToJson()
 * returns it and toJson() skips the key. The two call each other for nested records, so the same
 * omission rules hold at each depth.
 */
#include "ECSettlementRecordJson.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariantMap>

#include <cmath>

namespace {

QJsonValue ecRecordElementJson(const QVariant &value)
{
    // Inside a list or map, undefined becomes null so that positions and keys survive: "a", an
    // invalid variant and 5 give ["a", null, 5].
    const QJsonValue json = ECSettlementRecordJson::valueToJson(value);
    return json.isUndefined() ? QJsonValue(QJsonValue::Null) : json;
}

QJsonValue ecRecordArrayOrUndefined(const QJsonArray &array)
{
    return array.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(array);
}

} // namespace

QJsonObject ECSettlementRecordJson::toJson(const void *gadget, const QMetaObject &mo)
{
    QJsonObject json;
    if (!gadget)
        return json;
    // Counting from 0 includes the properties inherited from base classes.
    for (int i = 0; i < mo.propertyCount(); ++i) {
        const QMetaProperty property = mo.property(i);
        if (!property.isReadable())
            continue;
        const QJsonValue value = valueToJson(property.readOnGadget(gadget));
        if (!value.isUndefined())
            json.insert(QString::fromLatin1(property.name()), value);
    }
    return json;
}

QJsonValue ECSettlementRecordJson::valueToJson(const QVariant &value)
{
    // Null strings are let through because the string case below decides about them.
    if (!value.isValid() || (value.isNull() && value.typeId() != QMetaType::QString))
        return QJsonValue(QJsonValue::Undefined);
    const QMetaType type = value.metaType();
    // ECDecimal has no constant id for the switch, so it is matched first. An unset amount is left
    // out, a set 0 is written as 0.
    if (type == QMetaType::fromType<ECDecimal>()) {
        const ECDecimal amount = value.value<ECDecimal>();
        return amount.isSet() ? QJsonValue(amount.toDouble()) : QJsonValue(QJsonValue::Undefined);
    }
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QJsonValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no NaN or infinity, so these are written as 0.
        return std::isfinite(d) ? QJsonValue(d) : QJsonValue(0.0);
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        // A null text, such as a QString member never assigned, is left out; an empty but non-null
        // one is written as "".
        return text.isNull() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(text);
    }
    case QMetaType::QStringList:
        return ecRecordArrayOrUndefined(QJsonArray::fromStringList(value.toStringList()));
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(ecRecordElementJson(element));
        return ecRecordArrayOrUndefined(array);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        // An empty map is left out like an empty list, so a receiver cannot tell empty from
        // absent.
        if (map.isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        QJsonObject object;
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), ecRecordElementJson(it.value()));
        return object;
    }
    case QMetaType::QJsonObject: {
        const QJsonObject object = value.toJsonObject();
        return object.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(object);
    }
    case QMetaType::QJsonArray:
        return ecRecordArrayOrUndefined(value.toJsonArray());
    case QMetaType::QJsonValue: {
        const QJsonValue json = value.toJsonValue();
        return json.isNull() ? QJsonValue(QJsonValue::Undefined) : json;
    }
    default:
        break;
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return QJsonValue(value.toLongLong());
    // A nested record is written even when it has nothing to say: it becomes {} and its key stays.
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return toJson(value.constData(), *type.metaObject());
    // Typed lists such as QList<qint64> have no case above and are walked through a generic view:
    // {6, 9} becomes [6, 9].
    if (QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>())) {
        // The view needs mutable data, and the copy has to outlive the iterable that points into
        // it.
        QVariant copy = value;
        QSequentialIterable iterable;
        if (QMetaType::view(type, copy.data(), QMetaType::fromType<QSequentialIterable>(), &iterable)) {
            QJsonArray array;
            for (const QVariant &element : iterable)
                array.append(ecRecordElementJson(element));
            return ecRecordArrayOrUndefined(array);
        }
    }
    return QJsonValue::fromVariant(value);
}

QVariant ECSettlementRecordJson::variantOf(const std::optional<qint64> &value)
{
    // No value gives an invalid QVariant, which valueToJson() leaves out; a held 0 stays a 0 in
    // the JSON.
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariant ECSettlementRecordJson::variantOf(const std::optional<bool> &value)
{
    // Keeps false apart from no value: false is written, an empty optional is not.
    return value ? QVariant(*value) : QVariant();
}

std::optional<qint64> ECSettlementRecordJson::integerFrom(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QVariant out;
    // A failed conversion gives no value, whereas a bare toLongLong() would turn unreadable input
    // into 0.
    if (!QNModelMapper::convert(QJsonValue::fromVariant(value), QMetaType::fromType<qint64>(), out))
        return std::nullopt;
    return out.toLongLong();
}

std::optional<bool> ECSettlementRecordJson::flagFrom(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    QVariant out;
    // Here too, input that cannot be converted gives no value instead of false.
    if (!QNModelMapper::convert(QJsonValue::fromVariant(value), QMetaType::fromType<bool>(), out))
        return std::nullopt;
    return out.toBool();
}
