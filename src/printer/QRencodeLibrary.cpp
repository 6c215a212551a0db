#include "QRencodeLibrary.h"
#include "LibraryOnFirstUse.h"

#include <qrencode.h>

#include <QLoggingCategory>

#include <cerrno>

namespace {

Q_LOGGING_CATEGORY(lcQRencodeLibrary, "qn.printer.qrencode", QtInfoMsg)

// The soname of the library the headers came with (QN_QRENCODE_FILE_NAME, from its package data
// at configure time). Its symbols carry no version.
constinit platform::LibraryOnFirstUse g_library(QN_QRENCODE_FILE_NAME, nullptr, lcQRencodeLibrary,
                                                "二维码库 %1 无法载入，二维码图片都无法生成：%2");

template<typename Function>
Function *qrFunction(const char *name)
{
    return reinterpret_cast<Function *>(g_library.function(name));
}

} // namespace

bool QRencodeLibrary::isAvailable() { return g_library.isAvailable(); }

bool QRencodeLibrary::isOpened() { return g_library.isOpened(); }

const char *QRencodeLibrary::fileName() { return g_library.fileName(); }

void QRencodeLibrary::setFileNameForTesting(const char *fileName) { g_library.setFileNameForTesting(fileName); }

// Each forwarder looks its function up once.
extern "C" QRcode *QRcode_encodeData(int size, const unsigned char *data, int version, QRecLevel level)
{
    static const auto real = qrFunction<decltype(QRcode_encodeData)>("QRcode_encodeData");
    if (!real) {
        errno = ENOSYS;
        return nullptr;
    }
    return real(size, data, version, level);
}

extern "C" void QRcode_free(QRcode *qrcode)
{
    static const auto real = qrFunction<decltype(QRcode_free)>("QRcode_free");
    if (real)
        real(qrcode);
}
