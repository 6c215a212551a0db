#pragma once
// Base of the container's API handlers, and the dispatch that turns one bridge call into one
// handler run. A handler class is found by name in QNClassRegistry: first the host's
// extension table (API name -> class name), then the name rule "PZ" + API name with its first
// letter, and the letter after its first dot, in upper case and the dots removed + "Api".
// The answer forms are fixed here: {"tag": "success"|"fail"|"complete", "body": …} as compact
// JSON text, two answers (outcome, then completion) for an asynchronous handler, exactly one
// for a synchronous one (class name containing "syncapi", any case).
//
// One handler object serves one call. The dispatch owns it: it goes on a later turn after the
// call unless the handler holds itself (holdUntilReleased, for work that answers later), and
// at the latest with the calling page. Answer blocks hold the handler weakly: a handler that
// is gone answers nothing. Main thread; answers may come from any thread.
//
// A handler class that answers every call before callApiWithParams returns, on the calling
// thread (or hands the answer to answerLater() by then), and keeps nothing of a call beyond
// what this base holds may say so with
// Q_CLASSINFO("PZPReusable", "true") in its own declaration (a subclass does not inherit it).
// The dispatch then keeps one idle object of the class per thread and serves the next call with
// it instead of making and deleting one per call (a page's burst of storage calls). Once a call
// is answered the object forgets it (its parameters, page, calling app and answer block), and
// the answer blocks handed out for that call answer nothing. A call it did not answer, or one
// during which it held itself, leaves it to go as any other handler.

#include "QNLatestRequest.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZPAppApi : public QObject
{
    Q_OBJECT
public:
    using CompletionHandler = std::function<void(const QVariant &result, const QVariant &error)>;
    using AnswerBlock = std::function<void(const QVariant &body)>;

    Q_INVOKABLE explicit PZPAppApi(QObject *parent = nullptr);
    ~PZPAppApi() override;

    // Runs the handler of `api` for `params` (which gains "vueParams"); answers the handler
    // object, or null when no handler serves the name.
    static QObject *didRecieveHybridApi(const QString &api, QVariantMap &params, CompletionHandler completionHandler);
    // The handler class name the rule derives from an API name; empty when none can be.
    static QString handlerClassName(const QString &api);

    // The host's extension table, API name -> class name, kept in the container's globals (the
    // host's registration fills it).
    static void setExtensionApiDic(const QHash<QString, QString> &table);
    static QHash<QString, QString> extensionApiDic();

    // Stores the answer block, the parameters and the calling page; subclasses call it first.
    virtual void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler);

    AnswerBlock success();
    AnswerBlock fail();
    void completeWithBody(const QVariant &body);
    bool isSyncApi() const;

    QObject *currentVC() const { return m_currentVC; }
    void setCurrentVC(QObject *page) { m_currentVC = page; }
    CompletionHandler completionHandler() const { return m_completionHandler; }
    void setCompletionHandler(CompletionHandler handler) { m_completionHandler = std::move(handler); }
    const QVariantMap &vueParams() const { return m_vueParams; }
    void setVueParams(const QVariantMap &params) { m_vueParams = params; }
    // The app whose page made the call (its "appKey"); nothing for a call of the host's own.
    std::optional<QString> callerAppId() const { return m_callerAppId; }

    // While one lives, calls served on this thread act for the app it names: the folders, the
    // store and the domain list an API uses are that app's, never merely the one on screen.
    // The dispatch opens one around every handler run; a handler whose work answers later
    // opens one with its callerAppId() around that work.
    class CallingApp
    {
    public:
        explicit CallingApp(std::optional<QString> appId);
        ~CallingApp();
        CallingApp(const CallingApp &) = delete;
        CallingApp &operator=(const CallingApp &) = delete;
        // The app of the innermost call being served; nothing when none is, or when the call
        // names none (the host's own use: the app on screen).
        static std::optional<QString> appId();

    private:
        std::optional<QString> m_previous;
    };
    static std::optional<QString> callerAppIdOf(const QVariantMap &params);

protected:
    // A handler whose work answers after callApiWithParams returned keeps itself until it
    // calls release() (or its page goes).
    void holdUntilReleased() { m_held = true; }
    void release();
    // An asynchronous call's answer handed to a block that gives it later by itself (outcome,
    // then completion), once: the call counts as answered now, so the handler object need not
    // live for it and a reusable one serves the next call meanwhile.
    // It answers `succeeded` with its body, else `failed` with its own.
    using LaterAnswer = std::function<void(bool succeeded)>;
    LaterAnswer answerLater(const QVariant &succeeded, const QVariant &failed);
    // success()(body) and fail()(body), answered now without making a block.
    void answerSuccess(const QVariant &body);
    void answerFail(const QVariant &body);

private:
    // Forgets the call just answered: the object may serve another.
    void endCall();
    void answer(const QString &tag, const QVariant &body);
    // The same with the body as JSON text already (null: no body): an answer and its
    // "complete" share one conversion.
    void answerJson(const QString &tag, const QString &bodyJson);

    QPointer<QObject> m_currentVC;
    CompletionHandler m_completionHandler;
    QVariantMap m_vueParams;
    std::optional<QString> m_callerAppId;
    bool m_held = false;
    // Whether the current call was answered.
    bool m_answered = false;
    // The call the object serves: a block of an earlier one answers nothing.
    QNLatestRequest m_calls;
};
