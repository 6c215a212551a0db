#pragma once
// The stage the customer list page tests start on: the e-commerce test stage (the page harness
// on the sandbox gateway with the customer book's businesses, the app's colour map, the
// mediator) with the customer module registered, the session acting as the e-commerce account
// 10006. Shared by tests that build as one translation unit.

#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QTemporaryDir>

namespace ECCustomerListTestStage {
inline const QString kListRoute = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerList");
inline const QString kGroupsRoute = QStringLiteral("ZODud.guideReturnVisit.queryCustomerGroupsList");
// The store's rights as the workbench keeps them (store 7001: customer management).
inline const QString kStoreRights = QStringLiteral(
    "zoDud#work.customermanage;zoDud#work.customermanage#all;zoDud#work.customermanage#tagging;"
    "zoDud#work.customermanage#sendCoupons");
// The guide's (store 7002).
inline const QString kGuideRights = QStringLiteral(
    "zoDud#work.guider#all;zoDud#work.mycustomer;zoDud#work.mycustomer#tagging;zoDud#work.sendticket#all");

inline bool start(QNPageHarness &stage, const QTemporaryDir &dir)
{
    if (!ECTestStage::start(stage, dir))
        return false;
    VAVIrezorir_CustomerModule::registerModule();
    return true;
}

// The session as account 10006 (gateway reset() puts the session back, so every init calls it).
inline void actAsAccount(SandboxGateway &gateway)
{
    SandboxGateway::Session session = gateway.session();
    session.wid = QString::fromLatin1(ECTestStore::kWid);
    gateway.setSession(session);
}

// The store's customer management (7001) or the guide's own customers (7002).
inline void actAsStore(SandboxGateway &gateway)
{
    ECTestStore::actAsStore(kStoreRights);
    actAsAccount(gateway);
}
inline void actAsGuide(SandboxGateway &gateway)
{
    ECTestStore::actAsStoreOf(QStringLiteral("7002"), kGuideRights);
    actAsAccount(gateway);
}
} // namespace ECCustomerListTestStage
