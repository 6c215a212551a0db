// Pages as the monitoring sees them through the page hooks: grading into a score, the page
// record written once when its rendering and requests are done, the black list, page ids, and
// the auto-track records of page views, stays and real taps.

#include "QNTestMain.h"
#include "PZAnalyticsSDK.h"
#include "PZAPMTestStage.h"
#include "PZAutoTrackClicks.h"
#include "PZNetworkRecorder.h"
#include "PZNetworkTransaction.h"
#include "PZPagePerfMonitor.h"
#include "QNPageLifecycle.h"
#include "QNTestInput.h"
#include "NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPushButton>
#include <QTest>
#include "QNLog.h"
#include <QRegularExpression>
#include <QLoggingCategory>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using namespace PZAPMTestStage;

namespace {
// Q_OBJECT gives the class a name of its own in the meta-object. Without it the widget would
// report itself as "QWidget", and a black list entry with this name could not match it.
class PZAPMPagesListed : public QWidget
{
    Q_OBJECT
};
// Stands in no list itself. It is caught only through its base class, which shows that a "public"
// entry covers subclasses as well.
class PZAPMPagesListedChild : public PZAPMPagesListed
{
    Q_OBJECT
};
// Used as a "private" entry, which matches the class of exactly that name, and as a plain QWidget
// subclass where "QWidget" is the private entry.
class PZAPMPagesOwn : public QWidget
{
    Q_OBJECT
};
} // namespace

// This layer knows the app's navigation stack by its class name only: a widget of that name
// stands for it here (the stack itself is of a higher layer this runner does not link).
class QNNavigationViewController : public QWidget
{
    Q_OBJECT
};

namespace {

// Drains both sources before reading the store, as page and event records take different ways into
// it. The package has no instance until a test starts it, so that pointer is checked. Calling this
// again gives the full list anew, which is why tests compare running totals.
QList<QJsonObject> pagesRecordsNamed(const QString &name)
{
    if (PZAnalyticsSDK::sharedInstance())
        PZAnalyticsSDK::sharedInstance()->drainForTesting();
    PZNetworkRecorder::defaultRecorder().drainForTesting();
    QList<QJsonObject> found;
    for (const QJsonObject &item : storedItems()) {
        if (item.value("name").toString() == name)
            found << item;
    }
    return found;
}

// A page going through its steps as the base page tells them, with the clock moved between.
void pagesLoad(QObject *page, int loadMs)
{
    // Stops just before the page shows, so a test can slip in requests between loading and
    // appearing. The clock moves only between LoadStart and LoadEnd, which makes the load time
    // exactly loadMs.
    QNPageLifecycle::notify(page, QNPageLifecycle::Step::Created);
    QNPageLifecycle::notify(page, QNPageLifecycle::Step::LoadStart);
    QNClock::advance(loadMs);
    QNPageLifecycle::notify(page, QNPageLifecycle::Step::LoadEnd);
    QNPageLifecycle::notify(page, QNPageLifecycle::Step::WillAppear);
}

// Called alone on a page that has loaded before, this stands for the page coming back on screen
// without loading again.
void pagesAppear(QObject *page, int renderMs)
{
    QNClock::advance(renderMs);
    QNPageLifecycle::notify(page, QNPageLifecycle::Step::DidAppear);
}

void pagesLoadAndShow(QObject *page, int loadMs, int renderMs)
{
    pagesLoad(page, loadMs);
    pagesAppear(page, renderMs);
}

// Takes milliseconds and stores seconds, the unit of the transaction's times: 200 ms becomes 0.2.
// The id ties the notice of a start to the later notice of its end. For a request still under way
// the caller passes 0 as the end and sets the state itself.
PZNetworkTransaction pagesRequest(const QString &id, double startMs, double endMs, bool failed)
{
    PZNetworkTransaction t;
    t.requestID = id;
    t.startTimeValue = startMs / 1000.0;
    t.endTime = endMs / 1000.0;
    t.durationValue = (endMs - startMs) / 1000.0;
    t.transactionState = failed ? PZNetworkTransaction::Failed : PZNetworkTransaction::Finished;
    if (failed)
        t.error = QStringLiteral("网络连接失败");
    return t;
}

// The one set of options with which the tests here start the package. Under them page views, stays
// and clicks are all recorded.
PZAutoTrackOptions pagesOptions()
{
    PZAutoTrackOptions options;
    options.autoTrackEventType = 15;
    options.enableTrackPageLeave = true;
    options.enableAutoTrackChildViewScreen = true;
    return options;
}
} // namespace

// The tests run on a clock that moves only when told to, so times and scores can be compared
// exactly. The page monitor is started for each test, the auto-track package only by the tests
// that need it.
class tst_PZAPMPages : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // The tap hook is put in once for the whole run. Whether a tap leads to a record depends
        // on the package having been started.
        PZAutoTrackClicks::install();
    }
    void init()
    {
        freshFramework(m_gateway, m_folder);
        allow(1000);
        // The clock is fixed before the monitor starts, so no page can mix real time with test
        // time.
        QNClock::setFixed(1767000000000);
        PZPagePerfMonitor::sharedMonitor().start();
    }
    void cleanup()
    {
        // These are singletons, and the pages they may have heard of lived on the stack of the
        // test that has just ended. Their state is dropped here and the real clock comes back
        // last.
        PZPagePerfMonitor::sharedMonitor().resetForTesting();
        PZAutoTrack::resetForTesting();
        PZNetworkMonitor::sharedMonitor().stop();
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder({});
        QNClock::reset();
    }

    void grading_data()
    {
        QTest::addColumn<int>("loadMs");
        QTest::addColumn<int>("renderMs");
        QTest::addColumn<QList<int>>("requests"); // start, end, failed (1) per request, ms after load start
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("total"); // -1: not checked
        // The first three rows look at different items of one and the same page. First render
        // counts from the start of loading, so 30 ms of load and 40 ms of render give 70. The
        // other rows check a single item and leave the total at -1.
        QTest::newRow("the 95-point page: load") << 30 << 40 << QList<int>() << "load" << 30 << 15 << 95;
        QTest::newRow("the 95-point page: first render") << 30 << 40 << QList<int>() << "firstRender" << 70 << 15 << 95;
        QTest::newRow("the 95-point page: no requests") << 30 << 40 << QList<int>() << "reqNum" << 0 << 10 << 95;
        // 50 ms exactly already falls into the second level, 11 points instead of 15: the limit
        // belongs to the slower grade.
        QTest::newRow("load of 50 ms is level 2") << 50 << 10 << QList<int>() << "load" << 50 << 11 << -1;
        QTest::newRow("load of 12 s is beyond every grade") << 12000 << 10 << QList<int>() << "load" << 12000 << 0 << -1;
        QTest::newRow("4 requests") << 10 << 10 << QList<int>{0, 10, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0} << "reqNum" << 4 << 7 << -1;
        QTest::newRow("3 failed requests") << 10 << 10 << QList<int>{0, 10, 1, 0, 10, 1, 0, 10, 1} << "reqState" << 3 << 0 << -1;
        // Elapsed time is the span covered, not the sum. The requests last 100 and 150 ms, 250
        // together, but run from 0 to 200, so 200 is expected.
        QTest::newRow("overlapping requests") << 10 << 10 << QList<int>{0, 100, 0, 50, 200, 0} << "reqElapsed" << 200 << 20 << -1;
    }
    void grading()
    {
        QFETCH(int, loadMs);
        QFETCH(int, renderMs);
        QFETCH(QList<int>, requests);
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(int, score);
        QFETCH(int, total);
        QWidget page;
        // Read before the load begins. Neither Created nor LoadStart moves the clock, so this
        // equals the time the page notes as its start.
        const double loadStart = double(QNClock::nowMs());
        pagesLoad(&page, loadMs);
        // Requests made while the page loads and finished after it showed, told as the recorder tells them.
        for (int i = 0; i + 2 < requests.size(); i += 3) {
            PZNetworkTransaction started = pagesRequest(QString::number(i), loadStart + requests[i], 0, false);
            // The page travels inside the transaction; this is how the monitor knows whose request
            // it is being told about.
            started.viewController = &page;
            started.transactionState = PZNetworkTransaction::AwaitingResponse;
            PZPagePerfMonitor::sharedMonitor().recordNetwork(started);
        }
        pagesAppear(&page, renderMs);
        if (!requests.isEmpty()) {
            // The page is on screen but its requests are still open, so nothing may have been
            // written yet.
            QVERIFY(pagesRecordsNamed("app.debug").isEmpty());
            for (int i = 0; i + 2 < requests.size(); i += 3) {
                // The same ids as above close the open requests. Their ends may lie ahead of the
                // clock, 200 ms after the load start against 20 ms moved in the overlapping row,
                // because the times come from the transaction.
                PZNetworkTransaction t = pagesRequest(QString::number(i), loadStart + requests[i], loadStart + requests[i + 1],
                                                      requests[i + 2] == 1);
                t.viewController = &page;
                PZPagePerfMonitor::sharedMonitor().recordNetwork(t);
            }
        }
        const QList<QJsonObject> found = pagesRecordsNamed("app.debug");
        // Without requests the record is due as soon as the page has appeared; with requests, once
        // the last of them has ended. Either way there is one.
        QCOMPARE(found.size(), 1);
        const QJsonObject record = found.first();
        QCOMPARE(record.value("type").toString(), QStringLiteral("debug"));
        QCOMPARE(record.value("resource").toString(), QStringLiteral("QWidget"));
        // The record bears the time at which loading started, not the time at which it was
        // written.
        QCOMPARE(record.value("start").toDouble(), loadStart);
        const QJsonObject perfdog = record.value("meta").toObject().value("perfdog").toObject();
        QCOMPARE(perfdog.value("channel").toString(), QStringLiteral("APP"));
        const QJsonObject item = perfdog.value("records").toObject().value(key).toObject();
        QCOMPARE(item.value("value").toInt(), value);
        QCOMPARE(item.value("score").toInt(), score);
        // QJsonObject returns its keys sorted, so the order here is alphabetical. All six items
        // are present in each row, also those for which the page has nothing to show, such as
        // requests that were never made.
        QCOMPARE(perfdog.value("records").toObject().keys(),
                 QStringList({"firstRender", "load", "reqElapsed", "reqNum", "reqState", "secondRender"}));
        if (total >= 0) {
            QCOMPARE(perfdog.value("totalScore").toInt(), total);
            QCOMPARE(record.value("duration").toInt(), 0);
            QCOMPARE(perfdog.value("records").toObject().value("load").toObject().value("desc").toString(), QStringLiteral("加载耗时"));
        }
    }

    void aPageWaitsForItsRequestsAndIsReportedOnce()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        const QString echo = QString::fromLatin1(SandboxGateway::EchoPath);
        // Held answers keep both requests open for as long as the test wants, so the page is sure
        // to appear before they finish.
        m_gateway.setBehaviour(echo, hold);
        QWidget page;
        // The requests go through the real recorder here, which asks this finder for the page each
        // of them belongs to.
        PZNetworkRecorder::defaultRecorder().setCurrentPageFinder([&page] { return &page; });
        PZNetworkMonitor::sharedMonitor().start();
        std::unique_ptr<QNetworkAccessManager> manager(platform::NetworkAccess::make(nullptr));
        manager->setProxy(QNetworkProxy::NoProxy);
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::LoadStart);
        QNetworkRequest request{QUrl(m_gateway.baseUrl() + echo)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Both are posted between LoadStart and LoadEnd, while the page is still loading, so they
        // count as its own.
        QNetworkReply *first = manager->post(request, QByteArray("{}"));
        QNetworkReply *second = manager->post(request, QByteArray("{}"));
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::LoadEnd);
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::WillAppear);
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::DidAppear);
        // Once both have reached the gateway and are held there, the absence of a record below
        // means that the page is waiting, not that the requests are still to come.
        QTRY_COMPARE(m_gateway.heldCount(echo), 2);
        QVERIFY(pagesRecordsNamed("app.debug").isEmpty());
        m_gateway.clearBehaviours();
        QTRY_VERIFY(first->isFinished() && second->isFinished());
        QTRY_COMPARE(pagesRecordsNamed("app.debug").size(), 1);
        const QJsonObject records = pagesRecordsNamed("app.debug").first().value("meta").toObject().value("perfdog").toObject().value("records").toObject();
        QCOMPARE(records.value("reqNum").toObject().value("value").toInt(), 2);
        // A later request of the page is no longer counted.
        QNetworkReply *later = manager->post(request, QByteArray("{}"));
        QTRY_VERIFY(later->isFinished());
        QCOMPARE(pagesRecordsNamed("app.debug").size(), 1);
        for (QNetworkReply *reply : {first, second, later})
            reply->deleteLater();
    }

    // The black list the host ships as a resource is read on the first look, once.
    void blackListResourceIsRead()
    {
        PZPagePerfMonitor &monitor = PZPagePerfMonitor::sharedMonitor();
        // Puts the monitor back to its first state, so that the next question about a page has to
        // fetch the list.
        monitor.resetForTesting();
        PZAPMPagesListed listedPage;
        PZAPMPagesListedChild childPage;
        PZAPMPagesOwn ownPage;
        QWidget plain;
        // The four answers show the matching rules: a public entry takes the class and its
        // subclasses, a private entry the class itself, and a plain QWidget is in neither list.
        QVERIFY(monitor.isViewControllerInBlackList(&listedPage));
        QVERIFY(monitor.isViewControllerInBlackList(&childPage));
        QVERIFY(monitor.isViewControllerInBlackList(&ownPage));
        QVERIFY(!monitor.isViewControllerInBlackList(&plain));
        const std::optional<QJsonObject> list = PZPagePerfMonitor::apmViewControllerBlackList();
        QVERIFY(list.has_value());
        QCOMPARE(list->value("$AppViewScreen").toObject().value("private").toArray(), QJsonArray{"PZAPMPagesOwn"});
        PZAutoTrack::start(pagesOptions());
        pagesLoadAndShow(&ownPage, 10, 10);
        QCOMPARE(pagesRecordsNamed("app.debug").size(), 0);
    }

    void blackListedPagesTakeNoTiming_data()
    {
        QTest::addColumn<int>("kind"); // 0 listed public class, 1 its subclass, 2 listed private name, 3 a subclass of a private name
        QTest::addColumn<bool>("listed");
        QTest::newRow("public class") << 0 << true;
        QTest::newRow("subclass of a public class") << 1 << true;
        QTest::newRow("private class") << 2 << true;
        QTest::newRow("not the private class itself") << 3 << false;
    }
    void blackListedPagesTakeNoTiming()
    {
        QFETCH(int, kind);
        QFETCH(bool, listed);
        // Replaces whatever list is in force. A name that belongs to no class, like "NoSuchClass",
        // has no effect on the others.
        PZPagePerfMonitor::sharedMonitor().setBlackList(
            {{"$AppViewScreen", QJsonObject{{"public", QJsonArray{"PZAPMPagesListed", "NoSuchClass"}},
                                             {"private", QJsonArray{"PZAPMPagesOwn", "QWidget"}}}}});
        PZAPMPagesListed listedPage;
        PZAPMPagesListedChild childPage;
        PZAPMPagesOwn ownPage;
        QWidget plain;
        // The branches have different types, so each is cast to QObject, the type they share.
        QObject *page = kind == 0 ? static_cast<QObject *>(&listedPage)
                      : kind == 1 ? static_cast<QObject *>(&childPage)
                      : kind == 2 ? static_cast<QObject *>(&ownPage) : static_cast<QObject *>(&plain);
        // A QWidget subclass is not the private "QWidget".
        PZAPMPagesOwn *other = nullptr;
        std::unique_ptr<QWidget> subclassOfPrivate;
        if (kind == 3) {
            // For this kind the list is narrowed to the private "QWidget" alone, and the page is a
            // direct subclass of it. A match by inheritance would wrongly list it.
            PZPagePerfMonitor::sharedMonitor().setBlackList(
                {{"$AppViewScreen", QJsonObject{{"public", QJsonArray()}, {"private", QJsonArray{"QWidget"}}}}});
            page = &ownPage;
        }
        Q_UNUSED(other);
        QCOMPARE(PZPagePerfMonitor::sharedMonitor().isViewControllerInBlackList(page), listed);
        PZAutoTrack::start(pagesOptions());
        pagesLoadAndShow(page, 10, 10);
        QCOMPARE(pagesRecordsNamed("app.debug").size(), listed ? 0 : 1);
        // Page events go on either way.
        QCOMPARE(pagesRecordsNamed("ios.appear").size(), 1);
    }

    void pageEventsAndStays_data()
    {
        QTest::addColumn<int>("stayMs");
        QTest::addColumn<int>("duration"); // -1: no key
        // A stay is cut down to whole seconds and given in milliseconds, so 12500 becomes 12000.
        // With 800 ms no full second is left, and at 86400000 ms, exactly 24 hours, the upper
        // limit is reached; both leave the key out.
        QTest::newRow("12.5 s") << 12500 << 12000;
        QTest::newRow("0.8 s") << 800 << -1;
        QTest::newRow("a day or more") << 86400000 << -1;
    }
    void pageEventsAndStays()
    {
        QFETCH(int, stayMs);
        QFETCH(int, duration);
        PZAutoTrack::start(pagesOptions());
        QWidget page;
        page.setWindowTitle(QStringLiteral("订单列表"));
        pagesLoadAndShow(&page, 5, 5);
        QNClock::advance(stayMs);
        // Leaving the page is what closes the stay; until then there is no record of it.
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::DidDisappear);
        const QList<QJsonObject> stays = pagesRecordsNamed("ios.stay");
        QCOMPARE(stays.size(), 1);
        const QJsonObject stay = stays.first();
        QCOMPARE(stay.value("type").toString(), QStringLiteral("stay"));
        if (duration < 0)
            QVERIFY(!stay.contains("duration"));
        else
            QCOMPARE(stay.value("duration").toInt(), duration);
        // The title stands between bars and the class name follows. The view records checked below
        // carry the same text as their URL.
        QCOMPARE(stay.value("resource").toString(), QStringLiteral("| 订单列表 | QWidget"));
        // One id through load, appear, disappear and the stay; never inside "meta".
        const QString id = stay.value("trace_id").toString();
        QVERIFY(!id.isEmpty());
        QVERIFY(!stay.value("meta").toObject().contains("trace_id"));
        for (const char *name : {"ios.load", "ios.appear", "ios.disappear"}) {
            const QList<QJsonObject> views = pagesRecordsNamed(QString::fromLatin1(name));
            QCOMPARE(views.size(), 1);
            QCOMPARE(views.first().value("trace_id").toString(), id);
            QCOMPARE(views.first().value("type").toString(), QStringLiteral("view"));
            QCOMPARE(views.first().value("meta").toObject().value("http").toObject().value("url").toString(),
                     QStringLiteral("| 订单列表 | QWidget"));
            QCOMPARE(views.first().value("meta").toObject().value("http").toObject().value("status_code").toInt(), 200);
        }
        // The package's event records are stored in rows of type 3, apart from the network
        // records, which use type 2.
        QCOMPARE(PZAPMDBManager::rowsForTesting().last().value("type").toInt(), 3);
    }

    // A page back on screen without another page of its stack having appeared in between (a
    // back swipe given up) sends no second "appear"; after another page it does.
    void thePreviousPageRule()
    {
        PZAutoTrack::start(pagesOptions());
        // Both pages are children of this widget, which puts them into one stack and also leaves
        // their deletion to it.
        QNNavigationViewController stack;
        auto *first = new QWidget(&stack);
        auto *second = new QWidget(&stack);
        pagesLoadAndShow(first, 5, 5);
        // Counts the appearances of all pages so far, not those of one page, so the numbers below
        // are running totals.
        const auto appears = [] { return pagesRecordsNamed(QStringLiteral("ios.appear")).size(); };
        QCOMPARE(appears(), 1);
        pagesAppear(first, 5);
        // The page last seen in this stack was this one, so the total stays at 1.
        QCOMPARE(appears(), 1);
        pagesLoadAndShow(second, 5, 5);
        QCOMPARE(appears(), 2);
        pagesAppear(first, 5);
        // The second page came in between, so the first counts again: 1 + 1 + 1 = 3.
        QCOMPARE(appears(), 3);
        // A page outside any stack appears each time.
        QWidget alone;
        pagesLoadAndShow(&alone, 5, 5);
        pagesAppear(&alone, 5);
        // Two more on top of the 3, because the rule looks only at pages of a stack.
        QCOMPARE(appears(), 5);
    }

    // The title comes from the bar's title view when the page has one, else the page's title.
    void theTitleComesFromTheTitleView()
    {
        QWidget page;
        page.setWindowTitle(QStringLiteral("窗口标题"));
        QCOMPARE(PZAutoTrack::pageTitle(&page), QStringLiteral("窗口标题"));
        QLabel view(QStringLiteral("门店选择"));
        // The property is stored as a QObject pointer, not as a QLabel pointer, since a variant
        // keeps the exact type it was made with.
        page.setProperty("qn_titleView", QVariant::fromValue<QObject *>(&view));
        QCOMPARE(PZAutoTrack::pageTitle(&page), QStringLiteral("门店选择"));
        QCOMPARE(PZAutoTrack::pageProperties(&page).value(QStringLiteral("title")).toString(), QStringLiteral("门店选择"));
        // A title view of parts reads as their texts; an empty one leaves the page's title.
        QWidget parts;
        // The texts are joined in the order in which the labels were added to their parent, with
        // nothing in between.
        QLabel a(QStringLiteral("杭州"), &parts);
        QLabel b(QStringLiteral("西湖店"), &parts);
        page.setProperty("qn_titleView", QVariant::fromValue<QObject *>(&parts));
        QCOMPARE(PZAutoTrack::pageTitle(&page), QStringLiteral("杭州西湖店"));
        // A title view without any text counts as no title view, so the window title shows through
        // again.
        QWidget empty;
        page.setProperty("qn_titleView", QVariant::fromValue<QObject *>(&empty));
        QCOMPARE(PZAutoTrack::pageTitle(&page), QStringLiteral("窗口标题"));
    }

    // The hooks write their own cost: after loading, and twice at a disappearance.
    void theCostLines()
    {
        // A Qt message handler is a plain function pointer, so the lambda may not capture
        // anything. The list and the previous handler are static for that reason, and the list has
        // to be cleared by hand.
        static QStringList lines;
        lines.clear();
        // Debug output of this category is switched on for the length of the test; without the
        // rule the lines might never reach the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("qn.apm.cost.debug=true"));
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("qn.apm.cost"))
                lines << text;
            else if (previous)
                previous(type, context, text);
        });
        QWidget page;
        pagesLoadAndShow(&page, 5, 5);
        QNPageLifecycle::notify(&page, QNPageLifecycle::Step::DidDisappear);
        // The handler and the filter rules are put back before the first check, because a failing
        // check returns at once and would leave them in place for the tests that follow.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // One line comes from the load and two from the disappearance, in that order; appearing
        // writes none.
        QCOMPARE(lines.size(), 3);
        const QStringList kinds{QStringLiteral("load"), QStringLiteral("view hook"), QStringLiteral("view total insert")};
        for (int i = 0; i < 3; ++i) {
            // The blank before the end of the pattern belongs to the line. The kinds hold no
            // characters with a meaning in a pattern, so they can be put in as they are.
            const QRegularExpression form(QStringLiteral("^%1 cost: elapsed\\(\\d+ ps\\), endTime\\(\\d+\\.\\d{6} ns\\) $").arg(kinds.at(i)));
            QVERIFY2(form.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
        }
        // The load's wall-clock part is the 5 ms the clock moved, times 1000 per second.
        QVERIFY2(lines.at(0).contains(QStringLiteral("endTime(5.000000 ns)")), qPrintable(lines.at(0)));
    }

    void jsonOfBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("an object") << QByteArray(R"({"a":1})") << true;
        QTest::newRow("a list") << QByteArray("[1,2]") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("broken") << QByteArray("{\"a\":") << false;
    }
    void jsonOfBytes()
    {
        QFETCH(QByteArray, bytes);
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        const auto value = PZPagePerfMonitor::JSONObjectWithData(bytes, 0);
        // The sink writes into a local list, so it is taken out before any check can leave the
        // function.
        QNLogging::setSink({});
        QTEST(value.has_value(), "decoded");
        // Empty bytes give no value but are not an error, so nothing is logged for them. Only
        // bytes that are present and cannot be parsed must produce exactly one line.
        const bool broken = !bytes.isEmpty() && !value;
        QCOMPARE(lines.size() == 1 && lines.first().contains(QStringLiteral("json serialization error: ")), broken);
    }

    void eventNames_data()
    {
        QTest::addColumn<QVariant>("name");
        // The finding and the verdict are separate. Names that are missing, not text or empty,
        // 20001 to 20003, are turned away; 20005 and 20006 are noted, yet the name still passes.
        QTest::addColumn<int>("finding");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plain") << QVariant(QStringLiteral("orderPaid")) << 0 << true;
        QTest::newRow("none") << QVariant() << 20001 << false;
        QTest::newRow("not text") << QVariant(12) << 20002 << false;
        QTest::newRow("empty") << QVariant(QString()) << 20003 << false;
        QTest::newRow("reserved word") << QVariant(QStringLiteral("time")) << 20005 << true;
        QTest::newRow("other characters") << QVariant(QStringLiteral("下单")) << 20005 << true;
        // The limit lies at 100 characters: 100 has no finding, 101 has one.
        QTest::newRow("101 characters") << QVariant(QString(101, QLatin1Char('a'))) << 20006 << true;
        QTest::newRow("100 characters") << QVariant(QString(100, QLatin1Char('a'))) << 0 << true;
    }
    void eventNames()
    {
        QFETCH(QVariant, name);
        QTEST(PZAnalyticsSDK::eventNameFinding(name), "finding");
        QTEST(PZAnalyticsSDK::checkEventName(name), "passes");
    }

    // The package's log writes only through a console logger and while on; the callback is
    // announced there; disabling and enabling switch the options' flag.
    void thePackagesLogAndSwitches()
    {
        PZAutoTrack::start(pagesOptions());
        // Asked for only after the start, as there is no instance before it. The other accessor
        // must lead to the same object.
        PZAnalyticsSDK *sdk = PZAnalyticsSDK::sdkInstance();
        QVERIFY(sdk);
        QCOMPARE(PZAnalyticsSDK::sharedInstance(), sdk);
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        sdk->trackEventCallback([](const QString &, QVariantMap &) { return true; });
        QVERIFY(lines.isEmpty()); // no logger yet
        // This adds the console logger and turns the log on, so the second, identical call below
        // is announced while the first was not.
        sdk->enableLoggers();
        QVERIFY(sdk->hasConsoleLogger() && sdk->isLogOn());
        sdk->trackEventCallback([](const QString &, QVariantMap &) { return true; });
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("SDK have set trackEvent callBack")));
        sdk->enableLog(true);
        // The flag in the options is set, yet the log itself counts as off after this call. The
        // two are separate, and it is the latter that decides whether lines are written.
        QVERIFY(sdk->configOptions().enableLog);
        QVERIFY(!sdk->isLogOn());
        // A missing name has a finding to report, but with the log off the count stays at the one
        // line from before.
        PZAnalyticsSDK::checkEventName(QVariant());
        QCOMPARE(lines.size(), 1);
        // Static calls that act on the options of the running instance; enabling again takes back
        // what disabling did.
        PZAnalyticsSDK::disableSDK();
        QVERIFY(sdk->configOptions().disableSDK);
        PZAnalyticsSDK::enableSDK();
        QVERIFY(!sdk->configOptions().disableSDK);
        QNLogging::setSink({});
        QVERIFY(PZAnalyticsSDK::getSystemUpTime() > 0);
    }

    void eventRecords_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QJsonObject>("expected"); // the record's keys besides "start", "meta" and "error"
        QTest::newRow("view without title") << "$AppViewScreen"
                                            << QVariantMap{{"screen_name", "OrderVC"}, {"life_cycle", "load"}}
                                            << QJsonObject{{"type", "view"}, {"name", "ios.load"}, {"resource", "OrderVC"}};
        // Without a life cycle step there is no "name" key at all, not one with empty text.
        QTest::newRow("view without a step") << "$AppViewScreen" << QVariantMap{{"screen_name", "OrderVC"}}
                                             << QJsonObject{{"type", "view"}, {"resource", "OrderVC"}};
        QTest::newRow("click without content")
            << "$AppClick" << QVariantMap{{"element_selector", "Win/btn"}, {"element_type", "QPushButton"}}
            << QJsonObject{{"type", "click"}, {"name", "ios.click"}, {"resource", "Win/btn"}};
        QTest::newRow("click with content")
            << "$AppClick" << QVariantMap{{"element_content", "保存"}, {"element_selector", "Win/btn"}, {"element_type", "QPushButton"}}
            << QJsonObject{{"type", "click"}, {"name", "ios.click"}, {"resource", "| 保存 | Win/btn"}};
        // An event outside the known kinds gets no type, name or resource. Its duration comes in
        // as seconds and is cut to whole ones: 2.789 becomes 2, then 2000 ms. The trace id moves
        // to the top level of the record.
        QTest::newRow("custom event") << "host.event" << QVariantMap{{"event_duration", 2.789}, {"trace_id", "t1"}}
                                      << QJsonObject{{"duration", 2000}, {"trace_id", "t1"}};
    }
    void eventRecords()
    {
        QFETCH(QString, event);
        QFETCH(QVariantMap, properties);
        QFETCH(QJsonObject, expected);
        // The record is built by a static call from the event name and its properties alone, so
        // this test needs no started package.
        QJsonObject record = PZAnalyticsSDK::recordFor(event, properties);
        QVERIFY(record.value("start").isDouble());
        QCOMPARE(record.value("error").toInt(), 0);
        const QJsonObject meta = record.value("meta").toObject();
        QVERIFY(!meta.contains("trace_id"));
        QCOMPARE(meta.value("http").toObject().value("status_code").toInt(), 200);
        // A click's URL names the type of the element, while its resource names the selector, the
        // path to it. Both put the content between bars in front when there is one.
        if (event == QLatin1String("$AppClick"))
            QCOMPARE(meta.value("http").toObject().value("url").toString(),
                     properties.contains("element_content") ? QStringLiteral("| 保存 | QPushButton") : QStringLiteral("QPushButton"));
        for (const char *key : {"start", "meta", "error"})
            record.remove(QString::fromLatin1(key));
        // The three keys that were checked on their own are removed, so the rest is compared as a
        // whole and a surplus key fails as well as a missing one.
        QCOMPARE(record, expected);
    }

    void pageIdsShareAPeriodOfThirtySeconds()
    {
        QObject a;
        QObject b;
        QObject c;
        // An id has two parts with "_" between them: the period, shared by pages that come close
        // together, and the time in milliseconds at which this page got its id.
        const QString first = PZAutoTrack::pageId(&a);
        QNClock::advance(10000);
        const QString second = PZAutoTrack::pageId(&b);
        QNClock::advance(30000);
        const QString third = PZAutoTrack::pageId(&c);
        // The second page follows after 10 s and shares the period. The third comes 40 s after the
        // first and 30 s after the second, and opens a new one.
        QCOMPARE(second.section('_', 0, 0), first.section('_', 0, 0));
        QVERIFY(third.section('_', 0, 0) != first.section('_', 0, 0));
        // An object keeps the id it was first given, although the period has changed since.
        QCOMPARE(PZAutoTrack::pageId(&a), first);
        // The start of the fixed clock, 1767000000000, plus the 10000 ms moved before the second
        // page asked.
        QCOMPARE(second.section('_', 1), QString::number(1767000010000));
    }

    void aRealTapBecomesAClickRecord()
    {
        PZAutoTrack::start(pagesOptions());
        QWidget window;
        window.resize(320, 200);
        auto *layout = new QVBoxLayout(&window);
        auto *save = new QPushButton(QStringLiteral("保存"), &window);
        // The object name becomes the last part of the selector, behind the class of the window:
        // "QWidget/saveButton".
        save->setObjectName(QStringLiteral("saveButton"));
        auto *off = new QPushButton(QStringLiteral("停用"), &window);
        off->setEnabled(false);
        layout->addWidget(save);
        layout->addWidget(off);
        window.show();
        // The tap needs a window that is really on screen, with its layout done, to land on the
        // button.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int clicked = 0;
        connect(save, &QPushButton::clicked, this, [&clicked] { ++clicked; });
        QN_TAP(save);
        // The hook only watches: the button must still get its click, and get it once.
        QCOMPARE(clicked, 1);
        const QList<QJsonObject> clicks = pagesRecordsNamed("ios.click");
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().value("type").toString(), QStringLiteral("click"));
        QCOMPARE(clicks.first().value("resource").toString(), QStringLiteral("| 保存 | QWidget/saveButton"));
        QCOMPARE(clicks.first().value("meta").toObject().value("http").toObject().value("url").toString(),
                 QStringLiteral("| 保存 | QPushButton"));
    }

    void tapsAreDroppedUntilThePackageStarts()
    {
        QWidget window;
        window.resize(320, 200);
        // No layout places this button, so its size is set by hand to give the tap something to
        // hit.
        auto *save = new QPushButton(QStringLiteral("保存"), &window);
        save->resize(200, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The hook has been in place since initTestCase(), but this test does not start the
        // package and cleanup() has reset any earlier start, so the tap must leave no record.
        QN_TAP(save);
        QVERIFY(pagesRecordsNamed("ios.click").isEmpty());
    }
};

// The classes with Q_OBJECT are declared in this source and not in a header, so the moc output has
// to be included after them, at the very end.
QN_TEST_MAIN(tst_PZAPMPages)
#include "tst_PZAPMPages.moc"
