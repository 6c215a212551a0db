/*
 * Sets up the stored state from which tests of the data pages start, and opens the hub for them. A
 * test run goes from start, which prepares the stage and registers the module, through beginCase,
 * which empties the gateway and signs a user in, to openHub. The link between them is the
 * persisted defaults: actAs turns a User into a store, rights, scene type, account and user
 * entries there.
 */
#include "ECTestData.h"

#include "CTMediator_VAVIrezorir.h"
#include "QNClassRegistry.h"
#include "ECStaticTabBarController.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_DataModule.h"

#include <QTemporaryDir>

namespace ECTestData {

// Manager and DateRangeManager share store and rights and differ only in the scene type, 2 against
// 1. GuideOnly has the rights of Guide except work.statistics, and a store of its own.
Identity identityOf(User user)
{
    // The permission texts of the gateway's table (getWorkbenchAuthKey.json), as the workbench
    // stores them after sign-in.
    const QString manager = QStringLiteral(
        "App#work;zoDud#work.order#all;zoDud#work.statistics#all;zoDud#work.guiderstatistics#all");
    switch (user) {
    case User::Manager:
        return {QStringLiteral("7020"), 2, manager};
    case User::DateRangeManager:
        return {QStringLiteral("7020"), 1, manager};
    case User::Guide:
        return {QStringLiteral("7021"), 2,
                QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.order#all;zoDud#work.statistics#all;"
                               "zoDud#work.guiderstatistics#all")};
    case User::GuideOnly:
        return {QStringLiteral("7022"), 2,
                QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.order#all;zoDud#work.guiderstatistics#all")};
    // Leaves the switch for the final return, which also serves a value outside the enumeration.
    // Having no default label lets the compiler warn when a new user is not handled.
    case User::NoStatistics:
        break;
    }
    return {QStringLiteral("7001"), 1, QStringLiteral("App#work;zoDud#work.order#all")};
}

bool start(QNPageHarness &stage, const QTemporaryDir &dir)
{
    // If the stage does not start, the module stays unregistered and the caller gets false.
    if (!ECTestStage::start(stage, dir))
        return false;
    VAVIrezorir_DataModule::registerModule();
    return true;
}

std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir)
{
    return ECTestStage::startGateway(dir);
}

void actAs(User user, bool newRetail)
{
    const Identity identity = identityOf(user);
    ECTestStore::actAsStoreOf(identity.storeId, identity.rights);
    QNUserDefaults::setStr(QString::number(identity.sceneType), QString::fromLatin1(ECStoreSceneTypeKey));
    // The stored account is read, changed in one entry and written back, so its other entries
    // survive. Where none is stored, an empty map is the start. The user info below is handled the
    // same way.
    QVariantMap account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    account.insert(QStringLiteral("bizSign"), newRetail ? QStringLiteral("ZIZurUruzez") : QStringLiteral("VAVIrezorir"));
    QNUserDefaults::setDict(account, QString::fromLatin1(AMSelAccountModelKey));
    QVariantMap userInfo = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    userInfo.insert(QStringLiteral("wid"), QString::fromLatin1(ECTestStore::kWid));
    QNUserDefaults::setDict(userInfo, QString::fromLatin1(AMUserInfoModelKey));
}

// Fixtures and behaviours a case needs have to be set after this call, because it clears them. The
// stored identity is written before the sign-in, and both use the same wid.
void beginCase(SandboxGateway &gateway, User user, bool newRetail)
{
    gateway.clearFixtures();
    gateway.clearBehaviours();
    gateway.clearReceived();
    QNSVP::dismissAll();
    QNTestToast::clearAll();
    actAs(user, newRetail);
    QNTestSession::signInAs(gateway, QString::fromLatin1(ECTestStore::kWid));
}

// The classes are not put back here, so the change outlasts the call.
void useFlowPageOnly()
{
    // Only the module's own classes leave; nothing stands in for them.
    for (const char *other : {"ECStatisticsBusinessController", "ECStatisticsDataOverviewController",
                              "ECStatisticsCustomerGroupController"})
        QNClassRegistry::instance().unregisterClass(QString::fromLatin1(other));
}

// The map is taken by value because the mediator receives a pointer to it; whatever happens to it
// there, the caller's own map stays unchanged.
ECStaticTabBarController *openHub(QNNavigationViewController &nav, QVariantMap params)
{
    CTMediator_VAVIrezorir::goToECData_Main(nav.topViewController(), &params);
    return QNTestNavigation::settledTop<ECStaticTabBarController>(nav, kPatienceMs);
}

// Fixes selectIndex at 0 and bizType at 1; a case that needs other values calls openHub itself.
ECStaticTabBarController *openHubFromBoard(QNNavigationViewController &nav)
{
    return openHub(nav, {{QStringLiteral("selectIndex"), 0}, {QStringLiteral("bizType"), 1}});
}

} // namespace ECTestData
