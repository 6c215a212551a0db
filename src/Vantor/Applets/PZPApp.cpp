/*
 * Turns a start record into places on disk and unpacks archives found there. The lookups build on
 * one another: the appId gives the package folder, the start path before "#" gives the page in it,
 * and the existence check and page folder derive from that page. An empty string means refusal and
 * is passed along the chain. Starting and pre-downloading hand a shared pointer to the manager, so
 * the object must already be owned by one.
 */
#include "PZPApp.h"

#include "PZPAppManager.h"
#include "PZPLog.h"
#include "QNZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
bool pzpAppIdIsSegment(const QString &appId)
{
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return segment.match(appId).hasMatch();
}
} // namespace

void PZPApp::startApp()
{
    PZPAppManager::sharedManager().addApp(shared_from_this());
}

void PZPApp::preDownloadApp()
{
    preDownload = true;
    PZPAppManager::sharedManager().addPreDownloadApp(shared_from_this());
}

QString PZPApp::packageBaseDir() const
{
    if (!pzpAppIdIsSegment(appInfo.appId))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/Vantor/")
        + appInfo.appId;
}

QString PZPApp::htmlPath() const
{
    const QString base = packageBaseDir();
    if (base.isEmpty())
        return {};
    const QStringList pieces = appInfo.appPath.split(QLatin1Char('#'));
    const QString page = pieces.size() < 2 ? appInfo.appPath : pieces.first();
    if (page.startsWith(QLatin1Char('/')) || page.contains(QLatin1Char('\\')))
        return {};
    // Works on the text alone, so nothing need exist yet: "./www//index.html" keeps "www" and
    // "index.html", while "a/../b" is refused although it would stay inside.
    QStringList kept;
    for (const QString &part : page.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            kept.append(part);
    }
    if (kept.isEmpty())
        return base;
    return base + QLatin1Char('/') + kept.join(QLatin1Char('/'));
}

QString PZPApp::packageExeDir() const
{
    const QString page = htmlPath();
    if (page.isEmpty())
        return {};
    return page.left(page.lastIndexOf(QLatin1Char('/')));
}

bool PZPApp::isPackageExist() const
{
    const QString page = htmlPath();
    return !page.isEmpty() && page != packageBaseDir() && QFileInfo(page).isFile();
}

QString PZPApp::route() const
{
    // Later signs belong to the route: "p.html#/a#b" gives "/a#b".
    const qsizetype sign = appInfo.appPath.indexOf(QLatin1Char('#'));
    return sign < 0 ? QString() : appInfo.appPath.mid(sign + 1);
}

void PZPApp::unzipWithCompletion(std::function<void(bool success)> completion)
{
    const QString base = packageBaseDir();
    if (base.isEmpty())
        return;
    const QDir folder(base);
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    if (names.isEmpty())
        return;
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("<packageDir>----%1").arg(path));
        // The suffix is compared with its case, so "A.ZIP" is passed over, as is a folder called
        // "x.zip".
        if (QFileInfo(name).suffix() != QLatin1String("zip") || !QFileInfo(path).isFile())
            continue;
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("<zipPath>----%1").arg(path));
        // The archive is deleted only after a good extraction; after a failure it stays for a
        // later call. Either way one call handles one archive.
        const QNZipReader::Result result = QNZipReader::extract(path, base);
        if (result.ok)
            QFile::remove(path);
        else if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("解压失败：%1").arg(result.error));
        if (completion)
            completion(result.ok);
        return;
    }
}
