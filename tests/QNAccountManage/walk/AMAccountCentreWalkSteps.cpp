/*
 * Adds the steps of a walk through the account pages to a QNWalk, in the order in which they are
 * to run. Each step has a name, a condition that is asked until the expected page is ready, and an
 * action that saves the page or taps on to the next one. Steps hand no pages to each other:
 * condition and action look the page up afresh through the helpers, which answer null or -1 while
 * it is not ready. The lambdas keep a reference to the walk, so it has to outlive them. The first
 * group ends signed out on the login page, while the other two need a signed-in organisation with
 * the tab bar in reach.
 */
#include "AMAccountCentreWalkSteps.h"

#include "AMAboutTaveloVC.h"
#include "AMAccountTVCCell.h"
#include "AMAccountVC.h"
#include "AMAccountViewModel.h"
#include "AMBindNewPhoneNumberVC.h"
#include "AMCancelAccountConditionVC.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMCancelAccountWarningVC.h"
#include "AMCheckUserPhoneNumberVC.h"
#include "AMDeadtimeTimer.h"
#include "AMDeviceManagerVC.h"
#include "AMLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberManageVC.h"
#include "AMPrivacyAuthoritVC.h"
#include "AMPrivacyPolicyVC.h"
#include "AMSystemAuthoritDetailVC.h"
#include "AMSystemAuthoritTVCell.h"
#include "AMSystemAuthoritVC.h"
#include "PZSearchBar.h"
#include "QNDeviceManagerViewModel.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNBuildSettings.h"
#include "AMUpdateUserNickNameVC.h"
#include "AMUserInfoVC.h"
#include "AMVerificationCodeVC.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "QNAlertController.h"
#include "QNButton.h"
#include "QNTabBarViewController.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// A page of class T on screen, on top of its stack, at rest.
template<class T>
T *amCentreTop(const QNWalk &walk)
{
    // A page that is visible but still moving, or that lies under another page of its stack, gives
    // null. Steps then wait instead of tapping something that is about to change.
    T *page = walk.visible<T>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

QNButton *amCentreProfileTab(const QNWalk &walk)
{
    // There is no tab bar before the main page is on screen, for example while the login page
    // shows.
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    // Found by its title among the visible buttons, so the step does not depend on the tab's
    // position.
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->isVisible() && button->titleForState(QNControlState::Normal) == QStringLiteral("我的"))
            return button;
    }
    return nullptr;
}

AMAccountVC *amCentreMyPage(const QNWalk &walk)
{
    AMAccountVC *page = amCentreTop<AMAccountVC>(walk);
    // The second row of the second group is the last one the steps tap, so its cell shows that the
    // table is filled. An open sheet lies over the page without changing the stack, and has to be
    // ruled out separately.
    return page && page->cellAt(1, 1) && PZAlertController::presentedSheets().isEmpty() ? page : nullptr;
}

AMUserInfoVC *amCentreMyAccount(const QNWalk &walk)
{
    AMUserInfoVC *page = amCentreTop<AMUserInfoVC>(walk);
    // Row 3 is the lowest row that the steps tap, so rows 1 and 2 are there as well once it has a
    // cell.
    return page && page->cellAt(3) ? page : nullptr;
}

QNAlertController *amCentreQuestion(const QNWalk &walk)
{
    // Questions such as the one about clearing the cache are of this class. The sign-out sheet is
    // a PZAlertController and is looked up through presentedSheets() instead.
    return walk.visible<QNAlertController>();
}

QLineEdit *amCentreCodeField(AMPasswordView *row)
{
    // Null when the row or its inner field is not there yet.
    return row && row->passwordTextFiled() ? row->passwordTextFiled()->searchTextFiled() : nullptr;
}

// The my page's row titled `title` in its first group; -1 while there is none.
int amCentreMyRow(AMAccountVC *page, const QString &title)
{
    // Rows are found by title because their positions are not fixed here: "设备管理", for one, is
    // waited for on the organisation's page.
    const auto sections = page->viewModel()->sections();
    if (sections.isEmpty())
        return -1;
    for (int row = 0; row < sections.first().size(); ++row)
        if (sections.first().at(row)->title == title)
            return row;
    return -1;
}

// The organisation's workbench greets with notices: each closed once it is at rest. True
// while a notice is on screen.
bool amCentrePassNotice(QNWalk &walk)
{
    // The notice tapped last. It stays on screen for a while as it closes, and further looks must
    // not tap it again. QPointer turns null when the notice is deleted, so a new one at the same
    // address is not mistaken for it.
    static QPointer<QWidget> tapped;
    // An advert closes by its one button.
    if (QWidget *advert = walk.visibleNamed("QNAdvertAlertContentView")) {
        if (advert != tapped && QNWalk::settled(advert)) {
            tapped = advert;
            // Looks at direct children only, so buttons deeper inside the advert's content are not
            // picked.
            walk.tap(advert->findChild<PZButton *>(QString(), Qt::FindDirectChildrenOnly));
        }
        // Also true when the advert was tapped earlier and is still closing, so the calling step
        // keeps waiting until it is gone.
        return true;
    }
    // The notices are the components' alerts.
    PZAlertController *notice = walk.visible<PZAlertController>();
    if (!notice || !notice->alertView())
        return false;
    // Tapped only once it is fully shown, not on its way out, and its view is at rest.
    if (notice != tapped && notice->isShowIng() && !notice->isDismissing() && QNWalk::settled(notice->alertView())) {
        tapped = notice;
        // Notices close with one of these; the first the notice has.
        QWidget *close = nullptr;
        // The titles decide before the buttons do. With "好的" on the cancel button and "知道了" on the
        // sure button, the sure button is taken, because "知道了" is tried first. With the same title
        // on both, the cancel button wins.
        for (const QString &title : {QStringLiteral("知道了"), QStringLiteral("好的"), QStringLiteral("我知道了")})
            for (PZButton *button : {notice->cancelButton(), notice->sureButton()})
                if (!close && button && button->title() == title)
                    close = button;
        walk.tap(close);
    }
    return true;
}

// The device page lists a connected printer (its first section).
bool amCentreConnected(AMDeviceManagerVC *page)
{
    // The list's entry 0 holds the connected printers and entry 1 the ones found by searching, so
    // both have to exist even when they are empty.
    return page->viewModel()->deviceList().at(0).size() == 1;
}

// A code page's code sent (its countdown runs): the sandbox's code typed and "下一步" tapped.
template<class T>
void amCentreTypeCode(QNWalk &walk, T *page)
{
    // "下一步" is tapped only when the code was really typed. The page type is a template parameter
    // because the phone check and the account cancellation have separate page classes with the
    // same two accessors.
    if (walk.type(amCentreCodeField(page->verificationCodeView()), QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode)))
        walk.tap(page->nextBtn());
}
} // namespace

namespace AMAccountCentreWalkSteps {

// Needs a signed-in account with the tab bar on screen. The same page comes up several times, and
// its steps often have the same condition, so the order of the calls decides which tap happens on
// which visit. Each side trip has to lead back to the page that the next step waits for.
void addAccountCentre(QNWalk &walk)
{
    // The interruptions are dealt with first. While there is one, passInterruptions() is true and
    // the step waits.
    walk.add(QStringLiteral("tab bar's 我的"), [&walk] { return !walk.passInterruptions() && amCentreProfileTab(walk); },
             [&walk] { walk.tap(amCentreProfileTab(walk)); });
    walk.add(QStringLiteral("my page"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] {
                 // Saved before the tap, while this page is still the one on screen.
                 walk.save(QStringLiteral("my-page"));
                 // The arguments after the table are the row and the section: row 0 of section 0
                 // opens my account, which the next step waits for.
                 walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 0);
             });
    walk.add(QStringLiteral("my account"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("my-account"));
                 // Row 1 is the nickname; further down row 3 opens the password page and row 2 the
                 // phone management.
                 walk.tapRow(amCentreMyAccount(walk)->tableView(), 1);
             });
    walk.add(QStringLiteral("nickname page"), [&walk] { return amCentreTop<AMUpdateUserNickNameVC>(walk) != nullptr; },
             [&walk] {
                 // Going back here brings my account up again, which is what the next step's
                 // condition asks for.
                 walk.saveAndGoBack(QStringLiteral("nickname"), amCentreTop<AMUpdateUserNickNameVC>(walk));
             });
    walk.add(QStringLiteral("my account to the password page"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyAccount(walk)->tableView(), 3); });
    walk.add(QStringLiteral("password page"), [&walk] { return amCentreTop<AMVerificationCodeVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("password"), amCentreTop<AMVerificationCodeVC>(walk)); });
    // Phone management: the old phone's code checked, the new phone's page (not changed: the
    // walk goes on signed in).
    walk.add(QStringLiteral("my account to phone management"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyAccount(walk)->tableView(), 2); });
    walk.add(QStringLiteral("phone management"), [&walk] { return amCentreTop<AMPhoneNumberManageVC>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("phone"));
                 walk.tap(amCentreTop<AMPhoneNumberManageVC>(walk)->changePhone());
             });
    walk.add(QStringLiteral("old phone's code page"),
             [&walk] { return amCentreTop<AMCheckUserPhoneNumberVC>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("phone-old-code"));
                 // Only asks for the code. Typing it is left to the next step, which can tell when
                 // the code has been sent.
                 walk.tap(amCentreTop<AMCheckUserPhoneNumberVC>(walk)->verificationCodeView()->sendVerificationCodeBtn());
             });
    walk.add(QStringLiteral("old phone's code sent"),
             [&walk] {
                 auto *page = amCentreTop<AMCheckUserPhoneNumberVC>(walk);
                 // The page is the same as in the step before, so the running countdown is what
                 // shows that the code was sent. Without this check the code would be typed too
                 // early.
                 return page && page->timer()->timerIsRuning();
             },
             [&walk] { amCentreTypeCode(walk, amCentreTop<AMCheckUserPhoneNumberVC>(walk)); });
    walk.add(QStringLiteral("new phone page"), [&walk] { return amCentreTop<AMBindNewPhoneNumberVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("phone-new"), amCentreTop<AMBindNewPhoneNumberVC>(walk)); });
    // From here the walk goes back one page per step, through the phone management to my account.
    walk.add(QStringLiteral("old phone's code page again"),
             [&walk] { return amCentreTop<AMCheckUserPhoneNumberVC>(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreTop<AMCheckUserPhoneNumberVC>(walk))); });
    walk.add(QStringLiteral("phone management again"),
             [&walk] { return amCentreTop<AMPhoneNumberManageVC>(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreTop<AMPhoneNumberManageVC>(walk))); });
    walk.add(QStringLiteral("my account back to the my page"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreMyAccount(walk))); });
    // The privacy pages from "隐私权限": the permissions and a permission's detail, then the
    // personal-information rules.
    walk.add(QStringLiteral("my page to privacy"),
             [&walk] {
                 AMAccountVC *page = amCentreMyPage(walk);
                 // While the row is missing, the index is -1 and the step keeps waiting. The
                 // action can therefore rely on a real row.
                 return page && amCentreMyRow(page, QStringLiteral("隐私权限")) >= 0;
             },
             [&walk] {
                 AMAccountVC *page = amCentreMyPage(walk);
                 walk.tapRow(page->tableView(), amCentreMyRow(page, QStringLiteral("隐私权限")), 0);
             });
    walk.add(QStringLiteral("privacy page"), [&walk] { return amCentreTop<AMPrivacyAuthoritVC>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("privacy"));
                 // Row 0 leads to the system permissions. Row 1, the personal-information rules,
                 // is tapped after coming back.
                 walk.tapRow(amCentreTop<AMPrivacyAuthoritVC>(walk)->tableView(), 0);
             });
    walk.add(QStringLiteral("system permissions"),
             [&walk] {
                 auto *page = amCentreTop<AMSystemAuthoritVC>(walk);
                 // The action taps the button in the fourth row, so a page whose rows are not
                 // built yet is not enough.
                 return page && page->cellAt(3);
             },
             [&walk] {
                 walk.save(QStringLiteral("permissions"));
                 walk.tap(amCentreTop<AMSystemAuthoritVC>(walk)->cellAt(3)->rightBtn());
             });
    walk.add(QStringLiteral("permission detail"), [&walk] { return amCentreTop<AMSystemAuthoritDetailVC>(walk) != nullptr; },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("permission-detail"), amCentreTop<AMSystemAuthoritDetailVC>(walk));
             });
    // Just the back button is needed on this visit, so the rows are not waited for again.
    walk.add(QStringLiteral("system permissions again"),
             [&walk] { return amCentreTop<AMSystemAuthoritVC>(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreTop<AMSystemAuthoritVC>(walk))); });
    walk.add(QStringLiteral("privacy page to the rules"), [&walk] { return amCentreTop<AMPrivacyAuthoritVC>(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreTop<AMPrivacyAuthoritVC>(walk)->tableView(), 1); });
    walk.add(QStringLiteral("personal-information rules"),
             [&walk] { return amCentreTop<AMPrivacyPolicyVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("privacy-rules"), amCentreTop<AMPrivacyPolicyVC>(walk)); });
    walk.add(QStringLiteral("privacy page back to the my page"),
             [&walk] { return amCentreTop<AMPrivacyAuthoritVC>(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreTop<AMPrivacyAuthoritVC>(walk))); });
    // Section 1 is the second group of the my page: its row 0 opens the about page, and its row 1
    // asks about clearing the cache.
    walk.add(QStringLiteral("my page to about"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 1); });
    walk.add(QStringLiteral("about page"), [&walk] { return amCentreTop<AMAboutTaveloVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("about"), amCentreTop<AMAboutTaveloVC>(walk)); });
    walk.add(QStringLiteral("my page to clearing the cache"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 1, 1); });
    // The question is a box over the my page and not a page on the stack, so it is looked up by
    // its own class.
    walk.add(QStringLiteral("clearing the cache"), [&walk] { return amCentreQuestion(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("clear-cache"));
                 walk.tap(amCentreQuestion(walk)->buttonWithTitle(QStringLiteral("确认")));
             });
    // The my page counts as ready even under a question box, because amCentreMyPage() looks for
    // sheets alone. The extra check keeps the walk from tapping sign-out while the cache question
    // is still closing.
    walk.add(QStringLiteral("my page to signing out"),
             [&walk] { return !amCentreQuestion(walk) && amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tap(amCentreMyPage(walk)->logoutButton()); });
    walk.add(QStringLiteral("signing out"),
             [] {
                 // The empty check has to come first, since last() needs a non-empty list. The
                 // sheet is then waited for until it is shown.
                 return !PZAlertController::presentedSheets().isEmpty()
                        && PZAlertController::presentedSheets().last()->isShowIng();
             },
             [&walk] {
                 walk.save(QStringLiteral("sign-out"));
                 walk.tap(PZAlertController::presentedSheets().last()->sureButton());
             });
    // The saved login page is the end of this group. Whatever follows has to sign in again.
    walk.add(QStringLiteral("login page after signing out"),
             [&walk] { return !walk.passInterruptions() && QNWalk::settled(walk.visible<AMLoginVC>()); },
             [&walk] { walk.save(QStringLiteral("login-after-sign-out")); });
}

// The tab bar's "我的" tapped, once no notice is up: the workbench under it may show its notice
// at any moment of its loading, so one that came up meanwhile is passed first (and the tab
// tapped at a later look).
void amCentreOpenProfile(QNWalk &walk)
{
    // A notice or an interruption ends this look, even if it was tapped just now, because it still
    // lies over the tab bar while it closes.
    if (amCentrePassNotice(walk) || walk.passInterruptions())
        return;
    QNButton *tab = amCentreProfileTab(walk);
    // A selected tab means that the profile is already open or on its way. whyUnreachable() gives
    // a reason as text while something is in the way of the tap, and an empty text once the button
    // can be reached.
    if (tab && !tab->isSelected() && QNUserInput::whyUnreachable(tab).isEmpty())
        walk.tap(tab);
}

// Needs the organisation's account signed in. Some conditions of this group act as well: they
// close notices and tap the tab again, because a notice can come up between a condition and its
// action.
void addOrganisationAndCancellation(QNWalk &walk)
{
    walk.add(QStringLiteral("tab bar's 我的 of the organisation"),
             [&walk] {
                 // False means "look again": the notice may be closing, and the tab is tried once
                 // none is left.
                 if (amCentrePassNotice(walk))
                     return false;
                 return !walk.passInterruptions() && amCentreProfileTab(walk);
             },
             [&walk] { amCentreOpenProfile(walk); });
    walk.add(QStringLiteral("organisation's my page"),
             [&walk] {
                 AMAccountVC *page = amCentreMyPage(walk);
                 // The tap of the step before may have been held back by a notice, so the tab is
                 // tried again at each look while the page is missing. The step goes on only when
                 // a later look finds the page.
                 if (!page)
                     amCentreOpenProfile(walk);
                 // Waits for the row as well as the page, since the action needs its index.
                 return page && amCentreMyRow(page, QStringLiteral("设备管理")) >= 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("my-page-organisation"));
                 AMAccountVC *page = amCentreMyPage(walk);
                 walk.tapRow(page->tableView(), amCentreMyRow(page, QStringLiteral("设备管理")), 0);
             });
    walk.add(QStringLiteral("device manager"),
             [&walk] {
                 auto *page = amCentreTop<AMDeviceManagerVC>(walk);
                 // The header's button is what the action taps, and a header can be there with its
                 // button hidden.
                 return page && page->headerButton(0) && page->headerButton(0)->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("device-manager"));
                 auto *page = amCentreTop<AMDeviceManagerVC>(walk);
                 // The first header's button does two jobs: it starts the search while no printer
                 // is connected, and offers the test print once one is. With a printer already
                 // connected the tap would open the print choice too early, so it is left out.
                 if (!amCentreConnected(page))
                     walk.tap(page->headerButton(0));
             });
    walk.add(QStringLiteral("device manager with the sandbox printer found"),
             [&walk] {
                 auto *page = amCentreTop<AMDeviceManagerVC>(walk);
                 // Passes with a printer found or with one already connected, so a connection left
                 // from before does not block the walk.
                 return page && !page->isLoadingShown()
                        && (amCentreConnected(page) || !page->viewModel()->deviceList().at(1).isEmpty());
             },
             [&walk] {
                 auto *page = amCentreTop<AMDeviceManagerVC>(walk);
                 // The tap connects the printer that was found. With one connected there is
                 // nothing to do, and the next step's condition holds already.
                 if (!amCentreConnected(page))
                     walk.tapRow(page->mainTableView(), 0, 0);
             });
    walk.add(QStringLiteral("device manager's printer connected"),
             [&walk] {
                 auto *page = amCentreTop<AMDeviceManagerVC>(walk);
                 // The button is waited for again, because it now has to offer the test print.
                 return page && !page->isLoadingShown() && amCentreConnected(page) && page->headerButton(0)
                        && page->headerButton(0)->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("device-connected"));
                 walk.tap(amCentreTop<AMDeviceManagerVC>(walk)->headerButton(0));
             });
    walk.add(QStringLiteral("test print's choice"),
             [] {
                 // The choices are checked as well, since the action takes the first of them and
                 // first() needs a non-empty list.
                 return !PZAlertController::presentedSheets().isEmpty()
                        && PZAlertController::presentedSheets().last()->isShowIng()
                        && !PZAlertController::presentedSheets().last()->actionButtons().isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("test-print"));
                 walk.tap(PZAlertController::presentedSheets().last()->actionButtons().first());
             });
    // The device page stays on top of its stack under the sheet, so the sheet has to be gone
    // before the back button is tapped.
    walk.add(QStringLiteral("device manager after the test print"),
             [&walk] { return PZAlertController::presentedSheets().isEmpty() && amCentreTop<AMDeviceManagerVC>(walk); },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreTop<AMDeviceManagerVC>(walk))); });

    // The cancellation: my account's "注销账号", the code, the risks, a reason and the result.
    walk.add(QStringLiteral("organisation's my page to my account"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 0); });
    walk.add(QStringLiteral("my account to the cancellation"),
             [&walk] {
                 AMUserInfoVC *page = amCentreMyAccount(walk);
                 // The filled table alone does not show that the cancellation is offered; its
                 // button has to be visible as well.
                 return page && page->cancelAccountButton() && page->cancelAccountButton()->isVisible();
             },
             [&walk] { walk.tap(amCentreMyAccount(walk)->cancelAccountButton()); });
    walk.add(QStringLiteral("cancellation's code page"), [&walk] { return amCentreTop<AMCancelAccountVC>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("cancel-code"));
                 walk.tap(amCentreTop<AMCancelAccountVC>(walk)->verificationCodeView()->sendVerificationCodeBtn());
             });
    walk.add(QStringLiteral("cancellation's code sent"),
             [&walk] {
                 auto *page = amCentreTop<AMCancelAccountVC>(walk);
                 // As on the old phone's page, the running countdown tells this step from the one
                 // before it on the same page.
                 return page && page->timer()->timerIsRuning();
             },
             [&walk] { amCentreTypeCode(walk, amCentreTop<AMCancelAccountVC>(walk)); });
    walk.add(QStringLiteral("cancellation's risks"), [&walk] { return amCentreTop<AMCancelAccountWarningVC>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("cancel-risks"));
                 auto *page = amCentreTop<AMCancelAccountWarningVC>(walk);
                 // The agreement comes first, and the second button is tapped only when that tap
                 // went through.
                 if (walk.tap(page->agreeBtn()))
                     walk.tap(page->iknowBtn());
             });
    walk.add(QStringLiteral("cancellation's reasons"),
             [&walk] {
                 auto *page = amCentreTop<AMCancelAccountConditionVC>(walk);
                 // The reasons are waited for, because the action picks the first of them.
                 return page && page->cellAt(0);
             },
             [&walk] {
                 auto *page = amCentreTop<AMCancelAccountConditionVC>(walk);
                 // The reason is chosen before the page is saved, so that the saved page shows the
                 // choice. If the row cannot be tapped, the page is neither saved nor confirmed.
                 if (walk.tapRow(page->tableView(), 0)) {
                     walk.save(QStringLiteral("cancel-reasons"));
                     walk.tap(page->sureBtn());
                 }
             });
    // This group stops on the result page and does not leave it. The tab bar has to be back on
    // screen before addCancellationAgain's steps can go on.
    walk.add(QStringLiteral("cancellation's result"), [&walk] { return amCentreTop<AMCancelAccountResultVC>(walk) != nullptr; },
             [&walk] { walk.save(QStringLiteral("cancel-result")); });
}

// Needs the same organisation signed in after its cancellation was applied for. It shows that the
// button now leads straight to the result, and then signs out.
void addCancellationAgain(QNWalk &walk)
{
    walk.add(QStringLiteral("tab bar's 我的 after the cancellation"),
             [&walk] {
                 // The workbench can greet with its notices again, so they are passed here as on
                 // the first visit.
                 if (amCentrePassNotice(walk))
                     return false;
                 return !walk.passInterruptions() && amCentreProfileTab(walk);
             },
             [&walk] { amCentreOpenProfile(walk); });
    walk.add(QStringLiteral("my page after the cancellation"),
             [&walk] {
                 // Gives true only for a page that is ready. Otherwise it taps the tab and asks
                 // for another look, so the action cannot run in the same look as that tap.
                 if (amCentreMyPage(walk))
                     return true;
                 amCentreOpenProfile(walk);
                 return false;
             },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 0); });
    walk.add(QStringLiteral("my account after the cancellation"),
             [&walk] {
                 AMUserInfoVC *page = amCentreMyAccount(walk);
                 return page && page->cancelAccountButton() && page->cancelAccountButton()->isVisible();
             },
             [&walk] { walk.tap(amCentreMyAccount(walk)->cancelAccountButton()); });
    // The cancellation button brings up the result at once this time; the code, the risks and the
    // reasons do not come again.
    walk.add(QStringLiteral("cancellation already applied for"),
             [&walk] { return amCentreTop<AMCancelAccountResultVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("cancel-result-again"), amCentreTop<AMCancelAccountResultVC>(walk)); });
    walk.add(QStringLiteral("my account back after the cancellation"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreMyAccount(walk))); });
    // There was no question box just before this, so the check for the my page without open sheets
    // is enough here.
    walk.add(QStringLiteral("signing out after the cancellation"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tap(amCentreMyPage(walk)->logoutButton()); });
    walk.add(QStringLiteral("signing out's question after the cancellation"),
             [] {
                 // last() is reached only when a sheet is there, and the sheet has to be shown
                 // before its button is tapped.
                 return !PZAlertController::presentedSheets().isEmpty()
                        && PZAlertController::presentedSheets().last()->isShowIng();
             },
             [&walk] { walk.tap(PZAlertController::presentedSheets().last()->sureButton()); });
    // The action is empty because arriving at the login page is the whole point of this step.
    walk.add(QStringLiteral("login page after the cancellation"),
             [&walk] { return !walk.passInterruptions() && QNWalk::settled(walk.visible<AMLoginVC>()); }, [] {});
}

} // namespace AMAccountCentreWalkSteps
