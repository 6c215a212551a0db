#pragma once
// The two moves the membership pages make between each other without knowing each other:
// return to a page of a named class somewhere below on the navigation stack (never the root)
// and hand it an operationCallback dictionary, and run an operation named by text on an
// object. Names come from in-app callers only, and even so only the operations of one fixed
// table run: a name outside it does nothing, so no text can reach an arbitrary method.
// Class operations only, no state; GUI thread.

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QObject;
class QWidget;

class ECOpenMemberRouterModule
{
public:
    // The pages of the counter billing (another module, reached only through the mediator) the
    // membership flow finds on the stack and returns to, by class name.
    static constexpr const char *kOpenBillSettlementPage = "ECOpenBillSettlementViewController";
    static constexpr const char *kOpenBillCartPage = "ECOpenBillShoppingCartViewController";
    static constexpr const char *kScanCollectPage = "ECScanCollectViewController";

    // From the page just below the top down to index 1, the first page of `className` (or a
    // subclass) is popped to (animated as asked) and, when it answers operationCallback, handed
    // `params`. An empty name, no stack or no such page: nothing happens.
    static void popToViewController(const QString &className, QWidget *fromViewController, bool animated,
                                    const QVariantMap &params);

    // Runs the operation `name` (empty: "operationCallback") on `object` with `params` when the
    // name is in the table and the object has that operation; operations without an argument
    // ignore the dictionary. Answers whether something ran.
    static bool performSelector(const QString &name, QObject *object, const QVariantMap &params);

    // The names performSelector runs, as the table holds them.
    static QStringList knownOperations();
};
