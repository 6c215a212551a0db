#include "PZMiniAppUnzip.h"

#include <QFileInfo>

namespace PZMiniAppUnzip {
bool extract(const QString &zipPath, const QString &, QString *error)
{
    // The shared zip reader is not in this build yet: nothing is unpacked.
    if (error)
        *error = QFileInfo::exists(zipPath) ? QStringLiteral("暂不支持解压安装包") : QStringLiteral("安装包不存在");
    return false;
}
} // namespace PZMiniAppUnzip
