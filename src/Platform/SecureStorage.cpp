#include "SecureStorage.h"

#include "CryptoLibrary.h"
#include "HeavyModules/HeavyModules.h"
#include "HeavyModules/KeychainService.h"
#include "KeptFile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <atomic>
#include <functional>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

Q_LOGGING_CATEGORY(lcSecureStorage, "qn.platform.securestorage", QtInfoMsg)

namespace platform {

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// ---------------------------------------------------------------------------------------------
// Memory

class MemorySecureStorage final : public SecureStorage
{
public:
    std::optional<QString> read(const QString &key) override
    {
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }
    bool write(const QString &key, const QString &value) override
    {
        m_values.insert(key, value);
        return true;
    }
    bool remove(const QString &key) override
    {
        m_values.remove(key);
        return true;
    }
    QString backendName() const override { return QStringLiteral("memory"); }

private:
    QHash<QString, QString> m_values;
};

// ---------------------------------------------------------------------------------------------
// Encrypted file
//
// Layout of the data file: magic "QNSS" and a version byte (authenticated as associated data),
// a random 12-byte nonce, the AES-256-GCM ciphertext of the whole map as compact JSON, and the
// 16-byte tag. A fresh nonce is drawn for every write. A file that does not decrypt (damaged,
// tampered with, or written under a key that is gone or damaged) reads as empty and is kept
// beside it as "secure-storage.dat.corrupt" (its key as "secure-storage.key.corrupt"); the next
// write starts a new file under a new key.

constexpr char kMagic[] = {'Q', 'N', 'S', 'S', 1};
constexpr int kHeaderSize = int(sizeof(kMagic));
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

auto uc(const QByteArray &bytes) { return reinterpret_cast<const unsigned char *>(bytes.constData()); }
auto uc(QByteArray &bytes) { return reinterpret_cast<unsigned char *>(bytes.data()); }

std::optional<QByteArray> seal(const QByteArray &key, const QByteArray &plain)
{
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    if (RAND_bytes(uc(nonce), kNonceSize) != 1)
        return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    QByteArray cipher(plain.size() + kTagSize, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    const auto header = reinterpret_cast<const unsigned char *>(kMagic);
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, uc(key), uc(nonce)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &len, header, kHeaderSize) != 1
        || EVP_EncryptUpdate(ctx.get(), uc(cipher), &len, uc(plain), int(plain.size())) != 1)
        return std::nullopt;
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), uc(cipher) + total, &len) != 1)
        return std::nullopt;
    total += len;
    QByteArray tag(kTagSize, Qt::Uninitialized);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1)
        return std::nullopt;
    cipher.truncate(total);
    return QByteArray(kMagic, kHeaderSize) + nonce + cipher + tag;
}

std::optional<QByteArray> unseal(const QByteArray &key, const QByteArray &sealed)
{
    if (sealed.size() < kHeaderSize + kNonceSize + kTagSize
        || !sealed.startsWith(QByteArray::fromRawData(kMagic, kHeaderSize)))
        return std::nullopt;
    const QByteArray nonce = sealed.mid(kHeaderSize, kNonceSize);
    const QByteArray cipher = sealed.mid(kHeaderSize + kNonceSize,
                                         sealed.size() - kHeaderSize - kNonceSize - kTagSize);
    QByteArray tag = sealed.right(kTagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    QByteArray plain(cipher.size() + 1, Qt::Uninitialized); // +1: never a zero-length buffer
    int len = 0;
    int total = 0;
    const auto header = reinterpret_cast<const unsigned char *>(kMagic);
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, uc(key), uc(nonce)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &len, header, kHeaderSize) != 1
        || EVP_DecryptUpdate(ctx.get(), uc(plain), &len, uc(cipher), int(cipher.size())) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), uc(plain) + total, &len) != 1) {
        wipe(plain);
        return std::nullopt;
    }
    total += len;
    plain.truncate(total);
    return plain;
}

// Writes atomically; the temporary file is made owner-only before any byte is written.
bool writeOwnerOnly(const QString &path, const QByteArray &bytes)
{
    KeptFile::Options options;
    options.permissions = kOwnerOnly;
    return KeptFile::write(path, bytes, options) && QFile::setPermissions(path, kOwnerOnly);
}

class FileSecureStorage final : public SecureStorage
{
public:
    explicit FileSecureStorage(QString directory)
        : m_dir(std::move(directory))
    {
    }
    ~FileSecureStorage() override { wipe(m_key); }

    std::optional<QString> read(const QString &key) override
    {
        load();
        const auto it = m_values.constFind(key);
        if (it == m_values.constEnd())
            return std::nullopt;
        return *it;
    }

    bool write(const QString &key, const QString &value) override
    {
        load();
        auto next = m_values;
        next.insert(key, value);
        return persist(next);
    }

    bool remove(const QString &key) override
    {
        load();
        if (!m_values.contains(key))
            return true;
        auto next = m_values;
        next.remove(key);
        return persist(next);
    }

    QString backendName() const override { return QStringLiteral("file"); }

private:
    QString dataPath() const { return m_dir + QStringLiteral("/secure-storage.dat"); }
    QString keyPath() const { return m_dir + QStringLiteral("/secure-storage.key"); }

    // Reads the key and the map once; later reads are served from memory.
    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        if (m_dir.isEmpty())
            return;
        bool keyUnusable = false;
        QFile keyFile(keyPath());
        if (keyFile.open(QIODevice::ReadOnly)) {
            QByteArray key = keyFile.readAll();
            if (key.size() == kKeySize)
                m_key = key;
            else
                keyUnusable = true;
            wipe(key);
        }
        QFile dataFile(dataPath());
        if (!dataFile.exists())
            return;
        // Without the cipher library nothing can be read, and the files are not at fault: they
        // stay where they are for a start that has it.
        if (!CryptoLibrary::isAvailable())
            return;
        if (m_key.isEmpty()) {
            // Secrets without their key can never be read again; a new key is made on the next write.
            setAside(keyUnusable ? QStringLiteral("密钥文件损坏") : QStringLiteral("密钥文件缺失"));
            return;
        }
        if (!dataFile.open(QIODevice::ReadOnly))
            return;
        auto plain = unseal(m_key, dataFile.readAll());
        dataFile.close();
        if (!plain) {
            setAside(QStringLiteral("文件无法解密"));
            return;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(*plain);
        wipe(*plain);
        const QJsonObject object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it->isString())
                m_values.insert(it.key(), it->toString());
        }
    }

    // A data file that cannot be read is kept as found ("<file>.corrupt", with its key file) for
    // a look, out of the way of the next write, and the user is told why a sign-in is needed.
    void setAside(const QString &why)
    {
        for (const QString &path : {dataPath(), keyPath()}) {
            if (!QFile::exists(path))
                continue;
            QFile::remove(path + QStringLiteral(".corrupt"));
            QFile::rename(path, path + QStringLiteral(".corrupt"));
        }
        m_key.clear();
        qCWarning(lcSecureStorage).noquote()
            << QStringLiteral("安全存储%1，登录信息无法读取，需要重新登录（原文件保存为 %2.corrupt）").arg(why, dataPath());
    }

    bool ensureKey()
    {
        if (!m_key.isEmpty())
            return true;
        QByteArray key(kKeySize, Qt::Uninitialized);
        if (RAND_bytes(uc(key), kKeySize) != 1 || !writeOwnerOnly(keyPath(), key)) {
            wipe(key);
            return false;
        }
        m_key = key;
        wipe(key);
        return true;
    }

    bool ensureDirectory() const
    {
        if (m_dir.isEmpty())
            return false;
        if (QFileInfo(m_dir).isDir())
            return true;
        if (!QDir().mkpath(m_dir))
            return false;
        return QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
    }

    // The cache changes only when the file was written, so memory never promises more than disk.
    bool persist(const QHash<QString, QString> &values)
    {
        if (!ensureDirectory() || !ensureKey()) {
            qCWarning(lcSecureStorage) << "secure storage folder or key not writable";
            return false;
        }
        QJsonObject object;
        for (auto it = values.begin(); it != values.end(); ++it)
            object.insert(it.key(), it.value());
        QByteArray plain = QJsonDocument(object).toJson(QJsonDocument::Compact);
        const auto sealed = seal(m_key, plain);
        wipe(plain);
        if (!sealed || !writeOwnerOnly(dataPath(), *sealed)) {
            qCWarning(lcSecureStorage) << "secure storage file not written";
            return false;
        }
        m_values = values;
        return true;
    }

    QString m_dir;
    QByteArray m_key;
    QHash<QString, QString> m_values;
    bool m_loaded = false;
};

// ---------------------------------------------------------------------------------------------
// Keyring

constexpr int kJobTimeoutMs = 3000;
constexpr int kProbeTimeoutMs = 2;

QString service() { return QStringLiteral("QNMerchant"); }

// One job through the keyring's plugin, loaded on the first job. Without the plugin the
// keyring answers as it does when no keyring service is there: every job fails.
KeychainAnswer runJob(const std::function<KeychainAnswer(KeychainService &)> &job)
{
    KeychainService *keyring = HeavyModules::keychain();
    if (!keyring)
        return {};
    KeychainAnswer answer = job(*keyring);
    if (answer.error == KeychainError::TimedOut)
        qCWarning(lcSecureStorage) << "keychain job timed out";
    return answer;
}

class KeychainSecureStorage final : public SecureStorage
{
public:
    std::optional<QString> read(const QString &key) override
    {
        const auto cached = m_cache.constFind(key);
        if (cached != m_cache.constEnd())
            return *cached;
        const KeychainAnswer answer = runJob([&key](KeychainService &keyring) {
            return keyring.readPassword(service(), key, kJobTimeoutMs);
        });
        if (answer.error == KeychainError::NoError) {
            m_cache.insert(key, answer.value);
            return answer.value;
        }
        if (answer.error == KeychainError::EntryNotFound)
            m_cache.insert(key, std::nullopt);
        // Other failures are not cached: the keyring may answer next time.
        return std::nullopt;
    }

    bool write(const QString &key, const QString &value) override
    {
        const KeychainAnswer answer = runJob([&key, &value](KeychainService &keyring) {
            return keyring.writePassword(service(), key, value, kJobTimeoutMs);
        });
        if (answer.error != KeychainError::NoError) {
            m_cache.remove(key);
            return false;
        }
        m_cache.insert(key, value);
        return true;
    }

    bool remove(const QString &key) override
    {
        const KeychainError error = runJob([&key](KeychainService &keyring) {
            return keyring.deletePassword(service(), key, kJobTimeoutMs);
        }).error;
        if (error != KeychainError::NoError && error != KeychainError::EntryNotFound) {
            m_cache.remove(key);
            return false;
        }
        m_cache.insert(key, std::nullopt);
        return true;
    }

    QString backendName() const override { return QStringLiteral("keychain"); }

private:
    QHash<QString, std::optional<QString>> m_cache;
};

std::unique_ptr<SecureStorage> &slot()
{
    static std::unique_ptr<SecureStorage> storage;
    return storage;
}

QString appDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// The backend an install chose at its first use is kept for good: the secrets live in that
// backend, so a later start whose keyring probe happens to miss its few milliseconds (a busy
// session bus, a keyring still starting) must not move to the file and find it empty.
QString markerPath(const QString &folder) { return folder + QStringLiteral("/secure-storage-backend"); }

QByteArray rememberedBackend(const QString &folder)
{
    QFile marker(markerPath(folder));
    if (marker.open(QIODevice::ReadOnly)) {
        const QByteArray name = marker.read(32).trimmed();
        if (name == "keychain" || name == "file")
            return name;
        qCWarning(lcSecureStorage) << "unreadable secure storage backend marker; choosing again";
    }
    // An install from before the choice was remembered: secrets already in the file stay there.
    if (QFileInfo::exists(folder + QStringLiteral("/secure-storage.dat")))
        return "file";
    return {};
}

void rememberBackend(const QString &folder, const QByteArray &name)
{
    if (folder.isEmpty())
        return;
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!writeOwnerOnly(markerPath(folder), name + '\n'))
        qCWarning(lcSecureStorage) << "could not remember the secure storage backend";
}

std::atomic_bool &fileBackendNoticeGiven()
{
    static std::atomic_bool given{false};
    return given;
}

// Without a keyring the file's key lies beside the file: anyone who can read the user's home
// folder can read the secrets. Said once per process, where an administrator looks.
std::unique_ptr<SecureStorage> fileBackendWithNotice(const QString &folder)
{
    if (!fileBackendNoticeGiven().exchange(true))
        qCWarning(lcSecureStorage).noquote()
            << "no system keyring: secrets are kept in an encrypted file whose key lies beside it in"
            << (folder.isEmpty() ? appDataFolder() : folder)
            << "- they are only as safe as the user's home folder";
    return makeFileSecureStorage(folder);
}

std::function<bool()> &secretServiceProbeOverride()
{
    static std::function<bool()> probe;
    return probe;
}

bool secretServiceAnswers()
{
    const auto &probe = secretServiceProbeOverride();
    return probe ? probe() : isSecretServiceAvailable();
}

// The keyring is usable when a Secret Service answers and its plugin loads. The plugin is looked
// up only once the service answered, so a machine without a keyring never maps it.
bool keyringUsable() { return secretServiceAnswers() && HeavyModules::keychain(); }

std::unique_ptr<SecureStorage> chooseBackend()
{
    // A forced backend is an override for this process only: it is not remembered.
    const QByteArray forced = qgetenv("QN_SECURE_STORAGE_BACKEND").trimmed().toLower();
    if (forced == "memory")
        return makeMemorySecureStorage();
    if (forced == "file")
        return fileBackendWithNotice(QString());
    if (forced == "keychain") {
        if (!secretServiceAnswers())
            qCWarning(lcSecureStorage) << "keychain forced but no Secret Service answers";
        return makeKeychainSecureStorage();
    }
    if (!forced.isEmpty())
        qCWarning(lcSecureStorage) << "unknown QN_SECURE_STORAGE_BACKEND" << forced;

    const QString folder = appDataFolder();
    const QByteArray remembered = rememberedBackend(folder);
    if (remembered == "keychain") {
        // Its jobs still give up after their time-out if the keyring stays away.
        if (!secretServiceAnswers())
            qCWarning(lcSecureStorage) << "keyring chosen earlier does not answer yet";
        return makeKeychainSecureStorage();
    }
    if (remembered == "file")
        return fileBackendWithNotice(folder);

    const QByteArray chosen = keyringUsable() ? QByteArray("keychain") : QByteArray("file");
    rememberBackend(folder, chosen);
    if (chosen == "keychain")
        return makeKeychainSecureStorage();
    return fileBackendWithNotice(folder);
}

} // namespace

SecureStorage &SecureStorage::instance()
{
    auto &storage = slot();
    if (!storage) {
        storage = chooseBackend();
        qCDebug(lcSecureStorage) << "secure storage backend:" << storage->backendName();
    }
    return *storage;
}

void SecureStorage::setInstance(std::unique_ptr<SecureStorage> storage)
{
    slot() = std::move(storage);
}

void SecureStorage::resetFileBackendNoticeForTesting()
{
    fileBackendNoticeGiven().store(false);
}

void SecureStorage::setSecretServiceProbeForTesting(std::function<bool()> probe)
{
    secretServiceProbeOverride() = std::move(probe);
}

std::unique_ptr<SecureStorage> makeMemorySecureStorage()
{
    return std::make_unique<MemorySecureStorage>();
}

std::unique_ptr<SecureStorage> makeFileSecureStorage(const QString &directory)
{
    QString dir = directory;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::make_unique<FileSecureStorage>(dir);
}

std::unique_ptr<SecureStorage> makeKeychainSecureStorage()
{
    return std::make_unique<KeychainSecureStorage>();
}

bool isSecretServiceAvailable()
{
    // Without an address libdbus may try to autolaunch a bus; a missing socket answers "no"
    // without touching D-Bus at all.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))
            return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;

    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << QStringLiteral("org.freedesktop.secrets");
    const QDBusMessage owned = bus.call(hasOwner, QDBus::Block, kProbeTimeoutMs);
    if (owned.type() != QDBusMessage::ReplyMessage || !owned.arguments().value(0).toBool())
        return false;

    // A locked default collection would make the first job prompt (forever, on a display).
    QDBusMessage lockedQuery = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    lockedQuery << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage locked = bus.call(lockedQuery, QDBus::Block, kProbeTimeoutMs);
    if (locked.type() != QDBusMessage::ReplyMessage)
        return false;
    const QVariant answer = locked.arguments().value(0);
    const QVariant value = answer.canConvert<QDBusVariant>()
                               ? qvariant_cast<QDBusVariant>(answer).variant()
                               : answer;
    return value.isValid() && !value.toBool();
}

} // namespace platform
