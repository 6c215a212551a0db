/*
 * Writes a gadget's readable properties into a JSON object by walking its meta-object, and parses
 * amounts and integers kept as text. In toJson a property goes one of three ways: listed decimals
 * become numbers, basic numbers and bools are written whatever their value, and the rest only when
 * ecJsonFormIsSet accepts it. ecJsonFormValue leads back to toJson for nested gadgets, also inside
 * lists. Nothing is kept between calls.
 */
#include "ECSettlementJsonForm.h"

#include "NSDecimalNumber_QNExtension.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QMetaType>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariant>

namespace {

// Collects names from each "qn.json.decimal" entry: a value of "price, total" gives "price" and
// "total". These are property names, not JSON keys.
QStringList ecJsonFormDecimals(const QMetaObject &mo)
{
    QStringList names;
    for (int i = 0; i < mo.classInfoCount(); ++i) {
        const QMetaClassInfo info = mo.classInfo(i);
        if (qstrcmp(info.name(), "qn.json.decimal") == 0)
            names += QString::fromLatin1(info.value()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

// A plain 0 or false cannot be told from a field nobody set, so these types skip the "is set" test
// and are written as they are.
bool ecJsonFormAlwaysWritten(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QJsonValue ecJsonFormValue(const QVariant &value);

// Needs a type with a meta-object; ecJsonFormValue checks that before calling.
QJsonValue ecJsonFormGadget(const QVariant &value)
{
    const QMetaObject *mo = value.metaType().metaObject();
    return ECSettlementJsonForm::toJson(value.constData(), *mo);
}

QJsonValue ecJsonFormValue(const QVariant &value)
{
    const QMetaType type = value.metaType();
    // Comes first because Qt's own conversion knows nothing of the key names and decimal rules
    // that toJson applies.
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject())
        return ecJsonFormGadget(value);
    // Maps and variant lists are converted whole by Qt, so values inside them do not pass through
    // this function again.
    switch (type.id()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QString:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
    case QMetaType::QJsonValue:
        return QJsonValue::fromVariant(value);
    default:
        break;
    }
    // Typed lists are converted element by element, so a list of gadgets becomes an array of
    // objects. QByteArray is kept out and goes to Qt's conversion as one value.
    if (value.canConvert<QVariantList>() && type.id() != QMetaType::QByteArray) {
        QJsonArray array;
        const QSequentialIterable list = value.value<QSequentialIterable>();
        for (const QVariant &element : list)
            array.append(ecJsonFormValue(element));
        return array;
    }
    return QJsonValue::fromVariant(value);
}

// Decides whether a key appears at all. Empty maps, objects and lists count as unset and are left
// out.
bool ecJsonFormIsSet(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    const QMetaType type = value.metaType();
    // Compares with a default-constructed value of the same type. A type without an equality
    // operator never compares equal, so it counts as set.
    if (type.flags().testFlag(QMetaType::IsGadget)) {
        // A nested record nobody filled reads as a new one.
        return !type.equals(value.constData(), QVariant(type, nullptr).constData());
    }
    switch (type.id()) {
    case QMetaType::QString:
        // A null text is left out, while an empty text that is not null is written as "".
        return !value.toString().isNull();
    case QMetaType::QVariantMap:
        return !value.toMap().isEmpty();
    case QMetaType::QJsonObject:
        return !value.toJsonObject().isEmpty();
    case QMetaType::QJsonValue:
        return !value.toJsonValue().isNull() && !value.toJsonValue().isUndefined();
    default:
        break;
    }
    if (value.canConvert<QVariantList>())
        return value.value<QSequentialIterable>().size() > 0;
    return true;
}

} // namespace

// A null gadget gives an empty object.
QJsonObject ECSettlementJsonForm::toJson(const void *gadget, const QMetaObject &mo)
{
    QJsonObject json;
    if (!gadget)
        return json;
    const QStringList decimals = ecJsonFormDecimals(mo);
    for (int i = 0; i < mo.propertyCount(); ++i) {
        const QMetaProperty property = mo.property(i);
        if (!property.isReadable())
            continue;
        const QVariant value = property.readOnGadget(gadget);
        const QString name = QString::fromLatin1(property.name());
        QString key = name;
        // The key defaults to the property name; a "qn.key." entry replaces it with the part
        // before the first bar. With "qn.key.amount" set to "amt|total", the property amount is
        // written as "amt".
        const QByteArray info = QByteArray("qn.key.") + property.name();
        const int infoIndex = mo.indexOfClassInfo(info.constData());
        if (infoIndex >= 0)
            key = QString::fromLatin1(mo.classInfo(infoIndex).value()).section(QLatin1Char('|'), 0, 0);
        // Matched by property name, before any renaming. Text that does not parse leaves the key
        // out, and the continue keeps the raw text from being written further down.
        if (decimals.contains(name)) {
            if (const auto number = decimalValue(value.toString()))
                json.insert(key, *number);
            continue;
        }
        if (ecJsonFormAlwaysWritten(property.metaType().id())) {
            json.insert(key, QJsonValue::fromVariant(value));
            continue;
        }
        if (!ecJsonFormIsSet(value))
            continue;
        json.insert(key, ecJsonFormValue(value));
    }
    return json;
}

// No value for null or unreadable text, so callers can tell that from a real zero. " 12.50 " is
// trimmed and gives 12.5.
std::optional<double> ECSettlementJsonForm::decimalValue(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const auto number = QNDecimalNumber::fromString(text.trimmed());
    if (!number)
        return std::nullopt;
    bool ok = false;
    const double value = number->toString().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Unreadable text counts as zero too, so true does not prove that a number was given.
bool ECSettlementJsonForm::decimalIsZero(const QString &text)
{
    const auto number = QNDecimalNumber::fromString(text.trimmed());
    return !number || number->isZero();
}

QString ECSettlementJsonForm::twoDecimals(const QString &text)
{
    // As "%.2f" writes the amount, in the C locale: 0.125 gives 0.12.
    const auto number = QNDecimalNumber::fromString(text.trimmed());
    // Unreadable text is written as zero. Rounding works on the double: 1.005 is held slightly
    // below that value and gives 1.00.
    return QNString::decimalNumberWithDouble(number ? number->toDouble() : 0.0);
}

// The whole text must be an integer that fits 64 bits: "42" gives 42, while "12.5" or a number out
// of range gives no value. A 0 is returned as a value.
std::optional<qint64> ECSettlementJsonForm::integerValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 number = QNModelMapper::textOf(value).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}
