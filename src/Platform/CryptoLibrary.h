#pragma once
// OpenSSL's libcrypto, opened on the first call into it instead of with the executable: the
// launch's first scene uses no cipher, and loading the library at every start (mapping it,
// relocating it, running its constructor) cost about 1.6 ms before main. The OpenSSL functions
// the app calls are defined in CryptoLibrary.cpp under their own names and forward to the
// library's, so callers include the OpenSSL headers and call OpenSSL as usual, and the app links
// the headers only. A function not forwarded there is an undefined reference at link time: add
// it there.
// Without the library (it cannot be opened), every forwarded function answers failure as OpenSSL
// documents it (0, null, no error queued), OPENSSL_cleanse still wipes, and callers report the
// failure they already report for a refused cipher. Any thread; the library stays open for the
// process.

namespace platform {

class CryptoLibrary
{
public:
    // Opens the library when no forwarded function did yet; answers whether it is open.
    static bool isAvailable();
    // Whether the library has been opened in this process (a forwarded function ran, or
    // isAvailable() was asked); opens nothing.
    static bool isOpened();
    // The file name opened ("libcrypto.so.3": the major version the app is built against).
    static const char *fileName();
    // The library's function `name`, opening the library first; null without either.
    static void *function(const char *name);

    // Tests: opens `fileName` instead. Only before the first open of the process.
    static void setFileNameForTesting(const char *fileName);
};

} // namespace platform
