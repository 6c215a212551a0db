#include "QNAccountManageAccountCentreRegistration.h"

#include "AMAboutTaveloVC.h"
#include "AMAccountVC.h"
#include "AMBindNewPhoneNumberVC.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMCheckUserPhoneNumberVC.h"
#include "AMDeviceManagerVC.h"
#include "AMPhoneNumberManageVC.h"
#include "AMPrintSetupVC.h"
#include "AMPrivacyAuthoritVC.h"
#include "AMUpdateUserNickNameVC.h"
#include "AMUserInfoVC.h"
#include "AMVerificationCodeVC.h"
#include "QNClassRegistry.h"

void QNAccountManage::registerAccountCentre()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<AMAccountVC>();
    registry.registerClass<AMAboutTaveloVC>();
    registry.registerClass<AMPrivacyAuthoritVC>();
    registry.registerClass<AMUserInfoVC>();
    registry.registerClass<AMUpdateUserNickNameVC>();
    registry.registerClass<AMVerificationCodeVC>();
    registry.registerClass<AMPhoneNumberManageVC>();
    registry.registerClass<AMCheckUserPhoneNumberVC>();
    registry.registerClass<AMBindNewPhoneNumberVC>();
    registry.registerClass<AMPrintSetupVC>();
    registry.registerClass<AMDeviceManagerVC>();
    registry.registerClass<AMCancelAccountVC>();
    registry.registerClass<AMCancelAccountResultVC>();
}
