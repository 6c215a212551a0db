/*
 * Finds a page on the navigation stack by class name and returns to it, and turns an operation's
 * name into a call through Qt's meta-object system. Both moves end in a direct invocation, so the
 * called method has finished before control comes back to the caller. One table serves
 * performSelector, which looks names up in it, and knownOperations, which lists them.
 */
#include "ECOpenMemberRouterModule.h"

#include "QNNavigationViewController.h"
#include "UIResponder_Callback.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace {
// takesParams picks the signature that is looked up and called, so it must match the target's
// declaration: with true, a method declared without an argument is not found and nothing runs.
struct omRouterOperation
{
    const char *name;
    bool takesParams;
};

// Every operation a membership page may name, and whether it takes the dictionary. Nothing
// outside this table is ever invoked by name.
constexpr std::array<omRouterOperation, 15> kOmRouterOperations{{
    {"operationCallback", true},
    {"updateStatusUI", false},
    {"backToWorkBench", false},
    {"payFailureBackToOpenMember", false},
    {"backToScanVCRePay", false},
    {"backToOpenBillSettlement", false},
    {"backToOpenBillShoppingCart", false},
    {"backToRecharge", false},
    {"backToRechargePreSelectCustomer", false},
    {"goThroughOpenMemeberWithParams", true},
    {"startNewRecharge", false},
    {"startNewOpenBill", false},
    {"startNewConsume", false},
    {"manualQueryStatus", false},
    {"handleClickNavigationBarBackAction", false},
}};

const omRouterOperation *omRouterFind(const QString &name)
{
    for (const omRouterOperation &op : kOmRouterOperations) {
        if (name == QLatin1String(op.name))
            return &op;
    }
    return nullptr;
}
} // namespace

void ECOpenMemberRouterModule::popToViewController(const QString &className, QWidget *fromViewController,
                                                   bool animated, const QVariantMap &params)
{
    if (className.isEmpty() || !fromViewController)
        return;
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(fromViewController);
    if (!nav)
        return;
    const QByteArray wanted = className.toLatin1();
    // The walk starts at size - 2 to skip the top page: with five pages it tries indexes 3, 2 and
    // 1. With two pages or fewer the start lies below 1 and the loop does not run.
    const QList<QWidget *> pages = nav->viewControllers();
    // The root (index 0) is never a page to return to.
    for (qsizetype i = pages.size() - 2; i >= 1; --i) {
        QPointer<QWidget> page = pages.at(i);
        if (!page || !page->inherits(wanted.constData()))
            continue;
        // The QPointer is tested again after the pop, because code run by the pop could delete the
        // page before its callback.
        nav->popToViewController(page, animated);
        if (page && UIResponder_Callback::respondsToOperationCallback(page))
            QMetaObject::invokeMethod(page, "operationCallback", Qt::DirectConnection, Q_ARG(QVariantMap, params));
        return;
    }
}

bool ECOpenMemberRouterModule::performSelector(const QString &name, QObject *object, const QVariantMap &params)
{
    if (!object)
        return false;
    QString key = name.isEmpty() ? QStringLiteral("operationCallback") : name;
    // Callers may write the operation the way its selector reads, with the argument's colon.
    if (key.endsWith(QLatin1Char(':')))
        key.chop(1);
    const omRouterOperation *op = omRouterFind(key);
    if (!op)
        return false;
    // The whole signature must match, for example "operationCallback(QVariantMap)" or
    // "backToWorkBench()", and the method must be a slot, signal or Q_INVOKABLE to be found.
    const QMetaObject *meta = object->metaObject();
    const QByteArray signature =
        QByteArray(op->name) + (op->takesParams ? QByteArrayLiteral("(QVariantMap)") : QByteArrayLiteral("()"));
    if (meta->indexOfMethod(signature.constData()) < 0)
        return false;
    if (op->takesParams)
        return QMetaObject::invokeMethod(object, op->name, Qt::DirectConnection, Q_ARG(QVariantMap, params));
    return QMetaObject::invokeMethod(object, op->name, Qt::DirectConnection);
}

QStringList ECOpenMemberRouterModule::knownOperations()
{
    QStringList names;
    for (const omRouterOperation &op : kOmRouterOperations)
        names << QString::fromLatin1(op.name);
    return names;
}
