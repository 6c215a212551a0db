#pragma once
// A one-item copy menu ("拷贝") on a long press of any widget, copying a text chosen by the
// page (order numbers, phone numbers). The state lives with the widget: two dynamic
// properties and one helper child object that watches for the long press; switching the menu
// on, off and on again never adds a second helper. The menu is the window's one edit menu: a
// dark bubble laid over the window (not a window of its own) with its arrow at the view's
// frame, above it where there is room, else below; it fades in, and a press elsewhere, the
// view going away or a new menu closes it. GUI thread.

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QObject;
class QWidget;

class UIView_Copy
{
public:
    static void setIsShowCopy(QWidget *view, bool isShowCopy);
    static bool isShowCopy(const QWidget *view);
    static void setCopyString(QWidget *view, const QString &copyString);
    static QString copyString(const QWidget *view);

    // The view's long-press watcher; null until the menu was first switched on.
    static QObject *longPressReger(const QWidget *view);
    static bool isLongPressAttached(const QWidget *view);
    // Attaches the watcher when the menu is on.
    static void showCopy(QWidget *view);
    // What a long press does: focus the view and, with a text to copy, show the menu at its
    // frame. Returns the menu (null when none shows).
    static QWidget *longPressAction(QWidget *view);
    // The window's edit menu with one item `title` for `view`, pointing at `target` (a rectangle
    // in the view, a zero-size one for a point; none: the view's frame); with `arrowUp`
    // it stands below the target, its arrow pointing up, unless only above fits. A tap on the
    // item closes the menu, then runs `action`. Any other menu of the window closes.
    static QWidget *showEditMenu(QWidget *view, const QString &title, const std::optional<QRect> &target, bool arrowUp,
                                 std::function<void()> action);
    // The menu shown for `view` now (null when none), and its one item.
    static QWidget *copyMenu(const QWidget *view);
    static QAbstractButton *copyMenuItem(const QWidget *menu);
    // Puts the text on the clipboard (when there is one) and gives up the focus.
    static void copyAction(QWidget *view);
    // True when the menu is on, else the widget's own answer (it takes focus).
    static bool canBecomeFirstResponder(const QWidget *view);

    static constexpr int kLongPressMs = 600;
};
