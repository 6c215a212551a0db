#pragma once
// The stage the new-retail share tests start on: the goods test stage with the public module
// registered too (its share pages open by class name) and the album and messaging doubles
// installed; and the acting user (the new-retail store's manager or one of its shopping guides).

#include "ECGlobalVariable.h"
#include "ECTestStore.h"
#include "GoodsTestStage.h"
#include "MessagingPlatform.h"
#include "PhotoAlbum.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNSVP.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_GoodsModule.h"
#include "VAVIrezorir_PublicModule.h"

#include <QStandardPaths>
#include <QStringList>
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
// The titles of a share panel's items in the order shown; none without a panel.
inline QStringList itemTitles(const QNShareBgView *panel)
{
    QStringList titles;
    if (panel) {
        for (QNShareItemView *item : panel->itemViews())
            titles << item->itemModel().title;
    }
    return titles;
}

// The share panel's item of that title, or null.
inline QNShareItemView *itemTitled(const QNShareBgView *panel, const QString &title)
{
    if (!panel)
        return nullptr;
    for (QNShareItemView *item : panel->itemViews()) {
        if (item->itemModel().title == title)
            return item;
    }
    return nullptr;
}

// Each case starts from a fresh sandbox, untouched doubles, web-page posters allowed where the
// page's cases switch them (allowWebPosters), the store's manager acting, no indicator or toast
// left over and no picture transfer still running.
inline bool beginCase(QNPageHarness &stage, Doubles &doubles, bool allowWebPosters)
{
    if (!stage.reset())
        return false;
    clear(doubles);
    if (allowWebPosters)
        forbidWebPosters(false);
    actAs(false);
    QNSVP::dismissAll();
    QNTestToast::clearAll();
    return QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; });
}
} // namespace NRShareTestStage
