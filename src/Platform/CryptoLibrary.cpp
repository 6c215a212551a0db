/*
 * Defines the OpenSSL functions the app calls under OpenSSL's own names and passes each call on to
 * the real function in a library opened at run time. A call enters a forwarder, which asks
 * CryptoLibrary::function() for the address on its first run, keeps the answer in a local static,
 * and from then on jumps straight through it. The forwarders share g_library, so whichever runs
 * first causes the open. When no address is found the caller gets 0, null or an empty OSSL_PARAM,
 * and output arguments such as *outl are left unwritten, so results must be checked before lengths
 * or buffers are used.
 */
#include "CryptoLibrary.h"
#include "LibraryOnFirstUse.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <QLoggingCategory>

#include <cstring>

namespace {

// Info is the lowest level this category shows by default; its debug messages need a logging rule.
// The macro defines a function, and g_library below receives that function rather than a category
// object, which lets its initialization stay constant.
Q_LOGGING_CATEGORY(lcCryptoLibrary, "qn.platform.crypto", QtInfoMsg)

#define QN_CRYPTO_TEXT_(value) #value
#define QN_CRYPTO_TEXT(value) QN_CRYPTO_TEXT_(value)
// One soname per major version: the one the headers below describe.
constexpr char kFileName[] = "libcrypto.so." QN_CRYPTO_TEXT(OPENSSL_VERSION_MAJOR);
// Every function forwarded here exists since 3.0, under this version of the library's symbols.
constexpr char kSymbolVersion[] = "OPENSSL_3.0.0";

// constinit makes the compiler reject any initialization that would have to run at startup, so a
// forwarder called from another file's static initializer still finds this object ready. The file
// name needs both QN_CRYPTO_TEXT macros: the outer one expands OPENSSL_VERSION_MAJOR before the
// inner one quotes it, so major version 3 gives "libcrypto.so.3". With one macro alone the name
// would end in the text OPENSSL_VERSION_MAJOR. In the message, %1 stands for the library and %2
// for what follows the colon, so a changed wording has to keep both.
constinit platform::LibraryOnFirstUse g_library(kFileName, kSymbolVersion, lcCryptoLibrary,
                                                "加密库 %1 无法载入，加密和解密都会失败：%2");

} // namespace

namespace platform {

// This and the other members hold no state of their own; they all act on g_library, so the
// forwarders and direct callers see the same library and the same outcome of opening it.
bool CryptoLibrary::isAvailable() { return g_library.isAvailable(); }

// A check that nothing has touched the library yet must use this call, since isAvailable() would
// open it and so change the answer.
bool CryptoLibrary::isOpened() { return g_library.isOpened(); }

const char *CryptoLibrary::fileName() { return g_library.fileName(); }

// The address comes back untyped. The caller has to cast it to the exact signature of the OpenSSL
// function and test it for null before calling; the forwarders below do both, taking the type from
// OpenSSL's own declaration.
void *CryptoLibrary::function(const char *name) { return g_library.function(name); }

// The order matters because of the statics in the forwarders: one that has already run keeps the
// address it found, or the null, and a new file name no longer reaches it.
void CryptoLibrary::setFileNameForTesting(const char *fileName) { g_library.setFileNameForTesting(fileName); }

} // namespace platform

// Each forwarder looks its function up once; without the library it answers `fallback`.
#define QN_CRYPTO_FORWARD(Result, name, parameters, arguments, fallback)                                 \
    extern "C" Result name parameters                                                                    \
    {                                                                                                    \
        static const auto real = reinterpret_cast<decltype(&name)>(platform::CryptoLibrary::function(#name)); \
        if (!real)                                                                                       \
            return fallback;                                                                             \
        return real arguments;                                                                           \
    }
// The variant for functions without a result: lacking the library, the call does nothing. For the
// free functions this loses nothing, because the matching new or fetch forwarder answered null and
// there is no object to release. As in the macro above, parameters and arguments are passed with
// their parentheses, so the commas inside do not split them into further macro arguments. The
// definition must match the declaration in the OpenSSL header, or the file does not compile. The
// static is initialized once even when several threads arrive together, and a null is kept as
// well, so a failed lookup is not tried again by that forwarder.
#define QN_CRYPTO_FORWARD_VOID(name, parameters, arguments)                                              \
    extern "C" void name parameters                                                                      \
    {                                                                                                    \
        static const auto real = reinterpret_cast<decltype(&name)>(platform::CryptoLibrary::function(#name)); \
        if (real)                                                                                        \
            real arguments;                                                                              \
    }

// Errors.
QN_CRYPTO_FORWARD_VOID(ERR_clear_error, (void), ())
QN_CRYPTO_FORWARD(unsigned long, ERR_get_error, (void), (), 0UL)

// Random bytes: without the library none, and the caller makes no key.
QN_CRYPTO_FORWARD(int, RAND_bytes, (unsigned char *buf, int num), (buf, num), 0)

// Wiping must not depend on the library: a secret read from a file is wiped all the same.
extern "C" void OPENSSL_cleanse(void *ptr, size_t len)
{
    // Written out by hand because QN_CRYPTO_FORWARD_VOID would silently skip the work when the
    // lookup fails. The lookup can itself be the first use of the library, so a wipe may be what
    // opens it.
    static const auto real = reinterpret_cast<decltype(&OPENSSL_cleanse)>(platform::CryptoLibrary::function("OPENSSL_cleanse"));
    // The library's function gets the arguments unchanged. The fallback checks for null itself,
    // then zeroes len bytes: a 32-byte key with len 32 becomes 32 zero bytes. It has to be
    // explicit_bzero, since a compiler may drop a plain memset on a buffer that is not read
    // afterwards.
    if (real)
        real(ptr, len);
    else if (ptr)
        explicit_bzero(ptr, len);
}

// Parameters.
QN_CRYPTO_FORWARD(OSSL_PARAM, OSSL_PARAM_construct_end, (void), (), OSSL_PARAM{})
QN_CRYPTO_FORWARD(OSSL_PARAM, OSSL_PARAM_construct_utf8_string, (const char *key, char *buf, size_t bsize),
                  (key, buf, bsize), OSSL_PARAM{})

// Symmetric ciphers.
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_aes_128_cbc, (void), (), nullptr)
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_aes_128_ecb, (void), (), nullptr)
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_aes_192_cbc, (void), (), nullptr)
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_aes_256_cbc, (void), (), nullptr)
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_aes_256_gcm, (void), (), nullptr)
QN_CRYPTO_FORWARD(const EVP_CIPHER *, EVP_des_ede3_cbc, (void), (), nullptr)
QN_CRYPTO_FORWARD(int, EVP_CIPHER_get_block_size, (const EVP_CIPHER *cipher), (cipher), 0)
QN_CRYPTO_FORWARD(int, EVP_CIPHER_get_iv_length, (const EVP_CIPHER *cipher), (cipher), 0)
QN_CRYPTO_FORWARD(int, EVP_CIPHER_get_key_length, (const EVP_CIPHER *cipher), (cipher), 0)
QN_CRYPTO_FORWARD(EVP_CIPHER_CTX *, EVP_CIPHER_CTX_new, (void), (), nullptr)
QN_CRYPTO_FORWARD_VOID(EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX *c), (c))
QN_CRYPTO_FORWARD(int, EVP_CIPHER_CTX_ctrl, (EVP_CIPHER_CTX *ctx, int type, int arg, void *ptr), (ctx, type, arg, ptr), 0)
QN_CRYPTO_FORWARD(int, EVP_CIPHER_CTX_set_padding, (EVP_CIPHER_CTX *c, int pad), (c, pad), 0)
QN_CRYPTO_FORWARD(int, EVP_CipherInit_ex2,
                  (EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, const unsigned char *key, const unsigned char *iv,
                   int enc, const OSSL_PARAM params[]),
                  (ctx, cipher, key, iv, enc, params), 0)
QN_CRYPTO_FORWARD(int, EVP_CipherUpdate,
                  (EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl),
                  (ctx, out, outl, in, inl), 0)
QN_CRYPTO_FORWARD(int, EVP_CipherFinal_ex, (EVP_CIPHER_CTX *ctx, unsigned char *outm, int *outl), (ctx, outm, outl), 0)
QN_CRYPTO_FORWARD(int, EVP_EncryptInit_ex,
                  (EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, ENGINE *impl, const unsigned char *key,
                   const unsigned char *iv),
                  (ctx, cipher, impl, key, iv), 0)
QN_CRYPTO_FORWARD(int, EVP_EncryptUpdate,
                  (EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl),
                  (ctx, out, outl, in, inl), 0)
QN_CRYPTO_FORWARD(int, EVP_EncryptFinal_ex, (EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl), (ctx, out, outl), 0)
QN_CRYPTO_FORWARD(int, EVP_DecryptInit_ex,
                  (EVP_CIPHER_CTX *ctx, const EVP_CIPHER *cipher, ENGINE *impl, const unsigned char *key,
                   const unsigned char *iv),
                  (ctx, cipher, impl, key, iv), 0)
QN_CRYPTO_FORWARD(int, EVP_DecryptUpdate,
                  (EVP_CIPHER_CTX *ctx, unsigned char *out, int *outl, const unsigned char *in, int inl),
                  (ctx, out, outl, in, inl), 0)
QN_CRYPTO_FORWARD(int, EVP_DecryptFinal_ex, (EVP_CIPHER_CTX *ctx, unsigned char *outm, int *outl), (ctx, outm, outl), 0)

// Message authentication codes.
QN_CRYPTO_FORWARD(EVP_MAC *, EVP_MAC_fetch, (OSSL_LIB_CTX *libctx, const char *algorithm, const char *properties),
                  (libctx, algorithm, properties), nullptr)
QN_CRYPTO_FORWARD_VOID(EVP_MAC_free, (EVP_MAC *mac), (mac))
QN_CRYPTO_FORWARD(EVP_MAC_CTX *, EVP_MAC_CTX_new, (EVP_MAC *mac), (mac), nullptr)
QN_CRYPTO_FORWARD_VOID(EVP_MAC_CTX_free, (EVP_MAC_CTX *ctx), (ctx))
QN_CRYPTO_FORWARD(int, EVP_MAC_init, (EVP_MAC_CTX *ctx, const unsigned char *key, size_t keylen, const OSSL_PARAM params[]),
                  (ctx, key, keylen, params), 0)
QN_CRYPTO_FORWARD(int, EVP_MAC_update, (EVP_MAC_CTX *ctx, const unsigned char *data, size_t datalen),
                  (ctx, data, datalen), 0)
QN_CRYPTO_FORWARD(int, EVP_MAC_final, (EVP_MAC_CTX *ctx, unsigned char *out, size_t *outl, size_t outsize),
                  (ctx, out, outl, outsize), 0)

// Public keys.
QN_CRYPTO_FORWARD(EVP_PKEY *, d2i_PublicKey, (int type, EVP_PKEY **a, const unsigned char **pp, long length),
                  (type, a, pp, length), nullptr)
QN_CRYPTO_FORWARD(EVP_PKEY *, d2i_PrivateKey, (int type, EVP_PKEY **a, const unsigned char **pp, long length),
                  (type, a, pp, length), nullptr)
QN_CRYPTO_FORWARD_VOID(EVP_PKEY_free, (EVP_PKEY *pkey), (pkey))
QN_CRYPTO_FORWARD(int, EVP_PKEY_get_size, (const EVP_PKEY *pkey), (pkey), 0)
QN_CRYPTO_FORWARD(EVP_PKEY_CTX *, EVP_PKEY_CTX_new_from_pkey, (OSSL_LIB_CTX *libctx, EVP_PKEY *pkey, const char *propquery),
                  (libctx, pkey, propquery), nullptr)
QN_CRYPTO_FORWARD_VOID(EVP_PKEY_CTX_free, (EVP_PKEY_CTX *ctx), (ctx))
QN_CRYPTO_FORWARD(int, EVP_PKEY_CTX_set_rsa_padding, (EVP_PKEY_CTX *ctx, int pad_mode), (ctx, pad_mode), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_encrypt_init, (EVP_PKEY_CTX *ctx), (ctx), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_encrypt,
                  (EVP_PKEY_CTX *ctx, unsigned char *out, size_t *outlen, const unsigned char *in, size_t inlen),
                  (ctx, out, outlen, in, inlen), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_decrypt_init, (EVP_PKEY_CTX *ctx), (ctx), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_decrypt,
                  (EVP_PKEY_CTX *ctx, unsigned char *out, size_t *outlen, const unsigned char *in, size_t inlen),
                  (ctx, out, outlen, in, inlen), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_sign_init, (EVP_PKEY_CTX *ctx), (ctx), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_sign,
                  (EVP_PKEY_CTX *ctx, unsigned char *sig, size_t *siglen, const unsigned char *tbs, size_t tbslen),
                  (ctx, sig, siglen, tbs, tbslen), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_verify_recover_init, (EVP_PKEY_CTX *ctx), (ctx), 0)
QN_CRYPTO_FORWARD(int, EVP_PKEY_verify_recover,
                  (EVP_PKEY_CTX *ctx, unsigned char *rout, size_t *routlen, const unsigned char *sig, size_t siglen),
                  (ctx, rout, routlen, sig, siglen), 0)
