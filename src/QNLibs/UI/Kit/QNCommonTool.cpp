/*
 * Finds the window and page on screen, answers capability checks, and formats file sizes and
 * measures voice files. keyWindow() picks the window and rootViewController() its root page; from
 * there topPresentingWidget() follows presented pages, dialogs and alerts, while getCurrentVC()
 * descends through containers. Pages are asked by method name through the meta-object, so their
 * classes need not be known here. A capability check uses the override when one is set and the
 * built-in answer otherwise, and the camera, album, location and microphone checks prompt the user
 * on refusal. The camera answer is cached and may be found on a pool thread.
 */
#include "QNCommonTool.h"
#include "QNPresentedOverlay.h"

#include "HeavyModules.h"
#include "QNAlertView.h"
#include "MultimediaService.h"
#include "MyAudioTool.h"
#include "QNAlertController.h"
#include "QNLog.h"
#include "QNSharedCookieJar.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QMutex>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <charconv>

namespace {

// Calls `QWidget* name() const` when the widget's class declares it; null otherwise.
QWidget *invokeWidgetGetter(QWidget *widget, const char *name)
{
    if (!widget)
        return nullptr;
    const QMetaObject *meta = widget->metaObject();
    const QByteArray signature = QByteArray(name) + "()";
    // The lookup needs the full signature, such as "topViewController()", while invokeMethod()
    // takes the bare name. Testing first keeps Qt from logging a warning for each widget that
    // lacks the getter, which is the usual case.
    if (meta->indexOfMethod(signature.constData()) < 0)
        return nullptr;
    QWidget *result = nullptr;
    QMetaObject::invokeMethod(widget, name, Qt::DirectConnection, Q_RETURN_ARG(QWidget *, result));
    return result;
}

bool isOrdinaryWindow(const QWidget *w)
{
    if (!w || !w->isWindow() || !w->isVisible())
        return false;
    // Comparing the exact type leaves out popups, tool tips, tool windows and splash screens,
    // which are also top-level widgets.
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// What `w` presents: its own presented page, else its last dialog or alert.
QWidget *presentedOf(QWidget *w)
{
    if (QWidget *p = invokeWidgetGetter(w, "presentedViewController"))
        return p;
    return QNLibsInternal::lastPresentedChild(w);
}

// -- capabilities ------------------------------------------------------------------------------

std::atomic<int> g_cameraProbe{-1}; // -1 unknown, 0 none, 1 a video input exists

bool probeCamera()
{
    // The launch probe and a check on the GUI thread must not list devices at the same time.
    static QMutex probeMutex;
    QMutexLocker lock(&probeMutex);
    // Read under the lock, so a caller that waited for another probe takes its answer instead of
    // listing the devices again. The answer, including "none", then holds for the rest of the
    // process; resetCapabilities() does not clear it.
    const int known = g_cameraProbe.load();
    if (known >= 0)
        return known == 1;
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    const bool has = media && media->hasVideoInput();
    g_cameraProbe.store(has ? 1 : 0);
    return has;
}

bool positioningBackendInstalled()
{
    // QtPositioning loads its backends from the "position" plugin folder; without one there
    // is no source, and nothing here links QtPositioning just to ask.
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString &path : paths) {
        QDir dir(path + QStringLiteral("/position"));
        // Any file in the folder counts as a backend; nothing is loaded to try it.
        if (dir.exists() && !dir.entryList(QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QNDeviceCapabilities &overrides()
{
    static QNDeviceCapabilities caps;
    return caps;
}

bool answer(const std::function<bool()> &override, bool (*fallback)())
{
    // An empty std::function means "keep the default", so each capability can be overridden on its
    // own.
    return override ? override() : fallback();
}

void promptSettings(const QString &message)
{
    QNCommonTool::showAlertWithmessage(message, [](int) {});
}

QString fixed(double value, int digits)
{
    char buffer[64];
    // to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no
    // terminating zero, hence the length taken from res.ptr.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return QString::fromLatin1(buffer, int(res.ptr - buffer));
}

// PCM/RIFF WAVE duration straight from the header: the common voice-note format, and it
// needs no media backend (which a headless machine may lack).
std::optional<double> wavDuration(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The 12 bytes are "RIFF", a four-byte length that is not used, and "WAVE"; the chunks follow
    // directly.
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const auto *p = reinterpret_cast<const uchar *>(chunk.constData());
        // Chunk sizes are little-endian; building them byte by byte gives the same value on any
        // machine.
        const quint32 size = quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24;
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 12)
                return std::nullopt;
            const auto *f = reinterpret_cast<const uchar *>(fmt.constData());
            // The byte rate sits at offset 8 of the format chunk, which is why fewer than 12 bytes
            // are refused.
            byteRate = quint32(f[8]) | quint32(f[9]) << 8 | quint32(f[10]) << 16 | quint32(f[11]) << 24;
        } else if (id == "data") {
            // Without a format chunk before the data there is nothing to divide by; the caller
            // then tries the media back end.
            if (byteRate == 0)
                return std::nullopt;
            const qint64 available = file.size() - file.pos();
            // The stated size may exceed what the file holds, as in a cut-off recording, so the
            // bytes present set the limit. At 32000 bytes per second, 64000 bytes of data give 2.0
            // seconds.
            return double(qMin<qint64>(size, available)) / byteRate;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            break;
        }
        // The format chunk was read, not skipped, so its pad byte is still ahead and would shift
        // the next chunk header by one.
        if (id == "fmt " && (size & 1))
            file.read(1);
    }
    return std::nullopt;
}

double mediaDuration(const QString &path)
{
    if (!MyAudioTool::canDecodeMedia())
        return 0.0;
    // A media back end that never answers must not hang the caller.
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    return media ? media->mediaDuration(path, 3000) : 0.0;
}

} // namespace

QWidget *QNCommonTool::keyWindow()
{
    // There may be no active window, for instance when another application has the focus, or it
    // may be a popup; the search below covers both.
    QWidget *active = QApplication::activeWindow();
    if (isOrdinaryWindow(active))
        return active;
    QWidget *firstDialog = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!isOrdinaryWindow(w))
            continue;
        // A plain window wins over a dialog wherever it stands in the list; a dialog is returned
        // only if no plain window is visible.
        if (!qobject_cast<QDialog *>(w))
            return w;
        if (!firstDialog)
            firstDialog = w;
    }
    return firstDialog;
}

QWidget *QNCommonTool::rootViewController()
{
    QWidget *window = keyWindow();
    if (QWidget *root = invokeWidgetGetter(window, "rootViewController"))
        return root;
    return window;
}

QWidget *QNCommonTool::topPresentingWidget()
{
    QWidget *current = rootViewController();
    // The bound ends the walk if pages present each other in a ring.
    for (int depth = 0; current && depth < 64; ++depth) {
        QWidget *next = presentedOf(current);
        // A dialog may also hang on the window rather than on its root page.
        if (!next && current->window() != current)
            next = QNLibsInternal::lastPresentedChild(current->window());
        // An alert is a child of the window it covers, so the window lookup can return the very
        // alert already reached; that is the top.
        if (!next || next == current)
            break;
        current = next;
    }
    return current;
}

QWidget *QNCommonTool::getCurrentVC() { return recursiveFindCurrentShowViewControllerFromViewController(rootViewController()); }

QWidget *QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(QWidget *vc)
{
    // Depth guard: a container that names itself must not loop forever.
    for (int depth = 0; vc && depth < 64; ++depth) {
        // A getter that is absent or returns null falls through to the next question. The
        // containers come first, so a page presented by a navigation container is considered only
        // when that container has no top page. Unlike topPresentingWidget(), this walk does not
        // look for dialogs or alerts.
        if (QWidget *top = invokeWidgetGetter(vc, "topViewController")) {
            vc = top;
            continue;
        }
        if (QWidget *selected = invokeWidgetGetter(vc, "selectedViewController")) {
            vc = selected;
            continue;
        }
        if (QWidget *presented = invokeWidgetGetter(vc, "presentedViewController")) {
            vc = presented;
            continue;
        }
        return vc;
    }
    return vc;
}

QString QNCommonTool::fileSizeWithInterge(qint64 size)
{
    if (size < 1024)
        return QString::number(size) + QLatin1Char('B');
    // Kilobytes are cut off by integer division, so 2047 gives "1K"; larger units keep one rounded
    // decimal, so 1572864 gives "1.5M".
    if (size < 1048576)
        return QString::number(size / 1024) + QLatin1Char('K');
    if (size < 1073741824)
        return fixed(double(size) / 1048576.0, 1) + QLatin1Char('M');
    return fixed(double(size) / 1073741824.0, 1) + QLatin1Char('G');
}

bool QNCommonTool::isAllowedNotification()
{
    return answer(overrides().notifications, [] { return true; });
}

void QNCommonTool::clearCookie() { QNSharedCookieJar::shared()->clearAll(); }

double QNCommonTool::durationOfVoiceFilePath(const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return 0.0;
    double duration = 0.0;
    // The header is tried first because it needs no back end. A WAVE file with an empty data chunk
    // counts as answered, with 0 seconds.
    if (const auto wav = wavDuration(path))
        duration = *wav;
    else
        duration = mediaDuration(path);
    QNLog(QStringLiteral("--one--time==%1").arg(fixed(duration, 3)));
    return duration;
}

bool QNCommonTool::checkIsCanUseCamera()
{
    const bool ok = answer(overrides().camera, &probeCamera);
    if (!ok)
        promptSettings(QStringLiteral("请您设置允许APP访问您的相机\n设置>隐私>相机"));
    return ok;
}

bool QNCommonTool::checkIsCanUsePhotoAlbum()
{
    const bool ok = answer(overrides().photoAlbum, [] { return true; });
    if (!ok)
        promptSettings(QStringLiteral("请您设置允许APP访问您的相册\n设置>隐私>照片"));
    return ok;
}

bool QNCommonTool::checkIsCanUseLocationServices()
{
    const bool ok = answer(overrides().location, &positioningBackendInstalled);
    if (!ok) {
        QNLog(QStringLiteral("定位关闭，不可用"));
        promptSettings(QStringLiteral("请您设置允许APP使用定位服务\n设置>隐私>位置"));
    }
    return ok;
}

bool QNCommonTool::checkIsCanUseRecord()
{
    const bool ok = answer(overrides().record, [] { return true; });
    if (!ok) {
        // The refusal prompt comes after the check has answered, as the permission answer would.
        QMetaObject::invokeMethod(
            qApp, [] { promptSettings(QStringLiteral("请您设置允许APP访问您的麦克风\n设置>隐私>麦克风")); },
            Qt::QueuedConnection);
    }
    return ok;
}

void QNCommonTool::showAlertWithmessage(const QString &message, std::function<void(int)> actionBlock)
{
    QNAlertView::ask(
        [actionBlock](int index) {
            if (actionBlock)
                actionBlock(index);
            // The desktop has no per-app settings page to open.
        },
        QStringLiteral("温馨提示"), message, QStringLiteral("取消"), {QStringLiteral("立即开启")});
}

void QNCommonTool::primeCapabilities()
{
    if (g_cameraProbe.load() >= 0)
        return;
    // Calls made before the first probe ends may each queue a task; the later ones only read the
    // cached answer.
    QThreadPool::globalInstance()->start([] { probeCamera(); });
}

// Replaces the whole set: a check left empty in the new one returns to its default, even if it was
// overridden before.
void QNCommonTool::setCapabilities(const QNDeviceCapabilities &capabilities) { overrides() = capabilities; }

void QNCommonTool::resetCapabilities() { overrides() = QNDeviceCapabilities{}; }

QWidget *QNLibsInternal::lastPresentedChild(const QWidget *owner)
{
    QWidget *found = nullptr;
    if (!owner)
        return found;
    // Only direct children are looked at, and the last visible match in child order wins, whether
    // dialog or alert. A dialog embedded as an ordinary child widget is not a window and is passed
    // over.
    for (QObject *child : owner->children()) {
        auto *dialog = qobject_cast<QDialog *>(child);
        if (dialog && dialog->isWindow() && dialog->isVisible())
            found = dialog;
        // Alerts are overlays inside the window they cover.
        auto *alert = qobject_cast<QNAlertController *>(child);
        if (alert && alert->isVisible())
            found = alert;
    }
    return found;
}
