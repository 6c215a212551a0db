#include "UIAlertController_PZ.h"

#include "PZAlertController.h"
#include "QNAlertController.h"
#include "QNCommonTool.h"
#include "QNPresentedOverlay.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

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
    if (QWidget *key = QNCommonTool::keyWindow())
        return key;
    static QPointer<QWidget> fallback;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != fallback && w->windowType() == Qt::Window && !qobject_cast<QDialog *>(w))
            return w;
    }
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
    return window;
}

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
    if (window && window != vc && rootViewControllerOf(window) == vc)
        return QNLibsInternal::lastPresentedChild(window);
    return nullptr;
}

QWidget *UIAlertController_PZ::getCurrentVCFromVc(QWidget *vc)
{
    // Depth guard: a container that names itself must not loop forever.
    for (int depth = 0; vc && depth < 64; ++depth) {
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
