/*
 * Maps a virtual path in fixed steps: cut the scheme, take the first segment as the area, find the
 * app's folder for it, append the rest, clean the result and check that it is still under that
 * folder. That check compares text only; staysInArea adds the one that follows links on disk, so
 * code that touches a file needs both. The app is looked up anew on each use, so one virtual path
 * leads to different folders for different calling apps.
 */
#include "PZFileSystemUtil.h"

#include "PZFileSystemManager.h"
#include "PZPAppApi.h"
#include "PZPAppManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringConverter>

namespace {
const QString kFsScheme = QStringLiteral("pzfile://");

// The folders are those of the app whose page called; the host's own use (no call being
// served) reaches the app on screen.
QString fsAppId()
{
    const PZPAppManager &manager = PZPAppManager::sharedManager();
    // A calling id is binding: when runningApp finds no such app the result is empty, and the app
    // on screen does not step in.
    const std::optional<QString> calling = PZPAppApi::CallingApp::appId();
    const PZPAppPtr app = calling ? manager.runningApp(*calling) : manager.currentApp();
    return app ? app->appInfo.appId : QString();
}

QString fsArea(const QString &name)
{
    const QString root = PZFileSystemManager::appRootDirPath(fsAppId());
    // With an empty root the join below would give "/tmp", a folder at the top of the file system.
    if (root.isEmpty())
        return {};
    const QString folder = root + QLatin1Char('/') + name;
    // Created on first use, so merely asking for an area's path can change the disk.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString fsAreaOf(const QString &path)
{
    return path.mid(kFsScheme.size()).section(QLatin1Char('/'), 0, 0);
}

// The mapped path, standardised; empty when the text is no virtual path of a known area.
QString fsMapped(const QString &path)
{
    if (!path.startsWith(kFsScheme))
        return {};
    const QString rest = path.mid(kFsScheme.size());
    const QString area = rest.section(QLatin1Char('/'), 0, 0);
    if (area != QLatin1String("tmp") && area != QLatin1String("store") && area != QLatin1String("usr"))
        return {};
    const QString folder = fsArea(area);
    if (folder.isEmpty())
        return {};
    const QString tail = rest.mid(area.size());
    const QString mapped = QDir::cleanPath(folder + tail);
    // The slash belongs to the test: without it a sibling folder such as "usr2" would pass as
    // lying inside "usr".
    if (mapped != folder && !mapped.startsWith(folder + QLatin1Char('/')))
        return {};
    return mapped;
}

bool fsBeginsWith(const QString &path, const char *area)
{
    // Works with or without the scheme and looks at the leading text alone; nothing is mapped or
    // looked up.
    const QString text = path.startsWith(kFsScheme) ? path.mid(kFsScheme.size()) : path;
    return text.startsWith(QLatin1String(area));
}
} // namespace

bool PZFileSystemUtil::hasSchemaWithPath(const QString &path)
{
    // True means that the path maps, not that anything exists there.
    return !fsMapped(path).isEmpty();
}

QString PZFileSystemUtil::realPath(const QString &path)
{
    const QString mapped = fsMapped(path);
    // A text that does not map comes back unchanged, so the result alone does not show a failure;
    // hasSchemaWithPath does.
    return mapped.isEmpty() ? path : mapped;
}

QString PZFileSystemUtil::schemePathWithRealPath(const QString &realPath)
{
    const QString root = PZFileSystemManager::appRootDirPath(fsAppId());
    if (root.isEmpty() || !realPath.startsWith(root + QLatin1Char('/')) || realPath.size() <= root.size() + 1)
        return {};
    return kFsScheme + realPath.mid(root.size() + 1);
}

QString PZFileSystemUtil::chooseImagePath()
{
    const QString folder = PZFileSystemManager::temporaryPath() + QStringLiteral("chooseImage");
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

bool PZFileSystemUtil::isTmpDirWithPath(const QString &path) { return fsBeginsWith(path, "tmp"); }
bool PZFileSystemUtil::isStoreDirWithPath(const QString &path) { return fsBeginsWith(path, "store"); }
bool PZFileSystemUtil::isUsrDirWithPath(const QString &path) { return fsBeginsWith(path, "usr"); }
QString PZFileSystemUtil::tmpPath() { return fsArea(QStringLiteral("tmp")); }
QString PZFileSystemUtil::storePath() { return fsArea(QStringLiteral("store")); }
QString PZFileSystemUtil::usrPath() { return fsArea(QStringLiteral("usr")); }

qint64 PZFileSystemUtil::usedBytes()
{
    const QString root = PZFileSystemManager::appRootDirPath(fsAppId());
    if (root.isEmpty())
        return 0;
    qint64 total = 0;
    for (const char *area : {"tmp", "store", "usr"}) {
        // Hidden and system files are asked for as well, since files whose names begin with a dot
        // would otherwise escape the count.
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(area),
                        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // size() of a link reports its target, which may lie elsewhere or be counted already.
            if (!it.fileInfo().isSymLink())
                total += it.fileInfo().size();
        }
    }
    return total;
}

bool PZFileSystemUtil::fitsQuota(qint64 quota, qint64 adding, qint64 replacing)
{
    // With 90 bytes used and a quota of 100, replacing a 30-byte file by one of 40 gives 90 - 30 +
    // 40 = 100 and still fits. Negative sizes count as 0.
    return usedBytes() - qMax<qint64>(replacing, 0) + qMax<qint64>(adding, 0) <= quota;
}

qint64 PZFileSystemUtil::quotaLeft(qint64 quota) { return qMax<qint64>(quota - usedBytes(), 0); }

bool PZFileSystemUtil::staysInArea(const QString &virtualPath)
{
    const QString mapped = fsMapped(virtualPath);
    if (mapped.isEmpty())
        return false;
    // Both sides are compared in canonical form, because the app's root may itself be reached
    // through a link.
    const QString area = QFileInfo(fsArea(fsAreaOf(virtualPath))).canonicalFilePath();
    // The nearest existing entry of the path decides where it really lies.
    QString probe = mapped;
    // For usr/a/b/c.txt where only usr/a exists, the probe climbs to usr/a. It stops at a dangling
    // link, which exists() reports as missing: its canonical path is empty, so the path is refused
    // instead of being judged by its parent.
    while (!QFileInfo::exists(probe) && !QFileInfo(probe).isSymLink() && probe.size() > 1)
        probe = QFileInfo(probe).absolutePath();
    const QString real = QFileInfo(probe).canonicalFilePath();
    return !area.isEmpty() && !real.isEmpty() && (real == area || real.startsWith(area + QLatin1Char('/')));
}

std::optional<QByteArray> PZFileSystemUtil::string(const std::optional<QString> &text, const QString &encoding)
{
    if (!text)
        return std::nullopt;
    const QString &value = *text;
    if (encoding == QLatin1String("ascii")) {
        for (QChar c : value) {
            if (c.unicode() >= 0x80)
                return std::nullopt;
        }
        return value.toLatin1();
    }
    if (encoding == QLatin1String("base64"))
        return value.toUtf8().toBase64();
    if (encoding == QLatin1String("binary"))
        return value.toUtf8();
    if (encoding == QLatin1String("hex"))
        return convertHexStrToData(hexStringFromString(value));
    // Writes the low byte first and no byte order mark: U+4E2D gives 2D 4E. A character outside
    // the basic plane is two QChars and so takes four bytes.
    if (encoding == QLatin1String("ucs2") || encoding == QLatin1String("ucs-2") || encoding == QLatin1String("utf16le")
        || encoding == QLatin1String("utf-16le")) {
        QByteArray bytes;
        bytes.reserve(value.size() * 2);
        for (QChar c : value) {
            bytes.append(char(c.unicode() & 0xff));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    }
    if (encoding == QLatin1String("latin1")) {
        for (QChar c : value) {
            // Checked beforehand because toLatin1 does not report a character it cannot hold.
            if (c.unicode() > 0xff)
                return std::nullopt;
        }
        return value.toLatin1();
    }
    // An unknown or empty encoding name ends here too and is treated as UTF-8, not as an error.
    return value.toUtf8();
}

QString PZFileSystemUtil::hexStringFromString(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

QByteArray PZFileSystemUtil::convertHexStrToData(const QString &digits)
{
    if (digits.isEmpty())
        return {};
    // An odd count: the first digit alone is the first byte.
    const QString even = digits.size() % 2 ? QLatin1Char('0') + digits : digits;
    // "abc" is padded to "0abc" and gives the bytes 0A BC.
    return QByteArray::fromHex(even.toLatin1());
}

QString PZFileSystemUtil::convertDataToHexStr(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString PZFileSystemUtil::stringFromHexString(const QString &digits)
{
    // Here an odd last digit is dropped, unlike in convertHexStrToData: "414" is read as "41" and
    // gives "A".
    QByteArray bytes = QByteArray::fromHex(digits.left(digits.size() - digits.size() % 2).toLatin1());
    // The text ends at the first zero byte: "410042" gives "A".
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString PZFileSystemUtil::hexStringFormData(const QByteArray &bytes)
{
    return convertDataToHexStr(bytes);
}
