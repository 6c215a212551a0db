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

#include <optional>
#include <utility>

namespace platform {
namespace {

void postToGui(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// One fact the desktop learns once and slowly (loading the media plugin and asking it for
// devices, or asking the session bus for a notification service), found on a pool thread.
// Shared with that thread, so the service can be replaced while a probe runs.
struct PermissionProbe;
// Probes asked for while the launch holds them, started in order once it releases them.
struct HeldProbes
{
    bool held = false;
    QList<std::pair<std::shared_ptr<PermissionProbe>, std::function<bool()>>> waiting;
};
HeldProbes &heldProbes()
{
    static HeldProbes probes;
    return probes;
}

struct PermissionProbe
{
    QMutex mutex;
    bool started = false;
    bool done = false;
    bool present = false;
    QList<std::function<void(bool present)>> waiting;

    // Starts the probe once; `find` runs on a pool thread.
    static void start(const std::shared_ptr<PermissionProbe> &probe, std::function<bool()> find)
    {
        {
            QMutexLocker lock(&probe->mutex);
            if (probe->started)
                return;
            probe->started = true;
        }
        if (heldProbes().held) {
            heldProbes().waiting.append({probe, std::move(find)});
            return;
        }
        run(probe, std::move(find));
    }

    static void run(const std::shared_ptr<PermissionProbe> &probe, std::function<bool()> find)
    {
        QThreadPool::globalInstance()->start([probe, find] {
            const bool present = find();
            QList<std::function<void(bool)>> waiting;
            {
                QMutexLocker lock(&probe->mutex);
                probe->present = present;
                probe->done = true;
                waiting.swap(probe->waiting);
            }
            for (auto &fn : waiting)
                postToGui([fn, present] { fn(present); });
        });
    }

    // The answer once known: at once when it is, else when the probe ends; always queued.
    void whenKnown(std::function<void(bool present)> fn)
    {
        QMutexLocker lock(&mutex);
        if (!done) {
            waiting.append(std::move(fn));
            return;
        }
        const bool known = present;
        lock.unlock();
        postToGui([fn, known] { fn(known); });
    }

    std::optional<bool> known()
    {
        QMutexLocker lock(&mutex);
        return done ? std::optional<bool>(present) : std::nullopt;
    }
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
            const std::optional<bool> present = probeFor(kind)->known();
            return statusFor(kind, present);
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
        case Kind::MediaLibrary:
            // The user's music folder is the desktop's media library, open to every program of
            // the user's; without one there is nothing to share.
            return QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)).exists() ? Authorized
                                                                                                 : Restricted;
        case Kind::Contacts:
        case Kind::Location:
            // The desktop has no address book and no location service of its own to share.
            return Restricted;
        }
        return NotDetermined;
    }

    void statusWhenKnown(Kind kind, std::function<void(int)> answer) override
    {
        if (kind == Kind::Camera || kind == Kind::Microphone || kind == Kind::Notification) {
            probeFor(kind)->whenKnown([kind, answer](bool present) {
                if (answer)
                    answer(statusFor(kind, present));
            });
            return;
        }
        SystemPermissions::statusWhenKnown(kind, std::move(answer));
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
            probeFor(kind)->whenKnown([kind, answer](bool present) {
                if (answer)
                    answer(present, statusFor(kind, present));
            });
            return;
        }
        // Calendar, Bluetooth and the media library: the desktop asks nobody; the answer is the current status.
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
    static int statusFor(Kind kind, std::optional<bool> present)
    {
        if (kind == Kind::Notification) {
            if (!present)
                return NotificationNotDetermined;
            return *present ? NotificationAuthorized : NotificationDenied;
        }
        if (!present)
            return NotDetermined;
        // No device: nothing the user could switch on makes it work.
        return *present ? Authorized : Restricted;
    }

    // Started on first use, so launching asks nothing.
    std::shared_ptr<PermissionProbe> probeFor(Kind kind)
    {
        if (kind == Kind::Notification) {
            PermissionProbe::start(m_notifications, [] {
                QDBusConnection bus = QDBusConnection::sessionBus();
                return bus.isConnected() && bus.interface()
                       && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value();
            });
            return m_notifications;
        }
        const bool camera = kind == Kind::Camera;
        std::shared_ptr<PermissionProbe> probe = camera ? m_camera : m_microphone;
        PermissionProbe::start(probe, [camera] {
            MultimediaService *media = HeavyModules::multimedia();
            return media && (camera ? media->hasVideoInput() : media->hasAudioInput());
        });
        return probe;
    }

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

    std::shared_ptr<PermissionProbe> m_camera = std::make_shared<PermissionProbe>();
    std::shared_ptr<PermissionProbe> m_microphone = std::make_shared<PermissionProbe>();
    std::shared_ptr<PermissionProbe> m_notifications = std::make_shared<PermissionProbe>();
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

void SystemPermissions::statusWhenKnown(Kind kind, std::function<void(int)> answer)
{
    const int now = status(kind);
    if (answer)
        postToGui([answer, now] { answer(now); });
}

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

void SystemPermissions::holdProbes() { heldProbes().held = true; }

void SystemPermissions::releaseProbes()
{
    HeldProbes &probes = heldProbes();
    probes.held = false;
    const auto waiting = std::exchange(probes.waiting, {});
    for (const auto &[probe, find] : waiting)
        PermissionProbe::run(probe, find);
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
