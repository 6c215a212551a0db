#pragma once
// The tests' way of acting on the interface: QNUserInput's real input events. Like a user,
// each action first waits until its target can be reached (a loading view gone, a sheet slid
// in); a target that stays unreachable (hidden, disabled, zero-sized, outside the window or
// covered) is recorded as a QtTest failure at the calling line. Each function returns false
// after such a failure.
//
// In a test function (returning void) use the macros, which also end the function:
//     QN_TAP(page->loginButton());
//     QN_TYPE(field, "13800000001");
// elsewhere: if (!QNTestInput::tap(w)) return nullptr;
// The file and line default to the caller's, so a failure points at the test's own line.

#include "QNUserInput.h"


namespace QNTestInput {
[[nodiscard]] bool tap(QWidget *target, QPoint pos = QPoint(),
                       const char *file = __builtin_FILE(), int line = __builtin_LINE());
// Taps the field, selects what it holds (as a user would before typing over it) when
// `replace` is true, then types `text`.
[[nodiscard]] bool type(QWidget *target, const QString &text, bool replace = true,
                        const char *file = __builtin_FILE(), int line = __builtin_LINE());
[[nodiscard]] bool key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       const char *file = __builtin_FILE(), int line = __builtin_LINE());
[[nodiscard]] bool swipe(QWidget *target, QPoint delta, const char *file = __builtin_FILE(), int line = __builtin_LINE());
[[nodiscard]] bool scroll(QWidget *target, QPoint angleDelta,
                          const char *file = __builtin_FILE(), int line = __builtin_LINE());
// A failure unless a user can reach `target` (at its centre).
[[nodiscard]] bool reachable(const QWidget *target, const char *file = __builtin_FILE(), int line = __builtin_LINE());
// Waits, as a user waits for a slide or a fade to end, until `target` can be reached at `pos`
// (null: the centre); a failure with the reason when it never can (after half a minute).
[[nodiscard]] bool settle(const QWidget *target, QPoint pos = QPoint(),
                          const char *file = __builtin_FILE(), int line = __builtin_LINE());
} // namespace QNTestInput

#define QN_TAP(...) do { if (!QNTestInput::tap(__VA_ARGS__)) return; } while (false)
#define QN_TYPE(...) do { if (!QNTestInput::type(__VA_ARGS__)) return; } while (false)
#define QN_KEY(...) do { if (!QNTestInput::key(__VA_ARGS__)) return; } while (false)
#define QN_SWIPE(...) do { if (!QNTestInput::swipe(__VA_ARGS__)) return; } while (false)
#define QN_SCROLL(...) do { if (!QNTestInput::scroll(__VA_ARGS__)) return; } while (false)
#define QN_REACHABLE(...) do { if (!QNTestInput::reachable(__VA_ARGS__)) return; } while (false)
#define QN_SETTLE(...) do { if (!QNTestInput::settle(__VA_ARGS__)) return; } while (false)
