#pragma once
// The page-class broadcast: while it is on, every base page that comes on screen posts its
// concrete class name as the object of "ClassNameNotification_key" (the performance overlay
// shows the last one). The appearance hook is installed once, with the module; the flag alone
// decides whether it posts. GUI thread; observers are called synchronously.

#include <QString>
#include <QStringList>

class QWidget;
struct QMetaObject;

class UIViewController_ClassName
{
public:
    static inline const QString kNotificationName = QStringLiteral("ClassNameNotification_key");
    // The view tags on the main window this broadcast owns: the class-name view and the
    // frames-per-second label.
    static constexpr int kClassNameViewTag = 20096;
    static constexpr int kFPSLabelTag = 20097;

    static void install();
    // The frames-per-second label on the main window, made once (found again by its tag) and
    // brought to the front; touches pass through it.
    static QWidget *displayFPS();

    // On: posts the name of `receiver` (the base page class by default) at once; off: removes
    // the class-name view from the main window.
    static void displayClassName(bool on, const QMetaObject *receiver = nullptr);
    static bool isDisplayingClassName();
    static void displayClassName(const QMetaObject *receiver);
    static void removeClassName();
    static bool needDisplay(const QString &className);
    static QStringList rejectArray();
    static QWidget *appWindow();
};
