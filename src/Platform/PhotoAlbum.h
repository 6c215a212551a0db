#pragma once
// The device's photo album: its authorisation and writing one image into it. The desktop form
// is always authorised and writes PNG files into the user's Pictures folder (a subfolder named
// after the application); makeMemoryPhotoAlbum() is the double tests install.
// writeImage may be called from a worker thread and blocks until the write ended; the other
// calls belong to the main thread.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class PhotoAlbum
{
public:
    // Authorisation status as the album reports it.
    enum Status : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3, Limited = 4 };

    virtual ~PhotoAlbum() = default;
    virtual int authorizationStatus() const = 0;
    // Asks the user; the answer arrives on the main thread.
    virtual void requestAuthorization(std::function<void(int status)> answer) = 0;
    // Creates one album asset; false with a reason on failure.
    virtual bool writeImage(const QImage &image, QString *error) = 0;
    // Copies a local video file into the album; false with a reason on failure. Any thread.
    virtual bool writeVideo(const QString &filePath, QString *error) = 0;
    // The folder whose pictures and videos the album chooser offers.
    virtual QString libraryFolder() const = 0;

    static PhotoAlbum &instance();
    static void setInstance(std::unique_ptr<PhotoAlbum> album);
};

// Test double: the status, the answer to a request and images that fail are set by the test;
// written images are kept in memory.
class MemoryPhotoAlbum : public PhotoAlbum
{
public:
    int status = Authorized;
    int requestAnswer = Authorized;
    int requestCount = 0;
    // Writes whose 0-based position is in this list fail.
    QList<int> failingWrites;
    QList<QImage> written;
    int writeAttempts = 0;
    // Runs on the writing thread before each write (tests use it to act between two writes).
    std::function<void(int attempt)> beforeWrite;

    QStringList writtenVideos;
    // The chooser's folder (a test's temporary folder).
    QString folder;

    int authorizationStatus() const override { return status; }
    void requestAuthorization(std::function<void(int)> answer) override;
    bool writeImage(const QImage &image, QString *error) override;
    bool writeVideo(const QString &filePath, QString *error) override;
    QString libraryFolder() const override { return folder; }
};

std::unique_ptr<PhotoAlbum> makeDesktopPhotoAlbum();

} // namespace platform
