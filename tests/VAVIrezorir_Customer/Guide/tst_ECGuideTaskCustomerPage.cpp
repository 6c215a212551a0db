// The customers of revisit task 95001 as its guide works through them, against the sandbox:
// the two tabs and the progress badge, a phone revisit that records the call, dials the number
// and moves the customer to the visited tab, a customer without a phone, the sheet's cancel, a
// message revisit in two steps, the visited row's grey button, the customer detail, the
// search page, the related-task pop-up, and which numbers reach the dialler; a revisit whose
// answer is lost judged by the visited customers read again, recorded once, a second tap
// carrying the same request id.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECGuideTaskCustomerListCell.h"
#include "ECGuideTaskCustomerListController.h"
#include "ECGuideTaskCustomerListPopController.h"
#include "ECGuideTaskCustomerListSearchController.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskCustomerSearchContainerController.h"
#include "ECGuideTaskGustomerListController.h"
#include "ECGuideTaskCustomerPopListViewModel.h"
#include "ECTestCustomerBook.h"
#include "ECTaskProgressView.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNCallManagerVC.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGuideTaskCustomers.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Fixtures, counts and last parameters are all looked up in the sandbox by these strings. Several
// cases expect a count of 0, so a name that no longer matched what the page asks for would let
// those checks pass without proving anything.
const QString gtpListApi = QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList");
const QString gtpCallApi = QStringLiteral("ZODud.guideReturnVisit.visitCall");
const QString gtpSettingApi = QStringLiteral("ZODud.guideReturnVisit.getVisitSetting");
const QString gtpMessageRoute = QStringLiteral("/zodud/ec/guideCustomer/customerMessage");
const QString gtpSmsApi = QStringLiteral("VAVIrezorir.guiderTask.visitSMS");
} // namespace

// Drives the customer page by taps and checks both ends: what the widgets show and what the
// gateway was sent. The stage, the sandbox's visits and the list of dialled addresses are shared
// by the cases, so init() puts them back before each one. The page cases count on the same seeded
// task: five customers to visit and two visited.
class tst_ECGuideTaskCustomerPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once in initTestCase() and finished in cleanupTestCase(). It is declared after
    // m_dir, so it is destroyed before the directory it was started with.
    QNPageHarness m_stage;
    // Filled by the URL opener installed in initTestCase(), so a dialled number ends up here and
    // can be counted. Its size shows a second dial as well as a missing one.
    QList<QUrl> m_dialled;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Both flags have to be down. A controller can already be on top while its transition still
    // runs, so the waits below ask for this along with the page they expect.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Made for polling: a null or hidden list is false, not an error. The row count alone is not
    // enough when rows are expected, because the callers go on to read or tap a cell, so the first
    // cell must exist too. With 0 rows there is no cell to ask for.
    static bool listShows(QNBaseGeneralTableController *list, int rows)
    {
        return list && list->isVisible() && list->tableView()->numberOfRowsInSection(0) == rows
            && (rows == 0 || list->tableView()->cellForRowAtIndexPath({0, 0}));
    }

    // Pushes the page by class name and returns it once the transition is over and the first tab
    // shows its five rows. It gives null if the class is not the expected one or the rows do not
    // come, so callers check the pointer before using it. A case that changed the number of
    // customers to visit beforehand would make this wait run out.
    ECGuideTaskCustomerPageController *open()
    {
        // The task id is handed over as text under a dotted key; tabsAndBadge() checks that it
        // leaves the page as the number 95001.
        QWidget *pushed = QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECGuideTaskCustomerPageController"), false,
            {{"title", QStringLiteral("回访沉睡客户")}, {"viewModel.cyclicQuestId", QStringLiteral("95001")}});
        auto *page = qobject_cast<ECGuideTaskCustomerPageController *>(pushed);
        if (!page || !QNTestRunner::waitFor([&] { return settled() && page->isVisible() && listShows(page->listAt(0), 5); }))
            return nullptr;
        return page;
    }

    // Null when the table has no cell for that row or the cell is of another class, since
    // qobject_cast passes null through.
    static ECGuideTaskCustomerListCell *cellAt(ECGuideTaskCustomerListController *list, int row)
    {
        return qobject_cast<ECGuideTaskCustomerListCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // The menu items are addressed by index, so the tap goes to the centre of the item's rectangle
    // on the bar. Success means the tab is selected and its list visible, not that its rows have
    // arrived; callers wait for those with listShows().
    [[nodiscard]] static bool tapMenu(QNBasePageController *page, int index)
    {
        QNPageMenuView *bar = page->menuView();
        if (!bar || !QNTestInput::tap(bar, bar->itemRect(index).center().toPoint()))
            return false;
        return QNTestRunner::waitFor([page, index] {
            return page->selectedIndex() == index && page->subControllers().at(index)->isVisible();
        });
    }

    // Waits until the sheet is visible, at rest and holds the expected rows; a tap on a row that
    // is still moving could land elsewhere. The count includes the cancel row: two modes make 3,
    // one mode makes 2.
    QNFilterViewController *sheet(int rows)
    {
        QNFilterViewController *found = nullptr;
        if (!QNTestRunner::waitFor([&] {
                found = m_stage.window()->findChild<QNFilterViewController *>();
                return found && found->isVisible() && !found->isAnimating()
                    && found->tableView()->numberOfRowsInSection(0) == rows;
            }))
            return nullptr;
        // After a wait that ran out, the pointer may still name a sheet in the wrong state, which
        // is why that path returns null and not the pointer.
        return found;
    }

    // Taken from the sheet's data in row order, so a position in this list is also the row to tap.
    static QStringList sheetTitles(QNFilterViewController *filter)
    {
        QStringList titles;
        for (const QVariant &entry : filter->dataList())
            titles.append(entry.toString());
        return titles;
    }

    // Taps the row's revisit button and picks `title` from the sheet of `rows` titles.
    [[nodiscard]] bool revisit(ECGuideTaskCustomerListController *list, int row, const QString &title, int rows = 3)
    {
        ECGuideTaskCustomerListCell *cell = cellAt(list, row);
        if (!cell || !QNTestInput::tap(cell->operationButton()))
            return false;
        // The sheet is waited for and not expected at once, because the revisit modes may first
        // have to be fetched.
        QNFilterViewController *filter = sheet(rows);
        if (!filter)
            return false;
        // The row is found by its title because its place depends on the modes the server allows:
        // "发消息" is row 1 when calls come first and row 0 when only messages are allowed. A title
        // that is not there gives -1 and fails here instead of being tapped.
        const int index = int(sheetTitles(filter).indexOf(title));
        if (index < 0 || !QNTestTable::tapRow(filter->tableView(), {0, index}))
            return false;
        // Looks the sheet up again on each poll, since it may be deleted when it closes and an
        // older pointer would then dangle. Closing says nothing about the request that follows, so
        // callers wait for the effect they need.
        return QNTestRunner::waitFor([this] {
            auto *open = m_stage.window()->findChild<QNFilterViewController *>();
            return !open || !open->isVisible();
        });
    }

private slots:
    void initTestCase()
    {
        // Has to come before the stage starts, so that paths taken from QStandardPaths lead to the
        // test locations and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        // Returning true reports the address as opened, so the page carries on as after a real
        // dial.
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled.append(url);
            return true;
        });
    }
    void cleanupTestCase()
    {
        // The opener captured this object, so it is taken out before the object goes away.
        QNCallManagerVC::setUrlOpener(nullptr);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        // Cases such as phoneRevisit() record visits. Without this the next open() would wait for
        // five customers to visit and find four.
        gateway()->service<SandboxGuideTaskCustomers>().reset();
        m_dialled.clear();
        QNTestToast::clearAll();
        // Holds the case back until no request is under way, so later waits for 0 speak of the
        // case's own requests.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // No request for the tabs; the first tab lists status 0, the second status 1; the badge
    // shows the task's progress.
    void tabsAndBadge()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("回访沉睡客户"));
        QCOMPARE(page->titles(), (QStringList{"待访客户", "已访客户"}));
        QCOMPARE(gateway()->lastParam(gtpListApi).value("visitStatus"), QJsonValue(0));
        // QJsonValue compares type as well as value: the text "95001" would fail here.
        QCOMPARE(gateway()->lastParam(gtpListApi).value("cyclicQuestId"), QJsonValue(95001));
        QCOMPARE(cellAt(page->listAt(0), 0)->titleLabel()->text(), QStringLiteral("王芳"));
        QVERIFY(cellAt(page->listAt(0), 0)->operationButton()->isEnabled());
        QCOMPARE(cellAt(page->listAt(0), 0)->operationButton()->text(), QStringLiteral("回访"));
        QTRY_VERIFY(page->progressView()->isVisible());
        // Two visited out of the 5 + 2 = 7 customers of the task.
        QCOMPARE(page->progressView()->progressLabel()->text(), QStringLiteral("(进度2/7)"));
        QVERIFY(QNTestInput::reachable(page->progressView()));

        QVERIFY(tapMenu(page, 1));
        QTRY_VERIFY(listShows(page->listAt(1), 2));
        // The status of the last list request has gone from 0 to 1, so changing the tab sent a
        // request of its own.
        QCOMPARE(gateway()->lastParam(gtpListApi).value("visitStatus"), QJsonValue(1));
        // A visited customer: grey "已回访" that takes no touch, the last visit in the subtitle.
        ECGuideTaskCustomerListCell *visited = cellAt(page->listAt(1), 0);
        QCOMPARE(visited->operationButton()->text(), QStringLiteral("已回访"));
        QVERIFY(!visited->operationButton()->isEnabled());
        QCOMPARE(visited->subtitleLabel()->text(), QStringLiteral("最近回访：2026-12-18 10:30"));
        QVERIFY(page->progressView()->isVisible());
    }

    // The revisit by phone: recorded, then dialled; the customer moves to the visited tab and
    // the badge counts the visit. The to-visit row keeps its button until a refresh.
    void phoneRevisit()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        ECGuideTaskCustomerListController *toVisit = page->listAt(0);
        // Pins row 1 to its customer first, so that the number and the id 2002 checked below are
        // known to belong to the row that was tapped.
        QCOMPARE(cellAt(toVisit, 1)->titleLabel()->text(), QStringLiteral("李伟"));
        QVERIFY(revisit(toVisit, 1, QStringLiteral("打电话")));
        // Exactly one: the dial comes after the record's answer, so it is waited for, and a second
        // one would make the size 2.
        QTRY_COMPARE(m_dialled.size(), 1);
        QCOMPARE(m_dialled.first().toString(), QStringLiteral("tel:13900002002"));
        // The ids travel as an array even for a single customer.
        QCOMPARE(gateway()->lastParam(gtpCallApi).value("customerWids"), QJsonValue(QJsonArray{2002}));
        QTRY_COMPARE(page->progressView()->progressLabel()->text(), QStringLiteral("(进度3/7)"));
        QVERIFY(cellAt(toVisit, 1)->operationButton()->isEnabled());

        QVERIFY(tapMenu(page, 1));
        // The two seeded visits and the new one make three rows, and the new one is listed first.
        QTRY_VERIFY(listShows(page->listAt(1), 3));
        QCOMPARE(cellAt(page->listAt(1), 0)->titleLabel()->text(), QStringLiteral("李伟"));
        // The revisit modes were read once for the list.
        QCOMPARE(gateway()->count(gtpSettingApi), 1);
    }

    // Row 0 is a customer without a number. The missing number has to be noticed before the visit
    // is recorded, or the badge would count a call that could not be made.
    void noPhoneStopsTheCall()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        QVERIFY(revisit(page->listAt(0), 0, QStringLiteral("打电话")));
        QVERIFY(QNTestToast::appears(QStringLiteral("该客户暂未绑定手机号")));
        // The two checks below look for something that did not happen, so they wait until nothing
        // is under way; a request still running could otherwise go unnoticed.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway()->count(gtpCallApi), 0);
        QVERIFY(m_dialled.isEmpty());
    }

    // Only messages allowed: "发消息" and "取消"; cancelling sends nothing.
    void onlyMessageThenCancel()
    {
        // In place before the page opens, so it is there whenever the modes are read. Mode 2 is
        // the message, which leaves one mode and the cancel row.
        gateway()->setFixture(gtpSettingApi, {{"errcode", "0"}, {"errmsg", "success"},
                                              {"data", QJsonObject{{"visitMode", QJsonArray{2}}}}});
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        ECGuideTaskCustomerListCell *cell = cellAt(page->listAt(0), 1);
        // Goes step by step instead of through revisit(), because the sheet's own titles are what
        // is checked here.
        QN_TAP(cell->operationButton());
        QNFilterViewController *filter = sheet(2);
        QVERIFY(filter);
        QCOMPARE(sheetTitles(filter), (QStringList{"发消息", "取消"}));
        QN_TAP_ROW(filter->tableView(), {0, 1});
        QTRY_VERIFY(!filter->isVisible());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Counts cannot be negative, so a sum of 0 means that none of the three requests was sent.
        QCOMPARE(gateway()->count(gtpMessageRoute) + gateway()->count(gtpSmsApi) + gateway()->count(gtpCallApi), 0);
    }

    // Row 2 is customer 2004, as 2003 is already visited and not in this list. The message route
    // is asked before the SMS request, so once the SMS is counted the parameters of the first step
    // can be read. The badge goes from 2 to 3 as it does for a call.
    void messageRevisit()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        QVERIFY(revisit(page->listAt(0), 2, QStringLiteral("发消息")));
        QTRY_COMPARE(gateway()->count(gtpSmsApi), 1);
        QCOMPARE(gateway()->lastParam(gtpMessageRoute).value("customerWid"), QJsonValue(2004));
        QCOMPARE(gateway()->lastParam(gtpMessageRoute).value("terminal"), QJsonValue(2));
        QTRY_COMPARE(page->progressView()->progressLabel()->text(), QStringLiteral("(进度3/7)"));
        QVERIFY(m_dialled.isEmpty());
    }

    // The answer of a revisit is lost after the server recorded it: the visited customers read
    // again show it, the user is told "网络异常，已刷新最新状态" and no failure, the call is
    // dialled as after its answer, the badge counts the visit, and it was recorded once.
    void lostAnswerOfARevisit_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("kind");
        // Crosses each kind of lost answer with both modes. The route names the request whose
        // answer goes missing: the call's record, or the second step of the message.
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("call, ") + kind)) << QStringLiteral("打电话") << gtpCallApi << kind;
            QTest::newRow(qPrintable(QStringLiteral("message, ") + kind)) << QStringLiteral("发消息") << gtpSmsApi << kind;
        }
    }
    void lostAnswerOfARevisit()
    {
        QFETCH(QString, mode);
        QFETCH(QString, route);
        QFETCH(QString, kind);
        // A named local, so it lasts until the case ends, also when a failed check returns early.
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        ECGuideTaskCustomerListController *toVisit = page->listAt(0);
        QCOMPARE(cellAt(toVisit, 1)->titleLabel()->text(), QStringLiteral("李伟"));
        // Set before the tap, so that the first request on this route already meets it.
        gateway()->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QVERIFY(revisit(toVisit, 1, mode));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(page->progressView()->progressLabel()->text(), QStringLiteral("(进度3/7)"));
        // A message revisit has no number to dial, so the dial is expected in the call rows alone.
        if (mode == QStringLiteral("打电话")) {
            QTRY_COMPARE(m_dialled.size(), 1);
            QCOMPARE(m_dialled.first().toString(), QStringLiteral("tel:13900002002"));
        }
        // One request in all: the outcome is learned by reading the customers again, not by
        // sending the revisit again.
        QCOMPARE(gateway()->count(route), 1);
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
        QVERIFY(tapMenu(page, 1));
        QTRY_VERIFY(listShows(page->listAt(1), 3));
        QCOMPARE(cellAt(page->listAt(1), 0)->titleLabel()->text(), QStringLiteral("李伟"));
    }

    // A lost answer whose re-read fails too: the failure is told, nothing is dialled; the second
    // tap resends the same revisit under the same request id, recorded once.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        ECGuideTaskCustomerListController *toVisit = page->listAt(0);
        // Only the answer is damaged. The server has recorded the visit, which the page cannot
        // tell from what it receives.
        gateway()->setBehaviour(gtpCallApi, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        // Fails one list request and no more, so the re-read after the lost answer fails while
        // later ones work. It is set after open(), because the page's own first load would
        // otherwise use it up.
        listDown.times = 1;
        gateway()->setBehaviour(gtpListApi, listDown);
        QVERIFY(revisit(toVisit, 1, QStringLiteral("打电话")));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // With the visit unconfirmed, the page must not dial; the next check makes sure it does
        // not claim a refreshed state either.
        QVERIFY(m_dialled.isEmpty());
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QNTestToast::clearAll();

        // The failed re-read left the five rows in place, so row 1 is still the same customer and
        // the second tap repeats the same revisit.
        QTRY_VERIFY(listShows(toVisit, 5));
        QVERIFY(revisit(toVisit, 1, QStringLiteral("打电话")));
        QTRY_COMPARE(m_dialled.size(), 1);
        // 3 and not 4, although two requests reached the server: the repeat is not counted as a
        // visit of its own.
        QTRY_COMPARE(page->progressView()->progressLabel()->text(), QStringLiteral("(进度3/7)"));
        QStringList ids = QNTestRequests::requestIds(*gateway(), gtpCallApi);
        QCOMPARE(ids.size(), 2);
        // Checked before the comparison, since two empty ids would be equal too.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    // The detail page is recognised by its class name and a property, so its type is not needed
    // here. A missing property would read as 0 and fail against 2002, the customer of row 1.
    void rowOpensTheCustomer()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        QN_TAP_ROW(page->listAt(0)->tableView(), {0, 1});
        QTRY_VERIFY(settled() && nav()->topViewController() != page);
        QCOMPARE(QString::fromLatin1(nav()->topViewController()->metaObject()->className()),
                 QStringLiteral("ECMyCustomerDetailViewController"));
        QCOMPARE(nav()->topViewController()->property("queryWid").toLongLong(), 2002);
    }

    // The search page lists nothing until searched; an empty text still asks, with an empty
    // "customerSearch".
    void searchPage()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        QN_TAP(page->searchButton());
        ECGuideTaskCustomerSearchContainerController *search = nullptr;
        // The assignment is part of the polled condition, so the pointer is renewed on each try
        // until the search page is on top and at rest.
        QTRY_VERIFY((search = qobject_cast<ECGuideTaskCustomerSearchContainerController *>(nav()->topViewController()))
                    && settled() && search->isVisible());
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索客户"));
        // The count is kept while the page lies open untouched and must not have risen once all
        // requests are done.
        const int asked = gateway()->count(gtpListApi);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway()->count(gtpListApi), asked);
        QCOMPARE(search->listController()->tableView()->numberOfRowsInSection(0), 0);

        QN_TYPE(search->textField(), QStringLiteral("杨"));
        QN_KEY(search->textField(), Qt::Key_Return);
        QTRY_VERIFY(listShows(search->listController(), 1));
        QCOMPARE(gateway()->lastParam(gtpListApi).value("customerSearch").toString(), QStringLiteral("杨"));
        // The search sends 999 where the tabs send 0 or 1. It covers both groups, as the empty
        // search below shows with 5 + 2 = 7 rows.
        QCOMPARE(gateway()->lastParam(gtpListApi).value("visitStatus"), QJsonValue(999));

        // Empties the field with keys, as a user would: select all, then delete.
        QN_KEY(search->textField(), Qt::Key_A, Qt::ControlModifier);
        QN_KEY(search->textField(), Qt::Key_Backspace);
        QCOMPARE(search->textField()->text(), QString());
        QN_TAP(search->searchButton());
        QTRY_VERIFY(listShows(search->listController(), 7));
        // Asked separately, because a missing key would also read as an empty string in the next
        // line.
        QVERIFY(gateway()->lastParam(gtpListApi).contains("customerSearch"));
        QCOMPARE(gateway()->lastParam(gtpListApi).value("customerSearch").toString(), QString());
    }

    // Twelve related tasks: ten rows first, "12条", the last row of the page without its line,
    // the bottom button for a customer who can be visited.
    void relatedTasks()
    {
        ECGuideTaskCustomerPageController *page = open();
        QVERIFY(page);
        ECGuideTaskCustomerListCell *cell = cellAt(page->listAt(0), 1);
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents. Row 0 is the counterexample, a customer whose button is hidden.
        QVERIFY(!cell->moreButton()->isHidden());
        QVERIFY(cellAt(page->listAt(0), 0)->moreButton()->isHidden());
        QCOMPARE(cell->madeRelatedLabels().size(), 2);
        QN_TAP(cell->moreButton());
        ECGuideTaskCustomerListPopController *pop = nullptr;
        QTRY_VERIFY((pop = m_stage.window()->findChild<ECGuideTaskCustomerListPopController *>()) && pop->isVisible());
        QTRY_VERIFY(listShows(pop->listVC(), 10));
        // The label gives the server's total of 12, not the 10 rows loaded so far.
        QTRY_COMPARE(pop->countLabel()->text(), QStringLiteral("12条"));
        QCOMPARE(pop->buttonViewHCon(), 60.0);
        QVERIFY(QNTestInput::reachable(pop->bottomButton()));
        QN_TAP(pop->closeButton());
        // Closing has to remove the pop-up from the window; one that was merely hidden would still
        // be found.
        QTRY_VERIFY(!m_stage.window()->findChild<ECGuideTaskCustomerListPopController *>());
    }

    // A related task without a title is a blank row, not an answer refused; the last row of
    // the page has no line.
    void relatedTaskWithoutATitle()
    {
        // The first row has no "title" key at all. The total of 2 equals the rows sent, so no
        // further page may be offered.
        gateway()->setFixture(
            QStringLiteral("VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList"),
            QJsonObject{{"errcode", "0"},
                        {"errmsg", "success"},
                        {"data", QJsonObject{{"pageList", QJsonArray{QJsonObject{{"cyclicQuestId", "96001"}},
                                                                     QJsonObject{{"cyclicQuestId", "96002"}, {"title", "国庆回访任务"}}}},
                                             {"totalCount", 2}}}});
        // Uses the view model directly, as the question is how the answer is read and no page is
        // needed.
        ECGuideTaskCustomerPopListViewModel vm;
        vm.customerWid = 3001;
        const auto load = ECTestCustomerBook::loadList(vm, true);
        // Cleared before the checks, because a failing QCOMPARE leaves the function at once.
        gateway()->clearFixtures();
        QCOMPARE(load.errors, 0);
        QVERIFY(!load.more);
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(vm.dataList().size(), 2);
        QCOMPARE(vm.rowAt(0)->title, QString());
        // Of the two rows only the last hides its line: false at index 0, true at index 1.
        QVERIFY(!vm.rowAt(0)->isHideUnderLine);
        QCOMPARE(vm.rowAt(1)->title, QStringLiteral("国庆回访任务"));
        QVERIFY(vm.rowAt(1)->isHideUnderLine);
        QCOMPARE(vm.totalCount, 2);
    }

    // A leading plus and a hyphen are accepted along with digits. A space is refused even where
    // the digits alone would make a mobile number, and so are letters, signs such as * and #, and
    // empty text.
    void dialsOnlyPlainNumbers_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("dialable");
        QTest::newRow("mobile") << "13900002002" << true;
        QTest::newRow("with country code") << "+86-13900002002" << true;
        QTest::newRow("space") << "139 0000 2002" << false;
        QTest::newRow("service code") << "*#06#" << false;
        QTest::newRow("address") << "tel:139;x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void dialsOnlyPlainNumbers()
    {
        QFETCH(QString, phone);
        QFETCH(bool, dialable);
        QCOMPARE(ECGuideTaskCustomerListController::isDialable(phone), dialable);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so moc's output has to be included after it;
// without that its meta-object would be missing at link time.
QN_TEST_MAIN(tst_ECGuideTaskCustomerPage)
#include "tst_ECGuideTaskCustomerPage.moc"
