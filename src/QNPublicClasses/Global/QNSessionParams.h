#pragma once
// The session's identity parameters (wid, vid, vidType, vidName, bosId, merchantId,
// merchantLogo, pid) as requests, mini programs and routed pages carry them, read from
// QNNetworkGlobal. One rule for empty values everywhere: a field the session does not hold is
// left out, never sent as "" (a server reads "" as a value and answers for no store).
// Main thread, like the session it reads.

#include <QFlags>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

class QNSessionParams
{
public:
    enum Field : unsigned {
        Wid = 1u << 0,
        Vid = 1u << 1,
        VidType = 1u << 2,
        VidName = 1u << 3,
        BosId = 1u << 4,
        MerchantId = 1u << 5,
        MerchantLogo = 1u << 6,
        Pid = 1u << 7,
    };
    Q_DECLARE_FLAGS(Fields, Field)

    // The organisation node a module or its configuration is asked for.
    static constexpr Fields Organisation{BosId | Vid | VidType};
    // Who and where the user works: what workbench entries and mini programs are opened with.
    static constexpr Fields Workplace{Wid | Vid | VidType | VidName | BosId | MerchantId | MerchantLogo};

    // The session's non-empty values of `fields`, under their own names.
    static QVariantMap build(Fields fields);
    // Adds the session's non-empty values of `fields` to `params`, replacing what is there;
    // keys the session has no value for keep the caller's value.
    static void insertInto(QVariantMap &params, Fields fields);
    // The same for a request body, which stays a JSON object on the request road.
    static void insertInto(QJsonObject &params, Fields fields);
    // The session's values of `fields` in one fixed order, empty ones included: what a block
    // built from them is kept for (two equal lists build the same block).
    static QStringList valuesOf(Fields fields);
    // The session is the only authority for `fields`: like insertInto, and a caller's value of
    // a key the session has no value for is removed, so no caller can name another store.
    static void enforceOn(QVariantMap &params, Fields fields);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QNSessionParams::Fields)
