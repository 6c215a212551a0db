#include "QNModelMapper.h"
#include "QNJsonRead.h"
#include "QNModelRecord.h"

#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMutex>
#include <QSequentialIterable>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

Q_LOGGING_CATEGORY(lcMapper, "qn.mapper", QtWarningMsg)

namespace {
using QNModelRecord::ClassPlan;
using QNModelRecord::collectFieldValues;
using QNModelRecord::fieldValue;
using QNModelRecord::FieldPlan;
using QNModelRecord::isAbsent;
using QNModelRecord::lookup;
using QNModelRecord::planFor;
using QNModelRecord::RecordValues;
using QNModelRecord::viewsAsSequence;

// ---------------------------------------------------------------------------------------------
// Numbers

struct Number
{
    enum Kind { None, Signed, Unsigned, Real };
    Kind kind = None;
    qint64 i = 0;
    quint64 u = 0;
    double d = 0;
};

Number signedNumber(qint64 i) { return {Number::Signed, i, 0, 0}; }

// A decimal in the C locale. Plain digits, point and exponent (prices, amounts) are read with
// std::from_chars, which rounds as QString::toDouble does at a fraction of its cost; anything
// else (a plus sign, a word, an out-of-range value) is left to QString::toDouble.
double decimalOf(const QString &text, bool &ok)
{
    char ascii[64];
    const qsizetype length = text.size();
    bool plain = length > 0 && length <= qsizetype(sizeof ascii);
    for (qsizetype i = 0; plain && i < length; ++i) {
        const char16_t c = text.at(i).unicode();
        plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-';
        ascii[i] = char(c);
    }
    if (plain) {
        double d = 0;
        const auto [end, error] = std::from_chars(ascii, ascii + length, d, std::chars_format::general);
        if (error == std::errc() && end == ascii + length) {
            ok = true;
            return d;
        }
    }
    return text.toDouble(&ok);
}

// Text is parsed as an integer first (exact over 64 bits; a double would round long ids),
// then as a decimal in the C locale, then as a yes/no word.
Number numberFromText(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return {};
    bool ok = false;
    // Prices and quantities come as text: only a run of digits (and a sign) can be an integer,
    // so a decimal goes straight to the decimal parse.
    const bool integral = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+';
    });
    if (integral) {
        const qint64 i = text.toLongLong(&ok, 10);
        if (ok)
            return signedNumber(i);
        const quint64 u = text.toULongLong(&ok, 10);
        if (ok && !text.startsWith(u'-'))
            return {Number::Unsigned, 0, u, 0};
    }
    const double d = decimalOf(text, ok);
    if (ok && std::isfinite(d))
        return {Number::Real, 0, 0, d};
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text.compare(u"yes", Qt::CaseInsensitive) == 0)
        return signedNumber(1);
    if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text.compare(u"no", Qt::CaseInsensitive) == 0)
        return signedNumber(0);
    return {};
}

Number numberFrom(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return signedNumber(value.toBool() ? 1 : 0);
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return {};
        // Qt keeps integral JSON numbers as 64-bit integers: whole numbers are taken without a
        // double, which would round one past 2^53 (every later use gives a whole double the
        // same value either way). Negative zero stays a double for double fields.
        constexpr qint64 kNotWhole = std::numeric_limits<qint64>::min();
        const qint64 whole = value.toInteger(kNotWhole);
        if ((whole != kNotWhole || d == -9223372036854775808.0) && !(whole == 0 && std::signbit(d)))
            return signedNumber(whole);
        return {Number::Real, 0, 0, d};
    }
    case QJsonValue::String:
        return numberFromText(value.toString());
    default:
        return {};
    }
}

template<class I>
bool toInteger(const Number &n, I &out)
{
    using L = std::numeric_limits<I>;
    switch (n.kind) {
    case Number::Signed:
        if constexpr (L::is_signed) {
            if (n.i < qint64(L::min()) || n.i > qint64(L::max()))
                return false;
        } else {
            if (n.i < 0 || quint64(n.i) > quint64(L::max()))
                return false;
        }
        out = I(n.i);
        return true;
    case Number::Unsigned:
        if (n.u > quint64(L::max()))
            return false;
        out = I(n.u);
        return true;
    case Number::Real: {
        const double t = std::trunc(n.d);
        // double(max) + 1 is a power of two, so the upper bound is exact.
        if (!(t >= double(L::min()) && t < double(L::max()) + 1.0))
            return false;
        out = I(t);
        return true;
    }
    case Number::None:
        break;
    }
    return false;
}

template<class I>
bool integerVariant(const QJsonValue &value, QVariant &out)
{
    I result{};
    if (!toInteger(numberFrom(value), result))
        return false;
    out = QVariant::fromValue(result);
    return true;
}

bool toDouble(const Number &n, double &out)
{
    switch (n.kind) {
    case Number::Signed:
        out = double(n.i);
        return true;
    case Number::Unsigned:
        out = double(n.u);
        return true;
    case Number::Real:
        out = n.d;
        return true;
    case Number::None:
        break;
    }
    return false;
}

// Text for a scalar, by the one rule of QNModelMapper::textOf; false for anything else.
bool textFrom(const QJsonValue &value, QString &out)
{
    switch (value.type()) {
    case QJsonValue::String:
    case QJsonValue::Bool:
    case QJsonValue::Double:
        out = QNModelMapper::textOf(value);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Properties

// Reads and writes properties of either a gadget or a QObject.
struct Target
{
    void *gadget = nullptr;
    QObject *object = nullptr;
    const QMetaObject *meta = nullptr;

    QVariant read(const QMetaProperty &p) const { return object ? p.read(object) : p.readOnGadget(gadget); }
    bool write(const QMetaProperty &p, const QVariant &v) const
    {
        return object ? p.write(object, v) : p.writeOnGadget(gadget, v);
    }
};

// QObject's own properties (objectName) are not model fields.
int firstModelProperty(const QMetaObject &mo)
{
    return mo.inherits(&QObject::staticMetaObject) ? QObject::staticMetaObject.propertyCount() : 0;
}

QStringList keysFor(const QMetaObject &mo, const char *property)
{
    const int index = mo.indexOfClassInfo(QByteArray("qn.key.") + property);
    QStringList keys;
    if (index >= 0) {
        const auto parts = QString::fromUtf8(mo.classInfo(index).value()).split(u'|');
        for (const QString &part : parts) {
            const QString key = part.trimmed();
            if (!key.isEmpty())
                keys << key;
        }
    }
    if (keys.isEmpty())
        keys << QString::fromLatin1(property);
    return keys;
}

QMetaType elementHintFor(const QMetaObject &mo, const char *property)
{
    const int index = mo.indexOfClassInfo(QByteArray("qn.element.") + property);
    if (index < 0)
        return {};
    const QMetaType type = QMetaType::fromName(mo.classInfo(index).value());
    if (!type.isValid())
        qCWarning(lcMapper) << mo.className() << property << "names an unregistered element type"
                            << mo.classInfo(index).value();
    return type;
}

// Whether a value of the type is always there: a number of whole units, a flag or an enum has
// no absent state of its own; a text, a decimal, a list, a record or a raw JSON value has.
bool alwaysHasValue(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return (type.flags() & QMetaType::IsEnumeration) != 0;
    }
}

// The class of `mo` or above it that declares class info `index`.
const QMetaObject *declaringClassInfo(const QMetaObject &mo, int index)
{
    for (const QMetaObject *m = &mo; m; m = m->superClass()) {
        if (index >= m->classInfoOffset())
            return m;
    }
    return nullptr;
}

} // namespace

namespace QNModelRecord {
// Plans are made once per class and never dropped, so each thread keeps its own index of them
// and takes the lock only for a class it meets for the first time.
const ClassPlan &planFor(const QMetaObject &mo)
{
    thread_local QHash<const QMetaObject *, const ClassPlan *> known;
    if (const ClassPlan *plan = known.value(&mo))
        return *plan;
    static QMutex mutex;
    static QHash<const QMetaObject *, std::shared_ptr<const ClassPlan>> plans;
    QMutexLocker lock(&mutex);
    auto &plan = plans[&mo];
    if (!plan) {
        auto built = std::make_shared<ClassPlan>();
        const bool isGadget = !mo.inherits(&QObject::staticMetaObject);
        // Absent fields kept absent: the fields of the class that asks (and of those below it)
        // that can be absent, and the whole numbers it names as able to be absent too.
        const int heldInfo = mo.indexOfClassInfo("qn.held");
        const QMetaObject *heldClass = heldInfo >= 0 ? declaringClassInfo(mo, heldInfo) : nullptr;
        const QByteArray heldName = heldInfo >= 0 ? QByteArray(mo.classInfo(heldInfo).value()) : QByteArray();
        const int absentInfo = mo.indexOfClassInfo("qn.mayBeAbsent");
        const QList<QByteArray> absentNumbers =
            absentInfo >= 0 ? QByteArray(mo.classInfo(absentInfo).value()).simplified().split(' ') : QList<QByteArray>();
        for (int i = firstModelProperty(mo); i < mo.propertyCount(); ++i) {
            const QMetaProperty property = mo.property(i);
            if (heldClass && heldName == property.name()) {
                if (property.metaType() == QMetaType::fromType<quint64>() && property.isWritable())
                    built->held = property;
                else
                    qCWarning(lcMapper) << mo.className() << heldName << "is no writable quint64: absent fields are written";
                continue;
            }
            FieldPlan field;
            field.property = property;
            field.keys = keysFor(mo, property.name());
            field.elementHint = elementHintFor(mo, property.name());
            field.type = property.metaType();
            field.writable = property.isWritable();
            field.gadget = (field.type.flags() & QMetaType::IsGadget) != 0;
            field.mayBeAbsent = heldClass && i >= heldClass->propertyOffset()
                                && (!alwaysHasValue(field.type) || absentNumbers.contains(property.name()));
            const QMetaObject *declaring = property.enclosingMetaObject();
            if (isGadget && declaring && declaring->d.static_metacall) {
                field.metacall = declaring->d.static_metacall;
                field.relativeIndex = property.propertyIndex() - declaring->propertyOffset();
            }
            built->fields.push_back(std::move(field));
        }
        for (int f = 0; f < int(built->fields.size()); ++f) {
            const QStringList &keys = built->fields[f].keys;
            bool dotted = false;
            for (int k = 0; k < keys.size(); ++k) {
                dotted = dotted || keys.at(k).contains(u'.');
                built->byKey[keys.at(k)].emplace_back(f, k);
                ++built->plainKeys;
            }
            built->dotted.push_back(dotted);
        }
        for (auto it = built->byKey.cbegin(); it != built->byKey.cend(); ++it)
            built->keysByLength.push_back({it.key(), &it.value()});
        std::sort(built->keysByLength.begin(), built->keysByLength.end(),
                  [](const ClassPlan::KeyEntry &a, const ClassPlan::KeyEntry &b) { return a.key.size() < b.key.size(); });
        plan = std::move(built);
    }
    known.insert(&mo, plan.get());
    return *plan;
}

} // namespace QNModelRecord

namespace QNModelRecord {
QJsonValue lookup(const QJsonObject &json, const QString &key)
{
    const auto it = json.constFind(key);
    if (it != json.constEnd())
        return *it;
    if (!key.contains(u'.'))
        return QJsonValue(QJsonValue::Undefined);
    QJsonValue current = json;
    for (const QStringView part : QStringView(key).split(u'.')) {
        if (!current.isObject())
            return QJsonValue(QJsonValue::Undefined);
        current = current.toObject().value(part);
    }
    return current;
}

} // namespace QNModelRecord

namespace {

bool convertValue(const QJsonValue &value, QMetaType type, QVariant &out, QMetaType elementHint);
bool mapOnto(const Target &target, const QJsonObject &json);

bool convertGadget(const QJsonValue &value, QMetaType type, QVariant &out)
{
    if (!value.isObject())
        return false;
    // Mapped in place: `out` is the caller's own value (data() copies it first if it is shared).
    if (out.metaType() != type)
        out = QVariant(type);
    Target target;
    target.gadget = out.data();
    target.meta = type.metaObject();
    mapOnto(target, value.toObject());
    return true;
}

bool convertEnum(const QJsonValue &value, QMetaType type, QVariant &out)
{
    qint64 number = 0;
    bool found = toInteger(numberFrom(value), number);
    if (!found && value.isString() && type.metaObject()) {
        // Also accept the enumerator's name.
        QByteArray name = type.name();
        name = name.mid(name.lastIndexOf(':') + 1);
        const QMetaObject *scope = type.metaObject();
        const int index = scope->indexOfEnumerator(name.constData());
        if (index >= 0) {
            const QMetaEnum metaEnum = scope->enumerator(index);
            bool ok = false;
            const QByteArray key = value.toString().trimmed().toUtf8();
            const int v = metaEnum.isFlag() ? metaEnum.keysToValue(key.constData(), &ok)
                                            : metaEnum.keyToValue(key.constData(), &ok);
            if (ok) {
                number = v;
                found = true;
            }
        }
    }
    if (!found)
        return false;
    QVariant result(type);
    const qsizetype size = type.sizeOf();
    if (size == 1) {
        const qint8 v = qint8(number);
        std::memcpy(result.data(), &v, 1);
    } else if (size == 2) {
        const qint16 v = qint16(number);
        std::memcpy(result.data(), &v, 2);
    } else if (size == 4) {
        const qint32 v = qint32(number);
        std::memcpy(result.data(), &v, 4);
    } else if (size == 8) {
        std::memcpy(result.data(), &number, 8);
    } else {
        return false;
    }
    out = result;
    return true;
}

// Any QList<T> (or other sequence Qt can view): a fresh list from the convertible elements.
bool convertSequence(const QJsonValue &value, QMetaType type, QVariant &out)
{
    if (!value.isArray())
        return false;
    QVariant list(type);
    QSequentialIterable iterable;
    if (!QMetaType::view(type, list.data(), QMetaType::fromType<QSequentialIterable>(), &iterable))
        return false;
    const QMetaSequence sequence = iterable.metaContainer();
    if (!sequence.canAddValue())
        return false;
    const QMetaType elementType = sequence.valueMetaType();
    const bool variantElements = elementType == QMetaType::fromType<QVariant>();
    for (const QJsonValue &element : value.toArray()) {
        QVariant converted = variantElements ? QVariant() : QVariant(elementType);
        if (!convertValue(element, elementType, converted, {}))
            continue; // an element of the wrong kind is dropped, the rest still map
        sequence.addValue(list.data(), variantElements ? static_cast<const void *>(&converted)
                                                       : converted.constData());
    }
    out = list;
    return true;
}

} // namespace

namespace QNModelRecord {
// Whether Qt views the type as a sequence. Asked of every field of a type Qt does not build in;
// the answer is fixed once the type is registered (which convertValue's id() call does), so each
// thread keeps it per type.
bool viewsAsSequence(QMetaType type)
{
    thread_local QHash<int, bool> known;
    const int id = type.id();
    const auto found = known.constFind(id);
    if (found != known.constEnd())
        return *found;
    const bool views = QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>());
    known.insert(id, views);
    return views;
}

} // namespace QNModelRecord

namespace {
bool convertValue(const QJsonValue &value, QMetaType type, QVariant &out, QMetaType elementHint)
{
    if (isAbsent(value) || !type.isValid())
        return false;
    switch (type.id()) { // id() also registers the type, and with it the views of a QList<T>
    case QMetaType::QVariant:
        out = value.toVariant();
        return true;
    case QMetaType::QJsonValue:
        out = QVariant::fromValue(value);
        return true;
    case QMetaType::QJsonObject:
        if (!value.isObject())
            return false;
        out = QVariant::fromValue(value.toObject());
        return true;
    case QMetaType::QJsonArray:
        if (!value.isArray())
            return false;
        out = QVariant::fromValue(value.toArray());
        return true;
    case QMetaType::QVariantMap:
        if (!value.isObject())
            return false;
        out = value.toObject().toVariantMap();
        return true;
    case QMetaType::QVariantHash:
        if (!value.isObject())
            return false;
        out = value.toObject().toVariantHash();
        return true;
    case QMetaType::QVariantList: {
        if (!value.isArray())
            return false;
        if (!(elementHint.isValid() && (elementHint.flags() & QMetaType::IsGadget))) {
            out = value.toArray().toVariantList();
            return true;
        }
        QVariantList list;
        for (const QJsonValue &element : value.toArray()) {
            QVariant model(elementHint);
            if (convertGadget(element, elementHint, model))
                list.append(model);
        }
        out = list;
        return true;
    }
    case QMetaType::QString: {
        QString text;
        if (!textFrom(value, text))
            return false;
        out = text;
        return true;
    }
    case QMetaType::QByteArray: {
        QString text;
        if (!textFrom(value, text))
            return false;
        out = text.toUtf8();
        return true;
    }
    case QMetaType::Bool: {
        double d = 0;
        if (!toDouble(numberFrom(value), d))
            return false;
        out = d != 0;
        return true;
    }
    case QMetaType::Double: {
        double d = 0;
        if (!toDouble(numberFrom(value), d))
            return false;
        out = d;
        return true;
    }
    case QMetaType::Float: {
        double d = 0;
        if (!toDouble(numberFrom(value), d) || std::abs(d) > double(std::numeric_limits<float>::max()))
            return false;
        out = float(d);
        return true;
    }
    case QMetaType::Int:
        return integerVariant<int>(value, out);
    case QMetaType::UInt:
        return integerVariant<uint>(value, out);
    case QMetaType::LongLong:
        return integerVariant<qlonglong>(value, out);
    case QMetaType::ULongLong:
        return integerVariant<qulonglong>(value, out);
    case QMetaType::Long:
        return integerVariant<long>(value, out);
    case QMetaType::ULong:
        return integerVariant<ulong>(value, out);
    case QMetaType::Short:
        return integerVariant<short>(value, out);
    case QMetaType::UShort:
        return integerVariant<ushort>(value, out);
    case QMetaType::Char:
        return integerVariant<char>(value, out);
    case QMetaType::SChar:
        return integerVariant<signed char>(value, out);
    case QMetaType::UChar:
        return integerVariant<uchar>(value, out);
    default:
        break;
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return convertEnum(value, type, out);
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return convertGadget(value, type, out);
    if (viewsAsSequence(type))
        return convertSequence(value, type, out);
    // Anything else Qt converts from a scalar (QUrl, QDateTime from ISO text, ...).
    if (value.isObject() || value.isArray())
        return false;
    const QVariant scalar = value.toVariant();
    const QMetaType from = scalar.metaType();
    if (from == type) {
        out = scalar;
        return true;
    }
    // Converted straight into a value of the type, as QVariant::convert does after the same check.
    if (!QMetaType::canConvert(from, type))
        return false;
    QVariant converted(type);
    if (!QMetaType::convert(from, scalar.constData(), type, converted.data()))
        return false;
    out = std::move(converted);
    return true;
}

QVariant readField(const Target &target, const FieldPlan &field)
{
    if (!target.gadget || !field.metacall)
        return target.read(field.property);
    // A field of type QVariant is read into a variant of its own, not wrapped in another.
    if (field.type == QMetaType::fromType<QVariant>()) {
        QVariant value;
        void *argv[] = {&value};
        field.metacall(reinterpret_cast<QObject *>(target.gadget), QMetaObject::ReadProperty, field.relativeIndex, argv);
        return value;
    }
    QVariant value(field.type);
    void *argv[] = {value.data()};
    field.metacall(reinterpret_cast<QObject *>(target.gadget), QMetaObject::ReadProperty, field.relativeIndex, argv);
    return value;
}

bool writeField(const Target &target, const FieldPlan &field, QVariant &value)
{
    // The accessor takes the value as its own type; anything else goes through QMetaProperty,
    // which converts.
    if (!target.gadget || !field.metacall)
        return target.write(field.property, value);
    // A field of type QVariant takes the variant itself, whatever it holds.
    const bool variant = field.type == QMetaType::fromType<QVariant>();
    if (!variant && value.metaType() != field.type)
        return target.write(field.property, value);
    int status = -1;
    int flags = 0;
    void *argv[] = {variant ? static_cast<void *>(&value) : value.data(), &value, &status, &flags};
    field.metacall(reinterpret_cast<QObject *>(target.gadget), QMetaObject::WriteProperty, field.relativeIndex, argv);
    return true;
}

} // namespace

namespace QNModelRecord {
// The field's value in `json`: under its first key that holds one (absent when none does).
QJsonValue fieldValue(const QJsonObject &json, const FieldPlan &field)
{
    QJsonValue value(QJsonValue::Undefined);
    for (const QString &key : field.keys) {
        value = lookup(json, key);
        if (!isAbsent(value))
            break;
    }
    return value;
}

// Each field's value in `json` as fieldValue finds it, read in one pass over the object's keys:
// per field the value under its earliest key that holds one.
void collectFieldValues(const ClassPlan &plan, const QJsonObject &json, std::vector<QJsonValue> &values,
                        std::vector<int> &rank)
{
    const int count = int(plan.fields.size());
    values.assign(count, QJsonValue(QJsonValue::Undefined));
    rank.assign(count, std::numeric_limits<int>::max());
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const std::vector<std::pair<int, int>> *found = plan.fieldsOf(it.key());
        if (!found)
            continue;
        const QJsonValue value = it.value();
        if (isAbsent(value))
            continue;
        for (const auto &[f, k] : *found) {
            if (k < rank[f]) {
                rank[f] = k;
                values[f] = value;
            }
        }
    }
    for (int f = 0; f < count; ++f) {
        if (plan.dotted[f])
            values[f] = fieldValue(json, plan.fields[f]);
    }
}


} // namespace QNModelRecord

namespace {
bool mapOnto(const Target &target, const QJsonObject &json)
{
    const ClassPlan &plan = planFor(*target.meta);
    const RecordValues values(plan, json);
    QJsonValue searched;
    quint64 held = 0;
    for (int f = 0; f < int(plan.fields.size()); ++f) {
        const FieldPlan &field = plan.fields[f];
        if (!field.writable)
            continue;
        const QJsonValue &value = values.at(f, searched);
        if (isAbsent(value))
            continue;
        // Gadget fields map onto their current value, so their own defaults survive.
        QVariant converted = field.gadget ? readField(target, field) : QVariant();
        // The kind of value, never the value itself: a field the answer filled wrongly may
        // hold a name, a phone or a secret.
        if (!convertValue(value, field.type, converted, field.elementHint)) {
            qCDebug(lcMapper) << target.meta->className() << field.property.name() << "ignores a value of JSON type"
                              << value.type();
            continue;
        }
        if (!writeField(target, field, converted)) {
            qCDebug(lcMapper) << target.meta->className() << field.property.name() << "did not take a"
                              << converted.metaType().name();
            continue;
        }
        if (f < 64)
            held |= quint64(1) << f;
    }
    if (plan.held.isValid()) {
        // Onto a model mapped before, what that mapping found stays found.
        held |= target.read(plan.held).toULongLong();
        target.write(plan.held, QVariant::fromValue(held));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Back to JSON

QJsonValue jsonFrom(const QVariant &value)
{
    if (!value.isValid())
        return QJsonValue(QJsonValue::Null);
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QJsonValue(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return QString::number(u);
        return QJsonValue(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        return std::isfinite(d) ? QJsonValue(d) : QJsonValue(QJsonValue::Null);
    }
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), jsonFrom(it.value()));
        return object;
    }
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            object.insert(it.key(), jsonFrom(it.value()));
        return object;
    }
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(jsonFrom(element));
        return array;
    }
    default:
        break;
    }
    if (type.flags() & QMetaType::IsEnumeration)
        return QJsonValue(value.toLongLong());
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return QNModelMapper::toJson(value.constData(), *type.metaObject());
    if (type.flags() & QMetaType::PointerToQObject)
        return QJsonValue(QJsonValue::Null);
    if (QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>())) {
        QVariant copy = value;
        QSequentialIterable iterable;
        if (QMetaType::view(type, copy.data(), QMetaType::fromType<QSequentialIterable>(), &iterable)) {
            QJsonArray array;
            for (const QVariant &element : iterable)
                array.append(jsonFrom(element));
            return array;
        }
    }
    return QJsonValue::fromVariant(value);
}

// A field that can be absent, which no mapping found, is absent unless it was set since: it
// is left out while it holds its class's initial value.
class AbsentFields
{
public:
    AbsentFields(const Target &target, const ClassPlan &plan)
        : m_target(target)
        , m_held(plan.held.isValid() ? target.read(plan.held).toULongLong() : ~quint64(0))
        , m_keepsAbsent(plan.held.isValid())
    {
    }
    ~AbsentFields()
    {
        if (m_initial)
            m_type.destroy(m_initial);
    }
    AbsentFields(const AbsentFields &) = delete;
    AbsentFields &operator=(const AbsentFields &) = delete;

    bool leftOut(int f, const FieldPlan &field, const QVariant &value)
    {
        if (!m_keepsAbsent || !field.mayBeAbsent || f >= 64 || (m_held & (quint64(1) << f)))
            return false;
        if (!m_initial && m_target.gadget) {
            m_type = m_target.meta->metaType();
            m_initial = m_type.isValid() ? m_type.create() : nullptr;
        }
        if (!m_initial)
            return true; // no initial value to tell a set field by
        Target initial;
        initial.gadget = m_initial;
        initial.meta = m_target.meta;
        return readField(initial, field) == value;
    }

private:
    const Target &m_target;
    const quint64 m_held;
    const bool m_keepsAbsent;
    QMetaType m_type;
    void *m_initial = nullptr;
};

QJsonObject jsonOf(const Target &target)
{
    QJsonObject json;
    const ClassPlan &plan = planFor(*target.meta);
    AbsentFields absent(target, plan);
    for (int f = 0; f < int(plan.fields.size()); ++f) {
        const FieldPlan &field = plan.fields[f];
        if (!field.property.isReadable())
            continue;
        const QVariant value = readField(target, field);
        if (absent.leftOut(f, field, value))
            continue;
        json.insert(field.keys.constFirst(), jsonFrom(value));
    }
    return json;
}

} // namespace

bool QNModelMapper::mapInto(void *gadget, const QMetaObject &mo, const QJsonObject &json)
{
    if (!gadget)
        return false;
    if (mo.inherits(&QObject::staticMetaObject)) {
        qCWarning(lcMapper) << mo.className() << "is a QObject: map it through mapInto(QObject *)";
        return false;
    }
    Target target;
    target.gadget = gadget;
    target.meta = &mo;
    return mapOnto(target, json);
}

bool QNModelMapper::mapInto(void *gadget, const QMetaObject &mo, const QVariantMap &values)
{
    return mapInto(gadget, mo, QJsonObject::fromVariantMap(values));
}

bool QNModelMapper::mapInto(QObject *object, const QJsonObject &json)
{
    if (!object)
        return false;
    Target target;
    target.object = object;
    target.meta = object->metaObject();
    return mapOnto(target, json);
}

QJsonObject QNModelMapper::toJson(const void *gadget, const QMetaObject &mo)
{
    if (!gadget || mo.inherits(&QObject::staticMetaObject))
        return {};
    Target target;
    target.gadget = const_cast<void *>(gadget); // only read
    target.meta = &mo;
    return jsonOf(target);
}

QJsonObject QNModelMapper::toJson(const QObject *object)
{
    if (!object)
        return {};
    Target target;
    target.object = const_cast<QObject *>(object); // only read
    target.meta = object->metaObject();
    return jsonOf(target);
}

bool QNModelMapper::convert(const QJsonValue &value, QMetaType type, QVariant &out)
{
    QVariant result = out;
    if (!convertValue(value, type, result, {}))
        return false;
    out = result;
    return true;
}

QString QNModelMapper::textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        // Integers the parser kept exact print as they are, even past 2^53.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        const double d = value.toDouble();
        // 2^63 itself is out of range, hence the strict bound.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9223372036854775808.0)
            return QString::number(qint64(d));
        // QString::number is locale-independent; "shortest" round-trips without rounding.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return QString();
    }
}

QString QNModelMapper::textOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UInt:
        // Above the signed range QJsonValue would turn it into a double.
        return QString::number(value.toULongLong());
    case QMetaType::Float:
        // The digits the float was written with, not the float's binary expansion.
        return textOf(QJsonValue(double(QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest).toDouble())));
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::QJsonValue:
        return textOf(QJsonValue::fromVariant(value));
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
        return QString();
    default:
        return value.toString();
    }
}
