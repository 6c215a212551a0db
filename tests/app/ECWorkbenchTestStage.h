#pragma once
// The stage the e-commerce workbench tests start on: the page harness on the in-process sandbox
// gateway with the workbench's businesses (lumexor, zodud and manageapp under their prefixes),
// the e-commerce merchant `pid` with its solution, the mediator and the workbench's module
// registered, and every mediator call noted as "target/action" (the entries reach other modules
// only through it). Each test registers the module its entries open. Shared by tests that build
// as one translation unit.

#include "CTMediator.h"
#include "ECTestStorePicker.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNWorkbenchFooterItem.h"
#include "SandboxGateway.h"
#include "VAVIrezorirModule.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace ECWorkbenchTestStage {
// Starts `stage` on `dir` as above, the calls going to `calls` (which must outlive the stage's
// finish()). False when any of it fails.
inline bool start(QNPageHarness &stage, const QTemporaryDir &dir, const QString &pid, const QString &solutionId,
                  QStringList &calls)
{
    if (!dir.isValid() || !stage.start(dir))
        return false;
    SandboxGateway *gateway = stage.gateway();
    QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
    QNTestSession::registerBusiness(*gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(*gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    QNNetworkGlobal::sharedInstance().setPid(pid, QString(), QStringLiteral("测试电商商家"), QString(), solutionId);
    QNMediatorRegistration::registerMediatorModule();
    VAVIrezorirModule::registerModule();
    CTMediator::sharedInstance()->setCallObserver(
        [&calls](const QString &target, const QString &action, const QVariantMap &, bool) {
            calls << target + QLatin1Char('/') + action;
        });
    return true;
}

// The calls no longer noted; the stage finished.
inline void finish(QNPageHarness &stage)
{
    CTMediator::sharedInstance()->setCallObserver({});
    stage.finish();
}

// The workbench made as the tab bar makes it and pushed on the stage; null when it is not made.
inline QWidget *pushWorkbench(QNPageHarness &stage)
{
    auto *page = qobject_cast<QWidget *>(QNClassRegistry::instance().create(QStringLiteral("ECWorkBenchViewController")));
    if (page)
        stage.push(page);
    return page;
}

// The sandbox e-commerce account (wid 10006) signed in with no store chosen yet, as after its
// sign-in: the workbench, pushed, opens the store picker at once, and store `storeId` is tapped
// there. The workbench, or null (with the failure recorded).
inline QWidget *pushWorkbenchChoosingStore(QNPageHarness &stage, qint64 storeId)
{
    SandboxGateway::Session session = stage.gateway()->session();
    session.wid = QStringLiteral("10006");
    stage.gateway()->setSession(session);
    QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
    QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QString());
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    QWidget *page = pushWorkbench(stage);
    if (!page || !ECTestStorePicker::chooseStore(stage.window(), storeId))
        return nullptr;
    return page;
}

// The visible entry tile titled `title` on the workbench `page`, or null.
inline QWidget *entryTile(QWidget *page, const QString &title)
{
    for (QNWorkbenchFooterItem *item : page->findChildren<QNWorkbenchFooterItem *>())
        if (item->labName()->text() == title && item->isVisible())
            return item;
    return nullptr;
}
} // namespace ECWorkbenchTestStage
