/*
 * Joins the AES and Base64url helpers into text-to-text calls: encrypt goes from UTF-8 to cipher
 * bytes to Base64url, and decrypt undoes these steps in reverse order, stopping at the first that
 * fails. Random strings are drawn separately.
 */
#include "WBAESUtil.h"

#include "QNDataCrypto.h"

#include <QRandomGenerator>

#include <iterator>

QString WBAESUtil::encrypt(const QString &text, const QString &key)
{
    // ECB encryption with PKCS#7 cannot fail for a well-formed key, so the empty fallback is
    // never reached in practice.
    const std::optional<QByteArray> cipher = QNDataCrypto::AES256EncryptWithKey(text.toUtf8(), key);
    return cipher ? QNDataCrypto::base64UrlEncode(*cipher) : QString();
}

std::optional<QString> WBAESUtil::decrypt(const QString &text, const QString &key)
{
    const std::optional<QByteArray> cipher = QNDataCrypto::base64UrlDecode(text);
    if (!cipher)
        return std::nullopt;
    const std::optional<QByteArray> plain = QNDataCrypto::AES256DecryptWithKey(*cipher, key);
    // No value means failure, which differs from an empty string: that is a valid plain text.
    if (!plain)
        return std::nullopt;
    return QNDataCrypto::UTF8String(*plain);
}

QString WBAESUtil::randomStringBylength(int length)
{
    static constexpr char16_t kAlphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The literal's array holds 36 characters and a terminator, 37 in all. Since bounded excludes
    // its upper limit, indexes run from 0 to 35 and the terminator is never drawn.
    constexpr int kAlphabetSize = int(std::size(kAlphabet)) - 1;
    QString result;
    if (length <= 0)
        return result;
    result.reserve(length);
    QRandomGenerator *source = QRandomGenerator::system();
    for (int i = 0; i < length; ++i)
        result.append(QChar(kAlphabet[source->bounded(kAlphabetSize)]));
    return result;
}
