// The string cipher's decrypt (AES-128-ECB, PKCS#7, URL-safe Base64) and the stored-value
// codec on top of it: any text, and any cipher bytes under any key, decrypt to a value or to
// none, and what encrypts decrypts back to itself.
#include "FuzzSupport.h"

#include "QNDataCrypto.h"
#include "QNUserDefaults.h"
#include "WBAESUtil.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString key = QString::fromUtf8(input.chunk(40));
    const QByteArray payload = input.rest();
    const QString asText = QString::fromUtf8(payload);

    // The bytes as the cipher text itself, and as the raw blocks behind valid Base64, so the
    // fuzzer reaches the block decryption and the padding check.
    (void)WBAESUtil::decrypt(asText, key);
    (void)WBAESUtil::decrypt(QNDataCrypto::base64UrlEncode(payload), key);
    (void)QNDataCrypto::base64UrlDecode(asText);
    (void)QNUserDefaultsEncryViewModel::decrypt(QNDataCrypto::base64UrlEncode(payload), key);
    (void)QNUserDefaultsEncryViewModel::strDecrypt(asText, key);
    (void)QNDataCrypto::AES256DecryptWithKey(payload, key);

    // Round trip: any text that encrypts decrypts to itself.
    const QString cipher = WBAESUtil::encrypt(asText, key);
    if (!cipher.isEmpty()) {
        const auto plain = WBAESUtil::decrypt(cipher, key);
        if (!asText.isEmpty() && (!plain || *plain != asText))
            abort();
    }
    return 0;
}
