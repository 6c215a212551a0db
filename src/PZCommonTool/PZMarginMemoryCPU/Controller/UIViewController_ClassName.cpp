/*
 * Posts the class name of pages as they appear and puts the frame-rate label on the main window.
 * One observer, added by install(), stays registered for good and checks a shared flag at each
 * appearance, so switching the broadcast on or off never touches the registration. Views belonging
 * to this code are found through their "tag" property rather than through kept pointers.
 */
#include "UIViewController_ClassName.h"

#include "PZFPSLabel.h"

#include "QNBaseViewController.h"
#include "QNCommonTool.h"
#include "QNNotificationCenter.h"
#include "QNPageLifecycle.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace {
bool &classNameFlag()
{
    static bool on = false;
    return on;
}
} // namespace

namespace {
// Each page that appears names its class while the broadcast is on.
class ClassNameObserver : public QNPageLifecycle::Observer
{
public:
    void pageStep(QObject *page, QNPageLifecycle::Step step) override
    {
        // metaObject() is virtual, so a page held as a plain QObject still gives its own class.
        // The pointer argument selects the overload that posts, not the one taking a bool.
        if (step == QNPageLifecycle::Step::DidAppear && classNameFlag() && page)
            UIViewController_ClassName::displayClassName(page->metaObject());
    }
};
} // namespace

void UIViewController_ClassName::install()
{
    // The static initialiser runs once, so repeated calls cannot add a second observer and post
    // each name twice.
    static ClassNameObserver *observer = [] {
        auto *o = new ClassNameObserver;
        QNPageLifecycle::addObserver(o);
        return o;
    }();
    Q_UNUSED(observer)
}

void UIViewController_ClassName::displayClassName(bool on, const QMetaObject *receiver)
{
    // The flag is set before the post, so an observer that asks isDisplayingClassName() during the
    // notification already gets the new state.
    classNameFlag() = on;
    if (on)
        displayClassName(receiver ? receiver : &QNBaseViewController::staticMetaObject);
    else
        removeClassName();
}

bool UIViewController_ClassName::isDisplayingClassName() { return classNameFlag(); }

void UIViewController_ClassName::displayClassName(const QMetaObject *receiver)
{
    if (!receiver)
        return;
    const QString name = QString::fromLatin1(receiver->className());
    if (!name.isEmpty() && needDisplay(name))
        QNNotificationCenter::defaultCenter().postNotificationName(kNotificationName, name);
}

void UIViewController_ClassName::removeClassName()
{
    QWidget *window = appWindow();
    if (!window)
        return;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->property("tag").toInt() == kClassNameViewTag) {
            // deleteLater() only acts when control returns to the event loop; detaching first
            // takes the view off the window at once and out of later searches by tag.
            child->setParent(nullptr);
            child->deleteLater();
            return;
        }
    }
}

bool UIViewController_ClassName::needDisplay(const QString &className) { return !rejectArray().contains(className); }

QStringList UIViewController_ClassName::rejectArray()
{
    return {QStringLiteral("UISystemKeyboardDockController"), QStringLiteral("UIInputWindowController"),
            QStringLiteral("UINavigationController"), QStringLiteral("UIApplicationRotationFollowingControllerNoTouches"),
            QStringLiteral("UIAlertController")};
}

QWidget *UIViewController_ClassName::appWindow() { return QNCommonTool::keyWindow(); }

QWidget *UIViewController_ClassName::displayFPS()
{
    QWidget *window = appWindow();
    if (!window)
        return nullptr;
    QWidget *label = nullptr;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        // A widget without the property yields 0, which matches neither tag.
        if (child->property("tag").toInt() == kFPSLabelTag) {
            label = child;
            break;
        }
    }
    if (!label) {
        auto *fps = new PZFPSLabel(window);
        fps->setProperty("tag", kFPSLabelTag);
        fps->setGeometry(5, 35, window->width(), 20);
        QPalette palette = fps->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        fps->setPalette(palette);
        QFont font = fps->font();
        font.setPixelSize(14);
        fps->setFont(font);
        fps->show();
        label = fps;
    }
    label->raise();
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
