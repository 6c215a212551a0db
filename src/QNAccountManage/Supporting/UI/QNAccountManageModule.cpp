#include "QNAccountManageModule.h"

#include "AMChooseAppVC.h"
#include "AMChooseIndustryVC.h"
#include "AMChooseSoulutionVC.h"
#include "AMForgetPasswordVC.h"
#include "AMLoginVC.h"
#include "AMOneKeyLoginVC.h"
#include "AMPrivacyPolicyVC.h"
#include "AMRegistVC.h"
#include "AMSelectAccountVC.h"
#include "AMSoulutionCreateSuccessViewController.h"
#include "AMWelcomeVC.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNAccountManageRoutes.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "Target_AMAccountManage.h"

#include <QWidget>

void QNAccountManageModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_AMAccountManage>();
    registry.registerClass<AMOneKeyLoginVC>();
    registry.registerClass<AMLoginVC>();
    registry.registerClass<AMForgetPasswordVC>();
    registry.registerClass<AMRegistVC>();
    registry.registerClass<AMPrivacyPolicyVC>();
    registry.registerClass<AMSelectAccountVC>();
    registry.registerClass<AMChooseIndustryVC>();
    registry.registerClass<AMChooseAppVC>();
    // No page of the app opens the solution choice; registered so a route can reach it.
    registry.registerClass<AMChooseSoulutionVC>();
    registry.registerClass<AMSoulutionCreateSuccessViewController>();
    registry.registerClass<AMWelcomeVC>();
    QNAccountManage::registerAccountCentre();

    // The store list and the creation wizard open by class name: the store-selection pages
    // answer when they are part of the build.
    QNAccountManageRoutes::setDefaultHandler([](QNAccountManageRoutes::Destination destination, QObject *from) {
        auto *page = qobject_cast<QWidget *>(from);
        if (!page)
            return;
        if (destination == QNAccountManageRoutes::Destination::StoreList) {
            // No way back from the store list to a sign-in that already happened.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page))
                nav->pushViewController(new AMSelectAccountVC(true), true);
        } else if (qobject_cast<AMSelectAccountVC *>(page)) {
            // From the store list the wizard has a way back (the list refreshes itself when it
            // is on screen again).
            AMChooseIndustryVC::enterFreetrySoulutionAppWithBackBlock([] {});
        } else {
            // A new account has no store yet: the wizard is its only way forward.
            AMChooseIndustryVC::enterFreetrySoulutionAppWithBackBlock(nullptr);
        }
    });
}
