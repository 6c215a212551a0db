/*
 * Joins folders and names given by the caller, and reads, writes, measures and removes what lies
 * there. Both joining methods pass a non-empty name through isSafeRelativeName before they touch
 * the disk, and both writers end in platform::KeptFile::write. saveArchiverToPath and
 * unArchiverPath form a pair that must agree on the stream version and the map layout.
 */
#include "QNFileManage.h"

#include "KeptFile.h"

#include "QNLog.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

namespace {
// Hidden and System keep dot files and, on Unix, broken links in the listing; without them sizes
// would miss such entries and a cleared folder would still hold them.
constexpr auto kAllEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString joined(const QString &folder, const QString &name)
{
    return folder + u'/' + name;
}
} // namespace

bool QNFileManage::isSafeRelativeName(const QString &name)
{
    if (name.startsWith(u'/') || name.startsWith(u'\\') || QDir::isAbsolutePath(name))
        return false;
    // Backslashes count as separators too: "a\..\b" splits into "a", ".." and "b" and is refused,
    // while "a..b" stays one part and passes.
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

QString QNFileManage::createFolder(const QString &name, const QString &path)
{
    if (!name.isEmpty() && !isSafeRelativeName(name))
        return {};
    const QString folder = name.isEmpty() ? path : joined(path, name);
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return folder;
}

bool QNFileManage::existPath(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool QNFileManage::saveToPath(const QString &path, const QByteArray &data, const QString &name, bool isCover)
{
    if (name.isEmpty() || !isSafeRelativeName(name))
        return false;
    const QString file = joined(path, name);
    if (!isCover && QFileInfo::exists(file))
        return true;
    // The name may hold sub-folders: for "a/b.txt" the folder "<path>/a" has to exist before the
    // write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return platform::KeptFile::write(file, data);
}

bool QNFileManage::saveArchiverToPath(const QString &path, const QString &key, const QVariant &data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Pinned to the version unArchiverPath sets, because the encoding depends on it and the
    // default follows the Qt in use.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << QVariantMap{{key, data}};
    if (stream.status() != QDataStream::Ok)
        return false;
    return platform::KeptFile::write(path, bytes);
}

QVariant QNFileManage::unArchiverPath(const QString &path, const QString &key)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&in);
    stream.setVersion(QDataStream::Qt_6_0);
    QVariantMap map;
    stream >> map;
    if (stream.status() != QDataStream::Ok)
        return {};
    // A key the map lacks gives the same invalid QVariant as a file that cannot be read.
    return map.value(key);
}

std::optional<QByteArray> QNFileManage::readFileContent(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

qint64 QNFileManage::fileSize(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        QNLog(QString::fromUtf8("计算文件大小失败：%1").arg(QStringLiteral("No such file or directory: ") + path));
        return 0;
    }
    return info.size();
}

qint64 QNFileManage::folderSzie(const QString &path)
{
    if (!existPath(path))
        return 0;
    qint64 total = 0;
    // Tells a folder with nothing below it from one whose entries add up to 0; the total alone
    // could not.
    bool any = false;
    QDirIterator it(path, kAllEntries, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        total += fileSize(it.next());
        any = true;
    }
    return any ? total : fileSize(path);
}

void QNFileManage::removeFolderSubfile(const QString &path)
{
    if (path.isEmpty())
        return;
    const QDir dir(path);
    for (const QFileInfo &entry : dir.entryInfoList(kAllEntries)) {
        // isDir() follows links, so without the second test a link to a folder would have its
        // target's contents deleted; QFile::remove takes away just the link.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

bool QNFileManage::removeFile(const QString &path)
{
    const QFileInfo info(path);
    // exists() is false for a link whose target is gone; isSymLink() lets such a link be removed
    // all the same.
    if (path.isEmpty() || !(info.exists() || info.isSymLink()))
        return false;
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}
