#pragma once
// The tests' one look at toasts, over every channel the app toasts through: the HUD (QNSVP:
// the toast on screen and its recent messages), the service layers' presenter
// (PZToastPresenter's recent messages) and the toast overlays on any top-level window
// (PZToastOverlay). A toast that came and went between two looks still counts until clearAll().
// It lives with the components because the overlay and the presenter are theirs. GUI thread.

#include <QString>

namespace QNTestToast {
// Whether `text` was toasted (a null text: any toast) through any channel. Looks once.
[[nodiscard]] bool shown(const QString &text = QString());
// Waits, as a user waits for a toast, until shown(text); false after half a minute.
[[nodiscard]] bool appears(const QString &text = QString());
// appears(text), then clearAll(): the next look sees only toasts that come after this one.
[[nodiscard]] bool consume(const QString &text);
// Every toast off every channel (shown or waiting) and the histories emptied: a clean slate.
void clearAll();
} // namespace QNTestToast
