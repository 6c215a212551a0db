#pragma once
// Cross-page callbacks without references: a sender hands a dictionary to the pages that
// implement
//   Q_INVOKABLE void operationCallback(const QVariantMap &params)
// From a view (any widget that is no page) the nearest implementer up the parent chain receives
// it and the names play no part. From a page, every page on the sender's navigation stack (top
// first, each with its child pages, the sender's own children left out) whose exact class name
// is listed receives it, never the sender. GUI thread only.

#include <QList>
#include <QStringList>
#include <QVariantMap>

class QObject;
class QWidget;

class UIResponder_Callback
{
public:
    static void performOperationWithCallbackControllers(QObject *sender, const QStringList &controllers,
                                                        const QVariantMap &params);
    // Adds `controller` and its descendant pages to `subVCs` (depth first, last child first),
    // stopping at `stopAt`, whose children are not visited.
    static void childControllerFromViewController(QWidget *controller, QList<QWidget *> &subVCs,
                                                  const QWidget *stopAt = nullptr);
    // Pages are QWidgets of the page classes (base page, navigation, tab bar, tabbed page) or
    // any widget held directly on a navigation stack.
    static bool isViewController(const QObject *object);
    static bool respondsToOperationCallback(const QObject *object);
};
