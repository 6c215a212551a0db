/*
 * Saves images and videos as new files below the user's pictures folder, and implements a double
 * that keeps them in memory. A desktop write checks its input, asks newFilePath for a fresh name
 * and hands the data to KeptFile. Failure is a false return plus a text in `error`, which may be
 * null. The process-wide album is created on first use under a mutex.
 */
#include "PhotoAlbum.h"

#include "KeptFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMetaObject>
#include <QMutex>
#include <QStandardPaths>
#include <QUuid>

namespace platform {
namespace {
class DesktopPhotoAlbum : public PhotoAlbum
{
public:
    int authorizationStatus() const override { return Authorized; }
    void requestAuthorization(std::function<void(int)> answer) override
    {
        // Answers inside the call, before it returns, whereas the double answers later from the
        // event loop.
        if (answer)
            answer(Authorized);
    }
    bool writeImage(const QImage &image, QString *error) override
    {
        if (image.isNull()) {
            if (error)
                *error = QStringLiteral("no image");
            return false;
        }
        const QString path = newFilePath(QStringLiteral("png"), error);
        // An empty path means newFilePath failed and has already filled in the error.
        if (path.isEmpty())
            return false;
        QByteArray png;
        QBuffer buffer(&png);
        // The PNG is encoded in memory first, so a failed encoding stops before KeptFile is asked
        // to write anything.
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || !KeptFile::write(path, png)) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        return true;
    }

    bool writeVideo(const QString &filePath, QString *error) override
    {
        const QFileInfo source(filePath);
        if (filePath.isEmpty() || !source.isFile() || !source.isReadable()) {
            if (error)
                *error = QStringLiteral("no video file");
            return false;
        }
        // Only the suffix comes from the source, and only when it is a plain word.
        QString suffix = source.suffix().toLower();
        // "clip.MOV" keeps "mov"; a name without a suffix, or with one longer than five characters
        // such as "matroska", becomes "mp4". Only the name changes, nothing is converted.
        static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
        if (!plain.match(suffix).hasMatch())
            suffix = QStringLiteral("mp4");
        const QString path = newFilePath(suffix, error);
        if (path.isEmpty())
            return false;
        if (!KeptFile::copy(source.absoluteFilePath(), path)) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        return true;
    }

    // The parent of the application's own subfolder, which is where newFilePath places the files.
    QString libraryFolder() const override { return picturesFolder(); }

private:
    static QString picturesFolder()
    {
        QString base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (base.isEmpty())
            base = QDir::home().filePath(QStringLiteral("Pictures"));
        return base;
    }

    static QString newFilePath(const QString &suffix, QString *error)
    {
        QDir dir(picturesFolder());
        const QString folder = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("QNMerchant")
                                                                             : QCoreApplication::applicationName();
        // mkpath also succeeds when the folder already exists, so each write can call it.
        if (!dir.mkpath(folder)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(dir.filePath(folder));
            return {};
        }
        // A time stamp plus a random part: names never collide and never come from outside.
        const QString name = QStringLiteral("%1-%2.%3")
                                 .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")),
                                      QUuid::createUuid().toString(QUuid::Id128).left(8), suffix);
        // Only the path is made here, not the file. The stamp is UTC to the millisecond, and the
        // random part is the first 8 of a UUID's 32 hex digits.
        return QDir(dir.filePath(folder)).filePath(name);
    }
};

QMutex &albumMutex()
{
    static QMutex mutex;
    return mutex;
}

// Touch this pointer only while holding albumMutex().
std::unique_ptr<PhotoAlbum> &current()
{
    static std::unique_ptr<PhotoAlbum> album;
    return album;
}
} // namespace

PhotoAlbum &PhotoAlbum::instance()
{
    QMutexLocker lock(&albumMutex());
    auto &album = current();
    // Checked and created under the lock, so two threads asking first get the same album. The lock
    // ends with this call, so a returned reference must not be used after setInstance replaces the
    // album.
    if (!album)
        album = makeDesktopPhotoAlbum();
    return *album;
}

void PhotoAlbum::setInstance(std::unique_ptr<PhotoAlbum> album)
{
    QMutexLocker lock(&albumMutex());
    // The previous album is destroyed here with the mutex held, so its destructor must not call
    // instance(). After nullptr the next instance() makes a desktop album.
    current() = std::move(album);
}

std::unique_ptr<PhotoAlbum> makeDesktopPhotoAlbum() { return std::make_unique<DesktopPhotoAlbum>(); }

void MemoryPhotoAlbum::requestAuthorization(std::function<void(int)> answer)
{
    ++requestCount;
    status = requestAnswer;
    // Copied now, so changing requestAnswer before the event loop runs does not alter this answer.
    // The status has already changed by then.
    const int result = requestAnswer;
    if (answer)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [answer, result] { answer(result); },
                                  Qt::QueuedConnection);
}

bool MemoryPhotoAlbum::writeImage(const QImage &image, QString *error)
{
    // Attempts count from 0 and include refused ones: a failingWrites holding 1 refuses the second
    // image only. The hook runs before that check, so it can still decide the fate of its own
    // attempt.
    const int attempt = writeAttempts++;
    if (beforeWrite)
        beforeWrite(attempt);
    if (failingWrites.contains(attempt)) {
        if (error)
            *error = QStringLiteral("album refused the image");
        return false;
    }
    written.append(image);
    return true;
}

bool MemoryPhotoAlbum::writeVideo(const QString &filePath, QString *error)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile()) {
        if (error)
            *error = QStringLiteral("no video file");
        return false;
    }
    // Records the path, not the content, and leaves writeAttempts and failingWrites out of it.
    writtenVideos.append(filePath);
    return true;
}

} // namespace platform
