#pragma once
// The e-commerce context every e-commerce page and request reads: the store scene the user chose
// (kept in user defaults), the business line of the chosen account, whether the user acts as a
// shopping guide, the workbench id requests address, the plug-in mode, a few place ids and the
// merchant's switch against sharing web-page links and posters; plus the phone-number and
// identity-card validators. One instance for the process; main thread.

#include <QString>

// User-defaults keys of the context (the scene type's key is shared with the scene switcher,
// which removes it at an account change and at logout).
inline constexpr const char *ECAppDonotShareH5PostersKey = "EC_AppDonotShareH5Posters_Link";

class ECGlobalVariable
{
public:
    static ECGlobalVariable &sharedECGlobalVariable();

    ECGlobalVariable(const ECGlobalVariable &) = delete;
    ECGlobalVariable &operator=(const ECGlobalVariable &) = delete;

    // In memory only.
    QString siteId;  // the current community's site id (group-buy workbench header)
    QString storeId; // the group-buy header's store id; not the chosen store (QNGlobalVariable's)
    bool isPlug_in = false;

    QString plug_storeId() const { return m_plugStoreId; }
    // Kept only while the plug-in mode is on and the id is a real one (not empty, not "<null>");
    // otherwise the old id stays.
    void setPlug_storeId(const QString &plugStoreId);
    // Plug-in mode off and its store forgotten: the plug-in store answered for one chosen store
    // must not become the working store of the next.
    void endPlugIn()
    {
        isPlug_in = false;
        m_plugStoreId.clear();
    }

    // Stored as decimal text under "EC_StoreSceneTypeKey"; 0 when nothing (or no number) is stored.
    qint64 sceneType() const;
    void setSceneType(qint64 sceneType);

    // NO for the e-commerce line whatever is stored; the stored switch for every other line.
    bool appDonotShareH5Posters() const;
    void setAppDonotShareH5Posters(bool value);

    // Derived on every read from the stored account and permissions.
    // 1 new retail ("ZIZurUruzez"), 0 e-commerce ("VAVIrezorir"), -1 anything else or nothing.
    qint64 bisSignType() const;
    // Scene 2 and the guide permission granted.
    bool isGuide() const;
    // The signed-in user's id while acting as a guide, else "".
    QString guideWid() const;

    // The plug-in store while the plug-in mode is on, else the store chosen in the store picker.
    QString getWorkbenchId() const;

    // Whole-text checks: an 11-digit mainland mobile number; a 15- or 18-digit identity-card
    // number (the 18-digit form may end in X or x) with a plausible month and day.
    static bool verifyPhoneNumber(const QString &text);
    static bool verifyIDCard(const QString &text);

private:
    ECGlobalVariable() = default;
    QString m_plugStoreId;
};
