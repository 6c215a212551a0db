#include "AMVersionViewModel.h"

#include "AMNetworkService.h"
#include "AMUserInfoModel.h"
#include "QNNetworkGlobal.h"
#include "SecureStorage.h"

namespace {
std::function<void()> &versionUpdateCheck()
{
    static std::function<void()> check;
    return check;
}
} // namespace

void AMVersionViewModel::checkVersion()
{
    const auto token = platform::SecureStorage::instance().read(QString::fromLatin1(AMUserTokenKey));
    if (token && !token->isEmpty()) {
        // The answers are not read here: session-ending codes end the session in the network layer.
        if (!QNNetworkGlobal::sharedInstance().bosId().isEmpty())
            AMNetworkService::checkBosStatusWithFinish([](bool, const PZNetworkResponseModel &) {});
        else
            AMNetworkService::checkAccountHealthWithParams(QVariantMap(), [](bool, const PZNetworkResponseModel &) {});
    }
    if (versionUpdateCheck())
        versionUpdateCheck()();
}

void AMVersionViewModel::setVersionUpdateCheck(std::function<void()> check)
{
    versionUpdateCheck() = std::move(check);
}
