#pragma once
// Byte-buffer ciphers, digests and HMACs (OpenSSL EVP). Every cipher answers none on failure.

#include <QByteArray>
#include <QString>
#include <optional>

class QNDataCrypto
{
public:
    // AES-128-ECB, PKCS#7; key: first 16 UTF-8 bytes of the key text, zero-filled.
    static std::optional<QByteArray> AES256EncryptWithKey(const QByteArray &data, const QString &key);
    static std::optional<QByteArray> AES256DecryptWithKey(const QByteArray &data, const QString &key);
    // AES-CBC; all UTF-8 key bytes (16/24/32 select AES-128/192/256); IV first 16 bytes, zero when empty.
    static std::optional<QByteArray> encryptedWithAESUsingKey(const QByteArray &data, const QString &key, const QByteArray &iv);
    static std::optional<QByteArray> decryptedWithAESUsingKey(const QByteArray &data, const QString &key, const QByteArray &iv);
    // Triple DES CBC; 24 key bytes; IV first 8 bytes, zero when empty.
    static std::optional<QByteArray> encryptedWith3DESUsingKey(const QByteArray &data, const QString &key, const QByteArray &iv);
    static std::optional<QByteArray> decryptedWith3DESUsingKey(const QByteArray &data, const QString &key, const QByteArray &iv);

    static std::optional<QString> UTF8String(const QByteArray &data);

    static QByteArray md5Data(const QByteArray &data);
    static QByteArray sha1Data(const QByteArray &data);
    static QByteArray sha256Data(const QByteArray &data);
    static QByteArray sha512Data(const QByteArray &data);

    // Algorithm numbers: 0 SHA-1, 1 MD5, 2 SHA-256, 3 SHA-384, 4 SHA-512, 5 SHA-224.
    static std::optional<QByteArray> hmacDataUsingAlg(const QByteArray &data, int alg, const QByteArray &key);
    static QByteArray hmacMD5DataWithKey(const QByteArray &data, const QByteArray &key);
    static QByteArray hmacSHA1DataWithKey(const QByteArray &data, const QByteArray &key);
    static QByteArray hmacSHA256DataWithKey(const QByteArray &data, const QByteArray &key);
    static QByteArray hmacSHA512DataWithKey(const QByteArray &data, const QByteArray &key);

    // URL-safe Base64 without padding, and its decoder (padding optional); none when invalid.
    static QString base64UrlEncode(const QByteArray &data);
    static std::optional<QByteArray> base64UrlDecode(const QString &text);
};
