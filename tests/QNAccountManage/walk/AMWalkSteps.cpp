/*
 * Queues named steps on a QNWalk that drive sign-up, the creation wizard and sign-in, where each
 * step pairs a readiness condition with the action to take once it holds. The steps build on one
 * another: an action leaves the app on the page that the next step's condition looks for, so the
 * order of the add calls matters. Pages are looked up again inside the lambdas, and only the
 * wizard's first page is remembered across steps. The lambdas hold the walk by reference, so it
 * has to outlive them. The helpers at the top do the field, row and wizard work the steps share.
 */
#include "AMWalkSteps.h"

#include "AMAgreeOptionView.h"
#include "AMChooseAppVC.h"
#include "AMChooseIndustryVC.h"
#include "AMChooseMainIndustryCVCell.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMPrivacyPolicyAlertVC.h"
#include "AMPrivacyPolicyAlertView.h"
#include "AMRegistSetPasswordVC.h"
#include "AMRegistVC.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "AMWelcomeVC.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZSearchBar.h"
#include "QNBarButtonItem.h"
#include "QNBuildSettings.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace {
// A missing bar gives a null field, so callers can pass the result straight to the walk's type
// call and act on what that returns.
QLineEdit *amWalkField(PZSearchBar *bar) { return bar ? bar->searchTextFiled() : nullptr; }

// The row of the account named `merchantName` in the loaded list (the first row without a name);
// -1 while it is not listed.
int amWalkAccountRow(AMSelectAccountVC *list, const QString &merchantName)
{
    const auto &rows = list->dataList();
    if (merchantName.isEmpty())
        return rows.isEmpty() ? -1 : 0;
    // With duplicate names the lowest row wins: for the names A, B, B a search for B returns 1.
    for (int row = 0; row < rows.size(); ++row) {
        // The cast is unchecked, so the list's entries have to be AMSelAccountModel objects; a
        // null entry is skipped.
        const auto account = std::static_pointer_cast<AMSelAccountModel>(rows.at(row));
        if (account && account->merchantName == merchantName)
            return row;
    }
    return -1;
}

// The creation wizard's first page on screen (industries, or the older solution groups).
QWidget *amWalkWizardFirstPage(const QNWalk &walk)
{
    // The industries page is preferred when both are visible; the result is null while neither is,
    // so conditions can keep asking.
    if (QWidget *industries = walk.visible<AMChooseIndustryVC>())
        return industries;
    return walk.visible<AMChooseAppVC>();
}

// Taps the first choice of the wizard's first page.
void amWalkChooseInWizard(QNWalk &walk, QWidget *first)
{
    // The page's actual type decides how to choose, because chips are tapped as widgets while the
    // solution groups are tapped as a table row.
    if (auto *industries = qobject_cast<AMChooseIndustryVC *>(first)) {
        const auto chips = industries->cellsOfSection(0);
        if (chips.isEmpty()) {
            walk.fail(QStringLiteral("the wizard's first step offers no industry"));
            return;
        }
        // The point is in the chip's own coordinates, halfway across and 5 pixels below its top
        // edge: a chip 80 wide is tapped at (40, 5).
        walk.tap(chips.first(), QPoint(chips.first()->width() / 2, 5));
        return;
    }
    auto *groups = qobject_cast<AMChooseAppVC *>(first);
    // Reached with null too, when the remembered page was destroyed before this action ran.
    if (!groups) {
        walk.fail(QStringLiteral("the wizard's first step went away"));
        return;
    }
    walk.tapRow(groups->tableView(), 0);
}

// The password tab of the login page: number, password, consent, then the login button.
void amWalkSignInByPassword(QNWalk &walk, AMLoginVC *login, const QString &phone)
{
    // Item 1 is the password tab. Its fields are filled only after this tap succeeds, and each
    // later stage likewise gives up when the one before it fails.
    if (!walk.tap(login->menuBar(), login->menuBar()->itemRect(1).center().toPoint()))
        return;
    if (!walk.type(amWalkField(login->phoneNumberView()->phoneTextFiled()), phone)
        || !walk.type(amWalkField(login->passwordView()->passwordTextFiled()), AMWalkSteps::kPassword))
        return;
    // The consent button is tapped only while unchecked, so that a consent already given is not
    // toggled off.
    if (!login->agreeOptionView()->agreeBtn()->isChecked() && !walk.tap(login->agreeOptionView()->agreeBtn()))
        return;
    walk.tap(login->loginBtn());
}
} // namespace

namespace AMWalkSteps {

void addConsentPrompt(QNWalk &walk)
{
    // Returns true for as long as the prompt exists, even before it is visible, so that page steps
    // checking passInterruptions hold back; the tap itself waits for visibility.
    walk.addInterruption([&walk] {
        AMPrivacyPolicyAlertVC *prompt = AMPrivacyPolicyAlertVC::current();
        if (!prompt)
            return false;
        if (prompt->isVisible())
            walk.tap(prompt->firstAlertView()->sureBtn());
        return true;
    });
}

// The phone number is 139 plus the last eight digits of the millisecond clock, padded with zeros:
// 1700000012345 gives 00012345 and so 13900012345. It is computed once, when the steps are queued,
// and the digits repeat after 100,000,000 ms, a little under 28 hours.
void addFirstTimeMerchant(QNWalk &walk)
{
    // A number the sandbox has not seen, so that the walk can sign up again on the same gateway.
    const QString newPhone =
        QStringLiteral("139%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000, 8, 10, QLatin1Char('0'));
    // The wizard's first page, kept between its steps.
    auto wizardFirst = std::make_shared<QPointer<QWidget>>();

    // The condition is always true, so this saves whatever is on screen at the start, prompts
    // included.
    walk.add(QStringLiteral("first scene"), [] { return true; }, [&walk] { walk.save(QStringLiteral("first-scene")); });
    // A fresh install shows the consent prompt and the update card over the welcome page.
    walk.add(QStringLiteral("welcome page"),
             [&walk] { return !walk.passInterruptions() && walk.visible<AMWelcomeVC>() != nullptr; },
             [&walk] {
                 AMWelcomeVC *welcome = walk.visible<AMWelcomeVC>();
                 walk.save(QStringLiteral("welcome"));
                 walk.tap(welcome->registButton());
             });
    walk.add(QStringLiteral("registration page"),
             [&walk] { return !walk.passInterruptions() && walk.visible<AMRegistVC>() != nullptr; },
             [&walk, newPhone] {
                 AMRegistVC *regist = walk.visible<AMRegistVC>();
                 walk.save(QStringLiteral("registration"));
                 // The code is requested only once the number has been typed.
                 if (walk.type(amWalkField(regist->phoneNumberView()->phoneTextFiled()), newPhone))
                     walk.tap(regist->codeView()->sendVerificationCodeBtn());
             });
    walk.add(QStringLiteral("SMS code sent"),
             [&walk] {
                 AMRegistVC *regist = walk.visible<AMRegistVC>();
                 // The running countdown is taken as the sign that the code request went through;
                 // typing the code any earlier would not prove that.
                 return regist && regist->timer()->timerIsRuning();
             },
             [&walk] {
                 AMRegistVC *regist = walk.visible<AMRegistVC>();
                 // The code view's passwordTextFiled takes the SMS code here, and the sandbox's
                 // code comes from the build settings, so no real message is needed.
                 if (!walk.type(amWalkField(regist->codeView()->passwordTextFiled()),
                                QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode)))
                     return;
                 if (!regist->agreeOptionView()->agreeBtn()->isChecked() && !walk.tap(regist->agreeOptionView()->agreeBtn()))
                     return;
                 walk.tap(regist->nextBtn());
             });
    walk.add(QStringLiteral("registration's password page"),
             [&walk] { return QNWalk::settled(walk.visible<AMRegistSetPasswordVC>()); },
             [&walk] {
                 walk.save(QStringLiteral("registration-password"));
                 walk.tap(walk.visible<AMRegistSetPasswordVC>()->skipBtn());
             });
    // The condition stores the page it finds on each check, and the later steps compare against
    // it. The shared pointer keeps that slot alive after this function returns, and the QPointer
    // inside turns null if the page is deleted.
    walk.add(QStringLiteral("creation wizard"),
             [&walk, wizardFirst] {
                 *wizardFirst = amWalkWizardFirstPage(walk);
                 return QNWalk::settled(*wizardFirst);
             },
             [&walk, wizardFirst] {
                 walk.save(QStringLiteral("wizard-first-step"));
                 amWalkChooseInWizard(walk, *wizardFirst);
             });
    walk.add(QStringLiteral("creation wizard's second step"),
             [wizardFirst] {
                 QWidget *top = QNWalk::topOf(*wizardFirst);
                 // A different widget on top of the remembered page means the choice opened the
                 // second step; without that comparison the first page itself would satisfy the
                 // condition.
                 return top && top != *wizardFirst && QNWalk::settled(top);
             },
             [&walk, wizardFirst] {
                 walk.save(QStringLiteral("wizard-second-step"));
                 walk.tap(QNWalk::backButtonOf(QNWalk::topOf(*wizardFirst)));
             });
    walk.add(QStringLiteral("creation wizard's first step again"),
             [wizardFirst] {
                 QWidget *first = *wizardFirst;
                 // It has to be the very same widget on top again. If going back had destroyed it,
                 // the pointer would be null and this step would never become ready.
                 return first && QNWalk::topOf(first) == first && QNWalk::settled(first);
             },
             // After sign-up the wizard is the only way on; the merchant leaves the app here and
             // starts it again.
             [&walk] { walk.restart(); });
}

// Opens like the first-time walk but leaves the welcome page by its login button, which leads to
// the page addSignIn waits for.
void addWelcomeToLogin(QNWalk &walk)
{
    walk.add(QStringLiteral("first scene"), [] { return true; }, [&walk] { walk.save(QStringLiteral("first-scene")); });
    walk.add(QStringLiteral("welcome page"),
             [&walk] { return !walk.passInterruptions() && walk.visible<AMWelcomeVC>() != nullptr; },
             [&walk] {
                 AMWelcomeVC *welcome = walk.visible<AMWelcomeVC>();
                 walk.save(QStringLiteral("welcome"));
                 walk.tap(welcome->loginButton());
             });
}

// The phone's account needs the password kPassword and at least one store, since the list step
// waits for a non-empty list.
void addSignIn(QNWalk &walk, const QString &phone)
{
    walk.add(QStringLiteral("login page"),
             [&walk] { return !walk.passInterruptions() && QNWalk::settled(walk.visible<AMLoginVC>()); },
             [&walk] {
                 AMLoginVC *login = walk.visible<AMLoginVC>();
                 walk.save(QStringLiteral("login"));
                 // "短信登录" is the first item of the menu.
                 walk.tap(login->menuBar(), login->menuBar()->itemRect(0).center().toPoint());
             });
    walk.add(QStringLiteral("SMS-code login"),
             [&walk] {
                 AMLoginVC *login = walk.visible<AMLoginVC>();
                 // The send-code button being visible shows that the SMS tab has taken effect.
                 return login && login->passwordView()->sendVerificationCodeBtn()->isVisible();
             },
             [&walk, phone] {
                 walk.save(QStringLiteral("sms-login"));
                 // The SMS tab is only saved, not used: this switches to the password tab and
                 // signs in there.
                 amWalkSignInByPassword(walk, walk.visible<AMLoginVC>(), phone);
             });
    walk.add(QStringLiteral("store list"),
             [&walk] {
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 return QNWalk::settled(list) && list->dataList().size() > 0;
             },
             [&walk] {
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 walk.save(QStringLiteral("store-list"));
                 walk.tap(list->createItem() ? list->createItem()->customView() : nullptr);
             });
    // Opened from the store list, the wizard has a way back to it.
    walk.add(QStringLiteral("creation wizard from the store list"),
             [&walk] { return QNWalk::settled(amWalkWizardFirstPage(walk)); },
             [&walk] { walk.tap(QNWalk::backButtonOf(amWalkWizardFirstPage(walk))); });
    walk.add(QStringLiteral("store list again"),
             [&walk] {
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 // The list must also be on top, otherwise the tap could come while the wizard
                 // still covers it.
                 return QNWalk::settled(list) && QNWalk::topOf(list) == list;
             },
             [&walk] {
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 // The first account whose main scene is part of this build.
                 for (int row = 0; row < list->dataList().size(); ++row) {
                     const auto account = list->viewModel()->accountAt(row);
                     // An empty library name rules an account out. If rows 0 and 1 give an empty
                     // name and row 2 does not, row 2 is tapped.
                     if (account && !AMSelAccountModel::staticLibraryNameForBizSign(account->bizSign).isEmpty()) {
                         walk.tapRow(list->tableView(), row);
                         return;
                     }
                 }
                 walk.fail(QStringLiteral("the store list offers no account this build can open"));
             });
}

// Signs out by posting the logout notification instead of tapping through the pages, so it can
// follow a walk that ended on any page. The login steps queued next wait for the login page to
// appear.
void addSignInAgain(QNWalk &walk, const QString &phone, const QString &storeListName, const QString &merchantName)
{
    walk.add(QStringLiteral("sign-out"), [] { return true; },
             [] { QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName); });
    addSignInFromLogin(walk, phone, storeListName, merchantName);
}

// Expects something before it to lead to the login page. The phone is part of the step names,
// which keeps sign-ins with different numbers apart in one walk.
void addSignInFromLogin(QNWalk &walk, const QString &phone, const QString &storeListName, const QString &merchantName)
{
    walk.add(QStringLiteral("login page for ") + phone,
             [&walk] { return !walk.passInterruptions() && QNWalk::settled(walk.visible<AMLoginVC>()); },
             [&walk, phone] { amWalkSignInByPassword(walk, walk.visible<AMLoginVC>(), phone); });
    walk.add(QStringLiteral("store list of ") + phone,
             [&walk, merchantName] {
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 // Waits for the wanted merchant's row, not just for any row; with an empty
                 // merchantName the first loaded row is enough.
                 return QNWalk::settled(list) && amWalkAccountRow(list, merchantName) >= 0;
             },
             [&walk, storeListName, merchantName] {
                 walk.save(storeListName);
                 AMSelectAccountVC *list = walk.visible<AMSelectAccountVC>();
                 // The row is searched for again at the moment of tapping, so an index from the
                 // condition is never reused after the list has changed.
                 walk.tapRow(list->tableView(), amWalkAccountRow(list, merchantName));
             });
}

} // namespace AMWalkSteps
