#pragma once
// The way in the app-level tests take to the merged workbench: the account services' businesses
// and the app configuration on the sandbox gateway, then the account list, a tap on one
// merchant's row, and the merged tab bar's workbench it lands on. Shared by tests that build as
// one translation unit.

#include "AMSelectAccountVC.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "QNBuildSettings.h"
#include "QNMWBController.h"
#include "QNMainWindow.h"
#include "QNMergeTabBarController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "SandboxGateway.h"

#include <QString>
#include <QTest>

namespace QNWayInTestStage {
// The account and workbench businesses (manageapp, lumexor and, unless left out, zodud) under
// their prefixes, and the app configuration served by the same gateway with the app's own key.
inline void startAccountServices(SandboxGateway &gateway, bool withZodud = true)
{
    QNTestSession::registerBusiness(gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    QNTestSession::registerBusiness(gateway, QStringLiteral("lumexor"));
    if (withZodud)
        QNTestSession::registerBusiness(gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
    PZAppConfigClass::setServerAddresses(gateway.baseUrl(), gateway.baseUrl());
    PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                   QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
}

// The account list as the stage's root; the merchant taps the row of `merchantName` (the first
// row when empty) and the merged tab bar comes up. `workbench` is its workbench, or stays null
// with the failure recorded.
inline void chooseMerchant(QNPageHarness &stage, QNMWBController *&workbench, const QString &merchantName = {})
{
    workbench = nullptr;
    auto *list = new AMSelectAccountVC(true);
    stage.setRoot(new QNNavigationViewController(list));
    QTRY_VERIFY_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
    int row = merchantName.isEmpty() ? 0 : -1;
    for (int i = 0; !merchantName.isEmpty() && i < list->dataList().size(); ++i) {
        const auto account = list->viewModel()->accountAt(i);
        if (account && account->merchantName == merchantName)
            row = i;
    }
    QVERIFY2(row >= 0, qPrintable(merchantName));
    QNTableView *accounts = list->tableView();
    QN_TAP_ROW(accounts, {0, row});
    QNMainWindow *window = stage.window();
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QNMergeTabBarController *>(window->rootPage()), QNTestRunner::kPatienceMs);
    workbench = qobject_cast<QNMWBController *>(
        qobject_cast<QNMergeTabBarController *>(window->rootPage())->mwbController());
}
} // namespace QNWayInTestStage
