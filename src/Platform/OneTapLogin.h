#pragma once
// The carrier one-tap login: the operator confirms the device's own phone number on its
// full-screen authorisation page and hands out a token the account server exchanges for a
// session.
//
// Desktop machines have no SIM card: the desktop implementation answers every start, pre-fetch
// and open with an "unavailable" error, unless QN_ONETAP_SANDBOX=1 is set (development), in
// which case it opens at once and its login listener hands out QNSandboxOneTapToken, the token
// the sandbox gateway accepts. ScriptedOneTapLogin is the double tests program.
//
// Every completion and listener runs later on the thread that made the call (the main thread),
// never inside the call, as the SDK's callbacks do.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// What the SDK answers. `error` is present exactly when the operation failed.
struct OneTapResult
{
    std::optional<QString> error;
    int code = 0;
    QString message;
    int innerCode = 0;
    QVariantMap data; // after a successful login: {"token": text}

    bool hasError() const { return error.has_value(); }

    static OneTapResult success(const QVariantMap &data = {});
    static OneTapResult failure(int code, const QString &message, int innerCode = 0);
};

// Layout of one element of the authorisation page, in points. Unset values stay negative.
struct OneTapLayout
{
    qreal top = -1;
    qreal left = -1;
    qreal right = -1; // offset of the right edge (negative: inside)
    qreal width = -1;
    qreal height = -1;
    bool centeredX = false;
    qreal centerXOffset = 0;
};

// A text element: colour as hex "RRGGBB", size in points, medium weight or regular.
struct OneTapTextStyle
{
    QString color;
    qreal fontSize = 0;
    bool medium = false;
    bool centered = false;
};

// A plain coloured background image.
struct OneTapColorImage
{
    QString color;
    QSize size;
    qreal cornerRadius = 0;
};

struct OneTapAgreement
{
    QString name; // "《服务协议》"
    QString url;
};

// The authorisation page's look: plain values only, so the core can fill it without widgets.
struct OneTapUIConfiguration
{
    // Window
    QPointer<QObject> presentingPage;
    bool crossDissolveTransition = true;
    bool fullScreenPresentation = true;
    bool autorotate = false;
    bool animatedPresentation = false;
    bool manualClose = true;
    bool backButtonHidden = true;

    // Logo
    QString logoImage;
    qreal logoCornerRadius = 0;
    OneTapLayout logoLayout;

    // The masked phone number and the carrier slogan under it
    OneTapTextStyle numberStyle;
    OneTapLayout numberLayout;
    OneTapTextStyle sloganStyle;
    OneTapLayout sloganLayout;
    bool brandLineHidden = true;

    // Login button
    QString loginButtonTitle;
    OneTapTextStyle loginButtonTitleStyle;
    QString loginButtonBackgroundColor;
    OneTapColorImage loginButtonNormalImage;
    OneTapColorImage loginButtonDisabledImage;
    qreal loginButtonCornerRadius = 0;
    OneTapLayout loginButtonLayout;

    // Agreement check box
    bool checkBoxShown = true;
    bool checkBoxTicked = false;
    QSize checkBoxSize;
    QMargins checkBoxImageInsets;
    bool checkBoxAlignedWithFirstLine = true;
    QString checkBoxUncheckedImage;
    QString checkBoxCheckedImage;

    // Agreement text: textBefore, then the agreements joined by joiningTexts, then closingText
    QList<OneTapAgreement> agreements;
    qreal agreementFontSize = 0;
    QString agreementTextColor;
    QString agreementNameColor;
    qreal agreementLineSpacing = 0;
    bool agreementAlignedLeft = true;
    bool punctuationBetweenNames = true;
    QString agreementTextBefore;
    QStringList agreementJoiningTexts;
    QString agreementClosingText; // "%@" stands for the verb
    QString agreementClosingVerb;
    bool carrierAgreementLast = true;
    OneTapLayout agreementLayout;

    // Called when the SDK builds its page, with the container of the custom area (a widget
    // on the UI side); the caller adds its own label and button to it.
    std::function<void(QObject *container)> customArea;
};

class OneTapLogin
{
public:
    using Completion = std::function<void(const OneTapResult &)>;

    virtual ~OneTapLogin() = default;

    // Initialises the SDK with the carrier app id.
    virtual void start(const QString &appId, Completion completion) = 0;
    // Asks the SDK to fetch the device's number ahead of the page; only the result is reported.
    virtual void preGetPhonenumber(Completion completion) = 0;
    // Opens the authorisation page. `openListener` runs once, when it opened or failed to;
    // `loginListener` when the user tapped login and the SDK finished (data {"token"}).
    virtual void openAuthorisationPage(const OneTapUIConfiguration &configuration, Completion openListener,
                                       Completion loginListener) = 0;
    // Hides the SDK's own busy indicator on its page.
    virtual void hideLoading() = 0;
    // Closes the authorisation page; `completion` runs after it is gone, also when none is open.
    virtual void closeAuthorisationPage(bool animated, std::function<void()> completion) = 0;
    virtual bool isAuthorisationPageOpen() const = 0;

    // The process-wide SDK: the desktop implementation unless one was installed.
    static OneTapLogin &instance();
    // Replaces it (tests install ScriptedOneTapLogin); nullptr brings back the desktop one.
    static void setInstance(std::unique_ptr<OneTapLogin> login);

    // Codes of the desktop implementation's "unavailable" answer.
    static constexpr int UnavailableCode = 1011;
    static constexpr int UnavailableInnerCode = 1;
};

// The desktop SDK: unavailable, or the development sandbox when `sandbox` is true
// (default: QN_ONETAP_SANDBOX=1).
std::unique_ptr<OneTapLogin> makeDesktopOneTapLogin(std::optional<bool> sandbox = std::nullopt);

// The double: answers each operation with the result programmed for it (success by default)
// and records the calls. After a successful open the login listener waits for tapLogin()
// unless autoLogin is on.
class ScriptedOneTapLogin : public OneTapLogin
{
public:
    ScriptedOneTapLogin();

    // Results for the next calls, consumed in order; when none is queued the default is used.
    void queueStartResult(const OneTapResult &result) { m_startResults.append(result); }
    void queuePrefetchResult(const OneTapResult &result) { m_prefetchResults.append(result); }
    void queueOpenResult(const OneTapResult &result) { m_openResults.append(result); }
    void queueLoginResult(const OneTapResult &result) { m_loginResults.append(result); }
    void setAutoLogin(bool on) { m_autoLogin = on; }
    // The widget handed to the configuration's custom area when a page opens (tests make one).
    void setCustomAreaContainer(QObject *container) { m_container = container; }

    // The user taps the login button: the login listener gets the next queued login result
    // (default: success with the sandbox token). False when no page is open.
    bool tapLogin();

    // Operation names in call order: "start", "preGetPhonenumber", "open", "hideLoading", "close".
    QStringList calls() const { return m_calls; }
    int callCount(const QString &name) const { return int(m_calls.count(name)); }
    QString appId() const { return m_appId; }
    std::optional<OneTapUIConfiguration> lastConfiguration() const { return m_configuration; }
    bool loadingHidden() const { return m_loadingHidden; }

    void start(const QString &appId, Completion completion) override;
    void preGetPhonenumber(Completion completion) override;
    void openAuthorisationPage(const OneTapUIConfiguration &configuration, Completion openListener,
                               Completion loginListener) override;
    void hideLoading() override;
    void closeAuthorisationPage(bool animated, std::function<void()> completion) override;
    bool isAuthorisationPageOpen() const override { return m_open; }

private:
    static OneTapResult take(QList<OneTapResult> &queue, const OneTapResult &fallback);

    QList<OneTapResult> m_startResults;
    QList<OneTapResult> m_prefetchResults;
    QList<OneTapResult> m_openResults;
    QList<OneTapResult> m_loginResults;
    bool m_autoLogin = false;
    QPointer<QObject> m_container;
    QStringList m_calls;
    QString m_appId;
    std::optional<OneTapUIConfiguration> m_configuration;
    Completion m_loginListener;
    bool m_open = false;
    bool m_loadingHidden = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace platform
