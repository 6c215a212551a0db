#pragma once
// Class-level tools for code that has no page of its own: the window and page on screen, a
// short file-size text, cookie clearing, a voice file's duration and the device capability
// checks that gate the camera, album, location and microphone features. GUI thread.
//
// The page on screen is found through the meta-object: a navigation container declares
// `Q_INVOKABLE QWidget* topViewController() const`, a tab bar
// `Q_INVOKABLE QWidget* selectedViewController() const`, and any page may declare
// `Q_INVOKABLE QWidget* presentedViewController() const`. A window declares
// `Q_INVOKABLE QWidget* rootViewController() const` to name its root page.

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

// The answers of the platform capability checks. Each may be left empty to keep the default.
struct QNDeviceCapabilities
{
    std::function<bool()> camera;        // a video input exists
    std::function<bool()> photoAlbum;    // always on the desktop
    std::function<bool()> location;      // a positioning backend is installed
    std::function<bool()> record;        // the desktop never refuses the microphone
    std::function<bool()> notifications; // the desktop always shows them
};

class QNCommonTool
{
public:
    // The window the user works in: the active top-level window, else the first visible
    // ordinary top-level window. May be null (no window yet).
    static QWidget *keyWindow();
    // The root page of the key window (its rootViewController(), else the window itself).
    static QWidget *rootViewController();
    // Start at the key window's root and follow presented pages to the top-most one: where a
    // new dialog must be presented from.
    static QWidget *topPresentingWidget();

    static QWidget *getCurrentVC();
    static QWidget *recursiveFindCurrentShowViewControllerFromViewController(QWidget *vc);

    // "1023B", "1K", "1.5M", "1.0G" (C locale, printf rounding).
    static QString fileSizeWithInterge(qint64 size);
    static bool isAllowedNotification();
    // Drops every cookie of the app's shared cookie store.
    static void clearCookie();
    // Seconds; 0 when the file cannot be read as audio.
    static double durationOfVoiceFilePath(const QString &path);

    static bool checkIsCanUseCamera();
    static bool checkIsCanUsePhotoAlbum();
    static bool checkIsCanUseLocationServices();
    static bool checkIsCanUseRecord();
    // The settings prompt: "温馨提示" with 取消 (0) and 立即开启 (1).
    static void showAlertWithmessage(const QString &message, std::function<void(int)> actionBlock);

    // Starts the camera probe off the GUI thread (listing video inputs is slow the first time and
    // starts the media back end, so nothing calls it at launch); a page that is about to check
    // may call it early. Checks made before it answers probe in place.
    static void primeCapabilities();
    static void setCapabilities(const QNDeviceCapabilities &capabilities);
    static void resetCapabilities();
};
