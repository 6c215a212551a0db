#pragma once
// The target/action mediator: modules reach each other's pages and services by name only.
// A target is a QObject class registered in QNClassRegistry as "Target_<name>" (from its
// module's register...Module() function); its actions are Q_INVOKABLE methods
// "Action_<action>" taking one parameter dictionary. Module categories add named operations
// with registerOperation() (the calls a workbench entry may name in its configuration).
//
// Names that arrive from outside the app (a URL opened by another app, a web page, a push
// payload, server configuration) reach only the target/action pairs a module registered with
// registerOutsideAction(); everything else is for code inside the app.
//
// One shared instance for the process; GUI thread only (targets build pages). Cached targets
// live until they fail to answer an action or are released.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The one block type that travels inside mediator parameter dictionaries ("completeBlock",
// "callBlock", "finishedBlock", ...). Its argument is whatever the answering module reports.
using CTMediatorBlock = std::function<void(const QVariant &)>;
Q_DECLARE_METATYPE(CTMediatorBlock)

class CTMediator
{
public:
    using Operation = std::function<QVariant(const QVariantList &args)>;
    // Builds the page answered for a target class that does not exist. The UI layer installs
    // one that makes the real page; the caller of performTarget owns what it returns.
    using FallbackFactory = std::function<QObject *(const QString &message)>;
    using UrlCompletion = std::function<void(const std::optional<QVariantMap> &result)>;

    // The text of the page answered when a target class is missing.
    static const QString kFallbackMessage;

    static CTMediator *sharedInstance();
    CTMediator(const CTMediator &) = delete;
    CTMediator &operator=(const CTMediator &) = delete;

    // Uses the cached "Target_<targetName>" or creates one, then calls "Action_<actionName>",
    // else "Action_<actionName>WithParams", else "notFound" with `params` and answers the
    // boxed result (void: invalid QVariant; bool, integers, double: a number; else the object).
    // A target answering none of them is dropped from the cache and an invalid QVariant comes
    // back. A missing target class answers a new fallback page (a QObject*) every time.
    QVariant performTarget(const QString &targetName, const QString &actionName,
                           const QVariantMap &params, bool shouldCacheTarget);

    // Whether performTarget would reach an action: the target class is registered and answers
    // "Action_<actionName>", "Action_<actionName>WithParams" or "notFound".
    bool canPerformTarget(const QString &targetName, const QString &actionName) const;

    // The same call addressed by "scheme://target/act/ion?k=v&x=1": the path without its
    // slashes is the action, the query (not percent-decoded) the parameters. Actions starting
    // with "native" answer false at once. A URL comes from outside, so only registered outside
    // actions are called; anything else answers false and the completion is not called.
    // Taken as text: QUrl lower-cases the host, and target names are case-sensitive.
    QVariant performActionWithUrl(const QString &url, const UrlCompletion &completion = {});
    // The parameters such a URL carries (its query split on "&" and "=").
    static QVariantMap parametersOfUrl(const QString &url);
    // The host of the URL with its letter case kept.
    static QString targetNameOfUrl(const QString &url);

    // performTarget for names that came from outside: refused (invalid QVariant, logged)
    // unless the pair was registered with registerOutsideAction().
    QVariant performOutsideTarget(const QString &targetName, const QString &actionName,
                                  const QVariantMap &params);
    void registerOutsideAction(const QString &targetName, const QString &actionName);
    void unregisterOutsideAction(const QString &targetName, const QString &actionName);
    bool isOutsideAction(const QString &targetName, const QString &actionName) const;

    void releaseCachedTargetWithTargetName(const QString &targetName);
    void clearTargetCache();
    bool isTargetCached(const QString &targetName) const;
    QHash<QString, QObject *> cachedTarget() const { return m_cachedTargets; }

    // Named operations of the module categories ("does the mediator implement X with n
    // arguments / call it"). These are the names a workbench entry may name, so only register
    // operations that are safe to start from configuration. Registering a name again replaces it.
    void registerOperation(const QString &name, int argc, Operation operation);
    void unregisterOperation(const QString &name);
    bool respondsToAction(const QString &name, int argc) const;
    // An invalid QVariant when no operation of that name takes args.size() arguments.
    QVariant performAction(const QString &name, const QVariantList &args);

    // The message-notice module is not part of this build: only runs when its target exists.
    void messageNoticInitialize();

    static void setFallbackFactory(FallbackFactory factory);
    // Sees every performTarget call before it runs (development log, tests); empty to remove.
    using CallObserver = std::function<void(const QString &targetName, const QString &actionName,
                                            const QVariantMap &params, bool shouldCacheTarget)>;
    void setCallObserver(CallObserver observer) { m_observer = std::move(observer); }
    // True for what performTarget answers for a missing target class.
    static bool isFallbackPage(const QVariant &result);
    // A new fallback page as performTarget answers it, for callers that find a page missing
    // some other way (a class name, a route). Deleted on the next loop turn unless adopted.
    QVariant fallbackPage() const;

private:
    CTMediator() = default;
    static QVariant safePerformAction(const QMetaMethod &method, QObject *target, const QVariantMap &params);

    struct Registered
    {
        int argc = 0;
        Operation operation;
    };
    QHash<QString, QObject *> m_cachedTargets;
    QHash<QString, Registered> m_operations;
    QSet<QString> m_outsideActions;
    CallObserver m_observer;
};
