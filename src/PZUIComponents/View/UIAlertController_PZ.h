#pragma once
// Where alerts and sheets go: the window pages are shown in, and the page on screen below a
// given page. Stateless class-level helpers; GUI thread.
//
// The page walk is the utility kit's (navigation stacks, tab bars, presentedViewController());
// this adds what the kit does not see: dialogs a page opened (the system alert), stacks
// presented over a page's window (they name it as presentingViewController()), and the
// library's own sheet, which answers the page it was presented from.

// The platform alert and action sheet with the library's callback convention: -2 cancel,
// -1 sure, or the position of the chosen action in the given list. They come up 0.2 s after
// the call over the top-most page, close themselves, then report (the button is always null).
// A null or empty text adds no button. Escape closes them as cancelled (-2), so an alert
// without any button can still be left.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class PZButton;
class QNAlertController;
class QWidget;

class UIAlertController_PZ
{
public:
    using ActionBlock = std::function<void(PZButton *button, int index)>;

    static void alertWithTitle(const QString &title, const QString &cancel, ActionBlock actionBlock);
    static void alertWithTitleSure(const QString &title, const QString &sure, ActionBlock actionBlock);
    static void alertWithTitle(const QString &title, const QString &message, const QString &cancel,
                               const QString &sure, ActionBlock actionBlock);
    // Elements that are not text add no action but keep their position.
    static void sheetWithTitle(const QString &title, const QString &message, const QVariantList &actions,
                               ActionBlock actionBlock);
    static void sheetWithTitle(const QString &title, const QString &message, const QVariantList &actions,
                               const QString &cancel, ActionBlock actionBlock);

    // A platform alert whose actions are all plain, side by side in the given order (none bold,
    // none a cancel), shown now over the top-most page rather than after the usual delay. The
    // block gets the chosen action's position; Escape closes it as -2.
    static QNAlertController *alertNowWithTitle(const QString &title, const QString &message,
                                                const QStringList &actions, ActionBlock actionBlock);

    // The key window; else the first ordinary top-level window, shown or not; else one empty
    // window made for the purpose (kept for the process). Never null.
    static QWidget *window();
    // The root page of `window` (its rootViewController(), else the window itself); null for
    // a null window.
    static QWidget *rootViewControllerOf(QWidget *window);
    // The top-most page reachable from `vc`; `vc` itself when nothing lies above it.
    static QWidget *getCurrentVCFromVc(QWidget *vc);
    // What `vc` shows above itself: a presented page, an open dialog or a stack presented over
    // its window; null when none.
    static QWidget *presentedViewControllerOf(QWidget *vc);
};
