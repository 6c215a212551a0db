#include "QNAccountManageModule.h"

#include "AMForgetPasswordVC.h"
#include "AMLoginVC.h"
#include "AMOneKeyLoginVC.h"
#include "AMPrivacyPolicyVC.h"
#include "AMRegistVC.h"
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

    // The store list and the creation wizard open by class name: the store-selection pages
    // answer when they are part of the build.
    QNAccountManageRoutes::setDefaultHandler([](QNAccountManageRoutes::Destination destination, QObject *from) {
        auto *page = qobject_cast<QWidget *>(from);
        if (!page)
            return;
        if (destination == QNAccountManageRoutes::Destination::StoreList) {
            // No way back from the store list to a sign-in that already happened.
            if (QWidget *list = QNJumpVCViewModel::viewController(page, QStringLiteral("AMSelectAccountVC"), QVariantMap()))
                QNNavigationViewController::setInteractivePopDisabled(list, true);
        } else {
            QNJumpVCViewModel::viewController(page, QStringLiteral("AMChooseIndustryVC"), QVariantMap());
        }
    });
}
