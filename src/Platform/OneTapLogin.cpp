/*
 * Provides the desktop login and the scripted double behind one process-wide instance. Completions
 * and listeners of both go through later(), which queues them on the application's event loop, so
 * state set during a call is already in place when its answer arrives. The installed instance has
 * no lock and belongs to the main thread.
 */
#include "OneTapLogin.h"

#include "QNBuildSettings.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

namespace {

// The SDK never answers inside the call; a caller that relies on that must not break here.
// The callbacks carry their own guards (pages hold themselves weakly); the application is the
// context, so nothing runs once it is gone.
void later(std::function<void()> work)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [work = std::move(work)] { work(); });
}

// Completion and result are copied into the queued call, so the caller's own may go away first. An
// empty completion queues nothing.
void answerLater(const OneTapLogin::Completion &completion, const OneTapResult &result)
{
    if (completion)
        later([completion, result] { completion(result); });
}

OneTapResult sandboxToken()
{
    return OneTapResult::success({{QStringLiteral("token"), QString::fromLatin1(QNBuildSettings::QNSandboxOneTapToken)}});
}

class DesktopOneTapLogin : public OneTapLogin
{
public:
    explicit DesktopOneTapLogin(bool sandbox) : m_sandbox(sandbox) {}

    void start(const QString &, Completion completion) override { answerLater(completion, result()); }

    void preGetPhonenumber(Completion completion) override { answerLater(completion, result()); }

    void openAuthorisationPage(const OneTapUIConfiguration &configuration, Completion openListener,
                               Completion loginListener) override
    {
        // Without the sandbox only the open listener is answered; the login listener is dropped.
        if (!m_sandbox) {
            answerLater(openListener, unavailable());
            return;
        }
        // No carrier page on a desktop: the sandbox "opens" and the user "confirms" at once.
        m_open = true;
        // Queued before the token, so the caller learns that the page is open before the login
        // result arrives.
        answerLater(openListener, OneTapResult::success());
        answerLater(loginListener, sandboxToken());
        (void)configuration;
    }

    void hideLoading() override {}

    void closeAuthorisationPage(bool, std::function<void()> completion) override
    {
        // The page counts as closed at once, before the completion runs.
        m_open = false;
        if (completion)
            later(std::move(completion));
    }

    bool isAuthorisationPageOpen() const override { return m_open; }

private:
    static OneTapResult unavailable()
    {
        return OneTapResult::failure(UnavailableCode, QStringLiteral("本机号码一键登录不可用，请使用其他方式登录"),
                                     UnavailableInnerCode);
    }
    OneTapResult result() const { return m_sandbox ? OneTapResult::success() : unavailable(); }

    const bool m_sandbox;
    bool m_open = false;
};

std::unique_ptr<OneTapLogin> &installedLogin()
{
    static std::unique_ptr<OneTapLogin> login;
    return login;
}

} // namespace

OneTapResult OneTapResult::success(const QVariantMap &data)
{
    OneTapResult result;
    result.code = 0;
    result.message = QStringLiteral("success");
    result.data = data;
    return result;
}

OneTapResult OneTapResult::failure(int code, const QString &message, int innerCode)
{
    OneTapResult result;
    // Setting the optional is what marks a failure, so even an empty message makes hasError()
    // true.
    result.error = message;
    result.code = code;
    result.message = message;
    result.innerCode = innerCode;
    return result;
}

OneTapLogin &OneTapLogin::instance()
{
    // The reference stays valid only until the next setInstance, which destroys the object behind
    // it.
    std::unique_ptr<OneTapLogin> &login = installedLogin();
    if (!login)
        login = makeDesktopOneTapLogin();
    return *login;
}

void OneTapLogin::setInstance(std::unique_ptr<OneTapLogin> login)
{
    // After nullptr the next instance() builds a new desktop login and reads the environment
    // variable again.
    installedLogin() = std::move(login);
}

std::unique_ptr<OneTapLogin> makeDesktopOneTapLogin(std::optional<bool> sandbox)
{
    // An explicit argument wins over the environment. The variable must parse as the number 1:
    // "true" reads as 0 and leaves the sandbox off.
    const bool on = sandbox.value_or(qEnvironmentVariableIntValue("QN_ONETAP_SANDBOX") == 1);
    return std::make_unique<DesktopOneTapLogin>(on);
}

ScriptedOneTapLogin::ScriptedOneTapLogin() = default;

OneTapResult ScriptedOneTapLogin::take(QList<OneTapResult> &queue, const OneTapResult &fallback)
{
    return queue.isEmpty() ? fallback : queue.takeFirst();
}

void ScriptedOneTapLogin::start(const QString &appId, Completion completion)
{
    m_calls.append(QStringLiteral("start"));
    m_appId = appId;
    // The queued result is taken before the completion is looked at, so a call with an empty
    // completion still uses one up.
    answerLater(completion, take(m_startResults, OneTapResult::success()));
}

void ScriptedOneTapLogin::preGetPhonenumber(Completion completion)
{
    m_calls.append(QStringLiteral("preGetPhonenumber"));
    answerLater(completion, take(m_prefetchResults, OneTapResult::success()));
}

void ScriptedOneTapLogin::openAuthorisationPage(const OneTapUIConfiguration &configuration, Completion openListener,
                                                Completion loginListener)
{
    m_calls.append(QStringLiteral("open"));
    m_configuration = configuration;
    m_loadingHidden = false;
    const OneTapResult opened = take(m_openResults, OneTapResult::success());
    // A failed open returns before the custom area is built and leaves m_open and the stored login
    // listener as they were.
    if (opened.hasError()) {
        answerLater(openListener, opened);
        return;
    }
    m_open = true;
    m_loginListener = std::move(loginListener);
    // The page builds its custom area before it reports itself open.
    if (configuration.customArea && m_container)
        configuration.customArea(m_container);
    answerLater(openListener, opened);
    // Queued behind the open answer, so the open listener runs first. If that listener closes the
    // page, tapLogin() finds it closed and does nothing.
    if (m_autoLogin) {
        // The double may be replaced before the event loop gets here.
        later([this, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.lock())
                tapLogin();
        });
    }
}

bool ScriptedOneTapLogin::tapLogin()
{
    if (!m_open || !m_loginListener)
        return false;
    // The listener is kept, so a page can be tapped again: with a failure and a success queued,
    // the first tap delivers the failure and the second the success.
    answerLater(m_loginListener, take(m_loginResults, sandboxToken()));
    return true;
}

void ScriptedOneTapLogin::hideLoading()
{
    m_calls.append(QStringLiteral("hideLoading"));
    m_loadingHidden = true;
}

void ScriptedOneTapLogin::closeAuthorisationPage(bool, std::function<void()> completion)
{
    m_calls.append(QStringLiteral("close"));
    m_open = false;
    // Later taps now return false, but a login answer already queued holds its own copy of the
    // listener and still arrives.
    m_loginListener = nullptr;
    if (completion)
        later(std::move(completion));
}

} // namespace platform
