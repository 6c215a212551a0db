#pragma once
// What the test tools' entries do: open a developer page by class name over the page on
// screen (pushed on its stack, or presented full screen in a new stack when it has none), flip
// the override-login mode and quit, and the mini-app package actions. GUI thread.

class QString;
class QWidget;

class SETool
{
public:
    static QWidget *getCurrentVC();
    static QWidget *recursiveFindCurrentShowViewControllerFromViewController(QWidget *page);
    // The new page (pushed or presented), or nullptr when no page of that name is part of the
    // app (the missing-page answer is shown instead).
    static QWidget *jumpToVC(const QString &name);
    static void changeManagerPower();
    static void clearHybridCache();
    static void downloadHybrid();
};
