#pragma once
// The system keyring as the app sees it: one password read, written or deleted by service and
// key. It lives in a plugin (qn_keychain_plugin) that HeavyModules loads on the keyring's first
// use, so a start whose secrets are in the file store never maps the keyring library; the secure
// storage is its only caller. Each call runs its job on the GUI thread, where qtkeychain keeps its
// one job queue, in a local event loop of at most timeoutMs; a call from another thread waits for
// it there (the secure storage is also used from pool threads), so it may be made from any thread
// that may wait. The service keeps nothing of what passes through it
// and logs none of it.

#include <QString>
#include <QtPlugin>

namespace platform {

enum class KeychainError {
    NoError,
    EntryNotFound,
    // No answer within the time-out (a locked keyring waiting for a prompt); the job is left to
    // delete itself whenever it ends.
    TimedOut,
    // Anything else: no keyring, access denied, the keyring's own errors.
    Failed,
};

struct KeychainAnswer
{
    KeychainError error = KeychainError::Failed;
    // The password read; empty for every other call and for a read that failed.
    QString value;
};

class KeychainService
{
public:
    virtual ~KeychainService() = default;
    virtual KeychainAnswer readPassword(const QString &service, const QString &key, int timeoutMs) = 0;
    virtual KeychainAnswer writePassword(const QString &service, const QString &key, const QString &value,
                                         int timeoutMs) = 0;
    virtual KeychainAnswer deletePassword(const QString &service, const QString &key, int timeoutMs) = 0;
};

} // namespace platform

#define QN_KEYCHAIN_SERVICE_IID "qn.platform.KeychainService/1.0"
Q_DECLARE_INTERFACE(platform::KeychainService, QN_KEYCHAIN_SERVICE_IID)
