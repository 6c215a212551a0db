#include "AppDataFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

QString AppDataFolder::ensurePrivate()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    // mkpath follows the umask (usually 0755); an older install may have that mode as well.
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return path;
}

} // namespace platform
