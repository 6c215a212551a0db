#pragma once
// A mini program's virtual paths: "pzfile://" + an area ("tmp", "store", "usr") + a relative
// path, mapped onto the current mini program's own folders and back; no virtual path reaches
// outside its area, and an entry whose real place (links followed) lies outside its area counts
// as not there. Also the text-to-bytes conversion by encoding name the file APIs share.
// Stateless; the caller's thread.

#include <QByteArray>
#include <QString>
#include <optional>

class PZFileSystemUtil
{
public:
    static bool hasSchemaWithPath(const QString &path);
    static QString realPath(const QString &path);
    static QString schemePathWithRealPath(const QString &realPath);
    static bool isTmpDirWithPath(const QString &path);
    static bool isStoreDirWithPath(const QString &path);
    static bool isUsrDirWithPath(const QString &path);
    static QString tmpPath();
    static QString storePath();
    static QString usrPath();
    // Where chooseImage puts the copies of chosen pictures whose real paths it answers: a folder
    // of its own inside the application's temporary folder (created when missing), so that a
    // real path handed back to uploadFile is taken only from there.
    static QString chooseImagePath();

    static std::optional<QByteArray> string(const std::optional<QString> &text, const QString &encoding);
    static QString hexStringFromString(const QString &text);
    static QByteArray convertHexStrToData(const QString &digits);
    static QString convertDataToHexStr(const QByteArray &bytes);
    static QString stringFromHexString(const QString &digits);
    static QString hexStringFormData(const QByteArray &bytes);

    // The bytes the calling app's file areas ("tmp", "store", "usr") hold, links not followed.
    static qint64 usedBytes();
    // Whether the calling app's areas stay within `quota` when `adding` bytes come and
    // `replacing` bytes (a file that the write replaces) go.
    static bool fitsQuota(qint64 quota, qint64 adding, qint64 replacing = 0);
    // What is left of `quota` for the calling app (0 when nothing).
    static qint64 quotaLeft(qint64 quota);

    // Whether an existing entry's real place, links followed, still lies in the area folder
    // its virtual path names (a link planted in a folder must not lead out of it). True for a
    // path where nothing exists yet whose existing parent lies inside.
    static bool staysInArea(const QString &virtualPath);
};
