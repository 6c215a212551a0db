#pragma once
// The target/action mediator: modules reach each other's pages and services by name only.
// A target is a QObject class registered in QNClassRegistry as "Target_<name>"; its actions are
// Q_INVOKABLE methods "Action_<action>" taking one parameter dictionary. Module categories add
// named operations with registerOperation() (the mediator's own cross-module calls, such as a
// page opener taking two arguments).
// One shared instance for the process; GUI thread only (targets build pages). Cached targets
// live until they fail to answer an action or clearTargetCache() runs.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class CTMediator
{
public:
    using Operation = std::function<QVariant(const QVariantList &args)>;
    using FallbackFactory = std::function<QObject *(const QString &message)>;

    // The text of the page answered when a target class is missing.
    static const QString kFallbackMessage;

    static CTMediator *sharedInstance();

    // Creates (or reuses a cached) "Target_<targetName>" and calls "Action_<actionName>", else
    // "Action_<actionName>WithParams", else "notFound" with `params`; answers its result. No
    // answering method: the cached target is dropped and an invalid QVariant comes back.
    // Missing target class: a fallback page object (QObject*): the mediator's own shared
    // object (never delete it) unless a fallback factory is installed, whose new page the
    // caller owns. Callers that only fire an action ignore it.
    QVariant performTarget(const QString &targetName, const QString &actionName,
                           const QVariantMap &params, bool shouldCacheTarget);
    void releaseCachedTargetWithTargetName(const QString &targetName);
    void clearTargetCache();
    bool isTargetCached(const QString &targetName) const;

    // Named operations of the module categories ("does the mediator implement X with n
    // arguments / call it"). Registering a name again replaces it.
    void registerOperation(const QString &name, int argc, Operation operation);
    void unregisterOperation(const QString &name);
    bool respondsToAction(const QString &name, int argc) const;
    // An invalid QVariant when no operation of that name takes args.size() arguments.
    QVariant performAction(const QString &name, const QVariantList &args);

    // The message-notice module is not part of this build: only runs when its target exists.
    void messageNoticInitialize();

    // The UI layer installs a factory that builds a real fallback page; the default is one
    // shared QObject carrying the message in its "message" property.
    static void setFallbackFactory(FallbackFactory factory);

private:
    CTMediator() = default;
    struct Registered
    {
        int argc = 0;
        Operation operation;
    };
    QHash<QString, QObject *> m_cachedTargets;
    std::unique_ptr<QObject> m_fallback;
    QHash<QString, Registered> m_operations;
};
