#pragma once
// The guide module's shared state, one instance for the process: the guide product's ids that
// the workbench's card routes carry, the guide's id, and flags another module may set. The
// account and organisation ids are not stored here: they are read from the session each time.
// Main thread.

#include <QString>
#include <QVariantMap>

class Guide_CommonGlobalVariable
{
public:
    static Guide_CommonGlobalVariable &sharedGuide_CommonGlobalVariable();
    Guide_CommonGlobalVariable(const Guide_CommonGlobalVariable &) = delete;
    Guide_CommonGlobalVariable &operator=(const Guide_CommonGlobalVariable &) = delete;

    // A card navigation's route parameters with the identity keys "vid", "wid", "vidType",
    // "vidName", "bosId", "merchantId", "productId", "productInstanceId", "productVersionId" set
    // from this state; a key whose value is unset is removed from the caller's dictionary.
    static QVariantMap paramsExtent(const QVariantMap &params);

    // Read from the session (QNNetworkGlobal); null when the session has none.
    QString pid() const;
    QString wid() const;
    QString vid() const;
    QString vidType() const;
    QString bosId() const;
    QString merchantId() const;
    QString vidName() const;

    QString aId, aName, name, cId, bId, loginAccount, ID, communityId, communityName, siteId, storeId;
    bool isECCharger = false;
    bool isWPAccount = false;
    bool isECSafeguardLegalRights = false;
    bool isECScan = false;
    bool isECMember = false;
    bool isECOrder = false;
    bool isGuide = false;
    bool isPlug_in = false;
    QString plug_storeId;
    QString guideWid;
    // Set from the card routes' parameters; null until a route carried them.
    QString productId;
    QString productInstanceId;
    QString productVersionId;
    QString guiderId;

    // Tests: back to the state of a new process.
    void resetForTesting();

private:
    Guide_CommonGlobalVariable() = default;
};
