#include "PZPUIApiHandlers.h"

#include "PZPAuthorizationApis.h"
#include "PZImageApi.h"
#include "PZPDeviceApis.h"
#include "PZPInteractionApis.h"
#include "PZPMiniProgramApis.h"
#include "PZPNavigationBarApis.h"
#include "PZPShareApis.h"
#include "PZPSystemInfoApis.h"
#include "QNClassRegistry.h"

void PZPUIApiHandlers::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZShowToastApi>();
    registry.registerClass<PZHideToastApi>();
    registry.registerClass<PZShowLoadingApi>();
    registry.registerClass<PZHideLoadingApi>();
    registry.registerClass<PZShowModalApi>();
    registry.registerClass<PZShowActionSheetApi>();
    registry.registerClass<PZEnableAlertBeforeUnloadApi>();
    registry.registerClass<PZDisableAlertBeforeUnloadApi>();
    registry.registerClass<PZSetNavigationBarTitleApi>();
    registry.registerClass<PZSetNavigationBarColorApi>();
    registry.registerClass<PZShowNavigationBarApi>();
    registry.registerClass<PZHideNavigationBarApi>();
    registry.registerClass<PZShowNavigationBarLoadingApi>();
    registry.registerClass<PZHideNavigationBarLoadingApi>();
    registry.registerClass<PZHideKeyboardApi>();
    registry.registerClass<PZGetSelectedTextRangeApi>();
    registry.registerClass<PZOnKeyboardHeightChangeApi>();
    registry.registerClass<PZOffKeyboardHeightChangeApi>();
    registry.registerClass<PZShowTabBarApi>();
    registry.registerClass<PZHideTabBarApi>();
    registry.registerClass<PZSetTabBarBadgeApi>();
    registry.registerClass<PZRemoveTabBarBadgeApi>();
    registry.registerClass<PZSetTabBarStyleApi>();
    registry.registerClass<PZSetTabBarItemApi>();
    registry.registerClass<PZShowTabBarRedDotApi>();
    registry.registerClass<PZHideTabBarRedDotApi>();
    registry.registerClass<PZMakePhoneCallApi>();
    registry.registerClass<PZVibrateLongApi>();
    registry.registerClass<PZVibrateShortApi>();
    registry.registerClass<PZSetClipboardDataApi>();
    registry.registerClass<PZGetClipboardDataApi>();
    registry.registerClass<PZGetLocationApi>();
    registry.registerClass<PZGetSettingApi>();
    registry.registerClass<PZOpenSettingApi>();
    registry.registerClass<PZAuthorizeApi>();
    registry.registerClass<PZGetSystemInfoApi>();
    registry.registerClass<PZGetSystemInfoSyncApi>();
    registry.registerClass<PZGetSystemInfoAsyncApi>();
    registry.registerClass<PZNavigateToMiniProgramApi>();
    registry.registerClass<PZNavigateBackMiniProgramApi>();
    registry.registerClass<PZCombinNavigateToApi>();
    registry.registerClass<PZExitMiniProgramApi>();
    registry.registerClass<PZLoginStatusChangeApi>();
    registry.registerClass<PZGetAccountInfoSyncApi>();
    registry.registerClass<PZGetAppLoginInfoSyncApi>();
    registry.registerClass<PZGetLaunchOptionsSyncApi>();
    registry.registerClass<PZWxShareApi>();
    PZImageApis::registerClasses();
}
