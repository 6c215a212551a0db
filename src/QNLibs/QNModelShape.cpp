#include "QNModelShape.h"
#include "QNJsonRead.h"
#include "QNModelRecord.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QSequentialIterable>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {
using QNModelRecord::ClassPlan;
using QNModelRecord::FieldPlan;
using QNModelRecord::isAbsent;
using QNModelRecord::planFor;
using QNModelRecord::RecordValues;
using QNModelRecord::viewsAsSequence;

// ---------------------------------------------------------------------------------------------
// Shape

// Records nest only as deep as the server's answers; a cycle of types cannot recurse forever.
constexpr int kMaxShapeDepth = 32;

bool fitsObject(const QJsonObject &json, const QMetaObject &mo, int depth);

bool isScalar(const QJsonValue &value) { return value.isString() || value.isDouble() || value.isBool(); }

// A present list: empty, or at least one element of the element's kind, and every record
// element fitting its model (the mapper drops the others one by one).
bool fitsList(const QJsonArray &list, QMetaType elementType, int depth)
{
    if (list.isEmpty() || !elementType.isValid() || elementType == QMetaType::fromType<QVariant>()
        || elementType == QMetaType::fromType<QJsonValue>())
        return true;
    const bool records = (elementType.flags() & QMetaType::IsGadget) && elementType.metaObject();
    bool any = false;
    for (const QJsonValue &element : list) {
        if (records) {
            if (!element.isObject())
                continue;
            if (!fitsObject(element.toObject(), *elementType.metaObject(), depth + 1))
                return false;
            any = true;
        } else if (isScalar(element)) {
            any = true;
        }
    }
    return any;
}

// Whether a present, non-null value is of a kind a field of `type` takes.
bool fitsKind(const QJsonValue &value, QMetaType type, QMetaType elementHint, int depth)
{
    switch (type.id()) {
    case QMetaType::QVariant:
    case QMetaType::QJsonValue:
        return true;
    case QMetaType::QJsonObject:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return value.isObject();
    case QMetaType::QJsonArray:
        return value.isArray();
    case QMetaType::QVariantList:
        return value.isArray() && fitsList(value.toArray(), elementHint, depth);
    default:
        break;
    }
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return value.isObject() && fitsObject(value.toObject(), *type.metaObject(), depth + 1);
    if (!(type.flags() & QMetaType::IsEnumeration) && type != QMetaType::fromType<QString>()
        && type != QMetaType::fromType<QByteArray>() && viewsAsSequence(type)) {
        if (!value.isArray())
            return false;
        // Each field of every row asks: the element type is worked out once per type.
        thread_local QHash<int, QMetaType> elements;
        auto element = elements.constFind(type.id());
        if (element == elements.cend()) {
            QVariant list(type);
            QSequentialIterable iterable;
            // A sequence Qt cannot view has no element type: any list fits it.
            const QMetaType found = QMetaType::view(type, list.data(), QMetaType::fromType<QSequentialIterable>(), &iterable)
                ? iterable.metaContainer().valueMetaType()
                : QMetaType();
            element = elements.insert(type.id(), found);
        }
        return fitsList(value.toArray(), *element, depth);
    }
    return isScalar(value);
}

// Whether a field of `type` takes a scalar value and nothing else (fitsKind's last case).
bool takesScalarOnly(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QJsonObject:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonArray:
    case QMetaType::QVariantList:
        return false;
    default:
        break;
    }
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return false;
    return (type.flags() & QMetaType::IsEnumeration) || type == QMetaType::fromType<QString>()
           || type == QMetaType::fromType<QByteArray>() || !viewsAsSequence(type);
}

// How a field of a class whose every field has one plain key takes a present value.
enum class FieldTake : char { Anything, ScalarOnly, Checked };

// What a class whose every written field reads one plain key of its own needs of a record, worked
// out once per class: how each field takes its value (such a record is judged member by member,
// each member by the fields of its key, without collecting the fields first: a field's value is
// its key's, there being no other key to prefer), and, when every field takes a scalar (or any
// value), those fields' keys (a record of it then fits unless one of those keys holds a list or
// an object, seen from the record's own values; most row classes are such).
struct PlainClass
{
    std::vector<FieldTake> takes;
    std::optional<QSet<QString>> scalarKeys;
};

// Null for a class with a field of several keys or of a dotted one. The answer stays valid while
// other classes are worked out (a record's nested records are judged while its own answer is in
// use): each class's answer has a place of its own, which the table growing does not move.
const PlainClass *plainClassOf(const QMetaObject &mo, const ClassPlan &plan)
{
    thread_local QHash<const QMetaObject *, std::shared_ptr<const PlainClass>> classes;
    auto known = classes.constFind(&mo);
    if (known == classes.cend()) {
        std::optional<PlainClass> plain = PlainClass{std::vector<FieldTake>(plan.fields.size(), FieldTake::Anything), QSet<QString>()};
        for (size_t f = 0; f < plan.fields.size(); ++f) {
            const FieldPlan &field = plan.fields[f];
            if (!field.writable)
                continue;
            if (field.keys.size() != 1 || field.keys.first().contains(QLatin1Char('.'))) {
                plain.reset();
                break;
            }
            const int id = field.type.id();
            if (id == QMetaType::QVariant || id == QMetaType::QJsonValue)
                continue;
            if (takesScalarOnly(field.type)) {
                plain->takes[f] = FieldTake::ScalarOnly;
                if (plain->scalarKeys)
                    plain->scalarKeys->insert(field.keys.first());
            } else {
                plain->takes[f] = FieldTake::Checked;
                plain->scalarKeys.reset();
            }
        }
        known = classes.insert(&mo, plain ? std::make_shared<const PlainClass>(std::move(*plain)) : nullptr);
    }
    return known->get();
}

bool fitsObject(const QJsonObject &json, const QMetaObject &mo, int depth)
{
    if (depth > kMaxShapeDepth)
        return true;
    // Read as the mapper reads (a page's every row is checked before it is mapped).
    const ClassPlan &plan = planFor(mo);
    const PlainClass *plain = plainClassOf(mo, plan);
    if (plain && plain->scalarKeys) {
        for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
            const QJsonValue::Type type = it.value().type();
            if ((type == QJsonValue::Array || type == QJsonValue::Object) && plain->scalarKeys->contains(it.key()))
                return false;
        }
        return true;
    }
    if (plain) {
        for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
            const std::vector<std::pair<int, int>> *fields = plan.fieldsOf(it.key());
            if (!fields)
                continue;
            const QJsonValue value = it.value();
            if (isAbsent(value))
                continue;
            for (const auto &field : *fields) {
                const int f = field.first;
                switch (plain->takes[f]) {
                case FieldTake::Anything:
                    break;
                case FieldTake::ScalarOnly:
                    if (!isScalar(value))
                        return false;
                    break;
                case FieldTake::Checked:
                    if (!fitsKind(value, plan.fields[f].type, plan.fields[f].elementHint, depth))
                        return false;
                    break;
                }
            }
        }
        return true;
    }
    const RecordValues values(plan, json);
    QJsonValue searched;
    for (int f = 0; f < int(plan.fields.size()); ++f) {
        const FieldPlan &field = plan.fields[f];
        if (!field.writable)
            continue;
        const QJsonValue &value = values.at(f, searched);
        if (!isAbsent(value) && !fitsKind(value, field.type, field.elementHint, depth))
            return false;
    }
    return true;
}

} // namespace

bool QNModelShape::fits(const QJsonObject &json, const QMetaObject &mo)
{
    return fitsObject(json, mo, 0);
}

namespace {
// The paths of a page's needs as one tree: a list is walked once for all the paths through it,
// and each record element looked into once (a page's every row is checked before it is mapped).
struct NeedNode
{
    enum Check : unsigned { Present = 1, Number = 2, Plain = 4 };
    unsigned checks = 0;
    // The keys walked into from here, and the node of each.
    std::vector<QString> keys;
    std::vector<NeedNode> children;

    NeedNode &child(QStringView key)
    {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key)
                return children[i];
        }
        keys.push_back(key.toString());
        children.emplace_back();
        return children.back();
    }
    void add(const QString &path, Check check)
    {
        NeedNode *node = this;
        for (const QStringView part : QStringView(path).split(u'.'))
            node = &node->child(part);
        node->checks |= check;
    }
};

bool presentValue(const QJsonValue &value) { return !isAbsent(value); }

bool numberValue(const QJsonValue &value)
{
    return isAbsent(value) || value.isDouble() || (value.isString() && QNJsonRead::plainDecimal(value.toString()));
}

bool plainValue(const QJsonValue &value)
{
    if (!value.isString())
        return true;
    const QString text = value.toString();
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0 && i + 1 < text.size(); i = text.indexOf(QLatin1Char('<'), i + 1)) {
        const QChar next = text.at(i + 1);
        if ((next.unicode() < 128 && next.isLetter()) || next == QLatin1Char('/') || next == QLatin1Char('!'))
            return false;
    }
    return true;
}

bool passes(const QJsonValue &value, unsigned checks)
{
    return (!(checks & NeedNode::Present) || presentValue(value)) && (!(checks & NeedNode::Number) || numberValue(value))
        && (!(checks & NeedNode::Plain) || plainValue(value));
}

// Whether no path below `node` needs a value to be there: what a path finds where a record of
// another kind stands (a text, a number) and there is no record to look into.
bool passesAbsent(const NeedNode &node)
{
    if (!passes(QJsonValue(QJsonValue::Undefined), node.checks))
        return false;
    return std::all_of(node.children.begin(), node.children.end(), passesAbsent);
}

// Whether every value the paths below `node` reach in `value` passes its checks. The checks of
// the node apply to the value itself; its paths walk on into a record, or into each record
// element of a list (its other elements skipped, as the mapper skips them). An absent or null
// list or record holds no element a path could miss: the mapper gives it its default (no rows,
// an empty record), which is only a fault when the list or record itself is needed, and then its
// own node says so.
bool meetsNode(const QJsonValue &value, const NeedNode &node)
{
    if (!passes(value, node.checks))
        return false;
    if (node.children.empty() || isAbsent(value))
        return true;
    const auto recordMeets = [&node](const QJsonObject &record) {
        for (size_t i = 0; i < node.keys.size(); ++i) {
            if (!meetsNode(record.value(node.keys[i]), node.children[i]))
                return false;
        }
        return true;
    };
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        return std::all_of(list.begin(), list.end(),
                           [&](const QJsonValue &element) { return !element.isObject() || recordMeets(element.toObject()); });
    }
    if (!value.isObject())
        return std::all_of(node.children.begin(), node.children.end(), passesAbsent);
    return recordMeets(value.toObject());
}
} // namespace

bool QNModelShape::rowsFit(const QJsonValue &rows, const QMetaObject &mo)
{
    if (!rows.isArray())
        return false;
    for (const QJsonValue &row : rows.toArray()) {
        if (!row.isObject() || !fitsObject(row.toObject(), mo, 0))
            return false;
    }
    return true;
}

bool QNModelShape::optionalRowsFit(const QJsonValue &rows, const QMetaObject &mo)
{
    return isAbsent(rows) || rowsFit(rows, mo);
}

bool QNModelShape::optionalRecordsFit(const QJsonValue &rows, const QMetaObject &mo, const Needs &needs)
{
    if (isAbsent(rows))
        return true;
    if (!rows.isArray())
        return false;
    for (const QJsonValue &row : rows.toArray()) {
        if (row.isObject() && !(fitsObject(row.toObject(), mo, 0) && meets(row.toObject(), needs)))
            return false;
    }
    return true;
}

bool QNModelShape::rowsMeet(const QJsonValue &rows, const Needs &needs)
{
    const QJsonArray list = rows.toArray();
    return std::all_of(list.begin(), list.end(), [&needs](const QJsonValue &row) { return meets(row.toObject(), needs); });
}

bool QNModelShape::meets(const QJsonObject &json, const Needs &needs)
{
    NeedNode root;
    for (const QString &path : needs.plain)
        root.add(path, NeedNode::Plain);
    for (const QString &path : needs.present)
        root.add(path, NeedNode::Present);
    // A number whose record is missing is the present list's business.
    for (const QString &path : needs.numbers)
        root.add(path, NeedNode::Number);
    return meetsNode(json, root);
}

