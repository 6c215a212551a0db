#pragma once
// The string cipher: AES-128-ECB with PKCS#7 over the UTF-8 text, key = first 16 bytes of the
// key text's UTF-8 form (zero-filled when shorter), written as URL-safe Base64 without "=".
// Pure functions; any thread.

#include <QString>
#include <optional>

class WBAESUtil
{
public:
    static QString encrypt(const QString &text, const QString &key);
    // None when the text is not Base64url, does not decrypt (wrong key, bad padding, length
    // not a multiple of 16) or is not UTF-8.
    static std::optional<QString> decrypt(const QString &text, const QString &key);
    // `length` characters from "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", drawn from the system's
    // cryptographically secure source; empty for length <= 0.
    static QString randomStringBylength(int length);
};
