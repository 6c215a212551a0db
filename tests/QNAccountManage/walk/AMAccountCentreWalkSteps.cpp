#include "AMAccountCentreWalkSteps.h"

#include "AMAboutTaveloVC.h"
#include "AMAccountTVCCell.h"
#include "AMAccountVC.h"
#include "AMLoginVC.h"
#include "AMUpdateUserNickNameVC.h"
#include "AMUserInfoVC.h"
#include "AMVerificationCodeVC.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "QNAlertController.h"
#include "QNButton.h"
#include "QNTabBarViewController.h"
#include "QNWalk.h"

#include <QPushButton>

namespace {
// A page of class T on screen, on top of its stack, at rest.
template<class T>
T *amCentreTop(const QNWalk &walk)
{
    T *page = walk.visible<T>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

QNButton *amCentreProfileTab(const QNWalk &walk)
{
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->isVisible() && button->titleForState(QNControlState::Normal) == QStringLiteral("我的"))
            return button;
    }
    return nullptr;
}

AMAccountVC *amCentreMyPage(const QNWalk &walk)
{
    AMAccountVC *page = amCentreTop<AMAccountVC>(walk);
    return page && page->cellAt(1, 1) && PZAlertController::presentedSheets().isEmpty() ? page : nullptr;
}

AMUserInfoVC *amCentreMyAccount(const QNWalk &walk)
{
    AMUserInfoVC *page = amCentreTop<AMUserInfoVC>(walk);
    return page && page->cellAt(3) ? page : nullptr;
}

QNAlertController *amCentreQuestion(const QNWalk &walk)
{
    return walk.visible<QNAlertController>();
}
} // namespace

namespace AMAccountCentreWalkSteps {

void addAccountCentre(QNWalk &walk)
{
    walk.add(QStringLiteral("tab bar's 我的"), [&walk] { return !walk.passInterruptions() && amCentreProfileTab(walk); },
             [&walk] { walk.tap(amCentreProfileTab(walk)); });
    walk.add(QStringLiteral("my page"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("my-page"));
                 walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 0);
             });
    walk.add(QStringLiteral("my account"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("my-account"));
                 walk.tapRow(amCentreMyAccount(walk)->tableView(), 1);
             });
    walk.add(QStringLiteral("nickname page"), [&walk] { return amCentreTop<AMUpdateUserNickNameVC>(walk) != nullptr; },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("nickname"), amCentreTop<AMUpdateUserNickNameVC>(walk));
             });
    walk.add(QStringLiteral("my account to the password page"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyAccount(walk)->tableView(), 3); });
    walk.add(QStringLiteral("password page"), [&walk] { return amCentreTop<AMVerificationCodeVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("password"), amCentreTop<AMVerificationCodeVC>(walk)); });
    walk.add(QStringLiteral("my account back to the my page"), [&walk] { return amCentreMyAccount(walk) != nullptr; },
             [&walk] { walk.tap(QNWalk::backButtonOf(amCentreMyAccount(walk))); });
    walk.add(QStringLiteral("my page to about"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 0, 1); });
    walk.add(QStringLiteral("about page"), [&walk] { return amCentreTop<AMAboutTaveloVC>(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("about"), amCentreTop<AMAboutTaveloVC>(walk)); });
    walk.add(QStringLiteral("my page to clearing the cache"), [&walk] { return amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tapRow(amCentreMyPage(walk)->tableView(), 1, 1); });
    walk.add(QStringLiteral("clearing the cache"), [&walk] { return amCentreQuestion(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("clear-cache"));
                 walk.tap(amCentreQuestion(walk)->buttonWithTitle(QStringLiteral("确认")));
             });
    walk.add(QStringLiteral("my page to signing out"),
             [&walk] { return !amCentreQuestion(walk) && amCentreMyPage(walk) != nullptr; },
             [&walk] { walk.tap(amCentreMyPage(walk)->logoutButton()); });
    walk.add(QStringLiteral("signing out"),
             [&walk] {
                 return !PZAlertController::presentedSheets().isEmpty()
                        && PZAlertController::presentedSheets().last()->isShowIng();
             },
             [&walk] {
                 walk.save(QStringLiteral("sign-out"));
                 walk.tap(PZAlertController::presentedSheets().last()->sureButton());
             });
    walk.add(QStringLiteral("login page after signing out"),
             [&walk] { return !walk.passInterruptions() && QNWalk::settled(walk.visible<AMLoginVC>()); },
             [&walk] { walk.save(QStringLiteral("login-after-sign-out")); });
}

} // namespace AMAccountCentreWalkSteps
