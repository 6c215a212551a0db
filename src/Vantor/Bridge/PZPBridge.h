#pragma once
// Carries the calls of one mini program's page to the API dispatch and the answers back: the
// script message "invokeHandler" (answered later, as often as the handler answers, through
// "ServiceJSBridge.invokeCallbackHandler(<callbackId>,<answer>)") and the script prompt
// (answered with the handler's one answer as the prompt's return value).
//
// Only pages of the package's own origin ("qnpkg://<appId>") are answered; the callback id must
// be a whole number, the answer goes in as a JSON literal, and "controller" is always the page
// (a call's own "controller" never replaces it), and "appKey" is the package's app. Owned by its
// page; main thread, answers from any thread are moved onto it. Answers that arrive in one turn of
// the main loop run in the page together, in their order, each its own call: one evaluation
// instead of one per answer.

#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

class PZPBridge : public QObject
{
    Q_OBJECT
public:
    using ScriptRunner = std::function<void(const QString &script, std::function<void(const QVariant &)> done)>;

    explicit PZPBridge(QObject *parent = nullptr);
    ~PZPBridge() override;

    QObject *webController() const { return m_webController; }
    void setWebController(QObject *page) { m_webController = page; }
    // The app whose package pages may call; its host in package addresses.
    void setAppId(const QString &appId) { m_appId = appId; }
    // Where answering scripts run: the page's web view.
    void setScriptRunner(ScriptRunner runner) { m_runScript = std::move(runner); }

    // A script message of the page's main frame at `frameUrl`.
    void userContentControllerDidReceiveScriptMessage(const QString &name, const QVariant &body, const QUrl &frameUrl);
    void invokeHandler(const QVariant &call);
    // The prompt of the frame of `origin`; fills *answer and answers true (the page gets the text).
    bool runJavaScriptTextInputPanelWithPrompt(const QString &prompt, const QString &defaultText, const QUrl &origin,
                                               QString *answer);
    void invokeHandlerSync(const QVariant &call, const std::function<void(const QString &)> &completionHandler);

    // Whether `url` is a page of the app's package.
    bool isPackageOrigin(const QUrl &url) const;
    // The page is closing: every synchronous call still waiting for its handler answers the
    // page an empty text now, so the page (and the engine call it waits in) can go.
    void abandonWaits();

Q_SIGNALS:
    // A call refused before the dispatch (for tests and the log): the reason, in Chinese.
    void callRefused(const QString &reason);

private:
    QVariantMap parametersOf(const QVariantMap &call) const;
    void answerPage(qint64 callbackId, const QVariant &result);
    void runAnswers();
    QString pageName() const;

    QPointer<QObject> m_webController;
    QString m_appId;
    ScriptRunner m_runScript;
    // Answer scripts waiting for the next turn of the main loop; any thread appends.
    QMutex m_answersMutex;
    QStringList m_answers;
    bool m_answersQueued = false;
    // The nested loops of synchronous calls waiting for their handlers (main thread).
    QList<QPointer<QEventLoop>> m_waits;
};
