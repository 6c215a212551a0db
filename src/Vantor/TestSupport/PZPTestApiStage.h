#pragma once
// The stage the container's API and page tests play on: a running mini program (its folders
// emptied), a shown page the calls come from (a plain window, or a page on a navigation stack),
// calls handed to the dispatch as the bridge hands them with every answer the page receives, a
// mini program's web page opened on the stack and asked what its script holds, and a sandbox
// gateway that can stand as the container's server. Each test keeps what it checks; the stage
// only sets up. GUI thread; the stage owns its windows and its gateway, and forgets the running
// mini program when it goes.

#include "PZPPageController.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class PZPSheetAlertView;
class QNNavigationViewController;
class QWidget;
class SandboxGateway;

class PZPTestApiStage
{
public:
    // The answers of one call, in order; the list grows as later answers arrive.
    using CallAnswers = std::shared_ptr<QList<QJsonObject>>;
    enum class Folders { Emptied, Kept };

    PZPTestApiStage();
    ~PZPTestApiStage();
    PZPTestApiStage(const PZPTestApiStage &) = delete;
    PZPTestApiStage &operator=(const PZPTestApiStage &) = delete;

    // The mini program `appId` of `userId` (start page "index.html") the one running app; with
    // Folders::Emptied the container's apps folder is removed first.
    void startApp(const QString &appId, const QString &userId = QStringLiteral("u"), Folders folders = Folders::Emptied);
    // The running app's folder and a file written below it (folders made); false when unwritable.
    QString appRoot() const;
    [[nodiscard]] bool put(const QString &relative, const QByteArray &bytes) const;

    // A 375 × 812 page window, shown and active, that the calls name as their page.
    [[nodiscard]] bool showPage();
    QWidget *page() const { return m_page.get(); }
    void closePage();
    // Names a page of the test's own (one in a navigation stack) as the calls' page instead.
    void setPage(QObject *page) { m_controller = page; }

    // A 375 × 812 navigation stack over a blank root page, shown and active; with `top`, that
    // page is pushed (without animation) before and named as the calls' page.
    [[nodiscard]] bool showNavigation(QWidget *top = nullptr);
    QNNavigationViewController *navigation() const { return m_nav.get(); }
    void closeNavigation();
    // A mini program's web page made from `args`, pushed without animation and loaded.
    PZPPageController *openPage(const PZPPageController::Args &args);
    // What `script` gives in `page`'s web view; null when the page has no view or never answered.
    static QVariant evaluate(PZPPageController *page, const QString &script);

    // Calls `api` as the bridge does: `paramsJson` as the page's parameter text, the page (if
    // any) as its controller. Every answer also lands in answers(), as text in answerTexts().
    CallAnswers call(const QString &api, const QString &paramsJson = QStringLiteral("{}"));
    CallAnswers call(const QString &api, const QJsonObject &params);
    // A call whose answers (a listener's events) go only to the returned list, as the texts the
    // page's script reads, so that they do not crowd answers().
    std::shared_ptr<const QStringList> callApart(const QString &api, const QJsonObject &params = {});
    // The handler of the latest call(); null when none took it or once it has gone.
    QObject *lastHandler() const { return m_lastHandler.data(); }
    const QList<QJsonObject> &answers() const { return m_answers; }
    const QStringList &answerTexts() const { return m_answerTexts; }
    void clearAnswers();
    // What an asynchronous call answers: the outcome `tag`, then the completion, both with the body.
    static QList<QJsonObject> answered(const QString &tag, const QString &bodyJson);
    static QJsonObject json(const QString &text);

    // The container's action sheet over any window, if one is up.
    static PZPSheetAlertView *sheet();

    // A sandbox gateway on loopback, started on a free port; kept until the stage goes.
    [[nodiscard]] bool startGateway();
    SandboxGateway &gateway() const { return *m_gateway; }
    // The container as before any registration, pointed at `server`: the SDK and its
    // configuration reset, the credentials it stored removed.
    static void resetContainer(const SandboxGateway &server);
    // resetContainer(), then the container registered with the development key.
    static void registerContainer(const SandboxGateway &server);
    // The domain list of `appId` asked from the container's server and kept as a start keeps
    // it; false when no answer came.
    [[nodiscard]] static bool fetchDomainList(const QString &appId);

private:
    QVariantMap bridgeParams(const QString &paramsJson) const;

    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QWidget> m_page;
    std::unique_ptr<QNNavigationViewController> m_nav;
    QPointer<QObject> m_controller;
    QPointer<QObject> m_lastHandler;
    QString m_appId;
    QList<QJsonObject> m_answers;
    QStringList m_answerTexts;
};
