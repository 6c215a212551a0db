#pragma once
// The mapper's reading of a class and of a record, shared by the mapper (QNModelMapper) and the
// answer check (QNModelShape), which reads a record exactly as the mapper will: a class's plan
// (its fields, their keys and element hints, worked out once per class) and a record's field
// values under their earliest keys. Internal to QNLibs: no other module includes it. Plans are
// made once and never dropped; any thread.

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace QNModelRecord {

// What mapping a class needs, worked out once per class: its fields, their keys and element
// hints. Meta-objects are static, so their addresses are stable keys.
struct FieldPlan
{
    QMetaProperty property;
    QStringList keys;
    QMetaType elementHint;
    QMetaType type;
    bool writable = false;
    bool gadget = false; // mapped onto its current value
    // The declaring class's own property accessor: a gadget's field is read and written in
    // place, without the copies QMetaProperty's QVariant interface makes of large values.
    QMetaObject::Data::StaticMetacallFunction metacall = nullptr;
    int relativeIndex = -1;
    // In a class that keeps absent fields absent ("qn.held"): written back only when the record
    // held it or it was set since.
    bool mayBeAbsent = false;
};

struct ClassPlan
{
    std::vector<FieldPlan> fields;
    // The property named by "qn.held", which records the fields a mapping found (bit f for
    // fields[f]); not a field itself. Invalid in classes without it.
    QMetaProperty held;
    // Fields by their plain (undotted) keys, with the key's place in the field's list, so an
    // answer's object can be read in one pass over its own keys instead of a search per key.
    QHash<QString, std::vector<std::pair<int, int>>> byKey;
    // The same keys in order of length, for the look-up of an object's key: a class has a few
    // dozen keys at most, and comparing lengths first finds one faster than hashing it.
    struct KeyEntry
    {
        QString key;
        const std::vector<std::pair<int, int>> *fields = nullptr;
    };
    std::vector<KeyEntry> keysByLength;
    int plainKeys = 0;

    const std::vector<std::pair<int, int>> *fieldsOf(const QString &key) const
    {
        const qsizetype length = key.size();
        auto it = std::partition_point(keysByLength.begin(), keysByLength.end(),
                                       [length](const KeyEntry &entry) { return entry.key.size() < length; });
        for (; it != keysByLength.end() && it->key.size() == length; ++it) {
            if (std::memcmp(it->key.constData(), key.constData(), size_t(length) * sizeof(QChar)) == 0)
                return it->fields;
        }
        return nullptr;
    }
    std::vector<bool> dotted; // the field has a dotted key: read it the searching way
};

const ClassPlan &planFor(const QMetaObject &mo);
// The value under `key` ("a.b" walks into records); absent when there is none.
QJsonValue lookup(const QJsonObject &json, const QString &key);
inline bool isAbsent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }
// Whether Qt views the type as a sequence (a list field of a type Qt does not build in).
bool viewsAsSequence(QMetaType type);
QJsonValue fieldValue(const QJsonObject &json, const FieldPlan &field);
void collectFieldValues(const ClassPlan &plan, const QJsonObject &json, std::vector<QJsonValue> &values,
                        std::vector<int> &rank);

// A record's field values, each under its earliest key that holds one. One pass over the
// object's keys costs about half a search per key; an object with many keys the class does not
// read is searched field by field instead. The lists are reused from record to record: a nested
// record, read while its parent's are held, takes the next level's.
class RecordValues
{
public:
    RecordValues(const ClassPlan &plan, const QJsonObject &json)
        : m_plan(plan)
        , m_json(json)
        , m_onePass(json.size() < 2 * plan.plainKeys)
    {
        Pool &lists = pool();
        if (int(lists.values.size()) <= lists.level) {
            lists.values.resize(lists.level + 1);
            lists.rank.resize(lists.level + 1);
        }
        m_values = std::move(lists.values[lists.level]);
        m_rank = std::move(lists.rank[lists.level]);
        ++lists.level;
        if (m_onePass)
            collectFieldValues(plan, json, m_values, m_rank);
    }
    ~RecordValues()
    {
        Pool &lists = pool();
        --lists.level;
        m_values.clear();
        lists.values[lists.level] = std::move(m_values);
        lists.rank[lists.level] = std::move(m_rank);
    }
    RecordValues(const RecordValues &) = delete;
    RecordValues &operator=(const RecordValues &) = delete;

    // The value of field `f`; `searched` holds it when the record is searched field by field.
    const QJsonValue &at(int f, QJsonValue &searched) const
    {
        if (m_onePass)
            return m_values[f];
        searched = fieldValue(m_json, m_plan.fields[f]);
        return searched;
    }

private:
    struct Pool
    {
        std::vector<std::vector<QJsonValue>> values;
        std::vector<std::vector<int>> rank;
        int level = 0;
    };
    static Pool &pool()
    {
        thread_local Pool lists;
        return lists;
    }

    const ClassPlan &m_plan;
    const QJsonObject &m_json;
    const bool m_onePass;
    std::vector<QJsonValue> m_values;
    std::vector<int> m_rank;
};

} // namespace QNModelRecord
