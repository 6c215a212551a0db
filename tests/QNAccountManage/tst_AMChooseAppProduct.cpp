// The product choice against the sandbox account server: the three sections and the menu bar
// that follows them, and the free-trial creation, at once or as a polled task (the waits
// between status questions run on an injected scheduler, so nothing here sleeps).

#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "SandboxOpsTask.h"
#include "AMChooseProductSoulutionTVCell.h"
#include "AMChooseProductSoulutionVC.h"
#include "AMChooseProductSoulutionViewModel.h"
#include "AMCreateSoulutionAppSuccessVC.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZToastOverlay.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

namespace {
// The four routes serve both ways: to prepare the sandbox's answers and to count what was asked.
// kOps starts a creation task that is then followed through kStatus, kCloud creates the store in a
// single answer, and kList delivers the sections.
const QString kList = QStringLiteral("/manage/registerV2/querySolutionsByIndustryV2");
const QString kOps = QStringLiteral("/manage/registerV2/newOpsProbationSolutionV2");
const QString kCloud = QStringLiteral("/manage/registerV2/newCloudProbationSolutionV2");
const QString kStatus = QStringLiteral("/manage/registerV2/getNewOpsStatus");

// What the completion of a creation reported. "done" is kept apart from "success" so that a
// reported failure can be told from a completion that has not come.
struct CreateResult
{
    bool done = false;
    bool success = false;
    QString message;
    AMSelAccountModel account;
};
} // namespace

// The tests work on two levels. Some drive a view model directly through viewModel() and create(),
// others push the page and tap its rows. Both talk to the sandbox gateway, whose answers a test
// changes through fixtures, behaviours or the task script, and whose log shows which requests went
// out. The waits between status questions pass through the scheduler set by installScheduler,
// which keeps their lengths in m_delays.
class tst_AMChooseAppProduct : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QList<int> m_delays; // every wait the creation asked for, in ms

    // An answer that fails with the given code and text; the other settings keep their defaults.
    // Tests give it to setBehaviour and expect the same text back as the error message.
    static SandboxGateway::Behaviour serverError(const QString &code, const QString &message)
    {
        SandboxGateway::Behaviour behaviour;
        behaviour.errcode = code;
        behaviour.errmsg = message;
        return behaviour;
    }

    // Text that is not valid JSON, or whose top level is no object, gives an empty object and no
    // error, so a typing mistake in a fixture shows up as an empty answer.
    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

    std::unique_ptr<AMChooseProductSoulutionViewModel> viewModel(const QString &industryId)
    {
        auto model = std::make_unique<AMChooseProductSoulutionViewModel>();
        model->setRequestVCName(QStringLiteral("tst_AMChooseAppProduct"));
        model->industryId = industryId;
        return model;
    }

    static QStringList names(const QList<AMChooseProductSoulutionSection> &sections)
    {
        QStringList list;
        for (const auto &section : sections)
            list << section.name;
        return list;
    }

    // Starts a creation for the fixed solution "s-1" and runs the event loop until the completion
    // comes, so tests can read the outcome like a return value. If the wait times out, the result
    // comes back with done still false.
    CreateResult create(AMChooseProductSoulutionViewModel &model, const QString &bizType)
    {
        CreateResult result;
        model.nowCreateWithSolutionId(QStringLiteral("s-1"), bizType,
                                      [&result](bool success, const QString &message, const AMSelAccountModel &account) {
                                          // The braces fill CreateResult in the order its members
                                          // are declared: done, success, message, account.
                                          // Changing that order means changing this line as well.
                                          result = {true, success, message, account};
                                      });
        // QTRY_VERIFY leaves its function with a plain "return;", which does not compile in one
        // that returns a value. The lambda gives it a void function to leave.
        [&] { QTRY_VERIFY(result.done); }();
        return result;
    }

    // Returns before the list has been answered, so callers poll for sections or rows. For the
    // rest of the test the page stays on the navigation stack.
    AMChooseProductSoulutionVC *pushProductPage(const QString &industryId)
    {
        auto *page = new AMChooseProductSoulutionVC(industryId);
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }

    // Takes the section first, while indexPathForRow takes the row first. It gives null when the
    // list has no cell there, for example for a row that has not been scrolled into view.
    static AMChooseProductSoulutionTVCell *rowCell(AMChooseProductSoulutionVC *page, int section, int row)
    {
        return qobject_cast<AMChooseProductSoulutionTVCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        installScheduler();
    }

    // The scheduler is static and its function captures this test object, so it is taken out
    // before the object goes away.
    void cleanupTestCase() { AMChooseProductSoulutionViewModel::setDelayScheduler(nullptr); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // Answers prepared by one test must not reach the next. With the log emptied too, request
        // counts start at 0 and received().first() is the first request of the running test.
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_delays.clear();
        PZToastOverlay::removeAll(m_window);
    }

    void cleanup()
    {
        QVERIFY(m_stage.popToRoot());
    }

    // The three sections have a fixed order, and a section without products is left out instead of
    // being shown empty: 103 has the first and the third name but not the middle one.
    void sections_data()
    {
        QTest::addColumn<QString>("industryId");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("all three") << "101"
                                   << QStringList{"为您推荐", "通用产品", "行业解决方案"};
        QTest::newRow("only general") << "102" << QStringList{"通用产品"};
        QTest::newRow("recommended and industry") << "103" << QStringList{"为您推荐", "行业解决方案"};
        QTest::newRow("nothing offered") << "999" << QStringList{};
    }
    void sections()
    {
        QFETCH(QString, industryId);
        QFETCH(QStringList, sections);
        auto model = viewModel(industryId);
        bool done = false, ok = false;
        model->loadDatas([&](bool success) { done = true, ok = success; });
        QTRY_VERIFY(done);
        // An industry with nothing on offer still counts as a successful load, as the row for 999
        // shows; it just leaves the list of sections empty.
        QVERIFY(ok);
        QCOMPARE(names(model->sections()), sections);
        // The industry travels inside "param", not at the top level of the body.
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        QCOMPARE(body.value("param").toObject().value("industryId").toString(), industryId);
    }

    // A product the answer names no name for is still offered, with an empty title; one without
    // its id is no product anybody could create.
    void namelessProductIsListed_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("listed");
        QTest::newRow("no name") << R"({"id": "p-1", "introduce": "简介", "bizType": "2"})" << true;
        QTest::newRow("null name") << R"({"id": "p-1", "solutionName": null, "bizType": "2"})" << true;
        QTest::newRow("no id") << R"({"solutionName": "云店", "bizType": "2"})" << false;
    }
    void namelessProductIsListed()
    {
        QFETCH(QString, row);
        QFETCH(bool, listed);
        // The temporary byte array lives until the end of this whole statement, so the pointer
        // handed to json() stays valid while the text is parsed.
        m_gateway->setFixture(kList, json(QStringLiteral(R"({"errcode": "0", "data": {"normalSolutions": [%1]}})")
                                              .arg(row).toUtf8().constData()));
        auto model = viewModel("101");
        bool done = false, ok = false;
        model->loadDatas([&](bool success) { done = true, ok = success; });
        QTRY_VERIFY(done);
        // When the single product is dropped for want of an id, the load reports false and gives
        // no section. This differs from industry 999, where an empty offer is reported as success.
        QCOMPARE(ok, listed);
        QCOMPARE(names(model->sections()), listed ? QStringList{"通用产品"} : QStringList{});
        if (listed)
            QCOMPARE(model->sections().at(0).dataList.at(0).solutionName, QString());
    }

    void failedRefreshKeepsSections_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << "errcode";
        QTest::newRow("data not an object") << "array";
    }
    void failedRefreshKeepsSections()
    {
        QFETCH(QString, failure);
        // The first load uses the sandbox's normal answer and fills three sections. The failure is
        // set up only after it, so the second load has something to lose.
        auto model = viewModel("101");
        bool done = false, ok = false;
        model->loadDatas([&](bool success) { done = true, ok = success; });
        QTRY_VERIFY(done);
        if (failure == "errcode")
            m_gateway->setBehaviour(kList, serverError("500", "服务繁忙"));
        else
            m_gateway->setFixture(kList, json(R"({"errcode": "0", "data": []})"));
        // Without this reset the next wait would end at once on the first load's flag, and "ok"
        // would be checked before the second answer came.
        done = false;
        model->loadDatas([&](bool success) { done = true, ok = success; });
        QTRY_VERIFY(done);
        QVERIFY(!ok);
        QCOMPARE(model->sections().size(), 3);
    }

    void creationRoadFollowsBizType_data()
    {
        QTest::addColumn<QString>("bizType");
        QTest::addColumn<bool>("task");
        QTest::newRow("1 is a task") << "1" << true;
        QTest::newRow("2 is direct") << "2" << false;
        // "1" alone leads to a task in these rows; empty text and text that is no number fall to
        // the direct creation.
        QTest::newRow("empty is direct") << "" << false;
        QTest::newRow("not a number is direct") << "abc" << false;
    }
    void creationRoadFollowsBizType()
    {
        QFETCH(QString, bizType);
        QFETCH(bool, task);
        // The first status question is answered with "1", done, so the task road ends without any
        // wait. The direct road asks no status.
        m_gateway->service<SandboxOpsTask>().script({"1"});
        auto model = viewModel("101");
        const CreateResult result = create(*model, bizType);
        QVERIFY(result.success);
        QCOMPARE(m_gateway->count(kOps), task ? 1 : 0);
        QCOMPARE(m_gateway->count(kCloud), task ? 0 : 1);
        // The sandbox gives the two roads different stores, so the pid shows which answer the
        // account was built from, beyond which route was called.
        QCOMPARE(result.account.pid, task ? QStringLiteral("30002") : QStringLiteral("30001"));
        // The creation is the first request in the log: init emptied it, and this test never loads
        // the sections.
        const QString sent = QJsonDocument::fromJson(m_gateway->received().first().body)
                                 .object().value("param").toObject().value("solutionInfoId").toString();
        QCOMPARE(sent, QStringLiteral("s-1"));
    }

    void directCreationFailure()
    {
        m_gateway->setBehaviour(kCloud, serverError("40001", "试用名额已满"));
        auto model = viewModel("101");
        const CreateResult result = create(*model, "2");
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("试用名额已满"));
    }

    // The status questions of a task: how many go out, the waits between them and the outcome.
    void polling_data()
    {
        QTest::addColumn<QString>("creation"); // data of the task answer
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("店铺创建失败，请稍后重试");
        QTest::newRow("null count: running, running, done")
            << R"({"taskId": "T1", "count": null})" << QStringList{"2", "2", "1"} << 3 << true << "success";
        QTest::newRow("null count: three times running")
            << R"({"taskId": "T1", "count": null})" << QStringList{"2", "2", "2", "1"} << 3 << false << failed;
        QTest::newRow("null count: running, failed")
            << R"({"taskId": "T1", "count": null})" << QStringList{"2", "3"} << 2 << false << failed;
        QTest::newRow("done at once") << R"({"taskId": "T1", "count": null})" << QStringList{"1"} << 1 << true
                                      << "success";
        QTest::newRow("count 1 running fails")
            << R"({"taskId": "T1", "count": 1})" << QStringList{"2", "1"} << 1 << false << failed;
        QTest::newRow("count missing still asks once")
            << R"({"taskId": "T1"})" << QStringList{"2", "1"} << 1 << false << failed;
        QTest::newRow("count as text") << R"({"taskId": "T1", "count": "2"})" << QStringList{"2", "1"} << 2 << true
                                       << "success";
    }
    void polling()
    {
        QFETCH(QString, creation);
        QFETCH(QStringList, statuses);
        QFETCH(int, questions);
        QFETCH(bool, success);
        QFETCH(QString, message);
        // The fixture replaces only the answer that starts the task; the status answers still come
        // from the script below.
        m_gateway->setFixture(kOps, QJsonObject{{"errcode", "0"}, {"data", QJsonDocument::fromJson(creation.toUtf8()).object()}});
        m_gateway->service<SandboxOpsTask>().script(statuses);
        auto model = viewModel("101");
        const CreateResult result = create(*model, "1");
        QCOMPARE(result.success, success);
        QCOMPARE(result.message, message);
        QCOMPARE(m_gateway->count(kStatus), questions);
        // Waits lie between questions, with none before the first or after the last: 3 questions
        // give {3000, 3000} and 1 question gives an empty list. The parentheses matter, since
        // QList<int>{2, 3000} would hold the two numbers themselves.
        QCOMPARE(m_delays, QList<int>(questions - 1, 3000)); // 3 s between questions
        if (success) {
            QCOMPARE(result.account.pid, QStringLiteral("30002"));
            QCOMPARE(result.account.appUsed, QStringLiteral("1"));
        }
        for (const SandboxGateway::Received &request : m_gateway->received()) {
            // Every status question must carry the id from the task answer, the repeated ones
            // included, so the whole log is searched and other routes are skipped.
            if (request.routeKey == kStatus)
                QCOMPARE(QJsonDocument::fromJson(request.body).object().value("param").toObject().value("taskId").toString(),
                         QStringLiteral("T1"));
        }
    }

    void statusWithoutStatusFails()
    {
        // The answer succeeds but has no status. That ends the creation after one question, with
        // the text from the answer's "errMsg" as the message instead of the general failure text.
        m_gateway->setFixture(kStatus, json(R"({"errcode": "0", "data": {"errMsg": "任务不存在"}})"));
        auto model = viewModel("101");
        const CreateResult result = create(*model, "1");
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("任务不存在"));
        QCOMPARE(m_gateway->count(kStatus), 1);
    }

    // Here the status request itself fails, so the message comes from the error answer. A failed
    // question is reported to the caller and not hidden behind the general failure text.
    void failedStatusQuestionShowsServerMessage()
    {
        m_gateway->setBehaviour(kStatus, serverError("50010", "查询失败"));
        auto model = viewModel("101");
        const CreateResult result = create(*model, "1");
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("查询失败"));
    }

    // A view model that goes away while a wait is pending asks nothing more.
    void pendingQuestionDiesWithViewModel()
    {
        // This scheduler keeps the calls without running them, so the test decides when a wait
        // ends and can remove the view model in between.
        QList<std::function<void()>> pending;
        AMChooseProductSoulutionViewModel::setDelayScheduler(
            [&pending](int, QObject *, std::function<void()> call) { pending << call; });
        // The first answer, 2, means still running, which makes the view model ask for a wait. The
        // 1 would be fetched only if a second question went out.
        m_gateway->service<SandboxOpsTask>().script({"2", "1"});
        auto model = viewModel("101");
        model->nowCreateWithSolutionId("s-1", "1", [](bool, const QString &, const AMSelAccountModel &) {
            QFAIL("no completion after the view model is gone");
        });
        QTRY_COMPARE(pending.size(), 1);
        // The order is the point of the test: the view model goes while its call is still held,
        // and the call runs afterwards. It must then neither touch the old object nor send a
        // question, so the status count stays at 1.
        model.reset();
        pending.first()();
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kStatus), 1);
        // The scheduler set above refers to the local list, so the recording one is put back
        // before that list goes out of scope.
        installScheduler();
    }

    void pageShowsSectionsAndFollowsList()
    {
        auto *page = pushProductPage("103");
        QCOMPARE(page->windowTitle(), QStringLiteral("选择产品/解决方案"));
        // Two sections stand against three titles, because the bar shows the full set even when a
        // section is missing. Bar and list positions therefore differ: "行业解决方案" is title 2 but
        // section 1, and the page has to translate between them.
        QTRY_COMPARE(page->tableView()->numberOfSections(), 2);
        QCOMPARE(page->menuBar()->titleItems(), (QStringList{"为您推荐", "通用产品", "行业解决方案"}));
        QTRY_COMPARE(page->menuBar()->selectedIndex(), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 12);

        // A tap on a title with no section selects it and leaves the list where it is.
        const int before = page->tableView()->contentOffsetY();
        QN_TAP(page->menuBar(), page->menuBar()->itemRect(1).center().toPoint());
        QCOMPARE(page->menuBar()->selectedIndex(), 1);
        // The offset is compared with the value taken before the tap, as title 1 has no section in
        // industry 103 to scroll to.
        QCOMPARE(page->tableView()->contentOffsetY(), before);

        // A tap on "行业解决方案" brings its first row to the top; the bar follows the list.
        QN_TAP(page->menuBar(), page->menuBar()->itemRect(2).center().toPoint());
        // The scroll is polled, since the list may need some time to move. The bar must still show
        // title 2 afterwards and not fall back to the title of a section passed on the way.
        QTRY_VERIFY(page->tableView()->contentOffsetY() > before);
        QCOMPARE(page->menuBar()->selectedIndex(), 2);
        // Moves the list without touching the bar, so a return to title 0 shows that the bar
        // follows the list and not just taps.
        page->tableView()->setContentOffsetY(0);
        QTRY_COMPARE(page->menuBar()->selectedIndex(), 0);
    }

    // The menu bar 44 high at the top, the list from 54 down; headers 51, rows 74, footers 10;
    // a row's white card 10 in from both sides, its logo 32 square 14 in, name and introduction
    // 10 right of it, 2 above and below the logo, the button 60 x 24 14 from the card's right;
    // only a section's last card rounds its bottom corners (6).
    void pageAsLaidOut()
    {
        auto *page = pushProductPage("103");
        QTRY_COMPARE(page->tableView()->numberOfSections(), 2);
        // The pixels are read from a picture of the whole window, so the page must have come to
        // rest before they are looked up.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        QCOMPARE(page->menuBar()->geometry(), QRect(0, 0, page->width(), 44));
        // The list starts 10 below the bar, 44 + 10 = 54, and takes the rest of the page's height.
        QCOMPARE(page->tableView()->geometry(), QRect(0, 54, page->width(), page->height() - 54));
        QTRY_VERIFY(page->tableView()->headerViewForSection(0));
        QWidget *header = page->tableView()->headerViewForSection(0);
        QCOMPARE(header->height(), 51);
        {
            // A white card 10 in from both sides on "F9F9F9", its top corners rounded.
            QCoreApplication::processEvents();
            const QImage shot = m_window->grab().toImage();
            const auto at = [&](QPoint p) { return shot.pixelColor(header->mapTo(m_window, p)); };
            // x = 5 lies in the 10 wide margin and shows the grey, x = 12 is just inside the card.
            // Point (10, 0) is the card's own top left corner, grey because the rounding cuts it
            // away.
            QCOMPARE(at(QPoint(5, 25)), QColor(0xF9, 0xF9, 0xF9));
            QCOMPARE(at(QPoint(12, 45)), QColor(Qt::white));
            QCOMPARE(at(QPoint(header->width() - 12, 45)), QColor(Qt::white));
            QCOMPARE(at(QPoint(10, 0)), QColor(0xF9, 0xF9, 0xF9));
        }
        QCOMPARE(page->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 74.0);
        const int first = page->tableView()->numberOfRowsInSection(0);
        const QRectF lastOfFirst = page->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(first - 1, 0));
        const QRectF nextFirst = page->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1));
        // Between the last row of one section and the first of the next lie the footer of 10 and
        // the next header of 51, 61 in all.
        QCOMPARE(nextFirst.top() - lastOfFirst.bottom(), 10.0 + 51.0);
        const int rows = page->tableView()->numberOfRowsInSection(1);
        QVERIFY(rows >= 2);
        // The last two rows are looked at together: the one before the last shows that square
        // corners are the rule, the last that rounding is the exception. The check above keeps
        // rows - 2 from being negative.
        for (int row : {rows - 2, rows - 1}) {
            AMChooseProductSoulutionTVCell *cell = nullptr;
            page->tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(row, 1));
            // The cell may not exist until the scroll has taken effect, so it is fetched anew on
            // each try. The assignment sits inside the condition for that reason and leaves "cell"
            // set for the checks below.
            QTRY_VERIFY((cell = rowCell(page, 1, row)) && cell->isVisible());
            QWidget *card = cell->nameLabel()->parentWidget();
            QCOMPARE(card->geometry(), QRect(10, 0, cell->width() - 20, 74));
            // The button is centred in the height of 74: (74 - 24) / 2 = 25. Its left edge is 14 +
            // 60 = 74 from the card's right, the 74 that the label widths below take off.
            QCOMPARE(cell->createButton()->geometry(), QRect(card->width() - 14 - 60, 25, 60, 24));
            // The logo is centred too, (74 - 32) / 2 = 21, and ends at x = 46, so the text starts
            // at 56. The name's top is 2 above the logo, at 19. A card 355 wide leaves 355 - 56 -
            // 10 - 74 = 215 for the text, with 10 free before the button.
            QCOMPARE(cell->nameLabel()->geometry(), QRect(14 + 32 + 10, 21 - 2, card->width() - 56 - 10 - 74, 15));
            // Placed from its bottom edge, 2 below the logo's: 21 + 32 + 2 = 55, less its height
            // of 15, gives a top of 40.
            QCOMPARE(cell->introduceLabel()->geometry(), QRect(56, 21 + 32 + 2 - 15, card->width() - 56 - 10 - 74, 15));
            QCoreApplication::processEvents();
            const QImage shot = m_window->grab().toImage();
            // The card is white on the row's "F9F9F9"; only the last one's corners show the row.
            QCOMPARE(shot.pixelColor(card->mapTo(m_window, QPoint(5, 37))), QColor(Qt::white));
            QCOMPARE(shot.pixelColor(cell->mapTo(m_window, QPoint(5, 37))), QColor(0xF9, 0xF9, 0xF9));
            // The card's bottom left pixel. Rounding cuts it away on the last row, where the grey
            // behind shows; on the row before it stays white.
            const QColor corner = shot.pixelColor(card->mapTo(m_window, QPoint(0, card->height() - 1)));
            QCOMPARE(corner, row == rows - 1 ? QColor(0xF9, 0xF9, 0xF9) : QColor(Qt::white));
        }
    }

    void singleSectionKeepsFirstItem()
    {
        auto *page = pushProductPage("102");
        QTRY_COMPARE(page->tableView()->numberOfSections(), 1);
        // A small scroll makes the page work out which title to select. With a single section the
        // bar must stay on its first item, although "通用产品" is the second title in the full set.
        page->tableView()->setContentOffsetY(10);
        QCoreApplication::processEvents();
        QCOMPARE(page->menuBar()->selectedIndex(), 0);
    }

    void emptyOfferShowsEmptyState()
    {
        auto *page = pushProductPage("999");
        // The empty state appears after the answer has come, so it is awaited before the section
        // count is read; the count would also be 0 before any answer.
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QCOMPARE(page->menuBar()->selectedIndex(), 0);
    }

    void createFromRowOpensStoreCreatedPage()
    {
        // Running twice and then done: three questions with two waits, which the test scheduler
        // runs without delay.
        m_gateway->service<SandboxOpsTask>().script({"2", "2", "1"});
        auto *page = pushProductPage("101");
        QTRY_VERIFY(rowCell(page, 0, 0));
        AMChooseProductSoulutionTVCell *cell = rowCell(page, 0, 0); // "智慧零售", a task
        QCOMPARE(cell->nameLabel()->text(), QStringLiteral("智慧零售"));
        QN_TAP(cell->createButton());
        // Checked right after the tap, before the event loop is polled again, so the loading view
        // has to appear with the tap and not with the first answer. The first operand covers a
        // view that has not been created yet.
        QVERIFY(page->createLoadingImageView() && page->createLoadingImageView()->isVisible());
        QTRY_VERIFY(qobject_cast<AMCreateSoulutionAppSuccessVC *>(m_nav->topViewController()));
        auto *created = qobject_cast<AMCreateSoulutionAppSuccessVC *>(m_nav->topViewController());
        QCOMPARE(created->accountModel().pid, QStringLiteral("30002"));
        QCOMPARE(m_gateway->count(kStatus), 3);
        // The page below is still on the stack, so its loading view can be checked: it must be
        // hidden once the created page has opened.
        QVERIFY(!page->createLoadingImageView()->isVisible());
    }

    void failedCreationToastsAndStays()
    {
        // Three running answers use up the questions the task allows, so the creation ends in
        // failure although the server reported none.
        m_gateway->service<SandboxOpsTask>().script({"2", "2", "2"});
        auto *page = pushProductPage("101");
        QTRY_VERIFY(rowCell(page, 0, 0));
        AMChooseProductSoulutionTVCell *cell = rowCell(page, 0, 0);
        QN_TAP(cell->createButton());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("店铺创建失败，请稍后重试")));
        QCOMPARE(m_nav->topViewController(), page);
        // A loading view left visible would keep covering the page, on which the merchant should
        // be able to try again.
        QVERIFY(!page->createLoadingImageView()->isVisible());
    }

private:
    // Waits are recorded and then run on the next turn of the main loop.
    void installScheduler()
    {
        // Set from initTestCase and again after pendingQuestionDiesWithViewModel has used its own.
        // The function stands outside the private slots, because Qt Test would otherwise run it as
        // a test.
        AMChooseProductSoulutionViewModel::setDelayScheduler(
            [this](int ms, QObject *context, std::function<void()> call) {
                m_delays << ms;
                // The queued call returns to the view model first and runs on a later turn, as a
                // real timer would. Qt drops it if the context object has been destroyed by then.
                QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
            });
    }
};

QN_TEST_MAIN(tst_AMChooseAppProduct)
#include "tst_AMChooseAppProduct.moc"
