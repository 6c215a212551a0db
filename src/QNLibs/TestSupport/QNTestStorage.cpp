#include "QNTestStorage.h"

#include "QNNotificationCenter.h"
#include "QNStorageFailure.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace QNTestStorage {
namespace {
QString readOnlyFolderOf(const QTemporaryDir &root) { return root.filePath(QStringLiteral("QNMerchant")); }
} // namespace

UnwritableFolder::UnwritableFolder()
{
    QCoreApplication::sendPostedEvents();
    QNStorageFailure::resetForTesting();
    if (!m_root.isValid())
        return;
    const QString folder = readOnlyFolderOf(m_root);
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return;
    QFile probe(folder + QStringLiteral("/probe"));
    // own write: a probe of whether the folder takes a file at all, removed at once
    if (!probe.open(QIODevice::WriteOnly)) {
        m_path = folder;
        return;
    }
    // Whoever may write into any folder (root) is stopped only by a path through a file.
    probe.remove();
    QFile plain(m_root.filePath(QStringLiteral("plain")));
    // own write: an empty file whose path stands in the way of a folder, never read
    if (plain.open(QIODevice::WriteOnly))
        m_path = plain.fileName() + QStringLiteral("/QNMerchant");
}

UnwritableFolder::~UnwritableFolder()
{
    // Its rights back, so that the temporary folder can be removed.
    QFile::setPermissions(readOnlyFolderOf(m_root),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

UnwritableDefaults::UnwritableDefaults()
    : m_earlier(QNUserDefaults::standardPath())
{
    QNUserDefaults::setStandardPathForTesting(path() + QStringLiteral("/defaults.ini"));
}

UnwritableDefaults::~UnwritableDefaults() { restore(); }

void UnwritableDefaults::restore()
{
    if (m_restored)
        return;
    m_restored = true;
    QNUserDefaults::setStandardPathForTesting(m_earlier);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_earlier = limit.rlim_cur;
    m_earlierHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        limit.rlim_cur = rlim_t(m_earlier);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::signal(SIGXFSZ, m_earlierHandler == SIG_ERR ? SIG_DFL : m_earlierHandler);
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
