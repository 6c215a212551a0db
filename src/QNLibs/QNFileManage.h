#pragma once
// Small file-system helpers: folders, whole-file reads and writes, keyed archives, sizes and
// removal. Keeps no state; every path is the caller's. Names joined to a folder (createFolder,
// saveToPath) are refused when absolute or when they contain a ".." component, so a name
// that came from outside never leaves the caller's folder. Any thread.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

class QNFileManage
{
public:
    // "<path>/<name>" (or `path` itself when `name` is empty), created with its parents when
    // missing; empty when the name is refused.
    static QString createFolder(const QString &name, const QString &path);
    static bool existPath(const QString &path);
    // Writes `data` to "<path>/<name>". Without `isCover` an existing file is kept and the
    // answer is true. False for a refused name or a failed write.
    static bool saveToPath(const QString &path, const QByteArray &data, const QString &name, bool isCover);
    // A keyed archive: a QDataStream of { key: value }, written atomically.
    static bool saveArchiverToPath(const QString &path, const QString &key, const QVariant &data);
    static QVariant unArchiverPath(const QString &path, const QString &key);
    static std::optional<QByteArray> readFileContent(const QString &path);
    // Size attribute of the item; 0 (and a log line) when it cannot be read.
    static qint64 fileSize(const QString &path);
    // Sum of the sizes of everything below the folder (sub-folders' own sizes included); the
    // item's own size when nothing is below it; 0 when nothing exists there.
    static qint64 folderSzie(const QString &path);
    static void removeFolderSubfile(const QString &path);
    static bool removeFile(const QString &path);

    // Whether a name may be joined to a folder: relative, no ".." component.
    static bool isSafeRelativeName(const QString &name);
};
