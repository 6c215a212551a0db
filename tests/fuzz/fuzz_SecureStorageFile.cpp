// The encrypted secure-storage file read back when corrupt: the data file as found on disk
// (any bytes), and any plain text sealed properly with the store's key (so the fuzzer reaches
// the JSON behind the encryption). A read answers a value or none, and a write afterwards
// replaces the broken file with one that reads back.
#include "FuzzSupport.h"

#include "SecureStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

namespace {

QTemporaryDir *g_storeDir = nullptr;
const QByteArray g_storeKey(32, '\x5a');
constexpr char kStoreMagic[] = {'Q', 'N', 'S', 'S', 1};

// The file's own layout: magic, 12-byte nonce, AES-256-GCM cipher text, 16-byte tag, with the
// magic as additional data.
QByteArray sealForStore(const QByteArray &plain)
{
    const QByteArray nonce(12, '\x01');
    QByteArray cipher(plain.size() + 16, '\0');
    QByteArray tag(16, '\0');
    int length = 0;
    int total = 0;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    const auto u = [](const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); };
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, u(g_storeKey), u(nonce));
    EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(kStoreMagic), 5);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &length, u(plain), int(plain.size()));
    total = length;
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(cipher.data()) + total, &length);
    total += length;
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag.data());
    EVP_CIPHER_CTX_free(ctx);
    cipher.truncate(total);
    return QByteArray(kStoreMagic, 5) + nonce + cipher + tag;
}

void writeStoreFile(const QString &name, const QByteArray &bytes)
{
    QFile file(g_storeDir->filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    g_storeDir = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray payload = input.rest();
    writeStoreFile(QStringLiteral("secure-storage.key"), (mode & 2) ? payload.left(40) : g_storeKey);
    writeStoreFile(QStringLiteral("secure-storage.dat"), (mode & 1) ? payload : sealForStore(payload));

    auto store = platform::makeFileSecureStorage(g_storeDir->path());
    (void)store->read(QStringLiteral("token"));
    (void)store->read(QString::fromUtf8(payload.left(16)));
    if (!store->write(QStringLiteral("token"), QStringLiteral("t1")))
        abort();
    auto again = platform::makeFileSecureStorage(g_storeDir->path());
    if (again->read(QStringLiteral("token")) != QStringLiteral("t1"))
        abort();
    return 0;
}
