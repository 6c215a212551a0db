// The cipher library is opened on the first cipher, not when the process starts, and where it
// cannot be opened every cipher refuses as OpenSSL refuses (no key from no random bytes, no
// context, no error queued), wiping still wipes, and the encrypted-file store leaves its files
// where they are for a start that has the library (they are not at fault, so not set aside).
// Each test class runs in a process of its own: this one never opens the real library. That the
// forwarders reach the real one is what every cipher test of the suite checks (tst_QNCrypto's
// worked values, tst_QNRSA, the file store's round trips).

#include "QNTestMain.h"
#include "CryptoLibrary.h"
#include "SecureStorage.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::CryptoLibrary;

namespace {
QByteArray storedBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool plantFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

class tst_CryptoLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Starting the program opened nothing.
        QVERIFY(!CryptoLibrary::isOpened());
        QCOMPARE(QByteArray(CryptoLibrary::fileName()), QByteArray("libcrypto.so.3"));
        CryptoLibrary::setFileNameForTesting("libqn-no-such-crypto.so.3");
    }

    void everyCipherRefusesWithoutTheLibrary()
    {
        QVERIFY(!CryptoLibrary::isAvailable());
        QVERIFY(CryptoLibrary::isOpened());
        QCOMPARE(CryptoLibrary::function("RAND_bytes"), nullptr);

        QByteArray random(32, 'x');
        QCOMPARE(RAND_bytes(reinterpret_cast<unsigned char *>(random.data()), int(random.size())), 0);
        QCOMPARE(random, QByteArray(32, 'x'));
        QCOMPARE(EVP_aes_256_gcm(), nullptr);
        QCOMPARE(EVP_CIPHER_CTX_new(), nullptr);
        EVP_CIPHER_CTX_free(nullptr);
        QCOMPARE(EVP_EncryptInit_ex(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
        QCOMPARE(EVP_MAC_fetch(nullptr, "HMAC", nullptr), nullptr);
        const unsigned char der[] = {0x30, 0x00};
        const unsigned char *p = der;
        QCOMPARE(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, long(sizeof der)), nullptr);
        QCOMPARE(ERR_get_error(), 0UL);

        QByteArray secret("a secret key");
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        QCOMPARE(secret, QByteArray(12, '\0'));
    }

    void theFileStoreKeepsItsFilesWithoutTheLibrary()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("secure-storage.dat"));
        const QString key = dir.filePath(QStringLiteral("secure-storage.key"));
        // As a start with the library wrote them: header, nonce, ciphertext, tag.
        const QByteArray sealed = QByteArray("QNSS\x01", 5) + QByteArray(12 + 20 + 16, '\x5a');
        const QByteArray keyBytes(32, '\x11');
        QVERIFY(plantFile(data, sealed));
        QVERIFY(plantFile(key, keyBytes));

        auto store = platform::makeFileSecureStorage(dir.path());
        QCOMPARE(store->read(QStringLiteral("token")), std::nullopt);
        QVERIFY(!store->write(QStringLiteral("token"), QStringLiteral("abc")));

        QCOMPARE(storedBytes(data), sealed);
        QCOMPARE(storedBytes(key), keyBytes);
        QVERIFY(!QFile::exists(data + QStringLiteral(".corrupt")));
        QVERIFY(!QFile::exists(key + QStringLiteral(".corrupt")));
    }
};

QN_TEST_GUILESS_MAIN(tst_CryptoLibrary)
#include "tst_CryptoLibrary.moc"
