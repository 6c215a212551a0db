#pragma once
// The privacy consent prompt. At launch getSecretVersion() asks the account server for the
// current version of the privacy rules; when it differs from the version the user last agreed
// to, a modal stack with this page covers the app: the first card, and after "不同意" the card
// that asks again. Agreeing stores the version and releases the version-update alert; refusing
// stores the refusal and ends the app through the exit handler.
//
// A system alert on top when the answer arrives holds the prompt back until the alert has
// closed; the prompt then shows over whatever is on screen. GUI thread; the page is owned by
// the presented stack and lives from presentation to dismissal.

#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>

class AMPrivacyPolicyAlertView;
class QNNavigationViewController;

class AMPrivacyPolicyAlertVC : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr double kCardInset = 25;
    static constexpr double kFirstCardHeight = 390;
    static constexpr double kAgainCardHeight = 285;

    explicit AMPrivacyPolicyAlertVC(QWidget *parent = nullptr);
    ~AMPrivacyPolicyAlertVC() override;

    static bool isAgreeSecret();
    static bool privacyPolicyShowing();
    // Starts the version check and returns at once; the outcome shows in the stored values and
    // the version-update gate.
    static void getSecretVersion();
    // Presents the prompt for `version` from the root page of the key window.
    static void alertPrivacyPolicy(const QString &version);

    std::function<void()> aggreeActionBlock() const { return m_aggreeActionBlock; }
    void setAggreeActionBlock(std::function<void()> block) { m_aggreeActionBlock = std::move(block); }

    AMPrivacyPolicyAlertView *firstAlertView();
    AMPrivacyPolicyAlertView *againAlertView();
    void enterWebVCWithUrlString(const QString &urlString);

    // Ends the process after a refusal. The default flushes the stored values and leaves the
    // event loop with status 0 (or exits at once when no loop runs). Null restores it.
    using ExitHandler = std::function<void(int status)>;
    static void setExitHandler(ExitHandler handler);

    // The prompt on screen, if any (tests and the one-tap page's checks).
    static AMPrivacyPolicyAlertVC *current();
    // Whether a prompt waits for a system alert to close.
    static bool isWaitingForSystemAlert();
    // The version text of an answer's secretVersion: texts as they are, numbers in decimal
    // ("3", "2.5"); none for anything else (null, missing, bool, object, list).
    static std::optional<QString> versionText(const QJsonValue &value);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initUI();
    void actions();
    void layoutCards();
    void agreeAndDismiss();
    void refuseAndExit();

    std::function<void()> m_aggreeActionBlock;
    QPointer<AMPrivacyPolicyAlertView> m_firstAlertView;
    QPointer<AMPrivacyPolicyAlertView> m_againAlertView;
};
