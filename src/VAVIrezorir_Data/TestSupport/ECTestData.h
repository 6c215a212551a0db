#pragma once
// Scenario set-up for the data module's tests: the page harness (or the gateway alone) on the
// in-process sandbox gateway with the e-commerce businesses, and "acting as" one of the
// sandbox's statistics users — the store, scene, account line, permission string and user
// record the data pages read, matching the gateway's permission table (see SandboxDataScope.h).
// The session's account is always the e-commerce account 10006, who is the guide where the
// user is one. GUI thread; each test's init() calls beginCase() again.

#include <QString>
#include <QVariantMap>

#include <memory>

class ECStaticTabBarController;
class QNNavigationViewController;
class QNPageHarness;
class QTemporaryDir;
class SandboxGateway;

namespace ECTestData {
inline constexpr int kPatienceMs = 15000;

// The sandbox's statistics users.
enum class User {
    // Store 7020 on the store scene (2), not a guide: store and guide statistics.
    Manager,
    // Store 7020 on the merchant scene (1): store statistics over a date range.
    DateRangeManager,
    // Store 7021, a guide (scene 2) with store and guide statistics.
    Guide,
    // Store 7022, a guide with guide statistics only.
    GuideOnly,
    // Store 7001 (scene 1): no statistics right at all.
    NoStatistics,
};

struct Identity
{
    QString storeId;
    qint64 sceneType = 0;
    QString rights;
};
// The store, scene and permission string the sandbox gives `user`.
Identity identityOf(User user);

// The page stage (ECTestStage) with the data module registered. False when any of it fails.
bool start(QNPageHarness &stage, const QTemporaryDir &dir);
// The gateway alone, for view-model tests; null when it could not start.
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir);

// Acts as `user` on a new-retail account (or an e-commerce one with `newRetail` false): the
// store, scene, permission string, account line and the user record's "wid" (10006), and the
// session signed in as 10006. Clears the gateway's fixtures, behaviours and received requests
// and removes toasts and HUDs; a test resets the data services it changed itself.
void beginCase(SandboxGateway &gateway, User user, bool newRetail = true);
// The store data hub opened through the mediator's data call from the top page of `nav` (as the
// guide workbench's data board and the push messages open it), once it is on top at rest; null
// when it does not come.
ECStaticTabBarController *openHub(QNNavigationViewController &nav, QVariantMap params);
// With the data board's parameters: "selectIndex" 0 and "bizType" 1.
ECStaticTabBarController *openHubFromBoard(QNNavigationViewController &nav);

// The real passenger-flow page as the hub's only statistics tab (the other statistics pages
// unregistered), so a hub lists "客流分析" and, in a new-retail account, "业绩".
void useFlowPageOnly();

// Only the client side of beginCase (no gateway change): for a switch of user within a case.
void actAs(User user, bool newRetail = true);
} // namespace ECTestData
