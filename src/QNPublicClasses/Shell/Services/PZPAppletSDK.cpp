#include "PZPAppletSDK.h"

namespace {
struct State
{
    QString key;
    QString secret;
    bool registered = false;
};

State &state()
{
    static State value;
    return value;
}
} // namespace

void PZPAppletSDK::registerSDKWithKey(const QString &key, const QString &sdkSecret)
{
    state().key = key;
    state().secret = sdkSecret;
    state().registered = true;
}

bool PZPAppletSDK::isRegistered() { return state().registered; }
QString PZPAppletSDK::sdkKey() { return state().key; }
void PZPAppletSDK::resetForTesting() { state() = State(); }
