/*
 * Walks the running app through a fixed list of stops with simulated taps, typing and scrolling,
 * saves PNGs of the main window on the way and ends the application with a status code. The
 * constructor fills a list of named steps, each a ready test and an act; start() sets a
 * timer-driven runner going that polls one step's test, waits for the page to settle, runs the act
 * and moves to the next index. The steps lean on the state left by earlier ones (signed-in
 * account, chosen store, cart, page stack), so their order matters. Input helpers report refusals
 * through fail(), and one finished flag makes the first ending win while timers still pending do
 * nothing.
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
#include "AMDeadtimeTimer.h"
#include "AMRegistVC.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "AMWelcomeVC.h"
#include "ECTaskRecordCenterController.h"
#include "PZAppConfigClass.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZRemoteLogConfig.h"
#include "PZSearchBar.h"
#include "QNAdvertAlertContentView.h"
#include "QNAlertController.h"
#include "QNBaseGeneralTableController.h"
#include "QNBasePageController.h"
#include "QNBarButtonItem.h"
#include "QNBuildSettings.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "QNMWBScanController.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNTabBarViewController.h"
#include "QNBaseTableViewController.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNRefreshControl.h"
#include "QNUserInput.h"
#include "QNClassRegistry.h"
#include "QNScreensWalkCustomerPicker.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// Pause between two tests of the same step's ready condition; a test that taps or scrolls
// therefore does so at most once per pause.
constexpr int kPollMs = 100;
// The first test has attempt number 0 and a failed test with number 150 gives up, so a stop is
// tested up to 151 times with 150 pauses of 100 ms between them. Time spent inside the tests comes
// on top.
constexpr int kAttempts = 150; // 15 s per stop
// Used twice around each act: once between the ready test and the act, and once between the act
// and the next step's first test. A step therefore takes at least 1 s even when it is ready at
// once.
constexpr int kSettleMs = 500;
const QString kPhone = QStringLiteral("13800000001");
const QString kPassword = QStringLiteral("Passw0rd!");
// The sandbox's e-commerce merchant (stores of the e-commerce business line only).
const QString kEcommercePhone = QStringLiteral("13800000006");
// The e-commerce store where that user acts as a shopping guide (scene 2).
const QString kMerchantStoreId = QStringLiteral("7001");
const QString kGuideStoreId = QStringLiteral("7002");
// Their names as the sandbox answers them (the store info and the guide's figures).
const QString kMerchantStoreName = QStringLiteral("测试电商门店");
const QString kGuideStoreName = QStringLiteral("导购测试门店");

// Searches all descendants of the window, not the window itself, and returns the first match in
// child order, which need not be the front-most one. Qt also counts a widget as visible when
// another one covers it, so callers that need the page in front compare it with topOf() as well.
template<class T>
T *visible(QWidget *window)
{
    for (T *page : window->findChildren<T *>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// The page on top of the stack `page` is in.
QWidget *topOf(QWidget *page)
{
    // A null page, or a page outside any navigation controller, gives null. Callers use the result
    // in comparisons such as `topOf(list) == list`, which is true once the pages pushed over the
    // list are gone.
    QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    return nav ? nav->topViewController() : nullptr;
}

// The bar item is only a description; its custom view is the widget that can take a tap. Null is
// returned when the page has no left item, and callers hand the result straight to tap().
QWidget *backButtonOf(QWidget *page)
{
    QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
    return item ? item->customView() : nullptr;
}

// The phone, code and password inputs of the sign-up and login pages are search bars. type() sends
// its keys to a widget, so it needs the line edit inside the bar rather than the bar.
QLineEdit *field(PZSearchBar *bar) { return bar ? bar->searchTextFiled() : nullptr; }

// A visible button under `root` showing `text` (the billing pages' tabs and search bar).
QWidget *billingButtonTitled(QWidget *root, const QString &text)
{
    // Callers pass the result of visibleNamed() without looking at it, and that is null while the
    // page is not on screen. The same guard opens the other finders that take a root.
    if (!root)
        return nullptr;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        // The title has to match in full and the button has to be visible, but reachability is not
        // asked here, unlike in buttonTitled(). A button that something covers is still returned,
        // and it is the tap that reports the reason.
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}

// The scan button of the goods tab's search bar: the bar's button without a title.
QWidget *billingScanButtonOf(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *bar : goodsTab->findChildren<QWidget *>()) {
        // inherits() compares the name with the class names in the widget's meta-object, base
        // classes included. The lookup therefore needs no header of that class, but the string has
        // to equal the declared name exactly.
        if (!bar->inherits("ECDisplaySearchBarView"))
            continue;
        for (QPushButton *button : bar->findChildren<QPushButton *>()) {
            // The missing title is the only mark used to tell this button from the others in the
            // bar, so the first visible button without text wins.
            if (button->isVisible() && button->text().isEmpty())
                return button;
        }
    }
    return nullptr;
}

// A visible label under `root` whose text holds `text` (group titles, goods titles).
QLabel *billingLabelTitled(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // A part of the text is enough here: looking for "上衣" accepts a label reading "上衣" as well
        // as one with more words around it. When several labels match, the first in child order is
        // returned.
        if (label->isVisible() && label->text().contains(text))
            return label;
    }
    return nullptr;
}

// The choose button of the first visible multi-SKU goods row: its stepper shows the wide
// choose-and-add button alone (a single-SKU row shows the round plus).
QWidget *billingChooseButtonOf(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *stepper : goodsTab->findChildren<QWidget *>()) {
        if (!stepper->inherits("ECGoodsStepper") || !stepper->isVisible())
            continue;
        // The visible buttons are collected before judging, because both their number and the
        // shape of the single one decide whether this stepper belongs to a multi-SKU row.
        QList<QAbstractButton *> shown;
        for (QAbstractButton *button : stepper->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                shown << button;
        }
        // A stepper showing minus and plus has two buttons and drops out by count. A lone round
        // plus is about as wide as high and drops out by shape: at a height of 30 the limit is 30
        // * 3 / 2 = 45, so a width of 30 fails and 46 passes. The size test runs second, so
        // first() is not called on an empty list.
        if (shown.size() == 1 && shown.first()->width() > shown.first()->height() * 3 / 2)
            return shown.first();
    }
    return nullptr;
}

// The add button of the goods tab's first goods row: the right-most button its stepper shows.
QWidget *billingFirstAddButtonOf(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *row : goodsTab->findChildren<QWidget *>()) {
        if (!row->inherits("ECOpenBillSingleGoodsCell") || !row->isVisible())
            continue;
        QWidget *add = nullptr;
        for (QWidget *stepper : row->findChildren<QWidget *>()) {
            if (!stepper->inherits("ECGoodsStepper"))
                continue;
            for (QAbstractButton *button : stepper->findChildren<QAbstractButton *>()) {
                // Hidden buttons are skipped, and of the rest the one with the greatest x() is
                // kept. With a minus at 0 and a plus at 60 the plus wins; on equal positions the
                // earlier one stays. x() counts from the button's own parent, so the comparison
                // assumes that the buttons of a row share one.
                if (button->isVisible() && (!add || button->x() > add->x()))
                    add = button;
            }
        }
        // A row whose steppers show no button does not end the search; the loop goes on to the
        // next visible row. Rows come in child order, so "first" means first found.
        if (add)
            return add;
    }
    return nullptr;
}

// The mini cart's label named `name` ("totalLabel", "amountLabel") on a billing page.
QLabel *billingCartLabelOf(QWidget *page, const char *name)
{
    if (!page)
        return nullptr;
    for (QWidget *bar : page->findChildren<QWidget *>()) {
        // The first visible mini cart decides. When it has no label of that object name the result
        // is null, and no other cart is tried.
        if (bar->inherits("ECOpenBillMiniShoppingCart") && bar->isVisible())
            return bar->findChild<QLabel *>(QString::fromLatin1(name));
    }
    return nullptr;
}

// Leaves a page through its navigation controller instead of tapping its back button, and without
// animation. With a null page or no controller nothing happens and no failure is raised; the step
// after each use tests that the page is no longer visible.
void billingPop(QWidget *page)
{
    if (QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr)
        nav->popViewControllerAnimated(false);
}

// The workbench's message centre ("消息通知") when it is on screen.
QNBasePageController *messageCentreOf(QWidget *window)
{
    for (auto *page : window->findChildren<QNBasePageController *>()) {
        // The class alone does not identify the message centre, because other pages, the
        // order-management home among them, are QNBasePageController objects too. The window title
        // tells them apart.
        if (page->isVisible() && page->windowTitle() == QStringLiteral("消息通知"))
            return page;
    }
    return nullptr;
}

// A workbench entry with this name that a user can reach.
QWidget *workbenchEntryNamed(QWidget *window, const QString &name)
{
    QNMWBController *workbench = visible<QNMWBController>(window);
    if (!workbench)
        return nullptr;
    for (QNMWBCell *cell : workbench->findChildren<QNMWBCell *>()) {
        // The cell's visibility is part of the loop condition, so a hidden cell contributes no
        // entries at all.
        for (int item = 0; cell->isVisible() && item < cell->itemCount(); ++item) {
            QWidget *entry = cell->itemWidget(item);
            // whyUnreachable() answers with a reason, and an empty string means that the entry can
            // be reached. An entry that has the right label but is out of reach is passed over,
            // which keeps a step's ready test false until a tap could work.
            if (!entry || !QNUserInput::whyUnreachable(entry).isEmpty())
                continue;
            for (const QLabel *label : entry->findChildren<QLabel *>()) {
                if (label->text() == name)
                    return entry;
            }
        }
    }
    return nullptr;
}

// A tile of the e-commerce workbench with this title that a user can reach (the workbench
// page's entries from its bundle table, each a widget holding its title label).
QWidget *ecWorkbenchTileNamed(QWidget *workbench, const QString &name)
{
    if (!workbench)
        return nullptr;
    for (QLabel *label : workbench->findChildren<QLabel *>()) {
        if (label->text() != name || !label->isVisible())
            continue;
        // The tile is taken to be the label's direct parent; the search does not climb further. If
        // that parent cannot be reached, the loop looks for another label with the same title.
        QWidget *tile = label->parentWidget();
        if (tile && QNUserInput::whyUnreachable(tile).isEmpty())
            return tile;
    }
    return nullptr;
}

// A reachable row (a widget of class `rowClass`) under `root` holding a label that reads `text`.
QWidget *rowLabelled(QWidget *root, const QString &text, const char *rowClass)
{
    if (!root)
        return nullptr;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() != text || !label->isVisible())
            continue;
        // Climbs from the label to its nearest ancestor of the wanted class and stops below root,
        // so root itself is not returned even if it has that class. A label without such an
        // ancestor is skipped and the next one is tried.
        for (QWidget *w = label->parentWidget(); w && w != root; w = w->parentWidget()) {
            // The first row found settles the answer: when it is out of reach the result is null,
            // and later labels with the same text are not looked at.
            if (w->inherits(rowClass))
                return QNUserInput::whyUnreachable(w).isEmpty() ? w : nullptr;
        }
    }
    return nullptr;
}

// A reachable button under `root` whose title reads `text` (or holds it: "去结算", "结算(1)").
QWidget *buttonTitled(QWidget *root, const QString &text, bool part = false)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        // The exact comparison matters on the payment pages, where "收款" must not pick up "取消收款" or
        // "确认收款". Partial matching is for titles that carry changing text, such as a count.
        const bool named = part ? button->text().contains(text) : button->text() == text;
        if (named && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

// Whether a visible label under `root` holds `text`.
bool showsText(QWidget *root, const QString &text)
{
    // A null root becomes an empty list, for which any_of() is false, so ready tests can call this
    // while the page is missing. The list is const so that begin() and end() do not make the
    // shared Qt container copy itself.
    const QList<QLabel *> labels = root ? root->findChildren<QLabel *>() : QList<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&text](const QLabel *label) { return label->isVisible() && label->text().contains(text); });
}

// The settle button of the mini cart on a billing page.
QWidget *billingSettleButtonOf(QWidget *page)
{
    if (!page)
        return nullptr;
    for (QWidget *bar : page->findChildren<QWidget *>()) {
        // The first visible mini cart decides, and the button has to be reachable as well as
        // titled. Besides the goods tab, the cart page is searched this way too, since it settles
        // from a bar of the same class.
        if (bar->inherits("ECOpenBillMiniShoppingCart") && bar->isVisible())
            return buttonTitled(bar, QStringLiteral("结算"), true);
    }
    return nullptr;
}
} // namespace

// Only stores its arguments and builds the step list; nothing is tapped before start(). The
// lambdas capture this and look their widgets up when they run, since most pages do not exist yet.
// The sign-up number is "139" plus the current milliseconds modulo 100000000, padded to eight
// digits: a remainder of 4271 gives 13900004271. The remainders repeat after 100000 s, a little
// under 28 hours.
QNScreensWalk::QNScreensWalk(QWidget *window, QString directory, bool requestLog, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(std::move(directory))
    , m_requestLog(requestLog)
{
    // A number the sandbox has not seen, so that the walk can sign up again on the same gateway.
    m_newPhone = QStringLiteral("139%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000000, 8, 10, QLatin1Char('0'));
    // The first-time merchant: welcome, sign-up, password, the creation wizard; then, after
    // starting the app again, sign-in with the fixture account, the store list (and the wizard
    // from its create button, there with a way back), the workbench and its more menu, the
    // announcements and the aggregated scan.
    m_steps = {
        {QStringLiteral("first scene"), [] { return true; }, [this] { save(QStringLiteral("first-scene")); }},
        // A fresh install shows the consent prompt and the update card over the welcome page.
        {QStringLiteral("welcome page"),
         [this] { return !passFirstRunCards() && visible<AMWelcomeVC>(m_window) != nullptr; },
         [this] {
             // The ready test asks passFirstRunCards() first, and that call also taps a card away
             // and returns true. The step therefore becomes ready only on a poll that found no
             // card, and the picture shows the bare page. It is saved before the tap, since the
             // tap leaves the page.
             AMWelcomeVC *welcome = visible<AMWelcomeVC>(m_window);
             save(QStringLiteral("welcome"));
             tap(welcome->registButton());
         }},
        {QStringLiteral("registration page"),
         [this] { return !passFirstRunCards() && visible<AMRegistVC>(m_window) != nullptr; },
         [this] {
             AMRegistVC *regist = visible<AMRegistVC>(m_window);
             save(QStringLiteral("registration"));
             // type() returns false only after the walk has been stopped, so the condition keeps
             // the act from going on with an empty or half-filled field.
             if (type(field(regist->phoneNumberView()->phoneTextFiled()), m_newPhone))
                 tap(regist->codeView()->sendVerificationCodeBtn());
         }},
        {QStringLiteral("SMS code sent"),
         [this] {
             AMRegistVC *regist = visible<AMRegistVC>(m_window);
             // The countdown started for the code request is the sign that the tap on the send
             // button took effect. The page itself stays the same, so visibility alone would say
             // nothing.
             return regist && regist->timer()->timerIsRuning();
         },
         [this] {
             AMRegistVC *regist = visible<AMRegistVC>(m_window);
             if (!type(field(regist->codeView()->passwordTextFiled()), QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode)))
                 return;
             // The consent button is a toggle: a tap on one that is already checked would withdraw
             // the consent. It is therefore tapped only while unchecked, and a failed tap ends the
             // act before the next button.
             if (!regist->agreeOptionView()->agreeBtn()->isChecked() && !tap(regist->agreeOptionView()->agreeBtn()))
                 return;
             tap(regist->nextBtn());
         }},
        {QStringLiteral("registration's password page"),
         [this] { return settled(visible<AMRegistSetPasswordVC>(m_window)); },
         [this] {
             save(QStringLiteral("registration-password"));
             tap(visible<AMRegistSetPasswordVC>(m_window)->skipBtn());
         }},
        {QStringLiteral("creation wizard"),
         [this] {
             // The ready test also records which page the wizard opened with, anew on each poll.
             // The following steps need it, because they know the second step only as "another
             // page on the same stack".
             m_wizardFirst = wizardFirstPage();
             return settled(m_wizardFirst);
         },
         [this] {
             save(QStringLiteral("wizard-first-step"));
             chooseInWizard();
         }},
        {QStringLiteral("creation wizard's second step"),
         [this] {
             QWidget *top = topOf(m_wizardFirst);
             // The second step is recognised without naming its class: the stack's top page
             // exists, is not the remembered first page and has finished its transition. If the
             // first page is gone, topOf() gives null and the test stays false.
             return top && top != m_wizardFirst && settled(top);
         },
         [this] {
             save(QStringLiteral("wizard-second-step"));
             tap(backButtonOf(topOf(m_wizardFirst)));
         }},
        {QStringLiteral("creation wizard's first step again"),
         [this] { return m_wizardFirst && topOf(m_wizardFirst) == m_wizardFirst && settled(m_wizardFirst); },
         [this] {
             // After sign-up the wizard is the only way on; the merchant leaves the app here and
             // starts it again.
             QNMainSceneViewModer::sharedQNMainSceneViewModer().into(qobject_cast<QNMainWindow *>(m_window));
         }},
        {QStringLiteral("login page"),
         [this] { return !passFirstRunCards() && settled(visible<AMLoginVC>(m_window)); },
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             save(QStringLiteral("login"));
             // "短信登录" is the first item of the menu.
             tap(login->menuBar(), login->menuBar()->itemRect(0).center().toPoint());
         }},
        {QStringLiteral("SMS-code login"),
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             // Both sign-in modes live on the same page, so the visible send-code button serves as
             // proof that the menu tap switched the page to SMS codes.
             return login && login->passwordView()->sendVerificationCodeBtn()->isVisible();
         },
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             save(QStringLiteral("sms-login"));
             signInByPassword(login, kPhone);
         }},
        {QStringLiteral("store list"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             // The page can be on screen before its accounts have arrived, so at least one account
             // is awaited. settled() is false for null and stands first, which is what makes the
             // access to list valid. The same order is used in the other ready tests of this
             // shape.
             return settled(list) && list->dataList().size() > 0;
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             save(QStringLiteral("store-list"));
             tap(list->createItem() ? list->createItem()->customView() : nullptr);
         }},
        {QStringLiteral("creation wizard from the store list"),
         [this] { return settled(wizardFirstPage()); },
         // Opened from the store list, the wizard has a way back to it.
         [this] { tap(backButtonOf(wizardFirstPage())); }},
        {QStringLiteral("store list again"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             // The list must be the top page again, not merely visible, otherwise the next tap
             // could land while the wizard still lies over it.
             return settled(list) && topOf(list) == list;
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             // The first account whose main scene is part of this build.
             for (int row = 0; row < list->dataList().size(); ++row) {
                 const auto account = list->viewModel()->accountAt(row);
                 // An empty library name marks an account whose main scene this build cannot open.
                 // Such rows are skipped, and the message after the loop is reached only when no
                 // row qualifies.
                 if (account && !AMSelAccountModel::staticLibraryNameForBizSign(account->bizSign).isEmpty()) {
                     QNTableView *table = list->tableView();
                     // The table answers in content coordinates, while a tap needs a point in the
                     // viewport, so the scroll offset is taken off the y value. For example, a row
                     // centred at 280 in a table scrolled by 100 is tapped at 180. The other row
                     // taps convert in the same way.
                     const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0));
                     tap(table->viewport(),
                         QPoint(int(rect.center().x()), int(rect.center().y()) - table->contentOffsetY()));
                     return;
                 }
             }
             fail(QStringLiteral("the store list offers no account this build can open"));
         }},
        // The sandbox has a notice for the workbench ("系统升级通知"): an alert over the page.
        {QStringLiteral("workbench notice"),
         [this] {
             auto *window = qobject_cast<QNMainWindow *>(m_window);
             // A workbench widget alone is not enough: the window's root page must be the tab bar
             // controller, which shows that the main scene has replaced the store list. The alert
             // is required too, because the act photographs and dismisses it.
             return !passFirstRunCards() && window && qobject_cast<QNTabBarViewController *>(window->rootPage())
                    && visible<QNMWBController>(m_window) && visible<QNAlertController>(m_window);
         },
         [this] {
             save(QStringLiteral("workbench-notice"));
             // value(0) gives a null pointer when the list is empty, where operator[] or first()
             // would be invalid. The same form is used for the other "first button" taps.
             tap(visible<QNAlertController>(m_window)->buttons().value(0));
         }},
        {QStringLiteral("main tab bar"),
         [this] {
             // Any further notice is put aside the same way, an advert by its close button.
             if (QNAlertController *alert = visible<QNAlertController>(m_window)) {
                 // This ready test acts while it waits. One alert or advert is dismissed per call
                 // and false is returned, so the runner comes back after its pause and looks
                 // again. Several notices in a row are cleared this way, each poll counting
                 // against the step's attempts.
                 tap(alert->buttons().value(0));
                 return false;
             }
             if (QNAdvertAlertContentView *advert = visible<QNAdvertAlertContentView>(m_window)) {
                 tap(advert->closeButton());
                 return false;
             }
             return visible<QNMWBController>(m_window) != nullptr;
         },
         [this] {
             save(QStringLiteral("main"));
             QNMWBController *workbench = visible<QNMWBController>(m_window);
             tap(workbench->headerView()->moreImageView());
         }},
        {QStringLiteral("workbench's more menu"),
         [this] { return visible<QNMWBHeaderPopController>(m_window) != nullptr; },
         [this] {
             save(QStringLiteral("more-menu"));
             // "消息通知" opens the message centre; its rows close the menu on the way.
             QNMWBHeaderPopController *menu = visible<QNMWBHeaderPopController>(m_window);
             // The entry wanted is the last row, whatever the number of rows. On an empty menu the
             // index is -1, for which value() returns null.
             tap(menu->rows().value(menu->rows().size() - 1));
         }},
        {QStringLiteral("message centre"),
         [this] { return settled(messageCentreOf(m_window)); },
         [this] {
             QNBasePageController *centre = messageCentreOf(m_window);
             tap(centre->menuView(), centre->menuView()->itemRect(1).center().toPoint());
         }},
        {QStringLiteral("announcements"),
         [this] {
             auto *list = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("QNMWBPublicNoticeController"));
             // The list is a tab inside the message centre, so the transition test is made on the
             // top page of its stack. A row must exist and the refresh must be over; rows still
             // being replaced or shifted could move away under the tap.
             return list && settled(topOf(list)) && list->tableView()->numberOfRowsInSection(0) > 0
                    && !list->tableView()->refreshHeader()->isRefreshing();
         },
         [this] {
             save(QStringLiteral("announcements"));
             auto *list = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("QNMWBPublicNoticeController"));
             QNTableView *table = list->tableView();
             const QRectF row = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
             tap(table->viewport(), QPoint(int(row.center().x()), int(row.center().y()) - table->contentOffsetY()));
         }},
        {QStringLiteral("announcement"),
         [this] {
             auto *detail = qobject_cast<QNBaseViewController *>(visibleNamed("QNMWBPublicNoticeDetailController"));
             // The page is on screen while it is still loading its document, so the loading
             // indicator has to be gone as well.
             return detail && settled(detail) && !detail->isLoadingShown();
         },
         [this] {
             // The document draws a moment after it has loaded.
             QTimer::singleShot(kSettleMs, this, [this] {
                 // The page is looked up when the timer fires rather than captured when it starts,
                 // so no pointer is held over the delay. The next step cannot run ahead of this
                 // tap: it needs the message centre on top, and that is so only after the detail
                 // has been left.
                 QWidget *detail = visibleNamed("QNMWBPublicNoticeDetailController");
                 save(QStringLiteral("announcement"));
                 tap(backButtonOf(detail));
             });
         }},
        {QStringLiteral("message centre again"),
         [this] {
             QNBasePageController *centre = messageCentreOf(m_window);
             // Being visible is not enough for the list's container; it must be the top page,
             // which shows that the announcement has been popped.
             return settled(centre) && topOf(centre) == centre;
         },
         [this] { tap(backButtonOf(messageCentreOf(m_window))); }},
        {QStringLiteral("quick operations' scan entry"),
         [this] { return settled(visible<QNMWBController>(m_window)) && workbenchEntryNamed(m_window, QStringLiteral("扫码")); },
         [this] { tap(workbenchEntryNamed(m_window, QStringLiteral("扫码"))); }},
        {QStringLiteral("aggregated scan"),
         [this] {
             auto *scan = visible<QNMWBScanController>(m_window);
             return settled(scan) && !scan->isLoadingShown() && scan->handleButton()->isVisible();
         },
         [this] {
             save(QStringLiteral("scan"));
             tap(visible<QNMWBScanController>(m_window)->handleButton());
         }},
        {QStringLiteral("scan's manual entry"),
         [this] { return settled(visibleNamed("QNMWBScanHandleController")); },
         [this] {
             save(QStringLiteral("scan-manual-entry"));
             tap(backButtonOf(visibleNamed("QNMWBScanHandleController")));
         }},
        {QStringLiteral("aggregated scan again"),
         [this] {
             auto *scan = visible<QNMWBScanController>(m_window);
             // As with the store list, the scan page has to be on top and not just visible. Its
             // way back is then a button found by object name instead of the navigation bar's left
             // item.
             return settled(scan) && topOf(scan) == scan;
         },
         [this] { tap(visible<QNMWBScanController>(m_window)->findChild<QPushButton *>(QStringLiteral("scanBackButton"))); }},
        // The shopping guide's cards sit below the common functions: scroll down to them.
        {QStringLiteral("workbench without its menu"),
         [this] { return !visible<QNMWBHeaderPopController>(m_window) && visible<QNMWBController>(m_window); },
         [this] { scroll(visible<QNMWBController>(m_window)->tableView()->viewport(), QPoint(0, -720)); }},
        {QStringLiteral("guide cards"),
         [this] { return visibleNamed("GCMainMineCustomerView") != nullptr; },
         [this] {
             save(QStringLiteral("guide-cards"));
             // Qt counts wheel turns in steps of 120, with a negative y meaning down. The step
             // before went down 720, or 6 notches; 1440 here is 12 notches up, more than the way
             // back, so that the common functions at the top are in view for the next step.
             scroll(visible<QNMWBController>(m_window)->tableView()->viewport(), QPoint(0, 1440));
         }},
        {QStringLiteral("common functions' task record entry"),
         [this] { return taskRecordEntry() != nullptr; },
         [this] { tap(taskRecordEntry()); }},
        {QStringLiteral("task record centre"),
         [this] {
             // The consent or update card can come up over this page too. Returning false after a
             // card was handled makes the next poll check whether it is really gone.
             if (passFirstRunCards())
                 return false;
             auto *centre = visible<ECTaskRecordCenterController>(m_window);
             // The page's tabs are awaited, not just the page: without titles the picture would
             // show an empty frame.
             return settled(centre) && !centre->titles().isEmpty();
         },
         [this] {
             save(QStringLiteral("task-record-centre"));
             tap(visible<ECTaskRecordCenterController>(m_window)->filterButton());
         }},
        {QStringLiteral("task filter"),
         [this] { return settled(visibleNamed("ECTaskRecordFilterController")); },
         [this] { save(QStringLiteral("task-filter")); }},
        // The e-commerce merchant: the user signs out and in again with the e-commerce fixture
        // account, chooses its merchant store and lands on the e-commerce tab bar.
        {QStringLiteral("sign-out"),
         [] { return true; },
         [] { QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName); }},
        {QStringLiteral("login page for the e-commerce merchant"),
         [this] { return !passFirstRunCards() && settled(visible<AMLoginVC>(m_window)); },
         [this] {
             // The first menu item may be the one selected when the page appears.
             // signInByPassword() taps the password tab itself, so the starting tab makes no
             // difference.
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             signInByPassword(login, kEcommercePhone);
         }},
        {QStringLiteral("e-commerce store list"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             return settled(list) && list->dataList().size() > 0;
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             save(QStringLiteral("ec-store-list"));
             QNTableView *table = list->tableView();
             // Row 0 is taken without the search for an account this build can open, which the
             // first store list needed, because this user's stores all belong to the e-commerce
             // line.
             const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
             tap(table->viewport(), QPoint(int(rect.center().x()), int(rect.center().y()) - table->contentOffsetY()));
         }},
        // The organisation module's store picker is not part of this build: the walk keeps the
        // merchant's counter store (scene 1) as the picker would and starts the app again, which
        // judges the store's rights and shows its order counters.
        {QStringLiteral("e-commerce tab bar"),
         [this] {
             auto *window = qobject_cast<QNMainWindow *>(m_window);
             return window && qobject_cast<QNTabBarViewController *>(window->rootPage())
                    && settled(visibleNamed("ECWorkBenchViewController"));
         },
         [this] {
             keepStoreAndRestart(QStringLiteral("1"), kMerchantStoreId, kMerchantStoreName);
         }},
        {QStringLiteral("e-commerce merchant workbench"),
         [this] {
             const QString keys =
                 QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
             // The fixture store has orders to ship: wait for a counter above zero.
             QWidget *header = visibleNamed("ECWorkBenchBusinessHeaderController");
             // keepStoreAndRestart() deleted the stored rights, so finding the order right here
             // means that they were judged for the new store and are not left from the last one.
             // The header is tested in the same condition, which keeps the label search below it
             // from running on null.
             if (!keys.contains(QLatin1String("zoDud#work.order#all")) || !settled(header))
                 return false;
             const QList<QLabel *> labels = header->findChildren<QLabel *>();
             // toInt() returns 0 for text that is not a number, so captions and placeholders do
             // not count; a label reading "3" does. Without this wait the picture could show
             // counters not yet filled.
             return std::any_of(labels.begin(), labels.end(), [](const QLabel *label) { return label->text().toInt() > 0; });
         },
         [this] {
             save(QStringLiteral("ec-merchant-workbench"));
             // The orders counter (the header's left half) opens order management.
             QWidget *header = visibleNamed("ECWorkBenchBusinessHeaderController");
             // The restriction to direct children leaves out buttons nested deeper in the header,
             // so index 0 is the first button the header itself holds. A missing header gives an
             // empty list and value(0) a null target.
             const QList<QPushButton *> counters =
                 header ? header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly) : QList<QPushButton *>();
             tap(counters.value(0));
         }},
        // Order management: the server's tabs, the first tab's orders, the filter and the search.
        {QStringLiteral("order management"),
         [this] {
             auto *home = qobject_cast<QNBasePageController *>(visibleNamed("ECOrderListHomeController"));
             if (!home || !settled(home) || home->titles().isEmpty())
                 return false;
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("ECOrderListController"));
             // In this table each order is a section of its own, so one section is enough to know
             // that orders have arrived. The refresh must have ended, because the act taps a
             // button inside the list.
             return tab && tab->tableView()->numberOfSections() > 0 && !tab->tableView()->refreshHeader()->isRefreshing();
         },
         [this] {
             save(QStringLiteral("order-management"));
             tap(orderOperationButton(QStringLiteral("修改价格")));
         }},
        // An order's "修改价格" opens the price edit over the list.
        {QStringLiteral("order price edit"),
         [this] { return settled(visibleNamed("ECOrderEditPriceController")); },
         [this] {
             save(QStringLiteral("order-price-edit"));
             QWidget *edit = visibleNamed("ECOrderEditPriceController");
             // The edit page is left without saving anything, by popping it. If it has no
             // navigation controller the act does nothing, and the next step, which waits for the
             // page to disappear, is the one that times out.
             if (auto *nav = edit ? QNNavigationViewController::navigationControllerOf(edit) : nullptr)
                 nav->popViewControllerAnimated(false);
         }},
        {QStringLiteral("order management again"),
         [this] {
             return !visibleNamed("ECOrderEditPriceController") && settled(visibleNamed("ECOrderListHomeController"));
         },
         [this] { tap(orderBarButton(0)); }},
        {QStringLiteral("order filter"),
         [this] {
             QWidget *filter = visibleNamed("ECOrderFiltrateTypeController");
             // The filter counts as ready once its cancel button is visible, since that button is
             // what the act needs to close it again.
             return filter && cancelButtonOf(filter);
         },
         [this] {
             save(QStringLiteral("order-filter"));
             tap(cancelButtonOf(visibleNamed("ECOrderFiltrateTypeController")));
         }},
        {QStringLiteral("order filter closed"),
         [this] { return !visibleNamed("ECOrderFiltrateTypeController") && settled(visibleNamed("ECOrderListHomeController")); },
         [this] {
             // An order's header opens its detail.
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("ECOrderListController"));
             // An order's header is the tappable part that opens its detail, and section 0 is the
             // first order of the shown tab.
             tap(tab ? tab->tableView()->headerViewForSection(0) : nullptr);
         }},
        {QStringLiteral("order detail"),
         [this] {
             auto *detail = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("ECOrderDetailController"));
             // Beyond the end of the transition, the loading indicator must be gone and the table
             // must have sections, or the picture would show a detail without content.
             return detail && settled(detail) && !detail->isLoadingShown()
                    && detail->tableView()->numberOfSections() > 0;
         },
         [this] {
             save(QStringLiteral("order-detail"));
             QWidget *detail = visibleNamed("ECOrderDetailController");
             if (auto *nav = detail ? QNNavigationViewController::navigationControllerOf(detail) : nullptr)
                 nav->popViewControllerAnimated(false);
         }},
        // The order's detail again: its receiver row opens the receiver edit.
        {QStringLiteral("order list for the receiver edit"),
         [this] { return !visibleNamed("ECOrderDetailController") && settled(visibleNamed("ECOrderListHomeController")); },
         [this] {
             auto *tab = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("ECOrderListController"));
             tap(tab ? tab->tableView()->headerViewForSection(0) : nullptr);
         }},
        {QStringLiteral("order detail's receiver row"),
         [this] {
             auto *detail = qobject_cast<QNBaseGeneralTableController *>(visibleNamed("ECOrderDetailController"));
             if (!settled(detail) || detail->isLoadingShown() || detail->tableView()->numberOfSections() == 0)
                 return false;
             // The row is accepted only when its label lies wholly inside the viewport. Until then
             // the test itself scrolls two wheel notches (240) further down per poll, so the
             // search is bounded by the step's attempts.
             if (receiverRowOf(detail))
                 return true;
             // Further down: scroll as a user looks for the row.
             scroll(detail->tableView()->viewport(), QPoint(0, -240));
             // False is returned right after scrolling, so the row is looked for on the next poll,
             // when the table has had time to lay out its new position.
             return false;
         },
         [this] { tap(receiverRowOf(visibleNamed("ECOrderDetailController"))); }},
        {QStringLiteral("receiver edit"),
         [this] { return settled(visibleNamed("ECOrderEditIDCartController")); },
         [this] {
             save(QStringLiteral("receiver-edit"));
             QWidget *page = visibleNamed("ECOrderEditIDCartController");
             auto *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
             if (!nav)
                 return;
             // Back to order management, under the detail.
             const QList<QWidget *> pages = nav->viewControllers();
             // Goes back two pages at once, from the receiver edit over the detail to order
             // management. With workbench, order home, detail and edit on the stack the size is 4,
             // and index 4 - 3 = 1 is the order home. The size test keeps the index from going
             // negative.
             if (pages.size() >= 3)
                 nav->popToViewController(pages.at(pages.size() - 3), false);
         }},
        {QStringLiteral("order management again"),
         [this] { return !visibleNamed("ECOrderDetailController") && settled(visibleNamed("ECOrderListHomeController")); },
         [this] { tap(orderBarButton(1)); }},
        {QStringLiteral("order search"),
         [this] { return settled(visibleNamed("ECOrderSearchController")); },
         [this] {
             save(QStringLiteral("order-search"));
             QWidget *search = visibleNamed("ECOrderSearchController");
             // Popping to the root skips order management and lands on the workbench page, where
             // the next step looks for the billing tile.
             if (auto *nav = search ? QNNavigationViewController::navigationControllerOf(search) : nullptr)
                 nav->popToRootViewControllerAnimated(false);
         }},
        // Counter billing from the workbench's "开单" tile: the goods tab with its groups and goods.
        {QStringLiteral("billing entry on the workbench"),
         [this] {
             return settled(visibleNamed("ECWorkBenchViewController"))
                    && ecWorkbenchTileNamed(visibleNamed("ECWorkBenchViewController"), QStringLiteral("开单"));
         },
         [this] { tap(ecWorkbenchTileNamed(visibleNamed("ECWorkBenchViewController"), QStringLiteral("开单"))); }},
        {QStringLiteral("billing goods tab"),
         [this] {
             QWidget *tab = visibleNamed("ECOpenBillGoodsListViewController");
             if (!settled(tab))
                 return false;
             const QList<QWidget *> rows = tab->findChildren<QWidget *>();
             // The tab appears before its goods do, so at least one visible goods row is awaited.
             // Without a row the act would have no add button to tap.
             return std::any_of(rows.begin(), rows.end(), [](const QWidget *row) {
                 return row->inherits("ECOpenBillSingleGoodsCell") && row->isVisible();
             });
         },
         [this] {
             save(QStringLiteral("billing-goods-tab"));
             tap(billingFirstAddButtonOf(visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        {QStringLiteral("billing goods added"),
         [this] {
             QLabel *amount = billingCartLabelOf(visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             // The amount in the mini cart is the proof that the tap on the add button was taken;
             // "0.00" is what an empty cart shows. Only then does the cart page have something to
             // display.
             return amount && amount->text() != QStringLiteral("0.00");
         },
         [this] { tap(billingCartLabelOf(visibleNamed("ECOpenBillGoodsListViewController"), "totalLabel")); }},
        {QStringLiteral("billing cart page"),
         [this] {
             QWidget *page = visibleNamed("ECOpenBillShoppingCartViewController");
             if (!settled(page))
                 return false;
             const QList<QWidget *> rows = page->findChildren<QWidget *>();
             return std::any_of(rows.begin(), rows.end(), [](const QWidget *row) {
                 return row->inherits("ECOpenBillShoppingCartGoodsCell") && row->isVisible();
             });
         },
         [this] {
             save(QStringLiteral("billing-cart-page"));
             // The customer picker (the walk's stand-in): the member with coupons.
             QNBarButtonItem *item =
                 QNNavigationViewController::rightBarButtonItem(visibleNamed("ECOpenBillShoppingCartViewController"));
             // The right bar item leads to the customer picker, for which start() registered the
             // walk's own class. Nothing here waits for the choice; the next step does, by looking
             // for the member's label on the cart page.
             tap(item ? item->customView() : nullptr);
         }},
        {QStringLiteral("billing cart page with its customer"),
         [this] {
             QWidget *page = visibleNamed("ECOpenBillShoppingCartViewController");
             return settled(page) && showsText(page, QStringLiteral("积分会员"));
         },
         [this] { billingPop(visibleNamed("ECOpenBillShoppingCartViewController")); }},
        // The counter sale's end: settle from the mini cart, look at the coupons and the
        // whole-order discount, open the pay code collection and cancel it, then take cash.
        {QStringLiteral("billing goods tab ready to settle"),
         [this] {
             // Three things have to hold: the cart page is gone, the goods tab is no longer
             // moving, and the settle button can be reached. The last also covers a button that
             // exists but is still hidden or covered.
             return !visibleNamed("ECOpenBillShoppingCartViewController")
                    && settled(visibleNamed("ECOpenBillGoodsListViewController"))
                    && billingSettleButtonOf(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [this] { tap(billingSettleButtonOf(visibleNamed("ECOpenBillGoodsListViewController"))); }},
        {QStringLiteral("settlement page"),
         [this] { return settlementReady(); },
         [this] {
             save(QStringLiteral("settlement"));
             tap(rowLabelled(visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("优惠券/码"), "QNTableViewCell"));
         }},
        {QStringLiteral("settlement coupon choices"),
         [this] { return rowLabelled(visibleNamed("QNFilterViewController"), QStringLiteral("优惠券"), "QNTableViewCell"); },
         [this] { tap(rowLabelled(visibleNamed("QNFilterViewController"), QStringLiteral("优惠券"), "QNTableViewCell")); }},
        {QStringLiteral("settlement coupon list"),
         [this] {
             QWidget *page = visibleNamed("ECSettlementCouponListContainer");
             // One drawn coupon cell is required besides the page, so the picture shows coupons
             // rather than an empty list.
             return settled(page) && visibleNamed("ECSettlementCouponCell");
         },
         [this] {
             save(QStringLiteral("settlement-coupons"));
             tap(backButtonOf(visibleNamed("ECSettlementCouponListContainer")));
         }},
        {QStringLiteral("settlement page after the coupons"),
         [this] { return !visibleNamed("ECSettlementCouponListContainer") && settlementReady(); },
         [this] {
             tap(rowLabelled(visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("整单优惠"), "QNTableViewCell"));
         }},
        {QStringLiteral("whole-order discount editor"),
         [this] { return settled(visibleNamed("ECEditWholeOrderDiscountViewController")); },
         [this] {
             save(QStringLiteral("whole-order-discount"));
             tap(backButtonOf(visibleNamed("ECEditWholeOrderDiscountViewController")));
         }},
        {QStringLiteral("settlement page after the discount"),
         [this] { return !visibleNamed("ECEditWholeOrderDiscountViewController") && settlementReady(); },
         [this] { tap(buttonTitled(visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"))); }},
        {QStringLiteral("payment-method sheet"),
         [this] { return rowLabelled(visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("扫码收款"), "QNTableViewCell"); },
         [this] {
             save(QStringLiteral("pay-method-sheet"));
             tap(rowLabelled(visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("扫码收款"), "QNTableViewCell"));
         }},
        {QStringLiteral("scan-to-collect page"),
         [this] {
             // The payment sheet has to be closed as well as the new page settled, so that the
             // sheet is not in the picture.
             return !visibleNamed("ECSettlementPayMethodPopController") && settled(visibleNamed("ECScanCollectViewController"));
         },
         [this] {
             save(QStringLiteral("scan-to-collect"));
             tap(buttonTitled(visibleNamed("ECScanCollectViewController"), QStringLiteral("取消收款")));
         }},
        // "取消收款" asks first; confirming cancels the unpaid order and goes back to the start.
        {QStringLiteral("scan-to-collect's cancel question"),
         [this] { return buttonTitled(m_window, QStringLiteral("确认取消")) != nullptr; },
         [this] { tap(buttonTitled(m_window, QStringLiteral("确认取消"))); }},
        {QStringLiteral("workbench after the cancelled collection"),
         [this] {
             // Besides the cancelled page being gone and the workbench having settled, the billing
             // tile must be reachable, because this step starts the second sale with it.
             return !visibleNamed("ECScanCollectViewController") && settled(visibleNamed("ECWorkBenchViewController"))
                    && ecWorkbenchTileNamed(visibleNamed("ECWorkBenchViewController"), QStringLiteral("开单"));
         },
         [this] { tap(ecWorkbenchTileNamed(visibleNamed("ECWorkBenchViewController"), QStringLiteral("开单"))); }},
        // The committed order took the cart's goods: the next sale adds one again.
        {QStringLiteral("billing goods tab for the cash sale"),
         [this] {
             QWidget *tab = visibleNamed("ECOpenBillGoodsListViewController");
             return settled(tab) && billingFirstAddButtonOf(tab);
         },
         [this] {
             QLabel *amount = billingCartLabelOf(visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             // Adds goods only to an empty cart. If the cart already holds an amount, the act does
             // nothing and the next step, which waits for any amount other than "0.00", passes as
             // well.
             if (amount && amount->text() == QStringLiteral("0.00"))
                 tap(billingFirstAddButtonOf(visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        // The cancelled order also let the customer go: the cart page binds it again (the
        // settlement asks for one) and settles from its own bar.
        {QStringLiteral("billing goods added for the cash sale"),
         [this] {
             QLabel *amount = billingCartLabelOf(visibleNamed("ECOpenBillGoodsListViewController"), "amountLabel");
             return amount && amount->text() != QStringLiteral("0.00");
         },
         [this] { tap(billingCartLabelOf(visibleNamed("ECOpenBillGoodsListViewController"), "totalLabel")); }},
        {QStringLiteral("billing cart page for the cash sale"),
         [this] {
             QWidget *page = visibleNamed("ECOpenBillShoppingCartViewController");
             return settled(page) && visibleNamed("ECOpenBillShoppingCartGoodsCell");
         },
         [this] {
             QNBarButtonItem *item =
                 QNNavigationViewController::rightBarButtonItem(visibleNamed("ECOpenBillShoppingCartViewController"));
             tap(item ? item->customView() : nullptr);
         }},
        {QStringLiteral("billing cart page with the customer for the cash sale"),
         [this] {
             QWidget *page = visibleNamed("ECOpenBillShoppingCartViewController");
             // The member's label shows that the customer is bound, and the settle button must be
             // reachable on the cart page itself. Settling before the customer is there would not
             // lead to the settlement page this sale needs.
             return settled(page) && showsText(page, QStringLiteral("积分会员")) && billingSettleButtonOf(page);
         },
         [this] { tap(billingSettleButtonOf(visibleNamed("ECOpenBillShoppingCartViewController"))); }},
        {QStringLiteral("settlement page for the cash sale"),
         [this] { return settlementReady(); },
         [this] { tap(buttonTitled(visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"))); }},
        {QStringLiteral("payment-method sheet for cash"),
         [this] { return rowLabelled(visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("现金收款"), "QNTableViewCell"); },
         [this] { tap(rowLabelled(visibleNamed("ECSettlementPayMethodPopController"), QStringLiteral("现金收款"), "QNTableViewCell")); }},
        {QStringLiteral("cash confirmation"),
         [this] { return buttonTitled(m_window, QStringLiteral("确认收款")) != nullptr; },
         [this] { tap(buttonTitled(m_window, QStringLiteral("确认收款"))); }},
        {QStringLiteral("payment result page"),
         [this] {
             QWidget *page = visibleNamed("ECSettlementPaymentResultViewController");
             // The receipt printed on arrival finds no Bluetooth here: its notice is put aside.
             QWidget *notice = page ? buttonTitled(m_window, QStringLiteral("确定")) : nullptr;
             // The search for the button covers the whole window, so it could also find one that
             // belongs to the result page. isAncestorOf() tells the two apart: only a button
             // outside the page is taken for the notice and tapped, and false makes the next poll
             // look again.
             if (notice && !page->isAncestorOf(notice)) {
                 tap(notice);
                 return false;
             }
             return settled(page) && buttonTitled(page, QStringLiteral("继续开单"));
         },
         [this] {
             save(QStringLiteral("payment-result"));
             tap(buttonTitled(visibleNamed("ECSettlementPaymentResultViewController"), QStringLiteral("继续开单")));
         }},
        {QStringLiteral("billing goods tab after the cart"),
         [this] {
             return !visibleNamed("ECOpenBillShoppingCartViewController")
                    && settled(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [this] {
             // The search bar on this tab is a button showing its prompt as title, so it is found
             // by text and tapped; the typing field is on the page that opens.
             tap(billingButtonTitled(visibleNamed("ECOpenBillGoodsListViewController"), QStringLiteral("搜索商品")));
         }},
        {QStringLiteral("billing goods search"),
         [this] { return settled(visibleNamed("ECOpenBillSerachGoodsViewController")); },
         [this] {
             save(QStringLiteral("billing-goods-search"));
             billingPop(visibleNamed("ECOpenBillSerachGoodsViewController"));
         }},
        // The SKU pop-up of the multi-SKU goods, listed under the "上衣" group.
        {QStringLiteral("billing goods tab for the SKU pop-up"),
         [this] {
             return !visibleNamed("ECOpenBillSerachGoodsViewController")
                    && settled(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [this] { tap(billingLabelTitled(visibleNamed("ECOpenBillGoodsListViewController"), QStringLiteral("上衣"))); }},
        {QStringLiteral("billing multi-SKU goods row"),
         [this] {
             return settled(visibleNamed("ECOpenBillGoodsListViewController"))
                    && billingChooseButtonOf(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [this] {
             tap(billingChooseButtonOf(visibleNamed("ECOpenBillGoodsListViewController")));
         }},
        {QStringLiteral("billing SKU pop-up"),
         [this] {
             QWidget *pop = visibleNamed("ECOpenBillGoodsSkuPopController");
             // The goods title is the sign that the pop-up has its content. No transition is
             // awaited here, which is why the act adds a delay of its own.
             return pop && billingLabelTitled(pop, QStringLiteral("纯棉卫衣"));
         },
         [this] {
             // Saved once the pop-up has faded in; a tap on the dimmed area above it closes it.
             QTimer::singleShot(500, this, [this] {
                 save(QStringLiteral("billing-sku-popup"));
                 // Looked up afresh when the timer fires. The following step waits until this
                 // pop-up is no longer visible, so it cannot overtake the delayed tap.
                 QWidget *pop = visibleNamed("ECOpenBillGoodsSkuPopController");
                 QPushButton *blank = nullptr;
                 for (QPushButton *button : pop ? pop->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)
                                                : QList<QPushButton *>()) {
                     // The dimmed area is a button with no title to search for, so it is
                     // recognised by size: its geometry, in the pop-up's coordinates, equals the
                     // pop-up's whole rectangle. If several match, the last one in child order is
                     // kept.
                     if (button->geometry() == pop->rect())
                         blank = button;
                 }
                 // The point is centred and 40 pixels from the top, away from the card in the
                 // lower part, which would take the tap itself. In a pop-up 375 wide this is (187,
                 // 40). The width is read only when the button was found.
                 tap(blank, QPoint(blank ? blank->width() / 2 : 0, 40));
             });
         }},
        {QStringLiteral("billing SKU pop-up closed"),
         [this] {
             return !visibleNamed("ECOpenBillGoodsSkuPopController")
                    && settled(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [] {}},
        {QStringLiteral("billing goods tab again"),
         [this] {
             return !visibleNamed("ECOpenBillSerachGoodsViewController")
                    && settled(visibleNamed("ECOpenBillGoodsListViewController"));
         },
         [this] { tap(billingScanButtonOf(visibleNamed("ECOpenBillGoodsListViewController"))); }},
        {QStringLiteral("billing code scan"),
         [this] { return settled(visibleNamed("ECOpenBillScanGoodsCodeViewController")); },
         [this] {
             save(QStringLiteral("billing-code-scan"));
             billingPop(visibleNamed("ECOpenBillScanGoodsCodeViewController"));
         }},
        {QStringLiteral("billing container again"),
         [this] {
             // The test is on the container and not on the goods tab, because the act's "促销"
             // button is looked up in the container that holds both tabs.
             return !visibleNamed("ECOpenBillScanGoodsCodeViewController")
                    && settled(visibleNamed("ECOpenBillMainContainer"));
         },
         [this] { tap(billingButtonTitled(visibleNamed("ECOpenBillMainContainer"), QStringLiteral("促销"))); }},
        {QStringLiteral("billing promotion tab"),
         [this] {
             QWidget *tab = visibleNamed("ECPromotionListViewController");
             if (!settled(tab))
                 return false;
             const QList<QWidget *> rows = tab->findChildren<QWidget *>();
             return std::any_of(rows.begin(), rows.end(), [](const QWidget *row) {
                 return row->inherits("ECPromotionListCell") && row->isVisible();
             });
         },
         [this] {
             save(QStringLiteral("billing-promotion-tab"));
             QWidget *container = visibleNamed("ECOpenBillMainContainer");
             // Leaves billing in one go for the root page, whatever lies between, before the walk
             // changes to the guide's store.
             if (auto *nav = container ? QNNavigationViewController::navigationControllerOf(container) : nullptr)
                 nav->popToRootViewControllerAnimated(false);
         }},
        // The shopping guide: the organisation module's store picker is not part of this build,
        // so the walk keeps the guide's store as the picker would and starts the app again. The
        // first start judges the new store's rights (the guide's among them); the second opens
        // the guide's tab bar.
        {QStringLiteral("guide's store chosen"),
         [] { return true; },
         [this] {
             keepStoreAndRestart(QStringLiteral("2"), kGuideStoreId, kGuideStoreName);
         }},
        {QStringLiteral("guide's store rights"),
         [this] {
             const QString keys =
                 QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
             // The rights were deleted when the guide's store was kept, so this key can only come
             // from judging that store. The act may start the app again only after that, since the
             // second start is the one that shows the guide's tab bar.
             return keys.contains(QLatin1String("zoDud#work.guider#all"))
                    && settled(visibleNamed("ECWorkBenchViewController"));
         },
         [this] { QNMainSceneViewModer::sharedQNMainSceneViewModer().into(qobject_cast<QNMainWindow *>(m_window)); }},
        // A first visit shows the newcomer tutorial over the guide's workbench.
        {QStringLiteral("guide's workbench page"),
         [this] { return settled(visibleNamed("ECGuideWorkBenchViewController")); },
         [this] {
             // The tutorial is optional, so its absence is not a failure. Skipping the save also
             // uses no number, and the following pictures move up by one.
             if (visibleNamed("ECNewbieTudorialView"))
                 save(QStringLiteral("ec-guide-tutorial"));
         }},
        {QStringLiteral("guide workbench"),
         [this] {
             // Each tap turns a picture of the tutorial; after the last it closes.
             if (QWidget *tutorial = visibleNamed("ECNewbieTudorialView")) {
                 const QPoint centre = tutorial->rect().center();
                 // The tap is aimed at the child that lies under the tutorial's centre, and the
                 // point is translated into that child's coordinates: a centre of (187, 400) on a
                 // picture placed at (0, 100) becomes (187, 300). With no child there the tutorial
                 // itself is tapped.
                 QWidget *picture = tutorial->childAt(centre);
                 tap(picture ? picture : tutorial, picture ? picture->mapFrom(tutorial, centre) : centre);
                 // One picture is turned per poll. The step can pass only on a later poll that no
                 // longer finds the tutorial, so the number of pictures need not be known.
                 return false;
             }
             return settled(visibleNamed("ECGuideWorkBenchViewController"))
                    && visibleNamed("ECWorkBenchMineTaskItem") != nullptr;
         },
         [this] {
             save(QStringLiteral("ec-guide-workbench"));
             auto *page = qobject_cast<QNBaseTableViewController *>(visibleNamed("ECGuideWorkBenchViewController"));
             // Twelve wheel notches down bring the lower cards into view; the next step waits for
             // one of them. If the page is missing, the target handed over is null.
             scroll(page ? page->tableView()->viewport() : nullptr, QPoint(0, -1440));
         }},
        {QStringLiteral("guide's customers and hot goods"),
         [this] { return visibleNamed("ECWorkBenchHotGoodsItem") != nullptr; },
         [this] { save(QStringLiteral("ec-guide-cards")); }},
    };
}

// The password tab of the login page: number, password, consent, then the login button.
void QNScreensWalk::signInByPassword(AMLoginVC *login, const QString &phone)
{
    // Index 1 is the password item; index 0 is the SMS one tapped earlier. The tab must be
    // switched first, because the password view is shared by both modes and would otherwise take
    // the password as a code.
    if (!tap(login->menuBar(), login->menuBar()->itemRect(1).center().toPoint()))
        return;
    // The || stops at the first field that fails, so the password is not typed when the number
    // could not be. Each helper has already reported the failure by then.
    if (!type(field(login->phoneNumberView()->phoneTextFiled()), phone)
        || !type(field(login->passwordView()->passwordTextFiled()), kPassword))
        return;
    if (!login->agreeOptionView()->agreeBtn()->isChecked() && !tap(login->agreeOptionView()->agreeBtn()))
        return;
    tap(login->loginBtn());
}

// Keeps a store and its scene as the organisation's store picker would (it is not part of this
// build), forgets the rights of the last store and starts the app again. The picker keeps the
// store's name with its id: the workbench titles itself with it and takes a store without a
// name for no store chosen.
void QNScreensWalk::keepStoreAndRestart(const QString &sceneType, const QString &storeId, const QString &storeName)
{
    QNUserDefaults::setStr(sceneType, QString::fromLatin1(ECStoreSceneTypeKey));
    QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
    QNGlobalVariable::sharedQNGlobalVariable().setStoreName(storeName);
    // Removing the rights forces them to be judged for the new store, and it lets the steps that
    // follow recognise fresh rights by their mere presence. This and the store values have to be
    // written before the restart below.
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    QNMainSceneViewModer::sharedQNMainSceneViewModer().into(qobject_cast<QNMainWindow *>(m_window));
}

// The wizard can open with the industry page or with the app page. The industry page is asked for
// first, so it wins should both be visible; null means that no wizard is on screen.
QWidget *QNScreensWalk::wizardFirstPage() const
{
    if (QWidget *industries = visible<AMChooseIndustryVC>(m_window))
        return industries;
    return visible<AMChooseAppVC>(m_window);
}

// The general "may be saved and tapped" test. It is false for null, which lets callers pass a
// lookup result directly. A page without a navigation controller only has to be visible; for the
// others neither a push or pop nor a view transition may be running.
bool QNScreensWalk::settled(QWidget *page) const
{
    auto *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    return page && page->isVisible() && (!nav || (!nav->isTransitionRunning() && !nav->viewTransitionInProgress()));
}

void QNScreensWalk::chooseInWizard()
{
    // m_wizardFirst says which variant of the wizard is open. The cast yields null for the other
    // page class and also when the page no longer exists, so both cases fall through to the app
    // page below.
    if (auto *industries = qobject_cast<AMChooseIndustryVC *>(m_wizardFirst.data())) {
        const auto chips = industries->cellsOfSection(0);
        // An empty section has to be caught here, because first() on an empty list is invalid.
        // fail() ends the walk with a message that names the cause, instead of a timeout at the
        // second step.
        if (chips.isEmpty()) {
            fail(QStringLiteral("the wizard's first step offers no industry"));
            return;
        }
        tap(chips.first(), QPoint(chips.first()->width() / 2, 5));
        return;
    }
    auto *groups = qobject_cast<AMChooseAppVC *>(m_wizardFirst.data());
    // Reached with null when the remembered page has been destroyed since the ready test, which
    // ran half a second earlier.
    if (!groups) {
        fail(QStringLiteral("the wizard's first step went away"));
        return;
    }
    QNTableView *table = groups->tableView();
    const QRectF row = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0));
    tap(table->viewport(), QPoint(int(row.center().x()), int(row.center().y()) - table->contentOffsetY()));
}

// Returns at once; the walk runs from the event loop, so that has to be running for anything to
// happen. The logs are silenced before the first step, and the first step starts after half a
// second.
void QNScreensWalk::start()
{
    quietRequestLog();
    const QString picker = QString::fromLatin1(QNScreensWalkCustomerPicker::TargetName);
    if (!QNClassRegistry::instance().contains(picker))
        QNClassRegistry::instance().registerClass<QNScreensWalkCustomerPicker>(picker);
    QTimer::singleShot(500, this, [this] { runStep(0, 0); });
}

// Returns true as long as a first-run card exists, also right after tapping it away, and callers
// treat that as "not ready yet". The consent prompt is handled before the update card, one per
// call, so a false result means that neither was found on this poll.
bool QNScreensWalk::passFirstRunCards()
{
    if (AMPrivacyPolicyAlertVC *prompt = AMPrivacyPolicyAlertVC::current()) {
        // A prompt that exists but is not visible is not tapped, yet true is still returned. The
        // caller keeps waiting rather than acting on the page underneath.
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

// Describes the first visible top-level widget other than the main window, tooltips excepted; an
// empty string means there is none. Pictures are grabbed from the main window alone, so content in
// a window of its own would be missing from them. Everything the app shows must therefore live
// inside it, and the runner stops when something does not.
QString QNScreensWalk::foreignWindow() const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != m_window && top->isVisible() && top->windowType() != Qt::ToolTip)
            return QNUserInput::describe(top) + (top->windowTitle().isEmpty() ? QString() : QStringLiteral(" «%1»").arg(top->windowTitle()));
    }
    return {};
}

// Called before each poll and not just once, since the flags may have been switched on again in
// between. When the request log was asked for, it leaves all of them as they are.
void QNScreensWalk::quietRequestLog() const
{
    if (m_requestLog)
        return;
    // The SDKs turn their debug printing on each time they start (after consent, on an
    // environment change): keep it off while walking.
    PZAppConfigClass::sharedInstance().isDebug = false;
    PZRemoteLogConfig::sharedInstance()->isDebug = false;
    PZRemoteLogConfig::sharedInstance()->isPrintInsideLog = false;
}

// Runs one poll of one step and books its successor with a timer, so the calls do not nest and the
// app handles its events in between. index selects the step, and attempt counts the failed polls
// of that step alone.
void QNScreensWalk::runStep(int index, int attempt)
{
    if (m_finished)
        return;
    quietRequestLog();
    if (const QString other = foreignWindow(); !other.isEmpty()) {
        fail(QStringLiteral("a window other than the main window appeared: %1").arg(other));
        return;
    }
    // Being past the last step is the only way to end with status 0.
    if (index >= m_steps.size()) {
        finish(0);
        return;
    }
    const Step &step = m_steps.at(index);
    if (!step.ready()) {
        // A ready test may tap or scroll, and a refused tap ends the walk from inside it. This
        // check then avoids booking another poll.
        if (m_finished)
            return;
        if (attempt >= kAttempts) {
            fail(QStringLiteral("the walk did not reach the %1").arg(step.name));
            return;
        }
        QTimer::singleShot(kPollMs, this, [this, index, attempt] { runStep(index, attempt + 1); });
        return;
    }
    // Let the page settle (push transition, layout) before it is saved or acted on.
    QTimer::singleShot(kSettleMs, this, [this, index] {
        // The walk may have ended and a foreign window may have opened during the settling time,
        // so both conditions are checked a second time before the act.
        if (m_finished)
            return;
        if (const QString other = foreignWindow(); !other.isEmpty()) {
            fail(QStringLiteral("a window other than the main window appeared: %1").arg(other));
            return;
        }
        // The ready test is not repeated, so an act relies on what held half a second earlier. The
        // step is fetched again by index, because the reference above belongs to a call that has
        // already returned.
        m_steps.at(index).act();
        // The next step is booked even when the act has failed; runStep() then sees the finished
        // flag and returns.
        QTimer::singleShot(kSettleMs, this, [this, index] { runStep(index + 1, 0); });
    });
}

// Turns the reason text of the input layer into the walk's rule: empty means done and gives true,
// anything else stops the walk and gives false. After the end it sends nothing, which covers the
// acts whose delayed part fires late.
bool QNScreensWalk::tap(QWidget *target, QPoint pos)
{
    if (m_finished)
        return false;
    const QString why = QNUserInput::tap(target, pos);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot tap: %1").arg(why));
    return why.isEmpty();
}

// Follows the same rule as tap(). The delta is a wheel angle, 120 per notch, with a negative y
// moving towards the end of the content.
bool QNScreensWalk::scroll(QWidget *target, QPoint angleDelta)
{
    if (m_finished)
        return false;
    const QString why = QNUserInput::scroll(target, angleDelta);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot scroll: %1").arg(why));
    return why.isEmpty();
}

// The detail's receiver row ("收货人") when it is on screen inside the table.
QWidget *QNScreensWalk::receiverRowOf(QWidget *detail) const
{
    auto *page = qobject_cast<QNBaseGeneralTableController *>(detail);
    if (!page)
        return nullptr;
    QWidget *viewport = page->tableView()->viewport();
    for (QLabel *label : viewport->findChildren<QLabel *>()) {
        if (label->text() != QStringLiteral("收货人") || !label->isVisible())
            continue;
        const QRect shown = QRect(label->mapTo(viewport, QPoint(0, 0)), label->size());
        // A row scrolled out of view still counts as visible in Qt, so the label's rectangle is
        // mapped to the viewport and has to fit in completely. In a viewport 600 high, a label 20
        // high at y = 590 reaches past the edge and is refused.
        if (!viewport->rect().contains(shown))
            continue;
        // Climbs from the label to the table cell around it, since the cell is the tap target. The
        // loop ends at the viewport, and a label outside any cell leads on to the next label.
        for (QWidget *w = label; w && w != viewport; w = w->parentWidget())
            if (qobject_cast<QNTableViewCell *>(w))
                return w;
    }
    return nullptr;
}

// The order-management page's bar buttons, left to right: the filter, then the search.
QWidget *QNScreensWalk::orderBarButton(int index) const
{
    QWidget *home = visibleNamed("ECOrderListHomeController");
    QNBarButtonItem *item = home ? QNNavigationViewController::rightBarButtonItem(home) : nullptr;
    if (!item || !item->customView())
        return nullptr;
    QList<QAbstractButton *> buttons = item->customView()->findChildren<QAbstractButton *>();
    // findChildren() returns the buttons in child order, which says nothing about their place on
    // screen. Sorting by x() makes index 0 the left-most; value() then gives null for an index the
    // bar does not have.
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton *a, const QAbstractButton *b) { return a->x() < b->x(); });
    return buttons.value(index);
}

// The first reachable operation button of that title under an order of the shown tab.
QWidget *QNScreensWalk::orderOperationButton(const QString &title) const
{
    QWidget *tab = visibleNamed("ECOrderListController");
    if (!tab)
        return nullptr;
    for (QAbstractButton *button : tab->findChildren<QAbstractButton *>()) {
        // Orders whose buttons do not include this operation are simply passed over, as are
        // buttons that cannot be reached, for instance those outside the visible part of the list.
        if (button->text() == title && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

// The filter page's "取消" (nothing picked yet).
QWidget *QNScreensWalk::cancelButtonOf(QWidget *filter) const
{
    if (!filter)
        return nullptr;
    for (QPushButton *button : filter->findChildren<QPushButton *>()) {
        // Only visibility is asked for here, since the step uses the result as its sign that the
        // filter is open; whether the button takes the tap is decided when it is tapped.
        if (button->text() == QStringLiteral("取消") && button->isVisible())
            return button;
    }
    return nullptr;
}

// Goes through all descendants of the window on each call and returns the first visible one of
// that class or a class derived from it. A name that matches no class raises no error at build
// time; the step waiting for it runs out of attempts instead. Callers cast the result to a known
// base class when they need more than a widget.
QWidget *QNScreensWalk::visibleNamed(const char *className) const
{
    // Pages of modules the app links but whose headers it does not use, found by class name.
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The settlement page once its answer is drawn: the coupon row and the collect button reachable,
// no pop-up over it.
bool QNScreensWalk::settlementReady() const
{
    QWidget *page = visibleNamed("ECOpenBillSettlementViewController");
    // The page must also be the top of its stack, so the coupon list or the discount editor pushed
    // over it makes this false, as does an open choice pop-up. The steps that return from those
    // pages rely on it.
    return settled(page) && topOf(page) == page && !visibleNamed("QNFilterViewController")
           && rowLabelled(visibleNamed("ECSettlementDeductionInfoVC"), QStringLiteral("优惠券/码"), "QNTableViewCell")
           && buttonTitled(visibleNamed("ECSettlementReceivablesCell"), QStringLiteral("收款"));
}

// Searches like workbenchEntryNamed() with a fixed title: visible cells, then their reachable
// entries, then an exact label. Null while the entry is out of view, which is why the workbench is
// scrolled back up beforehand.
QWidget *QNScreensWalk::taskRecordEntry() const
{
    QNMWBController *workbench = visible<QNMWBController>(m_window);
    if (!workbench)
        return nullptr;
    for (QNMWBCell *cell : workbench->findChildren<QNMWBCell *>()) {
        for (int item = 0; cell->isVisible() && item < cell->itemCount(); ++item) {
            QWidget *entry = cell->itemWidget(item);
            if (!entry || !QNUserInput::whyUnreachable(entry).isEmpty())
                continue;
            for (const QLabel *label : entry->findChildren<QLabel *>()) {
                if (label->text() == QStringLiteral("任务记录"))
                    return entry;
            }
        }
    }
    return nullptr;
}

// Replaces the content of a field instead of adding to it: the selection made with Ctrl+A is
// overwritten by the first character typed. Without it, text left in the field would stay in front
// of the new number or password.
bool QNScreensWalk::type(QWidget *target, const QString &text)
{
    if (m_finished)
        return false;
    // As a user types over what a field holds: select it all first.
    QString why = QNUserInput::key(target, Qt::Key_A, Qt::ControlModifier);
    // Types only when the select-all was accepted, so that why keeps the first reason and the
    // message names the step that went wrong.
    if (why.isEmpty())
        why = QNUserInput::type(target, text);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot type: %1").arg(why));
    return why.isEmpty();
}

// The counter goes up with each call, also when the file cannot be written, so a number is not
// given out twice; only files really written join the list printed at the end. The first call with
// "first-scene" gives "01-first-scene.png". Saving problems do not stop the walk.
void QNScreensWalk::save(const QString &name)
{
    QDir().mkpath(m_directory);
    // Numbered as taken: the files sort in the walk's order, one number each.
    const QString file = QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(name);
    // The whole window: pages, bars and every overlay inside it (toasts, cards, dim layers).
    if (m_window->grab().save(QDir(m_directory).filePath(file)))
        m_saved.append(file);
}

// Records the first failure and ignores later ones. The picture is taken before finish(), so that
// it appears in the printed list and shows the screen on which the walk stopped. save() does not
// report through here, so the two cannot call each other in a circle.
void QNScreensWalk::fail(const QString &message)
{
    if (m_finished)
        return;
    save(QStringLiteral("stopped"));
    std::fprintf(m_errors, "screens: %s\n", qPrintable(message));
    std::fflush(m_errors);
    finish(1);
}

// Sets the flag before anything else, because QApplication::exit() only asks the event loop to
// return: the calling act still runs to its end and booked timers can still fire. They all find
// m_finished set and do nothing more.
void QNScreensWalk::finish(int status)
{
    if (m_finished)
        return;
    m_finished = true;
    // The size is cast because the width of Qt's size type depends on the platform, while the
    // format needs a long long.
    std::printf("screens: %lld PNG in %s\n", static_cast<long long>(m_saved.size()),
                qPrintable(QDir(m_directory).absolutePath()));
    for (const QString &file : std::as_const(m_saved))
        std::printf("  %s\n", qPrintable(file));
    std::fflush(stdout);
    QApplication::exit(status);
}
