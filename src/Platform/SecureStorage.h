#pragma once
// Secure storage for secrets (session token, salt, refresh token, keys).
//
// Backends: the desktop keyring through qtkeychain when a Secret Service answers at once and
// the keyring's plugin (HeavyModules::keychain(), loaded only then) is there, otherwise an
// AES-256-GCM file readable only by the user under the app data folder; tests
// use the memory backend. The choice made at an install's first use is remembered in the app
// data folder ("secure-storage-backend") and kept on every later start, whatever the keyring
// probe says then. QN_SECURE_STORAGE_BACKEND=memory|file|keychain forces one for the process
// (not remembered). Where the file backend is chosen, its key lies beside its data, so the
// secrets are only as safe as the user's home folder: the log says so once per process.
// Never QSettings. Reads are served from an in-memory cache that every write updates, so
// callers may read on every request. The keychain backend runs each job on the GUI thread in a
// local event loop for at most 3 s; a call from another thread waits for it there.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class SecureStorage
{
public:
    virtual ~SecureStorage() = default;

    virtual std::optional<QString> read(const QString &key) = 0;
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;
    // Short name of the backend, for diagnostics ("keychain", "file", "memory").
    virtual QString backendName() const = 0;

    // The process-wide store; created on first use from the environment and the machine.
    static SecureStorage &instance();
    // Replaces the process-wide store (tests install the memory double). Passing nullptr
    // makes the next instance() choose again from the environment.
    static void setInstance(std::unique_ptr<SecureStorage> storage);
    // Tests: the next choice of the file backend logs its notice again.
    static void resetFileBackendNoticeForTesting();
    // Tests: answers in place of isSecretServiceAvailable() when a backend is chosen; an empty
    // function asks the session bus again.
    static void setSecretServiceProbeForTesting(std::function<bool()> probe);
};

// Plain in-memory store; the test double, also chosen by QN_SECURE_STORAGE_BACKEND=memory.
std::unique_ptr<SecureStorage> makeMemorySecureStorage();

// The encrypted-file store. `directory` defaults to the app data folder; the folder is created
// 0700 when missing, the data and key files are 0600.
std::unique_ptr<SecureStorage> makeFileSecureStorage(const QString &directory = QString());

// The keyring store (service "QNMerchant"); every job gives up after 3 s. Without the keyring's
// plugin every job fails, as with no keyring service.
std::unique_ptr<SecureStorage> makeKeychainSecureStorage();

// True when a Secret Service answers on the session bus within a few milliseconds and its
// default collection is unlocked: only then is the keyring used by default.
bool isSecretServiceAvailable();

} // namespace platform
