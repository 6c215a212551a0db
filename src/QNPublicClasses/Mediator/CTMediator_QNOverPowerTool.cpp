/*
 * Forwards calls to the QNOverPower target through perform(). The login page and switch are
 * returned to the caller as they come; the begin and end calls drop their results, and one call
 * hands over a pair of callbacks.
 */
#include "CTMediator_QNOverPowerTool.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNOverPowerTool::overPowerLoginVC()
{
    return perform(QStringLiteral("QNOverPower"), QStringLiteral("overPowerLoginVC"), {});
}

QVariant CTMediator_QNOverPowerTool::powerOverSwitchON()
{
    // Returned as a raw QVariant, not a bool, so the caller does the conversion and has to allow
    // for a fallback page.
    return perform(QStringLiteral("QNOverPower"), QStringLiteral("powerOverSwitchON"), {});
}

void CTMediator_QNOverPowerTool::beginOverPower()
{
    perform(QStringLiteral("QNOverPower"), QStringLiteral("beginOverPower"), {});
}

void CTMediator_QNOverPowerTool::endOverPower()
{
    perform(QStringLiteral("QNOverPower"), QStringLiteral("endOverPower"), {});
}

void CTMediator_QNOverPowerTool::overPowerLoginSuccess(const CTMediatorBlock &loginSuccess,
                                                      const CTMediatorBlock &logOutSuccess)
{
    QVariantMap params;
    // The callbacks are tested separately, so either may be given alone; with both empty the
    // action still runs, on an empty dictionary.
    if (loginSuccess)
        params.insert(QStringLiteral("loginSuccess"), QVariant::fromValue(loginSuccess));
    if (logOutSuccess)
        params.insert(QStringLiteral("logOutSuccess"), QVariant::fromValue(logOutSuccess));
    perform(QStringLiteral("QNOverPower"), QStringLiteral("overPowerLogin_logOut_success"), params);
}
