/*
 * Shows alerts and action sheets over the page that is currently on top and reports the choice as
 * a number. The path runs from window() to its root page, then through getCurrentVCFromVc to the
 * top-most page, where the alert is placed. The title and sheet functions wait a moment before
 * they search and show; alertNowWithTitle does both at once and returns the alert. A shared flag
 * links the buttons with the alert's destruction, so that closing it without a choice is reported
 * as well.
 */
#include "UIAlertController_PZ.h"

#include "PZAlertController.h"
#include "QNAlertController.h"
#include "QNCommonTool.h"
#include "QNPresentedOverlay.h"
#include "PZAnimationClock.h"

#include <QPushButton>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// Calls a getter by name, so pages need no common base class; the method has to be known to the
// meta-object, as a slot or Q_INVOKABLE. The check beforehand makes a missing getter a plain null,
// and a failed call leaves the result null too.
QWidget *invokeGetter(const QWidget *widget, const char *name)
{
    if (!widget)
        return nullptr;
    const QByteArray signature = QByteArray(name) + "()";
    if (widget->metaObject()->indexOfMethod(signature.constData()) < 0)
        return nullptr;
    QWidget *result = nullptr;
    QMetaObject::invokeMethod(const_cast<QWidget *>(widget), name, Qt::DirectConnection,
                              Q_RETURN_ARG(QWidget *, result));
    return result;
}

// A stack or sheet that sits over the window and names `vc` as the page it was presented from;
// the last one is the top-most.
QWidget *overlayPresentedBy(QWidget *vc)
{
    // A page that is itself the window has no siblings in it to search.
    QWidget *window = vc->window();
    if (!window || window == vc)
        return nullptr;
    QWidget *found = nullptr;
    for (QObject *child : window->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && w != vc && w->isVisible() && invokeGetter(w, "presentingViewController") == vc)
            found = w;
    }
    return found;
}

} // namespace

QWidget *UIAlertController_PZ::window()
{
    // Tries the key window, then the first top-level plain window that is not a dialog, and last
    // an empty widget made here, so the result is never null.
    if (QWidget *key = QNCommonTool::keyWindow())
        return key;
    static QPointer<QWidget> fallback;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != fallback && w->windowType() == Qt::Window && !qobject_cast<QDialog *>(w))
            return w;
    }
    // It is made once and reused; the guarded pointer leads to a new one if it has been deleted.
    if (!fallback)
        fallback = new QWidget;
    return fallback;
}

QWidget *UIAlertController_PZ::rootViewControllerOf(QWidget *window)
{
    if (!window)
        return nullptr;
    if (QWidget *root = invokeGetter(window, "rootViewController"))
        return root;
    // A window that names no root page serves as its own page.
    return window;
}

// Asks in a fixed order and stops at the first answer: the page's own getter, an overlay in the
// window that names the page, a dialog opened on the page, and for the root page a dialog opened
// on the window.
QWidget *UIAlertController_PZ::presentedViewControllerOf(QWidget *vc)
{
    if (!vc)
        return nullptr;
    if (QWidget *presented = invokeGetter(vc, "presentedViewController"))
        return presented;
    if (QWidget *overlay = overlayPresentedBy(vc))
        return overlay;
    if (QWidget *dialog = QNLibsInternal::lastPresentedChild(vc))
        return dialog;
    // Dialogs opened while the window had no root page hang on the window itself.
    QWidget *window = vc->window();
    // The root test keeps a dialog of the window from being credited to some inner page.
    if (window && window != vc && rootViewControllerOf(window) == vc)
        return QNLibsInternal::lastPresentedChild(window);
    return nullptr;
}

// Each turn moves one step up, to what the page presents or else to the page its container shows,
// until neither leads further. A tab bar showing page P, with a PZAlertController presented from
// P, leads to P and the alert, and then back to P. A null start gives null, and after 64 steps the
// page reached so far is returned.
QWidget *UIAlertController_PZ::getCurrentVCFromVc(QWidget *vc)
{
    // Depth guard: a container that names itself must not loop forever.
    for (int depth = 0; vc && depth < 64; ++depth) {
        // An alert is not a page to present from, so its presenter is returned; the alert itself
        // is returned just when it has none.
        if (auto *sheet = qobject_cast<PZAlertController *>(vc))
            return sheet->presentingViewController() ? sheet->presentingViewController() : vc;
        if (QWidget *presented = presentedViewControllerOf(vc)) {
            if (presented == vc)
                return vc;
            vc = presented;
            continue;
        }
        // The kit walks the containers (stacks, tab bars, presentedViewController()); what the
        // page it reaches presents is looked at on the next turn.
        QWidget *next = QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(vc);
        if (!next || next == vc)
            return vc;
        vc = next;
    }
    return vc;
}

namespace {

// Builds the platform alert over the top-most page when the delay has passed. `answered`
// tells whether a handler ran; closing it any other way (Escape) reports -2.
void pzShowPlatformAlert(const QString &title, const QString &message, QNAlertController::Style style,
                         std::function<void(QNAlertController *, std::shared_ptr<bool>)> addActions,
                         UIAlertController_PZ::ActionBlock actionBlock)
{
    // Everything is captured by value because the caller has returned by the time this runs.
    // Window and page are looked up after the 0.2 seconds, so a page closed in the meantime is not
    // used.
    PZAnimationClock::after(0.2, qApp, [=] {
        QWidget *window = UIAlertController_PZ::window();
        QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(UIAlertController_PZ::rootViewControllerOf(window));
        auto *alert = new QNAlertController(title, message, style, top ? top : window);
        auto answered = std::make_shared<bool>(false);
        addActions(alert, answered);
        // The report of -2 comes when the alert is destroyed, not when it is hidden. The handler
        // shares ownership of the flag, so it can still read it when the alert is gone.
        QObject::connect(alert, &QObject::destroyed, qApp, [answered, actionBlock] {
            if (!*answered && actionBlock)
                actionBlock(nullptr, -2);
        });
        alert->show();
    });
}

std::function<void()> pzReport(const std::shared_ptr<bool> &answered, const UIAlertController_PZ::ActionBlock &block,
                               int index)
{
    // The flag is set before the block runs, so the later destruction does not report -2 on top of
    // the choice. The block gets a null alert and must go by the index.
    return [answered, block, index] {
        *answered = true;
        if (block)
            block(nullptr, index);
    };
}

} // namespace

void UIAlertController_PZ::alertWithTitle(const QString &title, const QString &cancel, ActionBlock actionBlock)
{
    alertWithTitle(title, QString(), cancel, QString(), std::move(actionBlock));
}

void UIAlertController_PZ::alertWithTitleSure(const QString &title, const QString &sure, ActionBlock actionBlock)
{
    alertWithTitle(title, QString(), QString(), sure, std::move(actionBlock));
}

void UIAlertController_PZ::alertWithTitle(const QString &title, const QString &message, const QString &cancel,
                                          const QString &sure, ActionBlock actionBlock)
{
    // Cancel reports -2 and sure reports -1; an empty text adds no button. A block cannot tell
    // cancel from closing without a choice, as both give -2. It is handed over twice, once for the
    // buttons and once for the destruction.
    pzShowPlatformAlert(
        title, message, QNAlertController::Style::Alert,
        [cancel, sure, actionBlock](QNAlertController *alert, std::shared_ptr<bool> answered) {
            if (!cancel.isEmpty())
                alert->addAction(cancel, QNAlertController::ActionStyleCancel, pzReport(answered, actionBlock, -2));
            if (!sure.isEmpty())
                alert->addAction(sure, QNAlertController::ActionStyleDefault, pzReport(answered, actionBlock, -1));
        },
        actionBlock);
}

QNAlertController *UIAlertController_PZ::alertNowWithTitle(const QString &title, const QString &message,
                                                          const QStringList &actions, ActionBlock actionBlock)
{
    QWidget *window = UIAlertController_PZ::window();
    QWidget *top = getCurrentVCFromVc(rootViewControllerOf(window));
    auto *alert = new QNAlertController(title, message, QNAlertController::Style::Alert, top ? top : window);
    auto answered = std::make_shared<bool>(false);
    // The index is the position in `actions`, from 0. There is no cancel button here, so -2 can
    // only mean closed without a choice.
    for (int i = 0; i < actions.size(); ++i)
        alert->addAction(actions.at(i), QNAlertController::ActionStyleDefault, pzReport(answered, actionBlock, i));
    QObject::connect(alert, &QObject::destroyed, qApp, [answered, actionBlock] {
        if (!*answered && actionBlock)
            actionBlock(nullptr, -2);
    });
    alert->show();
    return alert;
}

void UIAlertController_PZ::sheetWithTitle(const QString &title, const QString &message, const QVariantList &actions,
                                          ActionBlock actionBlock)
{
    // The default cancel text is the Chinese word for Cancel.
    sheetWithTitle(title, message, actions, QStringLiteral("取消"), std::move(actionBlock));
}

void UIAlertController_PZ::sheetWithTitle(const QString &title, const QString &message, const QVariantList &actions,
                                          const QString &cancel, ActionBlock actionBlock)
{
    pzShowPlatformAlert(
        title, message, QNAlertController::Style::ActionSheet,
        [actions, cancel, actionBlock](QNAlertController *alert, std::shared_ptr<bool> answered) {
            for (int i = 0; i < actions.size(); ++i) {
                const QVariant &action = actions.at(i);
                // Entries that are not strings get no button but still count: with "A", 5 and "B",
                // A reports 0 and B reports 2. The index therefore always fits the caller's own
                // list.
                if (action.typeId() == QMetaType::QString)
                    alert->addAction(action.toString(), QNAlertController::ActionStyleDefault,
                                     pzReport(answered, actionBlock, i));
            }
            if (!cancel.isEmpty())
                alert->addAction(cancel, QNAlertController::ActionStyleCancel, pzReport(answered, actionBlock, -2));
        },
        actionBlock);
}
