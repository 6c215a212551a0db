#include "QNDataCrypto.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <array>
#include <limits>
#include <memory>

namespace {

struct CipherCtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MacDeleter
{
    void operator()(EVP_MAC *mac) const { EVP_MAC_free(mac); }
};
struct MacCtxDeleter
{
    void operator()(EVP_MAC_CTX *ctx) const { EVP_MAC_CTX_free(ctx); }
};

enum class Direction { Encrypt, Decrypt };

// One-shot cipher with PKCS#7 padding. The key and IV must already have the cipher's sizes.
std::optional<QByteArray> runCipher(const EVP_CIPHER *cipher, Direction direction, const QByteArray &data,
                                    const QByteArray &key, const QByteArray &iv)
{
    if (!cipher || key.size() != EVP_CIPHER_get_key_length(cipher))
        return std::nullopt;
    const int ivLength = EVP_CIPHER_get_iv_length(cipher);
    if (ivLength > 0 && iv.size() != ivLength)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = ivLength > 0 ? reinterpret_cast<const unsigned char *>(iv.constData()) : nullptr;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, keyBytes, ivBytes, enc, nullptr) != 1)
        return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    const int block = EVP_CIPHER_get_block_size(cipher);
    // EVP lengths are ints.
    if (data.size() > std::numeric_limits<int>::max() - 2 * block)
        return std::nullopt;
    QByteArray out(data.size() + block, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) != 1)
        return std::nullopt;
    int finalWritten = 0;
    // Decryption fails here on a partial last block or padding that does not check out.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1)
        return std::nullopt;
    out.truncate(written + finalWritten);
    return out;
}

// The IV is read as the block's leading bytes; a shorter (or absent) IV is zero-filled rather
// than read past its end.
QByteArray blockIv(const QByteArray &iv, int size)
{
    QByteArray result = iv.left(size);
    result.append(QByteArray(size - result.size(), '\0'));
    return result;
}

const EVP_CIPHER *aesCbcForKeyLength(qsizetype length)
{
    switch (length) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

// The key area of the ECB pair: the key text's UTF-8 bytes in a zero-filled area of which the
// cipher reads 16 bytes. Keys longer than 32 bytes (which the area cannot hold) are cut the same
// way, so only the first 16 bytes ever matter.
QByteArray ecbKey(const QString &key)
{
    constexpr int kKeyBytes = 16;
    QByteArray bytes = key.toUtf8().left(kKeyBytes);
    bytes.append(QByteArray(kKeyBytes - bytes.size(), '\0'));
    return bytes;
}

std::optional<QByteArray> hmac(const char *digestName, const QByteArray &data, const QByteArray &key)
{
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
    if (!mac)
        return std::nullopt;
    std::unique_ptr<EVP_MAC_CTX, MacCtxDeleter> ctx(EVP_MAC_CTX_new(mac.get()));
    if (!ctx)
        return std::nullopt;
    std::array<OSSL_PARAM, 2> params = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char *>(digestName), 0),
        OSSL_PARAM_construct_end(),
    };
    // A null key pointer means "keep the previous key" to EVP_MAC_init, so an empty key still
    // gets a valid pointer.
    static const unsigned char emptyKey = 0;
    const auto *keyBytes = key.isEmpty() ? &emptyKey : reinterpret_cast<const unsigned char *>(key.constData());
    if (EVP_MAC_init(ctx.get(), keyBytes, size_t(key.size()), params.data()) != 1)
        return std::nullopt;
    if (EVP_MAC_update(ctx.get(), reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) != 1)
        return std::nullopt;
    QByteArray out(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    size_t written = 0;
    if (EVP_MAC_final(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written, size_t(out.size())) != 1)
        return std::nullopt;
    out.truncate(qsizetype(written));
    return out;
}

bool isBase64UrlChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

} // namespace

std::optional<QByteArray> QNDataCrypto::AES256EncryptWithKey(const QByteArray &data, const QString &key)
{
    return runCipher(EVP_aes_128_ecb(), Direction::Encrypt, data, ecbKey(key), {});
}

std::optional<QByteArray> QNDataCrypto::AES256DecryptWithKey(const QByteArray &data, const QString &key)
{
    return runCipher(EVP_aes_128_ecb(), Direction::Decrypt, data, ecbKey(key), {});
}

std::optional<QByteArray> QNDataCrypto::encryptedWithAESUsingKey(const QByteArray &data, const QString &key,
                                                                 const QByteArray &iv)
{
    const QByteArray keyBytes = key.toUtf8();
    return runCipher(aesCbcForKeyLength(keyBytes.size()), Direction::Encrypt, data, keyBytes, blockIv(iv, 16));
}

std::optional<QByteArray> QNDataCrypto::decryptedWithAESUsingKey(const QByteArray &data, const QString &key,
                                                                 const QByteArray &iv)
{
    const QByteArray keyBytes = key.toUtf8();
    return runCipher(aesCbcForKeyLength(keyBytes.size()), Direction::Decrypt, data, keyBytes, blockIv(iv, 16));
}

// DES-EDE3-CBC lives in OpenSSL 3's default provider (only single DES moved to "legacy").
std::optional<QByteArray> QNDataCrypto::encryptedWith3DESUsingKey(const QByteArray &data, const QString &key,
                                                                  const QByteArray &iv)
{
    return runCipher(EVP_des_ede3_cbc(), Direction::Encrypt, data, key.toUtf8(), blockIv(iv, 8));
}

std::optional<QByteArray> QNDataCrypto::decryptedWith3DESUsingKey(const QByteArray &data, const QString &key,
                                                                  const QByteArray &iv)
{
    return runCipher(EVP_des_ede3_cbc(), Direction::Decrypt, data, key.toUtf8(), blockIv(iv, 8));
}

std::optional<QString> QNDataCrypto::UTF8String(const QByteArray &data)
{
    // Keep a leading byte-order mark: the text must round-trip byte for byte through the ciphers.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray QNDataCrypto::md5Data(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

QByteArray QNDataCrypto::sha1Data(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

QByteArray QNDataCrypto::sha256Data(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray QNDataCrypto::sha512Data(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha512);
}

std::optional<QByteArray> QNDataCrypto::hmacDataUsingAlg(const QByteArray &data, int alg, const QByteArray &key)
{
    // Numbering shared with the server-side signers: 0 SHA-1, 1 MD5, 2 SHA-256, 3 SHA-384,
    // 4 SHA-512, 5 SHA-224.
    static constexpr std::array<const char *, 6> kDigests = {"SHA1", "MD5", "SHA256", "SHA384", "SHA512", "SHA224"};
    if (alg < 0 || alg >= int(kDigests.size()))
        return std::nullopt;
    return hmac(kDigests[size_t(alg)], data, key);
}

QByteArray QNDataCrypto::hmacMD5DataWithKey(const QByteArray &data, const QByteArray &key)
{
    return hmacDataUsingAlg(data, 1, key).value_or(QByteArray());
}

QByteArray QNDataCrypto::hmacSHA1DataWithKey(const QByteArray &data, const QByteArray &key)
{
    return hmacDataUsingAlg(data, 0, key).value_or(QByteArray());
}

QByteArray QNDataCrypto::hmacSHA256DataWithKey(const QByteArray &data, const QByteArray &key)
{
    return hmacDataUsingAlg(data, 2, key).value_or(QByteArray());
}

QByteArray QNDataCrypto::hmacSHA512DataWithKey(const QByteArray &data, const QByteArray &key)
{
    return hmacDataUsingAlg(data, 4, key).value_or(QByteArray());
}

QString QNDataCrypto::base64UrlEncode(const QByteArray &data)
{
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> QNDataCrypto::base64UrlDecode(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    QStringView body(text);
    // Padding is optional, so up to two trailing '=' are simply dropped.
    for (int i = 0; i < 2 && body.endsWith(u'='); ++i)
        body.chop(1);
    // A lone trailing character carries fewer than 8 bits: never valid Base64.
    if (body.size() % 4 == 1)
        return std::nullopt;
    for (QChar c : body) {
        if (!isBase64UrlChar(c.unicode()))
            return std::nullopt;
    }
    return QByteArray::fromBase64(body.toLatin1(), QByteArray::Base64UrlEncoding);
}
