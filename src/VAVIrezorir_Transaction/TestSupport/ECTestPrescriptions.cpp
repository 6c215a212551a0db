/*
 * Drives the prescription list pages in tests as a user would, finding headers, footer buttons,
 * tabs and toasts through the live widgets. A test calls start once, then beginCase or
 * beginCounterCase for each case, then openHome, whose tabs the reading and tapping helpers take.
 * The case's state lives in the harness's gateway and in the app's own toast and progress holders,
 * which is why a case begins by resetting them. headerOf and operationButton share one scrolling
 * step, because a group's views are looked up only after the group has been brought into view.
 */
#include "ECTestPrescriptions.h"

#include "ECPrescriptionsHeaderView.h"
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListFooterView.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "ECToastView.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNBasePageController.h"
#include "QNButton.h"
#include "QNPageMenuView.h"
#include "QNJumpVCViewModel.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxPrescriptions.h"

#include <QCoreApplication>
#include <QLabel>
#include "QNMainWindow.h"
#include "QNGeneralButtonsView.h"
#include <QTemporaryDir>
#include <QTest>

namespace ECTestPrescriptions {

bool start(QNPageHarness &harness, QTemporaryDir &dir)
{
    if (!ECTestOrders::startStage(harness, dir))
        return false;
    // The network layer's error texts shown as the app shows them.
    PZToastOverlay::install();
    return true;
}

bool beginCase(QNPageHarness &harness, const QString &rights, const QString &wid, const QString &storeId)
{
    if (!harness.reset())
        return false;
    harness.gateway()->service<SandboxPrescriptions>().reset();
    ECTestStore::actAsStoreOf(storeId, rights.isNull() ? QString(QLatin1String("")) : rights);
    // Read back after actAsStoreOf, so what that call put into the session is kept and only the
    // account is replaced.
    SandboxGateway::Session session = harness.gateway()->session();
    session.wid = wid;
    harness.gateway()->setSession(session);
    return true;
}

bool beginCounterCase(QNPageHarness &harness, const QString &rights)
{
    // resetStage takes the place of the plain harness reset in beginCase and is given the rights
    // too. The counter session is set after it, so that the reset cannot undo it.
    if (!ECTestOrders::resetStage(harness, rights))
        return false;
    harness.gateway()->service<SandboxPrescriptions>().reset();
    ECTestStore::actAsCounter(*harness.gateway());
    QNSVP::dismissAll();
    QNSVP::clearRecentMessages();
    PZToastPresenter::clearRecentMessages();
    return true;
}

SandboxPrescriptions &service(QNPageHarness &harness)
{
    // The gateway's own instance, the same one both begin functions reset, so what a test changes
    // through it lasts until the next case begins.
    return harness.gateway()->service<SandboxPrescriptions>();
}

ECPrescriptionsListHomeController *openHome(QNPageHarness &harness, bool expectTabs)
{
    QWidget *pushed = QNJumpVCViewModel::viewController(ECTestOrders::topPage(harness),
                                                        QStringLiteral("ECPrescriptionsListHomeController"), false,
                                                        QVariantMap());
    auto *home = qobject_cast<ECPrescriptionsListHomeController *>(pushed);
    // QVERIFY2 leaves its function by a bare return, which a function giving back a pointer cannot
    // have, so it sits in a lambda. A failure only ends the lambda, hence the separate null check
    // after it.
    [&] { QVERIFY2(home, "the list home did not open by its class name"); }();
    if (!home)
        return nullptr;
    // Both the push on the page stack and the home's own loading have to finish before its tabs
    // are read.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::stackSettled(harness) && !home->isLoadingShown(), kPatienceMs); }();
    if (expectTabs) {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!home->tabPages().isEmpty(), kPatienceMs); }();
        if (home->tabPages().isEmpty())
            return nullptr;
        // An index outside the list gives a null tab here, which settledTab hands straight back.
        settledTab(home->tabPages().value(home->selectedIndex()));
    }
    return home;
}

ECPrescriptionsListController *settledTab(ECPrescriptionsListController *tab)
{
    if (!tab)
        return nullptr;
    // No running transfer is not enough: the table may still have the old sections after the view
    // model took the reply. The section count is therefore compared with the data list. An empty
    // list settles too, as 0 equals 0.
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0 && !tab->isLoadingShown()
                                     && tab->tableView()->numberOfSections() == tab->viewModel()->dataList().size(),
                                 kPatienceMs);
    }();
    // Lets events posted by the last reload run before the caller reads positions or views.
    QCoreApplication::processEvents();
    return tab;
}

QStringList shownForms(ECPrescriptionsListController *tab)
{
    QStringList numbers;
    QNTableView *table = tab->tableView();
    // A section without a form is left out. etpScrollTo uses a position in this list as a section
    // number, so the two agree as long as each section has its form.
    for (int section = 0; section < table->numberOfSections(); ++section)
        if (const ECPrescriptionsModelPtr form = tab->viewModel()->prescriptionAt(section))
            numbers << form->ID;
    return numbers;
}

namespace {
// Brings the group of `ID` into view as a user scrolls to it; its section or -1.
int etpScrollTo(ECPrescriptionsListController *tab, const QString &ID, bool toFooter)
{
    // With a number shown twice, the first group is the one found.
    const int section = int(shownForms(tab).indexOf(ID));
    if (section < 0)
        return -1;
    QNTableView *table = tab->tableView();
    const int rows = table->numberOfRowsInSection(section);
    const QRectF first = table->rectForRowAtIndexPath({section, 0});
    // Keeps the row index at 0 when the section has no rows.
    const QRectF last = table->rectForRowAtIndexPath({section, qMax(0, rows - 1)});
    // The offset leaves room for the view wanted. A first row at 900 gives 780, so the header fits
    // into the 120 above it; a last row at 900 gives 800, so the footer below it comes into view.
    // A first row at 80 would give -40, which is raised to 0.
    const int y = toFooter ? int(last.top()) - 100 : int(first.top()) - 120;
    table->setContentOffsetY(qMax(0, y));
    QCoreApplication::processEvents();
    return section;
}
} // namespace

ECPrescriptionsHeaderView *headerOf(ECPrescriptionsListController *tab, const QString &ID)
{
    const int section = etpScrollTo(tab, ID, false);
    if (section < 0)
        return nullptr;
    ECPrescriptionsHeaderView *header = nullptr;
    // qWaitFor runs the event loop between polls, so the table can build the header meanwhile; it
    // is asked for anew each time.
    QTest::qWaitFor([&] {
        header = qobject_cast<ECPrescriptionsHeaderView *>(tab->tableView()->headerViewForSection(section));
        return header && header->isVisible();
    }, kPatienceMs);
    return header;
}

QNButton *operationButton(ECPrescriptionsListController *tab, const QString &ID, const QString &name)
{
    const int section = etpScrollTo(tab, ID, true);
    if (section < 0)
        return nullptr;
    ECPrescriptionsListFooterView *footer = nullptr;
    QTest::qWaitFor([&] {
        footer = qobject_cast<ECPrescriptionsListFooterView *>(tab->tableView()->footerViewForSection(section));
        return footer && footer->isVisible();
    }, kPatienceMs);
    // Two misses end in nullptr: no footer turned up, or the footer's bar has no such button.
    return footer ? ECTestOrders::barButton(footer->buttonsView(), name) : nullptr;
}

bool tapTab(QNBasePageController *page, int index)
{
    QNPageMenuView *menu = page->menuView();
    if (!menu)
        return false;
    // A title beyond the menu's edge is brought in as a user wheels the menu along.
    for (int turn = 0; turn < 8 && !menu->rect().contains(menu->itemRect(index).center().toPoint()); ++turn) {
        // In a menu 400 wide, a title centred at 520 lies to the right and is wheeled by -480, one
        // centred at -30 by 480. Eight turns at most, so a title that never comes into view cannot
        // hang the test; tapPageTab then decides the result.
        const bool right = menu->itemRect(index).center().x() > menu->width();
        if (!QNTestInput::scroll(menu, QPoint(right ? -480 : 480, 0)))
            return false;
    }
    return ECTestOrders::tapPageTab(page, index);
}

bool wheelToEnd(QNTableView *table)
{
    // A fixed sixteen turns, 11520 of wheel travel in all. True says that each turn was delivered;
    // the table's position is not read.
    for (int turn = 0; turn < 16; ++turn)
        if (!QNTestInput::scroll(table->viewport(), QPoint(0, -720)))
            return false;
    return true;
}

bool pullToRefresh(QNTableView *table)
{
    for (int turn = 0; turn < 16; ++turn)
        if (!QNTestInput::scroll(table->viewport(), QPoint(0, 720)))
            return false;
    // The pull needs the list at its top, as a downward swipe further down would only scroll it.
    return QNTestInput::swipe(table->viewport(), QPoint(0, 160));
}

bool toastShows(const QNPageHarness &harness, const QString &text)
{
    // Three kinds of message view are searched in turn: overlay toasts, toast views and the
    // progress view's labels. The text has to match in full and the view has to be visible. This
    // looks once without waiting, so a test expecting a later toast must poll it.
    for (PZToastOverlay *toast : PZToastOverlay::overlaysOn(harness.window()))
        if (toast->isVisible() && toast->label()->isVisible() && toast->message() == text)
            return true;
    for (ECToastView *toast : harness.window()->findChildren<ECToastView *>())
        if (toast->isVisible() && toast->textLabel()->text() == text)
            return true;
    if (QWidget *hud = QNSVP::hud(); hud && hud->isVisible())
        for (QLabel *label : hud->findChildren<QLabel *>())
            if (label->isVisible() && label->text() == text)
                return true;
    return false;
}

} // namespace ECTestPrescriptions
