#include "QNContainerProfiles.h"

#include "WebEngineService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

// A package file is a page, a script or a picture; anything past this is not one of ours.
constexpr qint64 kLargestPackageFile = 64LL * 1024 * 1024;

// Hands package files to the engine: only regular files inside the host's folder.
class PackageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setFolder(const QString &host, const QString &folder)
    {
        QMutexLocker lock(&m_mutex);
        if (folder.isEmpty())
            m_folders.remove(host.toLower());
        else
            m_folders.insert(host.toLower(), folder);
    }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QUrl url = job->requestUrl();
        if (job->requestMethod() != QByteArrayLiteral("GET")) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        if (!initiatedByOwnPackage(job->initiator(), url)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QString folder;
        {
            QMutexLocker lock(&m_mutex);
            folder = m_folders.value(url.host().toLower());
        }
        const QString path = fileFor(folder, url.path(QUrl::FullyDecoded));
        if (path.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile file(path);
        if (file.size() > kLargestPackageFile || !file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        auto *body = new QBuffer();
        body->setData(file.readAll());
        // The engine reads the body until the job goes; the body goes with it.
        connect(job, &QObject::destroyed, body, &QObject::deleteLater);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        job->reply(mime.name().toUtf8(), body);
    }

    // A package's files go to the container itself (a load it starts has no initiator) and to
    // pages of the same package; a page of another package or of the web gets none of them.
    static bool initiatedByOwnPackage(const QUrl &initiator, const QUrl &url)
    {
        if (initiator.isEmpty())
            return true;
        return initiator.scheme() == QLatin1String(platform::kPackageScheme)
            && initiator.host().compare(url.host(), Qt::CaseInsensitive) == 0 && initiator.port() == -1;
    }

    // The file `requestPath` names inside `folder`, or empty when it is none: a segment of
    // "..", a backslash, a file outside the folder (through a link too) or no regular file.
    static QString fileFor(const QString &folder, QString requestPath)
    {
        if (folder.isEmpty() || requestPath.contains(QLatin1Char('\\')) || requestPath.contains(QChar(0)))
            return {};
        if (requestPath.isEmpty() || requestPath == QLatin1String("/"))
            requestPath = QStringLiteral("/index.html");
        const QStringList segments = requestPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &segment : segments) {
            if (segment == QLatin1String("..") || segment == QLatin1String("."))
                return {};
        }
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty())
            return {};
        const QFileInfo info(root + QLatin1Char('/') + segments.join(QLatin1Char('/')));
        if (info.isSymLink() || !info.isFile())
            return {};
        const QString canonical = info.canonicalFilePath();
        if (!canonical.startsWith(root + QLatin1Char('/')))
            return {};
        return canonical;
    }

private:
    QMutex m_mutex;
    QHash<QString, QString> m_folders;
};

// Package pages reach the network only through the container's request API, which checks the
// mini program's domains: their own fetches, frames and pictures of web addresses are stopped.
class PackageNetworkGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme().toLower();
        const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws")
                      || scheme == QLatin1String("wss");
        if (web && info.firstPartyUrl().scheme() == QLatin1String(platform::kPackageScheme)
            && info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            info.block(true);
    }
};

QString storageFolder(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QtWebEngine/") + name;
}

// What the wipe removes of a profile's storage folder: web storage of every kind, not the
// disk cache.
const char *const kStorageParts[] = {"Local Storage", "Session Storage", "IndexedDB", "databases",
                                     "Service Worker", "File System", "WebStorage"};

} // namespace

struct QNContainerProfiles::Entry
{
    QPointer<QWebEngineProfile> profile;
    PackageSchemeHandler *handler = nullptr;
    // Kept here too, so that a profile made again after a wipe serves the same folders.
    QHash<QString, QString> folders;
    int pages = 0;
    bool storageWipePending = false;
};

QNContainerProfiles::QNContainerProfiles(QObject *parent)
    : QObject(parent)
{
}

QNContainerProfiles &QNContainerProfiles::shared()
{
    static QNContainerProfiles *profiles = new QNContainerProfiles(QCoreApplication::instance());
    return *profiles;
}

void QNContainerProfiles::registerScheme()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(platform::kPackageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A secure context, so that pages of a package have the web storage and APIs of https
    // pages; not local: a package page gets no file access.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool QNContainerProfiles::isValidName(const QString &name)
{
    static const QRegularExpression segment(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return segment.match(name).hasMatch();
}

QWebEngineProfile *QNContainerProfiles::profile(const QString &name)
{
    if (!isValidName(name))
        return nullptr;
    Entry *&entry = m_entries[name];
    if (!entry)
        entry = new Entry;
    if (!entry->profile) {
        if (entry->storageWipePending) {
            for (const char *part : kStorageParts)
                QDir(storageFolder(name) + QLatin1Char('/') + QLatin1String(part)).removeRecursively();
            entry->storageWipePending = false;
        }
        auto *profile = new QWebEngineProfile(name, this);
        profile->setPersistentStoragePath(storageFolder(name));
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        // Links of other schemes ("tel:") reach the page's navigation policy, which decides.
        profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        profile->setUrlRequestInterceptor(new PackageNetworkGuard(profile));
        entry->handler = new PackageSchemeHandler(profile);
        profile->installUrlSchemeHandler(platform::kPackageScheme, entry->handler);
        for (auto it = entry->folders.cbegin(); it != entry->folders.cend(); ++it)
            entry->handler->setFolder(it.key(), it.value());
        entry->profile = profile;
    }
    return entry->profile;
}

void QNContainerProfiles::serve(const QString &name, const QString &host, const QString &folder)
{
    if (!profile(name))
        return;
    Entry *entry = m_entries.value(name);
    if (folder.isEmpty())
        entry->folders.remove(host.toLower());
    else
        entry->folders.insert(host.toLower(), folder);
    entry->handler->setFolder(host, folder);
}

void QNContainerProfiles::wipe(const QString &name)
{
    QWebEngineProfile *p = profile(name);
    if (!p)
        return;
    Entry *entry = m_entries.value(name);
    p->cookieStore()->deleteAllCookies();
    p->clearHttpCache();
    // The engine keeps web storage open while the profile lives: the profile goes when no page
    // uses it, and its storage with it before the next one opens.
    entry->storageWipePending = true;
    if (entry->pages == 0) {
        delete entry->profile.data();
        entry->handler = nullptr;
    }
}

void QNContainerProfiles::pageOpened(QWebEngineProfile *profile)
{
    for (Entry *entry : std::as_const(m_entries)) {
        if (entry->profile == profile)
            ++entry->pages;
    }
}

void QNContainerProfiles::pageClosed(QWebEngineProfile *profile)
{
    for (Entry *entry : std::as_const(m_entries)) {
        if (entry->profile != profile)
            continue;
        if (--entry->pages == 0 && entry->storageWipePending) {
            // Deleted on a later turn: the closing page is still on its way out.
            QPointer<QWebEngineProfile> going = entry->profile;
            QMetaObject::invokeMethod(this, [this, going] {
                for (Entry *e : std::as_const(m_entries)) {
                    if (e->profile == going && going && e->pages == 0 && e->storageWipePending) {
                        e->handler = nullptr;
                        delete going.data();
                    }
                }
            }, Qt::QueuedConnection);
        }
    }
}

#include "moc_QNContainerProfiles.cpp"
