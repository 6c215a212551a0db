// RSA decryption with its hand-written PKCS#1 v1.5 unpadding. The fuzzer writes the raw
// blocks (what the RSA primitive yields before unpadding): each block is run through the
// opposite raw primitive with a key made at start, so the decryption under test recovers
// exactly the fuzzer's block and its unpadding sees every shape of padding. The cipher text
// as given (any Base64, any length) is tried too.
#include "FuzzSupport.h"

#include "QNStringRSA.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

EVP_PKEY *g_key = nullptr;
QString g_publicPem;
QString g_privatePem;
constexpr int kRsaFuzzKeyBits = 1024;
constexpr int kRsaFuzzBlock = kRsaFuzzKeyBits / 8;

QString pemOf(bool isPrivate)
{
    BIO *bio = BIO_new(BIO_s_mem());
    if (isPrivate)
        PEM_write_bio_PrivateKey(bio, g_key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_bio_PUBKEY(bio, g_key);
    char *bytes = nullptr;
    const long length = BIO_get_mem_data(bio, &bytes);
    const QString text = QString::fromLatin1(bytes, length);
    BIO_free(bio);
    return text;
}

// The raw RSA primitive without padding: private (sign side) or public (encrypt side).
QByteArray rawRsa(const QByteArray &block, bool withPrivate)
{
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(g_key, nullptr);
    QByteArray out(kRsaFuzzBlock, '\0');
    size_t outLength = size_t(out.size());
    const auto in = reinterpret_cast<const unsigned char *>(block.constData());
    const auto target = reinterpret_cast<unsigned char *>(out.data());
    bool ok = false;
    if (withPrivate)
        ok = EVP_PKEY_sign_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) > 0
             && EVP_PKEY_sign(ctx, target, &outLength, in, size_t(block.size())) > 0;
    else
        ok = EVP_PKEY_encrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) > 0
             && EVP_PKEY_encrypt(ctx, target, &outLength, in, size_t(block.size())) > 0;
    EVP_PKEY_CTX_free(ctx);
    if (!ok)
        return {};
    out.truncate(qsizetype(outLength));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    g_key = EVP_RSA_gen(kRsaFuzzKeyBits);
    g_publicPem = pemOf(false);
    g_privatePem = pemOf(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray payload = input.rest();
    if (mode & 1) {
        // The text as it came.
        (void)QNStringRSA::decryptByRSAPublicKey(QString::fromUtf8(payload), g_publicPem);
        (void)QNStringRSA::decryptByRSAPrivateKey(QString::fromUtf8(payload), g_privatePem);
        return 0;
    }
    // Up to four raw blocks, each below the modulus (leading byte zero).
    QByteArray cipher;
    for (qsizetype at = 0; at < payload.size() && at < 4 * (kRsaFuzzBlock - 1); at += kRsaFuzzBlock - 1) {
        QByteArray block = QByteArray(1, '\0') + payload.mid(at, kRsaFuzzBlock - 1);
        block = block.leftJustified(kRsaFuzzBlock, '\0');
        cipher += rawRsa(block, !(mode & 2));
    }
    if (cipher.isEmpty())
        return 0;
    const QString base64 = QString::fromLatin1(cipher.toBase64());
    if (mode & 2)
        (void)QNStringRSA::decryptByRSAPrivateKey(base64, g_privatePem);
    else
        (void)QNStringRSA::decryptByRSAPublicKey(base64, g_publicPem);
    return 0;
}
