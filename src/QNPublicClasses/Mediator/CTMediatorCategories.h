#pragma once
// The mediator methods a workbench entry may name in its configuration ("frameWorkAction"):
// every category method taking a page and a parameter dictionary, under its selector
// ("goToX:parameter:") and its plain name. The launch registers them once, after the modules.
// wrapperOrderParamsModel:parameter: is not among them: it starts a payment collection, which
// only the app's own pages may do.

#include <QList>
#include <QStringList>

class CTMediatorCategories
{
public:
    struct Call
    {
        QString target;
        QString action;
        bool operator==(const Call &other) const = default;
    };
    // Every fixed target/action pair the categories call.
    static const QList<Call> &callTable();
    // Pairs whose target class is registered but answers neither the action nor "notFound"
    // (the two actions no module answers by design excepted): a start-up check that the
    // modules and the call table agree. Absent modules are fine: they answer the fallback page.
    static QList<Call> unansweredCalls();
    // The same check over another table (the check's own tests).
    static QList<Call> unansweredCalls(const QList<Call> &table);

    static void registerOperations();
    static const QStringList &operationSelectors();
};
