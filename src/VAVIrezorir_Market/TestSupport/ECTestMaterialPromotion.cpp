/*
 * Stages the promotion pages over in-memory album and messaging doubles, with analytics events
 * caught in memory. `start` hands the doubles to the platform holders and keeps plain pointers to
 * them in the Stage, which `beginCase` uses to empty them. A case therefore needs `start` first;
 * `startPages` fills no Stage. Identity and poster rights are written into the persisted records
 * and the global variable object. `sharedRow` and `recordedDots` turn asynchronous answers into
 * plain return values by waiting up to kPatienceMs.
 */
#include "ECTestMaterialPromotion.h"

#include "ASCollectionData.h"
#include "ECGlobalVariable.h"
#include "ECService.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "MessagingPlatform.h"
#include "PZStatistics.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNShareManager.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"
#include "VAVIrezorir_MarketModule.h"
#include "VAVIrezorir_PublicModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace ECTestMaterialPromotion {

namespace {
constexpr int kPatienceMs = 30000;
} // namespace

// Keeps the parameters of every event record the pipeline completes.
class DotCapture : public IStatisticLifeCycle
{
public:
    // Grows with each completed event, the sentinels included, until `recordedDots` takes the list
    // and empties it.
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};

bool start(QNPageHarness &harness, const QTemporaryDir &dir, Stage &stage)
{
    if (!ECTestStage::start(harness, dir))
        return false;
    VAVIrezorir_PublicModule::registerModule();
    VAVIrezorir_MarketModule::registerModule();
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // platform holder owns the double and the Stage only observes it, so the pointer is good only
    // while this instance stays installed. The messaging double below follows the same pattern.
    auto album = std::make_unique<platform::MemoryPhotoAlbum>();
    stage.album = album.get();
    platform::PhotoAlbum::setInstance(std::move(album));
    auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
    stage.messaging = messaging.get();
    platform::MessagingPlatform::setInstance(std::move(messaging));
    stage.dots = std::make_shared<DotCapture>();
    const QString folder = dir.path();
    const QString upload = harness.gateway()->baseUrl() + QStringLiteral("/pz/post");
    std::shared_ptr<DotCapture> dots = stage.dots;
    // Everything is captured by value, so the preparer does not depend on this function's locals
    // when it runs. The capture object is shared with the Stage, which lets the test read what the
    // pipeline writes. The folder is held as a path only, so `dir` has to outlive the pipeline's
    // use of it.
    ASCollectionData::setConfigurationPreparer([folder, upload, dots](StatisticsConfiguration &configuration) {
        configuration.cacheFolder = folder;
        configuration.url = upload;
        configuration.setLifeCycleWatcher(dots);
    });
    ASCollectionData::registerWithServerType(0, false, false);
    PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    return true;
}

bool startPages(QNPageHarness &harness, const QTemporaryDir &dir)
{
    if (!ECTestStage::start(harness, dir))
        return false;
    // No pointers to the doubles are kept here, so a test using this set-up has to reach them
    // through the platform holders.
    platform::PhotoAlbum::setInstance(std::make_unique<platform::MemoryPhotoAlbum>());
    platform::MessagingPlatform::setInstance(std::make_unique<platform::MemoryMessagingPlatform>());
    return true;
}

void finish(QNPageHarness &harness)
{
    // Passing null gives up the doubles, so the album and messaging pointers of a Stage must not
    // be used after this.
    platform::PhotoAlbum::setInstance(nullptr);
    platform::MessagingPlatform::setInstance(nullptr);
    QNShareManager::sharedQNShareManager().resetForTesting();
    harness.finish();
}

void actAsGuide(bool guide)
{
    ECTestStore::actAsStore(guide ? QStringLiteral("zoDud#work.guider#all") : QStringLiteral("zoDud#work.order#all"));
    // Only the guide branch sets the scene here; the other one relies on actAsStore for the
    // merchant scene.
    if (guide)
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
    // The record is read, changed and written back, so its other fields survive. With no record
    // stored, it starts from an empty map and ends up holding just the wid.
    QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    user.insert(QStringLiteral("wid"), QString::fromLatin1(kGuideWid));
    QNUserDefaults::setDict(user, QString::fromLatin1(AMUserInfoModelKey));
}

void signInAsStore(SandboxGateway &gateway)
{
    ECTestStore::actAsStore();
    QNTestSession::signInAs(gateway, QString::fromLatin1(ECTestStore::kWid));
    // Replaces the whole user record, unlike `actAsGuide`, so fields an earlier step left in it
    // are gone.
    QNUserDefaults::setDict({{QStringLiteral("wid"), QString::fromLatin1(ECTestStore::kWid)}},
                            QString::fromLatin1(AMUserInfoModelKey));
}

void forbidWebPosters(bool forbid)
{
    // Just "bizSign" changes in the stored account; its other fields are written back as they
    // were. The business line and the switch are set together, so that one call moves both
    // conditions the same way.
    QVariantMap account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    account.insert(QStringLiteral("bizSign"), forbid ? QStringLiteral("ZIZurUruzez") : QStringLiteral("VAVIrezorir"));
    QNUserDefaults::setDict(account, QString::fromLatin1(AMSelAccountModelKey));
    ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(forbid);
}

SandboxMaterialPromotion &service(SandboxGateway &gateway)
{
    return gateway.service<SandboxMaterialPromotion>();
}

bool beginCase(QNPageHarness &harness, Stage &stage, bool guide)
{
    // A failed reset ends the case before the gateway or the doubles are touched.
    if (!harness.reset())
        return false;
    SandboxGateway &gateway = *harness.gateway();
    service(gateway).reset();
    QNTestSession::signInAs(gateway, QString::fromLatin1(kGuideWid));
    stage.album->written.clear();
    stage.album->failingWrites.clear();
    stage.album->writeAttempts = 0;
    stage.messaging->installed = true;
    stage.messaging->sentLinks.clear();
    stage.messaging->sentImages.clear();
    stage.messaging->sentMiniPrograms.clear();
    stage.messaging->presented.clear();
    QNShareManager::sharedQNShareManager().resetForTesting();
    // With the memory cache empty, a picture an earlier case loaded cannot be served from there
    // and hide a missing download.
    QNImageLoader::shared()->clearMemoryCache();
    QGuiApplication::clipboard()->clear();
    forbidWebPosters(false);
    actAsGuide(guide);
    QNSVP::dismissAll();
    QNTestToast::clearAll();
    // Transfers still running from earlier work have to end before the events are drained, or what
    // they record late could show up in the new case.
    if (!QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, kPatienceMs))
        return false;
    // Called for its side effect: the events recorded so far, those of this set-up included, are
    // taken out and dropped. It has to stay the last step.
    recordedDots(stage);
    return true;
}

ECMaterialGeneralizeSubModelPtr sharedRow(qint64 materialType, qint64 materialId)
{
    // Shared with the answers: a late answer after a failed wait writes into it harmlessly.
    struct Fetch
    {
        bool done = false;
        ECMaterialGeneralizeSubModelPtr row;
    };
    const auto fetch = std::make_shared<Fetch>();
    const QString requestName = QStringLiteral("ECTestMaterialPromotion");
    const qint64 guide = QString::fromLatin1(kGuideWid).toLongLong();
    // answer unjudged: a test's set-up reads the sandbox's own fixture; a row it lacks fails the test
    ECService::postWithUrl(
        QStringLiteral("ec/guideCommon/queryMaterialRecommendInfo"), requestName, false, false,
        {{"pageSize", 10}, {"pageIndex", 1}, {"guiderWid", guide}, {"type", materialType}},
        [fetch, materialId](const QNResponse &response) {
            // The loop has no break, so the last match wins if an id is repeated. Just one page of
            // ten rows is asked for, so a material in eleventh place is not found and the row
            // stays null.
            const ECMaterialGeneralizeModelPtr page = ECMaterialGeneralizeModel::modelWithJson(response.data);
            for (const ECMaterialGeneralizeSubModelPtr &row : page->pageList) {
                if (row->materialId == materialId)
                    fetch->row = row;
            }
            // Raised whether or not the row was found, as in the failure callback, so a missing
            // material fails at once instead of after the 30 seconds.
            fetch->done = true;
        },
        [fetch](const QNResponse &, const PZNetworkError &) { fetch->done = true; });
    if (!QTest::qWaitFor([fetch] { return fetch->done; }, kPatienceMs) || !fetch->row) {
        QTest::qFail("the material is not in its list", __FILE__, __LINE__);
        return nullptr;
    }
    const ECMaterialGeneralizeSubModelPtr row = fetch->row;
    // The flag serves both requests. Left raised, it would end the second wait at once, before the
    // share information had arrived.
    fetch->done = false;
    // answer unjudged: a test's set-up reads the sandbox's own fixture; no share fails the test
    ECService::postWithUrl(
        QStringLiteral("ec/guideCommon/shareMaterialInfo"), requestName, false, false,
        {{"guiderWid", guide}, {"materialId", materialId}, {"needPoster", false}},
        [fetch, row](const QNResponse &response) {
            row->shareModel = ECMaterialGeneralizeShareModel::modelWithJson(response.data);
            fetch->done = true;
        },
        [fetch](const QNResponse &, const PZNetworkError &) { fetch->done = true; });
    if (!QTest::qWaitFor([fetch] { return fetch->done; }, kPatienceMs) || !row->shareModel) {
        QTest::qFail("the share information did not come", __FILE__, __LINE__);
        return nullptr;
    }
    return row;
}

QList<QVariantMap> recordedDots(Stage &stage)
{
    // The sentinel is sent like an ordinary event and marks how far the pipeline has come.
    QVariantMap sentinel{{"pagename", "sentinel"}};
    ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
    DotCapture *dots = stage.dots.get();
    // Looking at the last record is enough because the pipeline is serial: once the sentinel is
    // there, the events sent before it are too. Records of A, B and sentinel give back A and B and
    // leave the capture empty for the next call.
    const bool arrived = QTest::qWaitFor([dots] {
        return !dots->records.isEmpty() && dots->records.last().value("pagename") == QLatin1String("sentinel");
    }, kPatienceMs);
    if (!arrived)
        return {QVariantMap{{"error", "sentinel never arrived"}}};
    QList<QVariantMap> events = dots->records;
    events.removeLast();
    dots->records.clear();
    return events;
}

} // namespace ECTestMaterialPromotion
