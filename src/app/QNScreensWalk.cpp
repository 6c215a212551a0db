/*
 * Drives the running app along a fixed route of pages with taps and typed text, saving PNGs of the
 * window on the way. The constructor fills m_steps; runStep() polls one entry's ready test, lets
 * the page settle, runs its act and moves on to the next entry. All of this is chained through
 * single-shot timers, so nothing happens without a running event loop. A failed tap, failed typing
 * or a wait that runs out goes through fail() to finish(), which sets m_finished, and timer
 * callbacks still pending stop on that flag.
 */
#include "QNScreensWalk.h"

#include "AMAgreeOptionView.h"
#include "AMChooseAppVC.h"
#include "AMChooseIndustryVC.h"
#include "AMChooseMainIndustryCVCell.h"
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
#include "QNMainWindow.h"
#include "QNMWBController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderView.h"
#include "QNNavigationViewController.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNUserInput.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kPollMs = 100;
constexpr int kAttempts = 150; // 15 s per stop
// Waited twice per stop, before and after the act, so a stop takes at least one second even when
// its page is ready at once.
constexpr int kSettleMs = 500;
// The account used on the login page; registration types the generated m_newPhone instead.
const QString kPhone = QStringLiteral("13800000001");
const QString kPassword = QStringLiteral("Passw0rd!");

template<class T>
T *visible(QWidget *window)
{
    // The search runs afresh on each call, so the steps need not keep pointers to pages that may
    // be deleted between two timers. isVisible() also requires visible ancestors, which skips
    // pages that exist but sit in a hidden container.
    for (T *page : window->findChildren<T *>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// The page on top of the stack `page` is in.
QWidget *topOf(QWidget *page)
{
    // Null when the page is null or lies in no navigation stack, so callers can compare the result
    // without checking first.
    QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    return nav ? nav->topViewController() : nullptr;
}

QWidget *backButtonOf(QWidget *page)
{
    QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
    return item ? item->customView() : nullptr;
}

QLineEdit *field(PZSearchBar *bar) { return bar ? bar->searchTextFiled() : nullptr; }
} // namespace

// The lambdas built here only capture this and run later, from runStep(). The new phone number is
// 139 plus the clock's last eight millisecond digits, zero-padded to keep eleven digits: a clock
// of 1700000012345 leaves 12345 and gives 13900012345.
QNScreensWalk::QNScreensWalk(QWidget *window, QString directory, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(std::move(directory))
{
    // A number the sandbox has not seen, so that the walk can sign up again on the same gateway.
    m_newPhone = QStringLiteral("139%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000, 8, 10, QLatin1Char('0'));
    // The order is the route: a ready test waits for what the previous act brought up, so moving
    // or removing an entry breaks the one after it. An act that fails simply returns, because
    // fail() has already ended the walk.
    m_steps = {
        {QStringLiteral("first scene"), [] { return true; }, [this] { save(QStringLiteral("01-first-scene")); }},
        // A fresh install shows the consent prompt and the update card over the welcome page.
        {QStringLiteral("welcome page"),
         [this] { return !passFirstRunCards() && visible<AMWelcomeVC>(m_window) != nullptr; },
         [this] {
             AMWelcomeVC *welcome = visible<AMWelcomeVC>(m_window);
             save(QStringLiteral("02-welcome"));
             tap(welcome->registButton());
         }},
        {QStringLiteral("registration page"),
         [this] { return !passFirstRunCards() && visible<AMRegistVC>(m_window) != nullptr; },
         [this] {
             AMRegistVC *regist = visible<AMRegistVC>(m_window);
             save(QStringLiteral("03-registration"));
             // The conditions run left to right and stop at the first failure: the phone number
             // has to be in place before the code is requested, and the code is typed last.
             if (!type(field(regist->phoneNumberView()->phoneTextFiled()), m_newPhone)
                 || !tap(regist->codeView()->sendVerificationCodeBtn())
                 || !type(field(regist->codeView()->passwordTextFiled()), QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode)))
                 return;
             // Tapped only while unchecked, so that consent already given is left as it is.
             if (!regist->agreeOptionView()->agreeBtn()->isChecked() && !tap(regist->agreeOptionView()->agreeBtn()))
                 return;
             tap(regist->nextBtn());
         }},
        {QStringLiteral("registration's password page"),
         [this] { return visible<AMRegistSetPasswordVC>(m_window) != nullptr; },
         [this] {
             AMRegistSetPasswordVC *password = visible<AMRegistSetPasswordVC>(m_window);
             save(QStringLiteral("04-registration-password"));
             // No password is typed here; the walk returns by the back button to reach the login
             // page from the registration page.
             tap(backButtonOf(password));
         }},
        {QStringLiteral("registration page again"),
         [this] {
             AMRegistVC *regist = visible<AMRegistVC>(m_window);
             // The registration page being visible is not enough, since the password page must
             // also have gone before the login button is tapped.
             return regist && !visible<AMRegistSetPasswordVC>(m_window);
         },
         [this] { tap(visible<AMRegistVC>(m_window)->gologinBtn()); }},
        {QStringLiteral("login page"),
         [this] { return !passFirstRunCards() && visible<AMLoginVC>(m_window) != nullptr; },
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             save(QStringLiteral("05-login"));
             // "短信登录" is the first item of the menu.
             tap(login->menuBar(), login->menuBar()->itemRect(0).center().toPoint());
         }},
        {QStringLiteral("SMS-code login"),
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             // Both login modes live on the same AMLoginVC, so the visible send-code button is
             // what shows that the tap on the menu took effect.
             return login && login->passwordView()->sendVerificationCodeBtn()->isVisible();
         },
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             save(QStringLiteral("06-sms-login"));
             // Item 1 is chosen before the fields are filled, because a password and not an SMS
             // code is typed below.
             if (!tap(login->menuBar(), login->menuBar()->itemRect(1).center().toPoint()))
                 return;
             if (!type(field(login->phoneNumberView()->phoneTextFiled()), kPhone)
                 || !type(field(login->passwordView()->passwordTextFiled()), kPassword))
                 return;
             if (!login->agreeOptionView()->agreeBtn()->isChecked() && !tap(login->agreeOptionView()->agreeBtn()))
                 return;
             tap(login->loginBtn());
         }},
        {QStringLiteral("store list"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             // The page can be on screen before its rows have arrived, so an empty list keeps the
             // step polling.
             return list && list->dataList().size() > 0;
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             save(QStringLiteral("07-store-list"));
             tap(list->createItem() ? list->createItem()->customView() : nullptr);
         }},
        {QStringLiteral("creation wizard"),
         [this] {
             // The wizard may open on either of two pages; the industry page is looked for first
             // and the app page is the fallback.
             QWidget *first = visible<AMChooseIndustryVC>(m_window);
             if (!first)
                 first = visible<AMChooseAppVC>(m_window);
             auto *nav = first ? QNNavigationViewController::navigationControllerOf(first) : nullptr;
             // Stored on every poll, even when null. The act below and the following two steps
             // recognise the wizard's first page by this pointer.
             m_wizardFirst = first;
             return first && nav && !nav->isTransitionRunning();
         },
         [this] {
             save(QStringLiteral("08-wizard-first-step"));
             if (auto *industries = qobject_cast<AMChooseIndustryVC *>(m_wizardFirst.data())) {
                 const auto chips = industries->cellsOfSection(0);
                 if (chips.isEmpty()) {
                     fail(QStringLiteral("the wizard's first step offers no industry"));
                     return;
                 }
                 tap(chips.first(), QPoint(chips.first()->width() / 2, 5));
                 return;
             }
             auto *groups = qobject_cast<AMChooseAppVC *>(m_wizardFirst.data());
             QNTableView *table = groups->tableView();
             const QRectF row = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
             // The row rectangle is in content coordinates while the tap needs viewport ones,
             // hence the subtraction: a row centred at 430 with the table scrolled by 400 is
             // tapped at 30.
             tap(table->viewport(), QPoint(int(row.center().x()), int(row.center().y()) - table->contentOffsetY()));
         }},
        {QStringLiteral("creation wizard's second step"),
         [this] {
             QWidget *top = topOf(m_wizardFirst);
             auto *nav = m_wizardFirst ? QNNavigationViewController::navigationControllerOf(m_wizardFirst) : nullptr;
             // The second step has no type to look for, so it is taken to be whatever visible page
             // lies on top of the first one once the push has finished.
             return top && top != m_wizardFirst && top->isVisible() && nav && !nav->isTransitionRunning();
         },
         [this] {
             save(QStringLiteral("09-wizard-second-step"));
             tap(backButtonOf(topOf(m_wizardFirst)));
         }},
        {QStringLiteral("creation wizard's first step again"),
         [this] {
             auto *nav = m_wizardFirst ? QNNavigationViewController::navigationControllerOf(m_wizardFirst) : nullptr;
             // Requires the first page itself back on top and the transition over, so that the
             // next back tap leaves the wizard.
             return nav && topOf(m_wizardFirst) == m_wizardFirst && m_wizardFirst->isVisible()
                    && !nav->isTransitionRunning();
         },
         [this] { tap(backButtonOf(m_wizardFirst)); }},
        {QStringLiteral("store list again"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             auto *nav = list ? QNNavigationViewController::navigationControllerOf(list) : nullptr;
             return list && nav && topOf(list) == list && !nav->isTransitionRunning();
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             // The first account whose main scene is part of this build.
             for (int row = 0; row < list->dataList().size(); ++row) {
                 const auto account = list->viewModel()->accountAt(row);
                 // Rows without an account or with an empty library name are passed over. The
                 // return after the tap means the fail() below the loop is reached only when no
                 // row qualified.
                 if (account && !AMSelAccountModel::staticLibraryNameForBizSign(account->bizSign).isEmpty()) {
                     QNTableView *table = list->tableView();
                     const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0));
                     tap(table->viewport(),
                         QPoint(int(rect.center().x()), int(rect.center().y()) - table->contentOffsetY()));
                     return;
                 }
             }
             fail(QStringLiteral("the store list offers no account this build can open"));
         }},
        {QStringLiteral("main tab bar"),
         [this] {
             // Login is over once the main window's root page has become the tab bar; the
             // workbench must be visible as well, because the act taps in its header.
             auto *window = qobject_cast<QNMainWindow *>(m_window);
             return window && qobject_cast<QNTabBarViewController *>(window->rootPage())
                    && visible<QNMWBController>(m_window);
         },
         [this] {
             save(QStringLiteral("10-main"));
             QNMWBController *workbench = visible<QNMWBController>(m_window);
             tap(workbench->headerView()->moreImageView());
         }},
        {QStringLiteral("workbench's more menu"),
         [this] { return visible<QNMWBHeaderPopController>(m_window) != nullptr; },
         [this] { save(QStringLiteral("11-more-menu")); }},
    };
}

void QNScreensWalk::start()
{
    QTimer::singleShot(500, this, [this] { runStep(0, 0); });
}

// Called from ready tests, so it acts while polling. It returns true whenever a card was found,
// even one it has just tapped, which keeps the step waiting until a later poll finds none. A
// consent prompt that exists but is not yet visible is waited for without a tap.
bool QNScreensWalk::passFirstRunCards()
{
    if (AMPrivacyPolicyAlertVC *prompt = AMPrivacyPolicyAlertVC::current()) {
        if (prompt->isVisible())
            tap(prompt->firstAlertView()->sureBtn());
        return true;
    }
    if (auto *card = visible<QNPublicVersionUpdatePopController>(m_window)) {
        tap(card->cancelButton());
        return true;
    }
    return false;
}

QString QNScreensWalk::foreignWindow() const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Tooltips are exempt; any other visible top-level widget counts as foreign and ends the
        // walk, since grabbing m_window would not show it.
        if (top != m_window && top->isVisible() && top->windowType() != Qt::ToolTip)
            return QNUserInput::describe(top) + (top->windowTitle().isEmpty() ? QString() : QStringLiteral(" «%1»").arg(top->windowTitle()));
    }
    return {};
}

void QNScreensWalk::runStep(int index, int attempt)
{
    if (m_finished)
        return;
    if (const QString other = foreignWindow(); !other.isEmpty()) {
        fail(QStringLiteral("a window other than the main window appeared: %1").arg(other));
        return;
    }
    if (index >= m_steps.size()) {
        finish(0);
        return;
    }
    const Step &step = m_steps.at(index);
    if (!step.ready()) {
        // A ready test can itself end the walk, because passFirstRunCards() taps and a failed tap
        // calls fail().
        if (m_finished)
            return;
        // Attempts count from 0, so the test runs 151 times with 150 waits of 100 ms between them
        // before the walk gives up.
        if (attempt >= kAttempts) {
            fail(QStringLiteral("the walk did not reach the %1").arg(step.name));
            return;
        }
        QTimer::singleShot(kPollMs, this, [this, index, attempt] { runStep(index, attempt + 1); });
        return;
    }
    // Let the page settle (push transition, layout) before it is saved or acted on.
    QTimer::singleShot(kSettleMs, this, [this, index] {
        if (m_finished)
            return;
        // Checked again because a window may have opened during the settling time.
        if (const QString other = foreignWindow(); !other.isEmpty()) {
            fail(QStringLiteral("a window other than the main window appeared: %1").arg(other));
            return;
        }
        m_steps.at(index).act();
        // Runs even after a failed act; runStep() then returns at once on m_finished. The attempt
        // counter restarts at 0 for the next stop.
        QTimer::singleShot(kSettleMs, this, [this, index] { runStep(index + 1, 0); });
    });
}

bool QNScreensWalk::tap(QWidget *target, QPoint pos)
{
    if (m_finished)
        return false;
    // An empty answer means success; other text is the reason, which ends the walk. Callers use
    // the result only to skip the rest of their act.
    const QString why = QNUserInput::tap(target, pos);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot tap: %1").arg(why));
    return why.isEmpty();
}

bool QNScreensWalk::type(QWidget *target, const QString &text)
{
    if (m_finished)
        return false;
    const QString why = QNUserInput::type(target, text);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot type: %1").arg(why));
    return why.isEmpty();
}

void QNScreensWalk::save(const QString &name)
{
    QDir().mkpath(m_directory);
    // The whole window: pages, bars and every overlay inside it (toasts, cards, dim layers).
    const QString file = name + QStringLiteral(".png");
    // Only files actually written are listed, so the total printed by finish() matches the PNGs
    // saved.
    if (m_window->grab().save(QDir(m_directory).filePath(file)))
        m_saved.append(file);
}

void QNScreensWalk::fail(const QString &message)
{
    if (m_finished)
        return;
    // Taken before finish() so that the picture of the stopping point is included in the printed
    // list.
    save(QStringLiteral("99-stopped"));
    std::fprintf(stderr, "screens: %s\n", qPrintable(message));
    finish(1);
}

void QNScreensWalk::finish(int status)
{
    // The first call decides the exit status; later ones change nothing.
    if (m_finished)
        return;
    m_finished = true;
    std::printf("screens: %lld PNG in %s\n", static_cast<long long>(m_saved.size()),
                qPrintable(QDir(m_directory).absolutePath()));
    for (const QString &file : std::as_const(m_saved))
        std::printf("  %s\n", qPrintable(file));
    // Stdout is buffered when piped, so the list is pushed out before the event loop is told to
    // end.
    std::fflush(stdout);
    QApplication::exit(status);
}
