#pragma once
// The device's on-screen keyboard as pages see it: it announces that it is about to come up
// (with the height it will cover at the bottom of the window and its animation's length in
// seconds) and about to go down. A desktop types on a physical keyboard that covers nothing, so
// the desktop form never announces anything; tests install a double that announces on demand.
// GUI thread.

#include <QObject>

#include <memory>

namespace platform {

class SoftKeyboard : public QObject
{
    Q_OBJECT
public:
    // The keyboard in use: the desktop form unless a double was installed.
    static SoftKeyboard *shared();
    // Takes ownership; null returns to the desktop form. Connections to the previous keyboard end.
    static void setShared(std::unique_ptr<SoftKeyboard> keyboard);

signals:
    void keyboardWillShow(double height, double duration);
    void keyboardWillHide(double duration);
};

// Test double: announces the keyboard when told.
class ScriptedSoftKeyboard : public SoftKeyboard
{
    Q_OBJECT
public:
    void show(double height, double duration) { emit keyboardWillShow(height, duration); }
    void hide(double duration) { emit keyboardWillHide(duration); }
};

} // namespace platform
