#pragma once
// The stage the new-retail share tests start on: the goods test stage with the public module
// registered too (its share pages open by class name) and the album and messaging doubles
// installed; and the acting user (the new-retail store's manager or one of its shopping guides).

#include "ECGlobalVariable.h"
#include "ECTestStore.h"
#include "GoodsTestStage.h"
#include "MessagingPlatform.h"
#include "PhotoAlbum.h"
#include "QNPageHarness.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_PublicModule.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace NRShareTestStage {
inline const QString kStoreRights = QStringLiteral("zoDud#work.newretailgoods;zoDud#work.newretailgoods#all");
inline const QString kGuideRight = QStringLiteral("zoDud#work.guider#all");
inline constexpr qint64 kSignedInWid = 10006;

struct Doubles
{
    platform::MemoryPhotoAlbum *album = nullptr;
    platform::MemoryMessagingPlatform *messaging = nullptr;
};

inline bool start(QNPageHarness &stage, const QTemporaryDir &dir, Doubles &doubles)
{
    QStandardPaths::setTestModeEnabled(true);
    if (!GoodsTestStage::start(stage, dir))
        return false;
    VAVIrezorir_PublicModule::registerModule();
    auto album = std::make_unique<platform::MemoryPhotoAlbum>();
    doubles.album = album.get();
    platform::PhotoAlbum::setInstance(std::move(album));
    auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
    doubles.messaging = messaging.get();
    platform::MessagingPlatform::setInstance(std::move(messaging));
    return true;
}

inline void finish(QNPageHarness &stage)
{
    platform::PhotoAlbum::setInstance(nullptr);
    platform::MessagingPlatform::setInstance(nullptr);
    stage.finish();
}

// The doubles back to a messaging app that is installed and nothing sent or saved.
inline void clear(Doubles &doubles)
{
    doubles.album->written.clear();
    doubles.album->failingWrites.clear();
    doubles.album->writeAttempts = 0;
    doubles.messaging->installed = true;
    doubles.messaging->sentLinks.clear();
    doubles.messaging->sentImages.clear();
    doubles.messaging->sentMiniPrograms.clear();
}

// The new-retail store (scene 2) as its manager, or as one of its shopping guides; the signed-in
// user record carries the wid either way.
inline void actAs(bool guide)
{
    ECTestStore::actAsNewRetailStore(guide ? kStoreRights + QLatin1Char(';') + kGuideRight : kStoreRights);
    QVariantMap user = QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel")).value_or(QVariantMap());
    user.insert(QStringLiteral("wid"), QString::number(kSignedInWid));
    QNUserDefaults::setDict(user, QStringLiteral("AMUserInfoModel"));
}

// Web-page posters forbidden (a business line other than e-commerce with the merchant's switch
// on) or allowed.
inline void forbidWebPosters(bool forbid)
{
    QVariantMap account = QNUserDefaults::dictForKey(QStringLiteral("AMSelAccountModel")).value_or(QVariantMap());
    account.insert(QStringLiteral("bizSign"), forbid ? QStringLiteral("ZIZurUruzez") : QStringLiteral("VAVIrezorir"));
    QNUserDefaults::setDict(account, QStringLiteral("AMSelAccountModel"));
    ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(forbid);
}
} // namespace NRShareTestStage
