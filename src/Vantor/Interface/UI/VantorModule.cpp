#include "VantorModule.h"

#include "PZPAppletSDK.h"
#include "QNNavigationViewController.h"

#include <QPointer>

void VantorModule::registerModule()
{
    PZPAppletSDK::Navigator navigator = PZPAppletSDK::navigator();
    // The entrance the host hands in is its navigation controller; anything else is not popped.
    navigator.popToRoot = [](QObject *entrance) {
        if (auto *navigation = qobject_cast<QNNavigationViewController *>(entrance))
            navigation->popToRootViewControllerAnimated(true);
    };
    PZPAppletSDK::setNavigator(std::move(navigator));
}
