/*
 * Maps field flags to parameter names and session getters through one table and copies the chosen
 * values out of the shared QNNetworkGlobal. build() and both insertInto() overloads end in
 * insertNonEmpty(), which skips empty values, while enforceOn() walks the same fields but deletes
 * a key whose value is empty. The getters are called anew each time, so a result is a snapshot
 * that does not follow later session changes.
 */
#include "QNSessionParams.h"

#include "QNNetworkGlobal.h"

#include <QString>

#include <utility>

namespace {

using Reader = QString (QNNetworkGlobal::*)() const;

struct Entry
{
    QNSessionParams::Field field;
    const char *key;
    Reader read;
};

// A new Field needs a row here, since a flag without one is skipped silently. The order of the
// rows is also the order of the list valuesOf() returns.
constexpr Entry kEntries[] = {
    {QNSessionParams::Wid, "wid", &QNNetworkGlobal::wid},
    {QNSessionParams::Vid, "vid", &QNNetworkGlobal::vid},
    {QNSessionParams::VidType, "vidType", &QNNetworkGlobal::vidType},
    {QNSessionParams::VidName, "vidName", &QNNetworkGlobal::vidName},
    {QNSessionParams::BosId, "bosId", &QNNetworkGlobal::bosId},
    {QNSessionParams::MerchantId, "merchantId", &QNNetworkGlobal::merchantId},
    {QNSessionParams::MerchantLogo, "merchantLogo", &QNNetworkGlobal::merchantLogo},
    {QNSessionParams::Pid, "pid", &QNNetworkGlobal::pid},
};

template<class Visit>
void forEachField(QNSessionParams::Fields fields, Visit &&visit)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    for (const Entry &entry : kEntries) {
        if (fields.testFlag(entry.field))
            visit(QString::fromLatin1(entry.key), (session.*entry.read)());
    }
}

// Variant maps and JSON objects take the same values under the same names.
template<class Params>
void insertNonEmpty(Params &params, QNSessionParams::Fields fields)
{
    forEachField(fields, [&params](const QString &key, const QString &value) {
        if (!value.isEmpty())
            params.insert(key, value);
    });
}

} // namespace

QVariantMap QNSessionParams::build(Fields fields)
{
    QVariantMap params;
    insertInto(params, fields);
    return params;
}

void QNSessionParams::insertInto(QVariantMap &params, Fields fields)
{
    insertNonEmpty(params, fields);
}

void QNSessionParams::insertInto(QJsonObject &params, Fields fields)
{
    insertNonEmpty(params, fields);
}

QStringList QNSessionParams::valuesOf(Fields fields)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QStringList values;
    // Empty values keep their place so that different sessions cannot give equal lists: for Vid |
    // Pid, an empty vid with pid "7" gives {"", "7"}, not {"7"}.
    for (const Entry &entry : kEntries) {
        if (fields.testFlag(entry.field))
            values.append((session.*entry.read)());
    }
    return values;
}

void QNSessionParams::enforceOn(QVariantMap &params, Fields fields)
{
    forEachField(fields, [&params](const QString &key, const QString &value) {
        if (value.isEmpty())
            params.remove(key);
        else
            params.insert(key, value);
    });
}
