#pragma once
// Results travelling back down the navigation stack: a page hands a dictionary to a controller
// below it by calling that controller's one-argument callback (by default
//   Q_INVOKABLE void operationCallback(const QVariantMap &params)
// ), optionally popping back to it first. No state; GUI thread.

#include <QString>
#include <QVariantMap>

class QObject;
class QWidget;

class ECControllerStackRouterModule
{
public:
    // Calls the method `selector` names ("operationCallback:" when empty; the name up to the
    // first ':') on `object` with `params`, when the object has such a method taking one
    // dictionary. No object, or no such method: nothing happens.
    static void performSelector(const QString &selector, QObject *object, const QVariantMap &params);
    // Looks down `from`'s navigation stack, from the page just below the top to the one just
    // above the root (the root is never a target), for the first page of class `className` or a
    // subclass; pops back to it and hands it `params` through its operationCallback. No match:
    // nothing happens.
    static void popToViewController(const QString &className, QWidget *from, bool animated, const QVariantMap &params);
};
