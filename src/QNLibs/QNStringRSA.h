#pragma once
// RSA encryption of texts with a key given as text (PEM or bare Base64), answering standard
// Base64 (and back). Public keys: X.509 SubjectPublicKeyInfo, or a bare PKCS#1 RSAPublicKey.
// Private keys: a PKCS#8 PrivateKeyInfo body (two-byte outer length), whatever its PEM label.
// Input is cut into blocks of (key bytes - 11); each block is PKCS#1 v1.5 padded.
//
// Each call parses its key, stores the key bytes in platform::SecureStorage under
// "RSAUtil_PubKey" / "RSAUtil_PrivKey" (replacing the previous one) and uses what it reads
// back. Main thread only (secure storage is). All failures answer none.

#include <QString>
#include <optional>

class QNStringRSA
{
public:
    static std::optional<QString> encryptByRSAPublicKey(const QString &text, const QString &publicKey);
    // The raw PKCS#1 v1.5 type-1 (signature) primitive over each block, no digest.
    static std::optional<QString> encryptByRSAPrivateKey(const QString &text, const QString &privateKey);
    static std::optional<QString> decryptByRSAPublicKey(const QString &base64, const QString &publicKey);
    static std::optional<QString> decryptByRSAPrivateKey(const QString &base64, const QString &privateKey);
};
