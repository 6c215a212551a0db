#include "QNStringRSA.h"

#include "QNDataCrypto.h"
#include "QNLog.h"
#include "SecureStorage.h"

#include <QByteArray>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>
#include <memory>

namespace {

const QString kPublicTag = QStringLiteral("RSAUtil_PubKey");
const QString kPrivateTag = QStringLiteral("RSAUtil_PrivKey");

struct PkeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxDeleter
{
    void operator()(EVP_PKEY_CTX *ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter>;

constexpr std::array<unsigned char, 15> kRsaAlgorithmId = {
    0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

// Standard Base64, skipping every character outside the alphabet (line breaks, spaces).
QByteArray base64Lenient(const QString &text)
{
    QByteArray alphabet;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/' || u == '=')
            alphabet.append(char(u));
    }
    return QByteArray::fromBase64(alphabet);
}

// Cuts the PEM body out of `text` when both the header and footer lines occur, then drops
// white space and decodes Base64, skipping characters outside the alphabet.
QByteArray pemBody(const QString &text, QStringView header, QStringView footer)
{
    QString body = text;
    const qsizetype start = text.indexOf(header);
    const qsizetype end = text.indexOf(footer);
    if (start >= 0 && end >= 0 && end >= start + header.size())
        body = text.mid(start + header.size(), end - start - header.size());
    return base64Lenient(body);
}

// DER length skip as the key format requires: a first byte above 0x80 counts the length
// bytes that follow; anything else (0x80 included) is a one-byte length.
bool skipLength(const QByteArray &der, qsizetype &index)
{
    if (index >= der.size())
        return false;
    const auto first = static_cast<unsigned char>(der[index]);
    index += first > 0x80 ? (first - 0x80) + 1 : 1;
    return index <= der.size();
}

// The PKCS#1 RSAPublicKey inside a SubjectPublicKeyInfo; none on any mismatch.
std::optional<QByteArray> stripPublicKeyHeader(const QByteArray &der)
{
    qsizetype i = 0;
    auto byteAt = [&der](qsizetype at) { return static_cast<unsigned char>(der[at]); };
    if (der.isEmpty() || byteAt(i++) != 0x30)
        return std::nullopt;
    if (!skipLength(der, i))
        return std::nullopt;
    if (i + qsizetype(kRsaAlgorithmId.size()) > der.size())
        return std::nullopt;
    for (unsigned char expected : kRsaAlgorithmId) {
        if (byteAt(i++) != expected)
            return std::nullopt;
    }
    if (i >= der.size() || byteAt(i++) != 0x03)
        return std::nullopt;
    if (!skipLength(der, i))
        return std::nullopt;
    if (i >= der.size() || byteAt(i++) != 0x00)
        return std::nullopt;
    return der.mid(i);
}

// The PKCS#1 RSAPrivateKey inside a PKCS#8 PrivateKeyInfo whose header has fixed offsets.
std::optional<QByteArray> stripPrivateKeyHeader(const QByteArray &der)
{
    constexpr qsizetype kOctetTag = 22;
    if (der.size() <= kOctetTag + 1 || static_cast<unsigned char>(der[kOctetTag]) != 0x04)
        return std::nullopt;
    qsizetype index = kOctetTag + 1;
    const auto lengthByte = static_cast<unsigned char>(der[index++]);
    qsizetype length = lengthByte;
    if (lengthByte & 0x80) {
        const int count = lengthByte & 0x7F;
        if (count == 0 || count > 4 || index + count > der.size())
            return std::nullopt;
        length = 0;
        for (int n = 0; n < count; ++n)
            length = (length << 8) | static_cast<unsigned char>(der[index++]);
    }
    if (length > der.size() - index)
        return std::nullopt;
    return der.mid(index, length);
}

Pkey publicKeyFromPkcs1(const QByteArray &pkcs1, bool requireWhole)
{
    const auto *p = reinterpret_cast<const unsigned char *>(pkcs1.constData());
    const auto *begin = p;
    Pkey key(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, long(pkcs1.size())));
    if (key && requireWhole && p - begin != pkcs1.size())
        return nullptr;
    return key;
}

Pkey privateKeyFromPkcs1(const QByteArray &pkcs1)
{
    const auto *p = reinterpret_cast<const unsigned char *>(pkcs1.constData());
    return Pkey(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &p, long(pkcs1.size())));
}

// Replaces the stored key under `tag` and answers what the store holds afterwards: the key in
// use is the one in secure storage, as a keychain item would be. A store that cannot be written
// (a read-only or full data folder) must not make every encryption fail in silence: the key in
// hand is used, and the log says why it was not kept.
std::optional<QByteArray> storeAndFetch(const QString &tag, const QByteArray &pkcs1)
{
    platform::SecureStorage &storage = platform::SecureStorage::instance();
    storage.remove(tag);
    if (!storage.write(tag, QString::fromLatin1(pkcs1.toBase64()))) {
        QNLog(QStringLiteral("RSA key %1 not kept in secure storage (not writable); used from memory").arg(tag));
        return pkcs1;
    }
    const std::optional<QString> stored = storage.read(tag);
    if (!stored)
        return std::nullopt;
    return QByteArray::fromBase64(stored->toLatin1());
}

Pkey publicKeyFromText(const QString &text)
{
    const QByteArray der = pemBody(text, u"-----BEGIN PUBLIC KEY-----", u"-----END PUBLIC KEY-----");
    if (der.isEmpty())
        return nullptr;
    std::optional<QByteArray> pkcs1 = stripPublicKeyHeader(der);
    // Some servers send the bare PKCS#1 key: accept it only when it parses as one, whole.
    if (!pkcs1 && publicKeyFromPkcs1(der, true))
        pkcs1 = der;
    if (!pkcs1 || pkcs1->isEmpty())
        return nullptr;
    const std::optional<QByteArray> stored = storeAndFetch(kPublicTag, *pkcs1);
    return stored ? publicKeyFromPkcs1(*stored, false) : nullptr;
}

Pkey privateKeyFromText(const QString &text)
{
    QByteArray der;
    if (text.contains(u"-----BEGIN RSA PRIVATE KEY-----"))
        der = pemBody(text, u"-----BEGIN RSA PRIVATE KEY-----", u"-----END RSA PRIVATE KEY-----");
    else
        der = pemBody(text, u"-----BEGIN PRIVATE KEY-----", u"-----END PRIVATE KEY-----");
    const std::optional<QByteArray> pkcs1 = stripPrivateKeyHeader(der);
    if (!pkcs1 || pkcs1->isEmpty())
        return nullptr;
    const std::optional<QByteArray> stored = storeAndFetch(kPrivateTag, *pkcs1);
    return stored ? privateKeyFromPkcs1(*stored) : nullptr;
}

void logFailure()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    QNLog(QStringLiteral("SecKeyEncrypt fail. Error Code: %1").arg(int(ERR_GET_REASON(code))));
}

enum class RsaOperation { PublicEncrypt, PrivateEncrypt, PublicRaw, PrivateRaw };

std::optional<QByteArray> runBlock(EVP_PKEY *key, RsaOperation operation, const QByteArray &input)
{
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!ctx)
        return std::nullopt;
    int ok = 0;
    switch (operation) {
    case RsaOperation::PublicEncrypt:
        ok = EVP_PKEY_encrypt_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) > 0;
        break;
    case RsaOperation::PrivateEncrypt:
        ok = EVP_PKEY_sign_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) > 0;
        break;
    case RsaOperation::PublicRaw:
        ok = EVP_PKEY_verify_recover_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) > 0;
        break;
    case RsaOperation::PrivateRaw:
        ok = EVP_PKEY_decrypt_init(ctx.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) > 0;
        break;
    }
    if (!ok)
        return std::nullopt;
    const auto *in = reinterpret_cast<const unsigned char *>(input.constData());
    const auto inLength = size_t(input.size());
    QByteArray out(EVP_PKEY_get_size(key), Qt::Uninitialized);
    auto *outData = reinterpret_cast<unsigned char *>(out.data());
    size_t outLength = size_t(out.size());
    switch (operation) {
    case RsaOperation::PublicEncrypt:
        ok = EVP_PKEY_encrypt(ctx.get(), outData, &outLength, in, inLength);
        break;
    case RsaOperation::PrivateEncrypt:
        ok = EVP_PKEY_sign(ctx.get(), outData, &outLength, in, inLength);
        break;
    case RsaOperation::PublicRaw:
        ok = EVP_PKEY_verify_recover(ctx.get(), outData, &outLength, in, inLength);
        break;
    case RsaOperation::PrivateRaw:
        ok = EVP_PKEY_decrypt(ctx.get(), outData, &outLength, in, inLength);
        break;
    }
    if (ok <= 0)
        return std::nullopt;
    out.truncate(qsizetype(outLength));
    return out;
}

std::optional<QString> encryptWith(EVP_PKEY *key, RsaOperation operation, const QString &text)
{
    if (!key)
        return std::nullopt;
    const QByteArray data = text.toUtf8();
    const qsizetype blockSize = EVP_PKEY_get_size(key);
    const qsizetype chunk = blockSize - 11;
    if (chunk <= 0)
        return std::nullopt;
    QByteArray result;
    for (qsizetype at = 0; at < data.size(); at += chunk) {
        const std::optional<QByteArray> block = runBlock(key, operation, data.mid(at, chunk));
        if (!block) {
            logFailure();
            return std::nullopt;
        }
        result.append(*block);
    }
    return QString::fromLatin1(result.toBase64());
}

// PKCS#1 v1.5 unpadding of a raw block of the full modulus length: "00 BT PS 00 M", where BT
// is 02 for data encrypted with the public key (PS: at least 8 non-zero bytes) and 01 for data
// encrypted with the private key (PS: at least 8 bytes of FF). The message may hold zero bytes;
// a block in any other shape is refused. Reading the bytes between the block's first two zero
// bytes instead would take the padding of a full-width block for the message, cut a message at
// its first zero byte, and answer a text for a block that holds none.
std::optional<QByteArray> unpad(const QByteArray &block, qsizetype modulusBytes, char blockType)
{
    constexpr qsizetype kMinPadding = 8;
    if (block.size() != modulusBytes || block.size() < 3 + kMinPadding || block[0] != '\0' || block[1] != blockType)
        return std::nullopt;
    const qsizetype separator = block.indexOf('\0', 2);
    if (separator < 0 || separator - 2 < kMinPadding)
        return std::nullopt;
    if (blockType == '\x01') {
        for (qsizetype i = 2; i < separator; ++i) {
            if (block[i] != '\xff')
                return std::nullopt;
        }
    }
    return block.mid(separator + 1);
}

std::optional<QString> decryptWith(EVP_PKEY *key, RsaOperation operation, const QByteArray &cipher)
{
    if (!key)
        return std::nullopt;
    const qsizetype blockSize = EVP_PKEY_get_size(key);
    if (blockSize <= 0)
        return std::nullopt;
    QByteArray result;
    for (qsizetype at = 0; at < cipher.size(); at += blockSize) {
        QByteArray chunk = cipher.mid(at, blockSize);
        // A short last chunk is the number it spells, written at full width.
        chunk.prepend(QByteArray(blockSize - chunk.size(), '\0'));
        const std::optional<QByteArray> block = runBlock(key, operation, chunk);
        const std::optional<QByteArray> payload =
            block ? unpad(*block, blockSize, operation == RsaOperation::PrivateRaw ? '\x02' : '\x01') : std::nullopt;
        if (!payload) {
            logFailure();
            return std::nullopt;
        }
        result.append(*payload);
    }
    return QNDataCrypto::UTF8String(result);
}

} // namespace

std::optional<QString> QNStringRSA::encryptByRSAPublicKey(const QString &text, const QString &publicKey)
{
    if (text.isNull() || publicKey.isEmpty())
        return std::nullopt;
    const Pkey key = publicKeyFromText(publicKey);
    return encryptWith(key.get(), RsaOperation::PublicEncrypt, text);
}

std::optional<QString> QNStringRSA::encryptByRSAPrivateKey(const QString &text, const QString &privateKey)
{
    if (text.isNull() || privateKey.isEmpty())
        return std::nullopt;
    const Pkey key = privateKeyFromText(privateKey);
    return encryptWith(key.get(), RsaOperation::PrivateEncrypt, text);
}

std::optional<QString> QNStringRSA::decryptByRSAPublicKey(const QString &base64, const QString &publicKey)
{
    if (base64.isNull() || publicKey.isEmpty())
        return std::nullopt;
    const QByteArray cipher = base64Lenient(base64);
    const Pkey key = publicKeyFromText(publicKey);
    return decryptWith(key.get(), RsaOperation::PublicRaw, cipher);
}

std::optional<QString> QNStringRSA::decryptByRSAPrivateKey(const QString &base64, const QString &privateKey)
{
    if (base64.isNull() || privateKey.isEmpty())
        return std::nullopt;
    const QByteArray cipher = base64Lenient(base64);
    const Pkey key = privateKeyFromText(privateKey);
    return decryptWith(key.get(), RsaOperation::PrivateRaw, cipher);
}
