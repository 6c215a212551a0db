#pragma once
// The device's privacy permissions as the platform reports them: camera, photo album,
// microphone, notifications, calendar, Bluetooth, contacts, location and the media library
// (music and videos). Statuses are the platform's own raw
// values (the Status enums below); mapping them to the app's vocabulary is the caller's.
//
// status() answers at once and never blocks: facts that cost time to learn (whether a camera,
// a microphone or a notification service exists) are probed once on a pool thread, and until
// the probe has ended the kind reads as not determined. request() answers later, always
// queued onto the GUI thread. The desktop form derives every status from the devices and
// services present, since a desktop has no per-app privacy switches; MemorySystemPermissions
// is the double tests install. Calls belong to the GUI thread.

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class SystemPermissions
{
public:
    enum class Kind : int { Camera = 0, Album = 1, Microphone = 2, Notification = 3, Calendar = 4, Bluetooth = 5, Contacts = 6, Location = 7,
                      MediaLibrary = 8 };
    // Camera, microphone, album, calendar, Bluetooth and the media library.
    // Location's Authorized means always; AuthorizedWhenInUse is its second granted state.
    enum Status : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3, Limited = 4, AuthorizedWhenInUse = 5 };
    // Notifications have their own scale.
    enum NotificationStatus : int {
        NotificationNotDetermined = 0,
        NotificationDenied = 1,
        NotificationAuthorized = 2,
        NotificationProvisional = 3,
        NotificationEphemeral = 4
    };

    // granted: the platform's answer; status: the kind's status after the request.
    using Answer = std::function<void(bool granted, int status)>;

    virtual ~SystemPermissions() = default;
    virtual int status(Kind kind) = 0;
    // The status once it is known (a probe ended), without asking the user; queued onto the
    // GUI thread. The base form answers status() as it reads now.
    virtual void statusWhenKnown(Kind kind, std::function<void(int status)> answer);
    // Asks the platform; the answer is queued onto the GUI thread (also when it is known at once).
    virtual void request(Kind kind, Answer answer) = 0;
    // Whether a page exists where the user switches permissions on.
    virtual bool canOpenSettings() = 0;
    // Opens it; `opened` is queued onto the GUI thread.
    virtual void openSettings(std::function<void(bool opened)> opened) = 0;

    static SystemPermissions &instance();
    static void setInstance(std::unique_ptr<SystemPermissions> permissions);
    // The launch: probes asked for from holdProbes() on start only at releaseProbes() (no pool
    // thread nor session-bus connection before the first scene is on screen); until then their
    // kinds read as not determined, as during any probe.
    static void holdProbes();
    static void releaseProbes();
};

// Test double: statuses, request answers and the settings page are set by the test.
class MemorySystemPermissions : public SystemPermissions
{
public:
    // Missing kinds read as not determined.
    QHash<int, int> statuses;
    // The status a request leaves behind (missing: unchanged); granted follows from it.
    QHash<int, int> answers;
    QList<int> requested;
    bool settingsAvailable = true;
    bool settingsOpenResult = true;
    int settingsOpened = 0;

    int status(Kind kind) override { return statuses.value(int(kind), 0); }
    void request(Kind kind, Answer answer) override;
    bool canOpenSettings() override { return settingsAvailable; }
    void openSettings(std::function<void(bool)> opened) override;
};

std::unique_ptr<SystemPermissions> makeDesktopSystemPermissions();

} // namespace platform
