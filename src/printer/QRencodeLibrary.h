#pragma once
// libqrencode, opened on the first QR-code picture instead of with the executable (Platform's
// LibraryOnFirstUse): the receipt builder calls it as usual through <qrencode.h>, whose functions
// it uses are defined in QRencodeLibrary.cpp under their own names and forward to the library's.
// A function not forwarded there is an undefined reference at link time: add it there.
// Without the library, QRcode_encodeData answers null as it does for any refused text (errno
// ENOSYS) and QRcode_free does nothing; the builder then logs why and appends no picture. The
// printer's own QR symbol (appendQRCodeWithInfo with a size) needs no library. Any thread; the
// library stays open for the process.

class QRencodeLibrary
{
public:
    // Opens the library when no forwarded function did yet; answers whether it is open.
    static bool isAvailable();
    // Whether the library has been opened in this process; opens nothing.
    static bool isOpened();
    // The file name opened (the soname of the major version the headers came with).
    static const char *fileName();

    // Tests: opens `fileName` instead. Only before the first open of the process.
    static void setFileNameForTesting(const char *fileName);
};
