#pragma once
// Scenario set-up for the material promotion tests: the page stage on the sandbox gateway
// signed in as the e-commerce account (10006) acting as a shopping guide of store 7001 (or as
// the store itself), the album and messaging doubles installed, the analytics pipeline
// recording into a capture, and a case started with nothing left on the gateway, the doubles
// or the screen. GUI thread.

#include "ECMaterialGeneralizeSubModel.h"

#include <QList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class QNPageHarness;
class SandboxGateway;
class SandboxMaterialPromotion;

namespace platform {
class MemoryMessagingPlatform;
class MemoryPhotoAlbum;
} // namespace platform

namespace ECTestMaterialPromotion {
// The guide's wid: the signed-in account's.
inline constexpr const char *kGuideWid = "10006";

class DotCapture;

struct Stage
{
    platform::MemoryPhotoAlbum *album = nullptr;
    platform::MemoryMessagingPlatform *messaging = nullptr;
    std::shared_ptr<DotCapture> dots;
};

// The page stage with the market and public modules registered, the doubles installed and the
// analytics pipeline writing under `dir`; false when any of it fails.
bool start(QNPageHarness &harness, const QTemporaryDir &dir, Stage &stage);
// The plain page stage with only the album and messaging doubles installed, for the pages'
// tests that register the classes they drive themselves; false when the stage does not start.
bool startPages(QNPageHarness &harness, const QTemporaryDir &dir);
// After `start` or `startPages`.
void finish(QNPageHarness &harness);

// A clean case: harness reset, doubles emptied (messaging app installed), the material service
// at its fixtures, web posters allowed, acting as a guide (or as the store's manager), no
// analytics event left, no transfer running. False when the stage did not come back clean.
bool beginCase(QNPageHarness &harness, Stage &stage, bool guide = true);
// Store 7001 on the guide scene with the guide right, or on the merchant scene without it; the
// signed-in user record carries wid 10006 either way.
void actAsGuide(bool guide);
// Signed in on `gateway` as the store itself (the merchant scene), the user record holding only
// the account's wid.
void signInAsStore(SandboxGateway &gateway);
// Web-page posters forbidden (a business line other than e-commerce with the merchant's switch
// on) or allowed.
void forbidWebPosters(bool forbid);
SandboxMaterialPromotion &service(SandboxGateway &gateway);

// A material row of the sandbox as the lists hold it once shared: the row of `materialType`'s
// list and the share information the gateway answers for it. Null (and a test failure) when
// either request fails or the material is not in the first page of its list.
ECMaterialGeneralizeSubModelPtr sharedRow(qint64 materialType, qint64 materialId);

// The analytics events recorded since the last call, in order (a sentinel event sent after
// them through the same serial pipeline marks the end). An entry {"error"} when the pipeline
// never delivered the sentinel.
QList<QVariantMap> recordedDots(Stage &stage);
} // namespace ECTestMaterialPromotion
