#pragma once
// The keyring service on qtkeychain: each call is one job run to its end in a local event loop
// on the GUI thread, where the service lives; a call from another thread waits for it there.

#include "KeychainService.h"

#include <QObject>

#include <functional>

class QNKeychainPlugin : public QObject, public platform::KeychainService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_KEYCHAIN_SERVICE_IID)
    Q_INTERFACES(platform::KeychainService)
public:
    platform::KeychainAnswer readPassword(const QString &service, const QString &key, int timeoutMs) override;
    platform::KeychainAnswer writePassword(const QString &service, const QString &key, const QString &value,
                                           int timeoutMs) override;
    platform::KeychainAnswer deletePassword(const QString &service, const QString &key, int timeoutMs) override;

private:
    platform::KeychainAnswer onServiceThread(const std::function<platform::KeychainAnswer()> &job, int timeoutMs);
};
