#pragma once
// The store a page works for, as a value: the store chosen in the store picker (id and name), the
// id store requests address (the plug-in store in plug-in mode), the store scene, the business
// line, whether the user acts as a shopping guide and the guide's wid, the merchant's currency,
// the community site and the poster switch. It is read once where a module is entered (its
// mediator target, router or push entry, the workbench) and handed on to the pages after it in
// their Args, so a page and the pages it opens show and send the same store and currency even
// when the picker changes it meanwhile. No widgets; a copy is safe on any thread.

#include <QMetaType>
#include <QString>

struct ECStoreContext
{
    QString storeId;       // the store chosen in the store picker
    QString storeName;
    QString workbenchId;   // the plug-in store while the plug-in mode is on, else storeId
    qint64 sceneType = 0;  // the chosen store scene; 0 when none was chosen
    qint64 bisSignType = -1; // 1 new retail, 0 e-commerce, -1 anything else
    bool isGuide = false;
    QString guideWid;      // the user's id while acting as a guide, else ""
    QString currencyName = QStringLiteral("元");
    QString currencySign = QStringLiteral("￥");
    QString siteId;        // the current community's site id
    bool appDonotShareH5Posters = false;

    // Read from the app's store and currency state now. Only entries call it; a page takes the
    // context it was handed.
    static ECStoreContext current();

    bool operator==(const ECStoreContext &) const = default;
};

Q_DECLARE_METATYPE(ECStoreContext)
