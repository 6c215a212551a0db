#pragma once
// Where a finished sign-in goes next: the store list for an existing account, the
// application-creation wizard for a new one. Both pages open by class name from the page the
// sign-in finished on; until their module provides them, the mediator's fallback answers.
// Tests install a handler to observe the hand-over. GUI thread.

#include <functional>

class QObject;

class QNAccountManageRoutes
{
public:
    enum class Destination { StoreList, CreationWizard };
    using Handler = std::function<void(Destination, QObject *from)>;

    static void openStoreList(QObject *from);
    static void openCreationWizard(QObject *from);

    // Tests: replaces the default hand-over (nullptr restores it).
    static void setHandlerForTesting(Handler handler);
    // The default hand-over, set once by the module's UI registration.
    static void setDefaultHandler(Handler handler);

private:
    static void route(Destination destination, QObject *from);
};
