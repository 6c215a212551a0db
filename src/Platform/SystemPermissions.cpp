#include "SystemPermissions.h"

#include "HeavyModules.h"
#include "MultimediaService.h"
#include "PhotoAlbum.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QMetaObject>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

namespace platform {
namespace {

void postToGui(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// What the desktop learns once and slowly: loading the media plugin and asking it for devices
// takes a noticeable time, and the session bus may be slow to answer. Shared with the pool
// thread, so the service can be replaced while a probe runs.
struct PermissionProbe
{
    QMutex mutex;
    bool started = false;
    bool done = false;
    bool camera = false;
    bool microphone = false;
    bool notifications = false;
    QList<std::function<void()>> waiting;
};

class DesktopSystemPermissions : public SystemPermissions
{
public:
    int status(Kind kind) override
    {
        switch (kind) {
        case Kind::Camera:
        case Kind::Microphone:
        case Kind::Notification: {
            startProbe();
            QMutexLocker lock(&m_probe->mutex);
            if (!m_probe->done)
                return kind == Kind::Notification ? int(NotificationNotDetermined) : int(NotDetermined);
            if (kind == Kind::Notification)
                return m_probe->notifications ? NotificationAuthorized : NotificationDenied;
            // No device: nothing the user could switch on makes it work.
            const bool present = kind == Kind::Camera ? m_probe->camera : m_probe->microphone;
            return present ? Authorized : Restricted;
        }
        case Kind::Album:
            return PhotoAlbum::instance().authorizationStatus();
        case Kind::Calendar:
            // The app keeps no calendar of the desktop's: nothing to refuse.
            return Authorized;
        case Kind::Bluetooth:
            // An adapter appears as an entry of the kernel's Bluetooth class.
            return QDir(QStringLiteral("/sys/class/bluetooth"))
                           .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                           .isEmpty()
                       ? Restricted
                       : Authorized;
        }
        return NotDetermined;
    }

    void request(Kind kind, Answer answer) override
    {
        if (kind == Kind::Album) {
            PhotoAlbum::instance().requestAuthorization([answer](int status) {
                if (answer)
                    postToGui([answer, status] { answer(status == Authorized || status == Limited, status); });
            });
            return;
        }
        if (kind == Kind::Camera || kind == Kind::Microphone || kind == Kind::Notification) {
            startProbe();
            QMutexLocker lock(&m_probe->mutex);
            if (!m_probe->done) {
                // Answered on the GUI thread once the probe has ended.
                std::weak_ptr<PermissionProbe> weak = m_probe;
                m_probe->waiting.append([weak, kind, answer] {
                    auto probe = weak.lock();
                    if (!probe || !answer)
                        return;
                    bool present;
                    {
                        QMutexLocker inner(&probe->mutex);
                        present = kind == Kind::Camera       ? probe->camera
                                  : kind == Kind::Microphone ? probe->microphone
                                                             : probe->notifications;
                    }
                    const int now = kind == Kind::Notification ? int(present ? NotificationAuthorized : NotificationDenied)
                                                               : int(present ? Authorized : Restricted);
                    answer(present, now);
                });
                return;
            }
            lock.unlock();
            const int now = status(kind);
            const bool granted = kind == Kind::Notification ? now == NotificationAuthorized : now == Authorized;
            if (answer)
                postToGui([answer, granted, now] { answer(granted, now); });
            return;
        }
        // Calendar and Bluetooth: the desktop asks nobody; the answer is the current status.
        const int now = status(kind);
        if (answer)
            postToGui([answer, now] { answer(now == Authorized, now); });
    }

    bool canOpenSettings() override { return !settingsProgram().isEmpty(); }

    void openSettings(std::function<void(bool)> opened) override
    {
        const QString program = settingsProgram();
        // A fixed program with no arguments: nothing from outside reaches the command line.
        const bool started = !program.isEmpty() && QProcess::startDetached(program, {});
        if (opened)
            postToGui([opened, started] { opened(started); });
    }

private:
    static QString settingsProgram()
    {
        static const char *const programs[] = {"gnome-control-center", "systemsettings", "xfce4-settings-manager",
                                               "lxqt-config", "mate-control-center"};
        for (const char *name : programs) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!path.isEmpty())
                return path;
        }
        return {};
    }

    void startProbe()
    {
        {
            QMutexLocker lock(&m_probe->mutex);
            if (m_probe->started)
                return;
            m_probe->started = true;
        }
        std::shared_ptr<PermissionProbe> probe = m_probe;
        QThreadPool::globalInstance()->start([probe] {
            MultimediaService *media = HeavyModules::multimedia();
            const bool camera = media && media->hasVideoInput();
            const bool microphone = media && media->hasAudioInput();
            bool notifications = false;
            {
                QDBusConnection bus = QDBusConnection::sessionBus();
                if (bus.isConnected() && bus.interface())
                    notifications = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
            }
            QList<std::function<void()>> waiting;
            {
                QMutexLocker lock(&probe->mutex);
                probe->camera = camera;
                probe->microphone = microphone;
                probe->notifications = notifications;
                probe->done = true;
                waiting.swap(probe->waiting);
            }
            for (auto &fn : waiting)
                postToGui(fn);
        });
    }

    std::shared_ptr<PermissionProbe> m_probe = std::make_shared<PermissionProbe>();
};

QMutex &permissionsMutex()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<SystemPermissions> &currentPermissions()
{
    static std::unique_ptr<SystemPermissions> permissions;
    return permissions;
}
} // namespace

void MemorySystemPermissions::request(Kind kind, Answer answer)
{
    requested.append(int(kind));
    if (answers.contains(int(kind)))
        statuses.insert(int(kind), answers.value(int(kind)));
    const int now = status(kind);
    const bool granted = kind == Kind::Notification ? now == NotificationAuthorized
                                                    : (now == Authorized || (kind == Kind::Album && now == Limited));
    if (answer)
        postToGui([answer, granted, now] { answer(granted, now); });
}

void MemorySystemPermissions::openSettings(std::function<void(bool)> opened)
{
    ++settingsOpened;
    const bool result = settingsOpenResult;
    if (opened)
        postToGui([opened, result] { opened(result); });
}

SystemPermissions &SystemPermissions::instance()
{
    QMutexLocker lock(&permissionsMutex());
    auto &permissions = currentPermissions();
    if (!permissions)
        permissions = makeDesktopSystemPermissions();
    return *permissions;
}

void SystemPermissions::setInstance(std::unique_ptr<SystemPermissions> permissions)
{
    QMutexLocker lock(&permissionsMutex());
    currentPermissions() = std::move(permissions);
}

std::unique_ptr<SystemPermissions> makeDesktopSystemPermissions() { return std::make_unique<DesktopSystemPermissions>(); }

} // namespace platform
