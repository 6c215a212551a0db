// RSA text encryption checked against OpenSSL used directly with the matching key, so a
// fault in block cutting, padding or key parsing shows up as a mismatch, not a self-agreeing
// round trip.

#include "QNTestMain.h"
#include "QNStringRSA.h"
#include "SecureStorage.h"

#include <QTest>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {
// Test keys made with the openssl command line for these tests only (2048 bits).
constexpr char kPublicPem[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAqo1trHZAxsFYpGy+1b5I\n"
    "rrAfbz80n8xUuBlqCGFnd3kvFdvLUi1bg7YhPTuqZmybAHnaR9HTD+ldi1aKsv3U\n"
    "foMdCC/ouQVBpLcLMYNHlsAXtZptb9/2ayAepJh7ZU/UeclUOsPVoQAEMvFUesuJ\n"
    "0TEjQHELmE+edCTPiFPgsdMrivWs1ehKrOKp8Wud8INAB+coyiIovtWHElV62o0F\n"
    "AzzkaTMesZBBvovkI9KQjWIkhVEx+uUBCvf3X0srb1ggBvcB7iG1i6OilcN6U7Bs\n"
    "APON9p4nJZoIXCvAxEE3/b9S5ZaTCiHpZcCDYlomtZMLFkZJWmwK8MjdWUkLVKyj\n"
    "MQIDAQAB\n"
    "-----END PUBLIC KEY-----\n";
constexpr char kPrivatePkcs8Pem[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQCqjW2sdkDGwVik\n"
    "bL7VvkiusB9vPzSfzFS4GWoIYWd3eS8V28tSLVuDtiE9O6pmbJsAedpH0dMP6V2L\n"
    "Voqy/dR+gx0IL+i5BUGktwsxg0eWwBe1mm1v3/ZrIB6kmHtlT9R5yVQ6w9WhAAQy\n"
    "8VR6y4nRMSNAcQuYT550JM+IU+Cx0yuK9azV6Eqs4qnxa53wg0AH5yjKIii+1YcS\n"
    "VXrajQUDPORpMx6xkEG+i+Qj0pCNYiSFUTH65QEK9/dfSytvWCAG9wHuIbWLo6KV\n"
    "w3pTsGwA8432niclmghcK8DEQTf9v1LllpMKIellwINiWia1kwsWRklabArwyN1Z\n"
    "SQtUrKMxAgMBAAECggEACMu1LqYlGlL9mzI8B8ox1aeB4YL/F+gp7Norrp22YDIc\n"
    "4GnW0yjBbdoiXfXyKGjcuBIwtJBAzDLm9wEKM2e1kiY5JLNS01ru6xuhDUdF1YOX\n"
    "3W7myrSgUN9F0UuHXp7WuIaubD7uCSj27nkleBU/6OzZsnC6Djt58qe018UqowUJ\n"
    "Q5aGuKirj+5k7/oPoLVh/W06EY4kLokm7LfxXjSEVNhRopeQZsux7gyVEbYT4Yn9\n"
    "hmxIzBUl93Gvx3Abn0A3jPbad5BNhzafsDhI8sjWZpaxQ4TCiUYzBA6cjoABuLco\n"
    "qjI5VQ079KecDEpXk9q2CZTNIgRAkHDTTCHAAD26GQKBgQDeMUbuNZ+6+fK+Pb9n\n"
    "wfrhLk3jLZbznhKBENy2c87B74kFy0OsJau/OUZZlZc4iVd25TkAyUVvOoifhag0\n"
    "XaFmESJfKurvFwutyc9I8sqSbrpkMXHk1oZvO125CwP0hs/A04YPzIUxvxVYCSzA\n"
    "quDx/VYYvXamJVdzu4JPI7tVKQKBgQDEgLJFiaxOjYOlucBLXoYyYnowgV1f90IQ\n"
    "wvJpmAgnzRvWSsFK2V6sv1ijZ8DEQJuH4kBDHfQOerE9un7+DFa6egvbc9zfFuXr\n"
    "7YAV/gqxq4OjfcPQxLSm5z/1BpO3Wka/7yMASh02wVp6krPcZLZxRwB6LD5bIeR3\n"
    "W3qpJINWyQKBgDM3wrT4cXiFU1pdG3kMcwtjRBsBEFHZ90P/IhGAwoFb+Qb34wKU\n"
    "sHFk/315CSHELwA+OJSg0LuiD4pOIgboKmM/wd+UIhG5Cz0lTv3u0ZlNovOjnjB0\n"
    "7wpG8gTMsD22sb8uQzHzICTmekIP41wKR84gaq9LRUVpSC5qY9BgWTd5AoGAd/Ov\n"
    "328JNfKA+HuJfPi4pq0itdVicKB5Pc4jOH5MDC/S3F9J2y0R9BXiP+2n6KUfzDU6\n"
    "0T3Jq8UNyQa9Wsuhbbfu4Qm7PJu3wut6EvK/CHIQq46sKBbLyE7F5gcbyQNcyPFr\n"
    "xlN3veMOHmDLVrBMBp43Fl1Hu03XL10yZWoamrECgYEA1j8DFscd1Jq+Vuahj3/U\n"
    "jkcqU3CQoNULIMMxcWhqSe1Isng8FMVjW7D9H7M/yIdJjb1Sev24uC+c3iAzemlv\n"
    "KA8sVpsNKNeQBKNL2d4LPggG1/t72RzHpQmrUdwBF3j2TYEfkW9sMDENjMfj6Lbw\n"
    "AZriWomGmMX4W08JYWrDqEg=\n"
    "-----END PRIVATE KEY-----\n";
constexpr char kPrivatePkcs1Pem[] =
    "-----BEGIN RSA PRIVATE KEY-----\n"
    "MIIEowIBAAKCAQEAqo1trHZAxsFYpGy+1b5IrrAfbz80n8xUuBlqCGFnd3kvFdvL\n"
    "Ui1bg7YhPTuqZmybAHnaR9HTD+ldi1aKsv3UfoMdCC/ouQVBpLcLMYNHlsAXtZpt\n"
    "b9/2ayAepJh7ZU/UeclUOsPVoQAEMvFUesuJ0TEjQHELmE+edCTPiFPgsdMrivWs\n"
    "1ehKrOKp8Wud8INAB+coyiIovtWHElV62o0FAzzkaTMesZBBvovkI9KQjWIkhVEx\n"
    "+uUBCvf3X0srb1ggBvcB7iG1i6OilcN6U7BsAPON9p4nJZoIXCvAxEE3/b9S5ZaT\n"
    "CiHpZcCDYlomtZMLFkZJWmwK8MjdWUkLVKyjMQIDAQABAoIBAAjLtS6mJRpS/Zsy\n"
    "PAfKMdWngeGC/xfoKezaK66dtmAyHOBp1tMowW3aIl318iho3LgSMLSQQMwy5vcB\n"
    "CjNntZImOSSzUtNa7usboQ1HRdWDl91u5sq0oFDfRdFLh16e1riGrmw+7gko9u55\n"
    "JXgVP+js2bJwug47efKntNfFKqMFCUOWhrioq4/uZO/6D6C1Yf1tOhGOJC6JJuy3\n"
    "8V40hFTYUaKXkGbLse4MlRG2E+GJ/YZsSMwVJfdxr8dwG59AN4z22neQTYc2n7A4\n"
    "SPLI1maWsUOEwolGMwQOnI6AAbi3KKoyOVUNO/SnnAxKV5PatgmUzSIEQJBw00wh\n"
    "wAA9uhkCgYEA3jFG7jWfuvnyvj2/Z8H64S5N4y2W854SgRDctnPOwe+JBctDrCWr\n"
    "vzlGWZWXOIlXduU5AMlFbzqIn4WoNF2hZhEiXyrq7xcLrcnPSPLKkm66ZDFx5NaG\n"
    "bztduQsD9IbPwNOGD8yFMb8VWAkswKrg8f1WGL12piVXc7uCTyO7VSkCgYEAxICy\n"
    "RYmsTo2DpbnAS16GMmJ6MIFdX/dCEMLyaZgIJ80b1krBStlerL9Yo2fAxECbh+JA\n"
    "Qx30DnqxPbp+/gxWunoL23Pc3xbl6+2AFf4KsauDo33D0MS0puc/9QaTt1pGv+8j\n"
    "AEodNsFaepKz3GS2cUcAeiw+WyHkd1t6qSSDVskCgYAzN8K0+HF4hVNaXRt5DHML\n"
    "Y0QbARBR2fdD/yIRgMKBW/kG9+MClLBxZP99eQkhxC8APjiUoNC7og+KTiIG6Cpj\n"
    "P8HflCIRuQs9JU797tGZTaLzo54wdO8KRvIEzLA9trG/LkMx8yAk5npCD+NcCkfO\n"
    "IGqvS0VFaUguamPQYFk3eQKBgHfzr99vCTXygPh7iXz4uKatIrXVYnCgeT3OIzh+\n"
    "TAwv0txfSdstEfQV4j/tp+ilH8w1OtE9yavFDckGvVrLoW237uEJuzybt8LrehLy\n"
    "vwhyEKuOrCgWy8hOxeYHG8kDXMjxa8ZTd73jDh5gy1awTAaeNxZdR7tN1y9dMmVq\n"
    "GpqxAoGBANY/AxbHHdSavlbmoY9/1I5HKlNwkKDVCyDDMXFoakntSLJ4PBTFY1uw\n"
    "/R+zP8iHSY29Unr9uLgvnN4gM3ppbygPLFabDSjXkASjS9neCz4IBtf7e9kcx6UJ\n"
    "q1HcARd49k2BH5FvbDAxDYzH4+i28AGa4lqJhpjF+FtPCWFqw6hI\n"
    "-----END RSA PRIVATE KEY-----\n";
constexpr char kPublicPkcs1Base64[] = "MIIBCgKCAQEAqo1trHZAxsFYpGy+1b5IrrAfbz80n8xUuBlqCGFnd3kvFdvLUi1bg7YhPTuqZmybAHnaR9HTD+ldi1aKsv3UfoMdCC/ouQVBpLcLMYNHlsAXtZptb9/2ayAepJh7ZU/UeclUOsPVoQAEMvFUesuJ0TEjQHELmE+edCTPiFPgsdMrivWs1ehKrOKp8Wud8INAB+coyiIovtWHElV62o0FAzzkaTMesZBBvovkI9KQjWIkhVEx+uUBCvf3X0srb1ggBvcB7iG1i6OilcN6U7BsAPON9p4nJZoIXCvAxEE3/b9S5ZaTCiHpZcCDYlomtZMLFkZJWmwK8MjdWUkLVKyjMQIDAQAB";

struct PkeyFree
{
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

Pkey loadPem(const char *pem, bool isPrivate)
{
    BIO *bio = BIO_new_mem_buf(pem, -1);
    EVP_PKEY *key = isPrivate ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return Pkey(key);
}

// Decrypts (private key, PKCS#1 v1.5) or recovers (public key, type-1) every 256-byte block.
std::optional<QByteArray> opensslOpen(const QByteArray &cipher, bool withPrivate)
{
    Pkey key = loadPem(withPrivate ? kPrivatePkcs8Pem : kPublicPem, withPrivate);
    if (!key || cipher.size() % 256 != 0)
        return std::nullopt;
    QByteArray plain;
    for (qsizetype at = 0; at < cipher.size(); at += 256) {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr);
        const int init = withPrivate ? EVP_PKEY_decrypt_init(ctx) : EVP_PKEY_verify_recover_init(ctx);
        unsigned char out[256];
        size_t outLength = sizeof out;
        const auto *in = reinterpret_cast<const unsigned char *>(cipher.constData() + at);
        int ok = init > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0;
        if (ok)
            ok = (withPrivate ? EVP_PKEY_decrypt(ctx, out, &outLength, in, 256)
                              : EVP_PKEY_verify_recover(ctx, out, &outLength, in, 256)) > 0;
        EVP_PKEY_CTX_free(ctx);
        if (!ok)
            return std::nullopt;
        plain.append(reinterpret_cast<const char *>(out), qsizetype(outLength));
    }
    return plain;
}

// The RSA number of a whole 256-byte block under the public key, with no padding added: a block
// that opens with the private key exactly as given, whatever shape it has.
QString rawPublicBlock(const QByteArray &block)
{
    Pkey key = loadPem(kPublicPem, false);
    if (!key || block.size() != 256)
        return {};
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr);
    unsigned char out[256];
    size_t outLength = sizeof out;
    const bool ok = EVP_PKEY_encrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) > 0
                    && EVP_PKEY_encrypt(ctx, out, &outLength, reinterpret_cast<const unsigned char *>(block.constData()),
                                        size_t(block.size())) > 0;
    EVP_PKEY_CTX_free(ctx);
    return ok ? QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), qsizetype(outLength)).toBase64())
              : QString();
}

QString pemBodyOnly(const char *pem)
{
    QStringList lines = QString::fromLatin1(pem).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();
    lines.removeLast();
    return lines.join(QString());
}

QString textOfBytes(int size)
{
    QString text;
    for (int i = 0; i < size; ++i)
        text.append(QChar(u'a' + i % 26));
    return text;
}


// A secure store whose every write fails, as on a read-only data folder.
class QNRSAUnwritableStorage final : public platform::SecureStorage
{
public:
    std::optional<QString> read(const QString &) override { return std::nullopt; }
    bool write(const QString &, const QString &) override { return false; }
    bool remove(const QString &) override { return false; }
    QString backendName() const override { return QStringLiteral("unwritable"); }
};
} // namespace

class TestQNRSA : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void publicEncryptionOpensWithThePrivateKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("blocks");

        const QString pem = QString::fromLatin1(kPublicPem);
        const QString oneLine = QString(pem).replace(u'\n', QString());
        const QString body = pemBodyOnly(kPublicPem);
        const QString pkcs1 = QString::fromLatin1(kPublicPkcs1Base64);
        const QString chinese = QString::fromUtf8("密码Pa55,一二三");
        struct Row { const char *name; QString key; };
        for (const Row &row : {Row{"pem", pem}, Row{"pem one line", oneLine}, Row{"bare body", body},
                               Row{"bare pkcs1", pkcs1}}) {
            QTest::addRow("%s, empty", row.name) << row.key << QString(QStringLiteral("")) << 0;
            QTest::addRow("%s, utf8", row.name) << row.key << chinese << 1;
        }
        QTest::newRow("245 bytes: one block") << pem << textOfBytes(245) << 1;
        QTest::newRow("246 bytes: two blocks") << pem << textOfBytes(246) << 2;
        QTest::newRow("600 bytes: three blocks") << body << textOfBytes(600) << 3;
    }

    void publicEncryptionOpensWithThePrivateKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, blocks);

        const std::optional<QString> cipher = QNStringRSA::encryptByRSAPublicKey(text, key);
        QVERIFY(cipher.has_value());
        QVERIFY(!cipher->contains(u'\n'));
        const QByteArray bytes = QByteArray::fromBase64(cipher->toLatin1());
        QCOMPARE(bytes.size(), blocks * 256);
        if (blocks == 1)
            QCOMPARE(cipher->size(), 344);
        QCOMPARE(opensslOpen(bytes, true), std::optional<QByteArray>(text.toUtf8()));
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(*cipher, QString::fromLatin1(kPrivatePkcs8Pem)), text);
    }

    // A secure store that cannot be written (a read-only or full data folder) must not make
    // every encryption fail: the key in hand still encrypts and decrypts.
    void unwritableStoreStillEncrypts()
    {
        platform::SecureStorage::setInstance(std::make_unique<QNRSAUnwritableStorage>());
        const std::optional<QString> cipher =
            QNStringRSA::encryptByRSAPublicKey(QStringLiteral("Passw0rd!"), QString::fromLatin1(kPublicPem));
        QVERIFY(cipher.has_value());
        QCOMPARE(opensslOpen(QByteArray::fromBase64(cipher->toLatin1()), true),
                 std::optional<QByteArray>(QByteArray("Passw0rd!")));
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(*cipher, QString::fromLatin1(kPrivatePkcs8Pem)),
                 QStringLiteral("Passw0rd!"));
    }

    void paddingIsRandom()
    {
        const QString key = QString::fromLatin1(kPublicPem);
        const auto first = QNStringRSA::encryptByRSAPublicKey(QStringLiteral("same"), key);
        const auto second = QNStringRSA::encryptByRSAPublicKey(QStringLiteral("same"), key);
        QVERIFY(first && second);
        QVERIFY(*first != *second);
    }

    void privateEncryptionOpensWithThePublicKey_data()
    {
        QTest::addColumn<QString>("privateKey");
        QTest::addColumn<QString>("text");
        QTest::newRow("pkcs8 pem") << QString::fromLatin1(kPrivatePkcs8Pem) << QString::fromUtf8("令牌 token");
        QTest::newRow("bare pkcs8 body, two blocks") << pemBodyOnly(kPrivatePkcs8Pem) << textOfBytes(300);
    }

    void privateEncryptionOpensWithThePublicKey()
    {
        QFETCH(QString, privateKey);
        QFETCH(QString, text);
        const std::optional<QString> cipher = QNStringRSA::encryptByRSAPrivateKey(text, privateKey);
        QVERIFY(cipher.has_value());
        QCOMPARE(opensslOpen(QByteArray::fromBase64(cipher->toLatin1()), false), std::optional<QByteArray>(text.toUtf8()));
        QCOMPARE(QNStringRSA::decryptByRSAPublicKey(*cipher, QString::fromLatin1(kPublicPem)), text);
        // Base64 split over lines still decodes.
        QString wrapped = *cipher;
        wrapped.insert(64, u'\n');
        QCOMPARE(QNStringRSA::decryptByRSAPublicKey(wrapped, QString::fromLatin1(kPublicPem)), text);
    }

    void unusableKeysAnswerNone_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("isPrivate");

        const QByteArray der = QByteArray::fromBase64(pemBodyOnly(kPublicPem).toLatin1());
        QByteArray notSequence = der;
        notSequence[0] = 0x31;
        QTest::newRow("der does not start with 0x30") << QString::fromLatin1(notSequence.toBase64()) << false;
        // Bytes 4..18 are the algorithm identifier (after 30 82 01 22).
        for (int i = 0; i < 15; ++i) {
            QByteArray changed = der;
            changed[4 + i] = char(changed[4 + i] ^ 0x01);
            QTest::addRow("algorithm byte %d differs", i) << QString::fromLatin1(changed.toBase64()) << false;
        }
        QTest::newRow("truncated header") << QString::fromLatin1(der.left(10).toBase64()) << false;
        QTest::newRow("not base64 at all") << QStringLiteral("!!!!") << false;
        QTest::newRow("private key given as public") << QString::fromLatin1(kPrivatePkcs8Pem) << false;
        QTest::newRow("pkcs1 body under the RSA label") << QString::fromLatin1(kPrivatePkcs1Pem) << true;
        QTest::newRow("private truncated") << pemBodyOnly(kPrivatePkcs8Pem).left(200) << true;
        QTest::newRow("private garbage") << QStringLiteral("AAAA") << true;
    }

    void unusableKeysAnswerNone()
    {
        QFETCH(QString, key);
        QFETCH(bool, isPrivate);
        if (isPrivate) {
            QCOMPARE(QNStringRSA::encryptByRSAPrivateKey(QStringLiteral("x"), key), std::nullopt);
            QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(QStringLiteral("AAAA"), key), std::nullopt);
        } else {
            QCOMPARE(QNStringRSA::encryptByRSAPublicKey(QStringLiteral("x"), key), std::nullopt);
            QCOMPARE(QNStringRSA::decryptByRSAPublicKey(QStringLiteral("AAAA"), key), std::nullopt);
        }
    }

    void keysLiveInSecureStorageUnderTheirTags()
    {
        platform::SecureStorage &storage = platform::SecureStorage::instance();
        QVERIFY(QNStringRSA::encryptByRSAPublicKey(QStringLiteral("x"), QString::fromLatin1(kPublicPem)));
        const std::optional<QString> stored = storage.read(QStringLiteral("RSAUtil_PubKey"));
        QVERIFY(stored.has_value());
        QCOMPARE(QByteArray::fromBase64(stored->toLatin1()).toBase64(), QByteArray(kPublicPkcs1Base64));

        // A key text that fails before the store step leaves the stored key in place.
        QCOMPARE(QNStringRSA::encryptByRSAPublicKey(QStringLiteral("x"), QStringLiteral("AAAA")), std::nullopt);
        QCOMPARE(storage.read(QStringLiteral("RSAUtil_PubKey")), stored);

        QVERIFY(QNStringRSA::encryptByRSAPrivateKey(QStringLiteral("x"), QString::fromLatin1(kPrivatePkcs8Pem)));
        QVERIFY(storage.read(QStringLiteral("RSAUtil_PrivKey")).has_value());
    }

    void undecryptableInputAnswersNone()
    {
        const QString priv = QString::fromLatin1(kPrivatePkcs8Pem);
        // A block larger than the modulus cannot be processed.
        const QString tooBig = QString::fromLatin1(QByteArray(256, '\xff').toBase64());
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(tooBig, priv), std::nullopt);
        QCOMPARE(QNStringRSA::encryptByRSAPublicKey(QString(), QString::fromLatin1(kPublicPem)), std::nullopt);
        // A block that opens but is not padded for this direction (a private-key block given to
        // the private key, a public-key block given to the public key) is refused, not cut.
        const auto signedBlock = QNStringRSA::encryptByRSAPrivateKey(QStringLiteral("token"), priv);
        QVERIFY(signedBlock);
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(*signedBlock, priv), std::nullopt);
        const auto sealed = QNStringRSA::encryptByRSAPublicKey(QStringLiteral("token"), QString::fromLatin1(kPublicPem));
        QVERIFY(sealed);
        QCOMPARE(QNStringRSA::decryptByRSAPublicKey(*sealed, QString::fromLatin1(kPublicPem)), std::nullopt);
    }

    void messagesKeepTheirZeroBytes()
    {
        // The message runs to the end of the block: a zero byte inside it is data, not an end.
        const QString text = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
        const auto cipher = QNStringRSA::encryptByRSAPublicKey(text, QString::fromLatin1(kPublicPem));
        QVERIFY(cipher);
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(*cipher, QString::fromLatin1(kPrivatePkcs8Pem)), text);
        const auto signedText = QNStringRSA::encryptByRSAPrivateKey(text, QString::fromLatin1(kPrivatePkcs8Pem));
        QVERIFY(signedText);
        QCOMPARE(QNStringRSA::decryptByRSAPublicKey(*signedText, QString::fromLatin1(kPublicPem)), text);
    }

    // An opened block is a message only in the PKCS#1 v1.5 shape "00 02 padding 00 message"
    // (at least 8 padding bytes). Anything else is refused, not read between its zero bytes:
    // taken that way, these blocks would give texts nobody encrypted (256 or 255 letters, the
    // padding bytes of a block, or a message cut at its first zero byte).
    void openedBlocksOutOfShapeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("no zero byte") << QByteArray(256, 'a');
        QTest::newRow("zero first, no separator") << QByteArray(1, '\0') + QByteArray(255, 'a');
        QTest::newRow("type 1 block given to the private key")
            << QByteArray("\x00\x01", 2) + QByteArray(248, '\xff') + QByteArray("\x00" "abcd", 5) + QByteArray(1, 'e');
        QTest::newRow("padding of 7 bytes")
            << QByteArray("\x00\x02", 2) + QByteArray(7, 'p') + QByteArray(1, '\0') + QByteArray(246, 'm');
        QTest::newRow("no separator after the padding") << QByteArray("\x00\x02", 2) + QByteArray(254, 'p');
    }
    void openedBlocksOutOfShapeAreRefused()
    {
        QFETCH(QByteArray, block);
        QCOMPARE(block.size(), 256);
        const QString cipher = rawPublicBlock(block);
        QVERIFY(!cipher.isEmpty());
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(cipher, QString::fromLatin1(kPrivatePkcs8Pem)), std::nullopt);
        // The same shape with 8 padding bytes is a message, and the message is the rest of the
        // block, zero bytes and all.
        QByteArray sound = QByteArray("\x00\x02", 2) + QByteArray(8, 'p') + QByteArray(1, '\0');
        sound += QByteArray("ab\0cd", 5) + QByteArray(256 - sound.size() - 5, 'z');
        QCOMPARE(QNStringRSA::decryptByRSAPrivateKey(rawPublicBlock(sound), QString::fromLatin1(kPrivatePkcs8Pem)),
                 QString::fromLatin1(sound.mid(11)));
    }
};

QN_TEST_GUILESS_MAIN(TestQNRSA)
#include "tst_QNRSA.moc"
