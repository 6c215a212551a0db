#include "QNTestStorage.h"

#include "QNNotificationCenter.h"
#include "QNStorageFailure.h"

#include <QDir>
#include <QFile>

namespace QNTestStorage {
namespace {
QString readOnlyFolderOf(const QString &root) { return root + QStringLiteral("/QNMerchant"); }
} // namespace

QString unwritableFolder(const QString &root)
{
    const QString folder = readOnlyFolderOf(root);
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return QString();
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    // Whoever may write into any folder (root) is stopped only by a path through a file.
    probe.remove();
    QFile plain(root + QStringLiteral("/plain"));
    if (!plain.open(QIODevice::WriteOnly))
        return QString();
    return plain.fileName() + QStringLiteral("/QNMerchant");
}

void restoreWritable(const QString &root)
{
    QFile::setPermissions(readOnlyFolderOf(root),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

NoticeSpy::NoticeSpy()
{
    QNNotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(QNStorageFailure::kNotificationName),
                                                      [this](const QNNotification &notice) {
                                                          ++m_count;
                                                          m_last = notice.userInfo;
                                                      });
}
} // namespace QNTestStorage
