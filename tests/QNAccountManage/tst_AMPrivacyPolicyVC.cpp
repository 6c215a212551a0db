// The privacy rules version list against the sandbox account server: rows and their dates in
// the device's time zone, the corner and divider rules (also for reused rows), the toast on a
// failed or unusable answer, and which rows open a web page.

#include "QNTestMain.h"
#include "UIScreen_PZ.h"
#include "QNLine.h"
#include "AMPrivacyPolicyModel.h"
#include "AMPrivacyPolicyTVCell.h"
#include "AMPrivacyPolicyVC.h"
#include "CustomProcessPool.h"
#include "PZLabel.h"
#include "PZToastOverlay.h"
#include "QNBaseViewController.h"
#include "QNBaseWebViewController.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QTest>

namespace {
const QString kSecretListRoute = QStringLiteral("/manage/version/querySecretVerList");

// The trailing Z makes the parsed time UTC, so the result does not depend on the zone of the
// machine running the tests: "2024-03-15T22:30:00Z" gives 1710541800000.
qint64 ms(const QString &isoUtc)
{
    return QDateTime::fromString(isoUtc, Qt::ISODate).toMSecsSinceEpoch();
}

// Keeps the web page opened by the tap test off the network. The host is compared as text, so even
// "localhost" is blocked; an address meant to load must spell out 127.0.0.1.
class BlockOutside : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl().host() != QLatin1String("127.0.0.1"))
            info.block(true);
    }
};
} // namespace

class tst_AMPrivacyPolicyVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the harness is gone by the time
    // its folder is removed.
    QNPageHarness m_stage;
    // This and the next two pointers are borrowed from m_stage and stay null until initTestCase
    // has started it.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    // The shared process pool is handed this member's address, so cleanupTestCase must withdraw it
    // before the test object is destroyed.
    BlockOutside m_interceptor;

    // Builds one list entry whose title doubles as its id. An Undefined update time leaves the key
    // out of the entry altogether, which is how the "missing" rows are made.
    QJsonObject version(const QString &title, const QJsonValue &updateTime, const QString &url = QString())
    {
        QJsonObject v{{"id", title}, {"versionTitle", title}, {"url", url}};
        if (!updateTime.isUndefined())
            v.insert("updateTime", updateTime);
        return v;
    }

    // Sets a successful answer with the list under data.secretVerList. Call it before open(),
    // because opening the page is what sends the request.
    void answer(const QJsonArray &list)
    {
        m_gateway->setFixture(kSecretListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"secretVerList", list}}}});
    }

    // Returns without waiting for the answer, so tests of failed or empty answers can watch the
    // page themselves. Loading the view by hand makes the table available at once.
    AMPrivacyPolicyVC *open()
    {
        auto *page = new AMPrivacyPolicyVC;
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }

    // Opens the page and waits for both the rows and the end of the loading sign. The QTRY macros
    // contain a bare return, which cannot stand in a function that returns a pointer, hence the
    // lambdas. On a timeout only the lambda is left: the failure is recorded, yet the page is
    // still returned and the caller runs on.
    AMPrivacyPolicyVC *openLoaded(int rows)
    {
        AMPrivacyPolicyVC *page = open();
        [&] { QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), rows); }();
        [&] { QTRY_VERIFY(!page->isLoadingShown()); }();
        return page;
    }

    // Gives null when the table has no such cell or the cell is of another class, so callers that
    // dereference it rely on the row being there.
    static AMPrivacyPolicyTVCell *cell(AMPrivacyPolicyVC *page, int row)
    {
        return qobject_cast<AMPrivacyPolicyTVCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

    void clearToasts() { PZToastOverlay::removeAll(m_window); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        CustomProcessPool::shareInstance()->setUrlRequestInterceptor(&m_interceptor);
    }

    void cleanupTestCase() { CustomProcessPool::shareInstance()->setUrlRequestInterceptor(nullptr); }

    // Fixtures live on the gateway, not on the page, so without clearing them one test's answer
    // would reach the next. The request counts are not cleared here.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        clearToasts();
    }

    // Runs after failed tests too. It waits for a running push to end before popping, puts the
    // clock's offset back, and then delivers pending deferred deletes so that no old page lives on
    // into the next test.
    void cleanup()
    {
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        QNClock::setUtcOffsetSecondsForTesting(std::nullopt);
        m_nav->popToRootViewControllerAnimated(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The date is the update time's day in the device's time zone, then three spaces and the title.
    void rowText_data()
    {
        QTest::addColumn<QJsonValue>("updateTime");
        QTest::addColumn<int>("offsetHours");
        QTest::addColumn<QString>("text");
        // 22:30 UTC is late enough that eight hours east makes it 06:30 on the 16th, so a date
        // taken in UTC would fail the "next day" row.
        const qint64 late = ms("2024-03-15T22:30:00Z");
        QTest::newRow("UTC") << QJsonValue(double(late)) << 0 << "2024-03-15   v3";
        QTest::newRow("UTC+8: next day") << QJsonValue(double(late)) << 8 << "2024-03-16   v3";
        QTest::newRow("as text") << QJsonValue(QString::number(late)) << 8 << "2024-03-16   v3";
        QTest::newRow("missing, UTC") << QJsonValue(QJsonValue::Undefined) << 0 << "1970-01-01   v3";
        // A missing time counts as 0, the epoch; five hours west of UTC that is 19:00 on the last
        // day of 1969.
        QTest::newRow("missing, west of UTC") << QJsonValue(QJsonValue::Undefined) << -5 << "1969-12-31   v3";
    }
    void rowText()
    {
        QFETCH(QJsonValue, updateTime);
        QFETCH(int, offsetHours);
        QFETCH(QString, text);
        QNClock::setUtcOffsetSecondsForTesting(offsetHours * 3600);
        answer({version("v3", updateTime)});
        AMPrivacyPolicyVC *page = openLoaded(1);
        QCOMPARE(cell(page, 0)->titleLabel()->text(), text);
        QCOMPARE(AMPrivacyPolicyVC::rowText(page->dataArray().first()), text);
    }

    // A version without a title is a row with an empty title after its date, never a refusal.
    void untitledVersionIsShown_data()
    {
        QTest::addColumn<QJsonValue>("title");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("empty") << QJsonValue(QString());
    }
    void untitledVersionIsShown()
    {
        QFETCH(QJsonValue, title);
        QNClock::setUtcOffsetSecondsForTesting(0);
        // Built by hand because version() always writes a title.
        QJsonObject v{{"id", "7"}, {"updateTime", double(ms("2024-03-15T22:30:00Z"))}};
        if (!title.isUndefined())
            v.insert("versionTitle", title);
        answer({v});
        AMPrivacyPolicyVC *page = openLoaded(1);
        QCOMPARE(cell(page, 0)->titleLabel()->text(), QStringLiteral("2024-03-15   "));
        // Lets events already queued run first, so a toast still on its way would be caught by the
        // check below.
        QCoreApplication::processEvents();
        QVERIFY(!QNTestToast::shown(QString()));
    }

    // First row: top corners, no divider; a later last row: bottom corners; the rest square,
    // also after the rows are handed out again.
    void cornersAndDividers()
    {
        // A single row is both first and last; the first-row rule wins, so it gets top corners
        // only.
        answer({version("only", 0.0)});
        AMPrivacyPolicyVC *page = openLoaded(1);
        AMPrivacyPolicyTVCell *only = cell(page, 0);
        QCOMPARE(only->cornerRadius(), 8.0);
        QCOMPARE(only->corners(), UIRectCorner::topLeft | UIRectCorner::topRight);
        QVERIFY(only->topLineView()->isHidden());
        m_nav->popViewControllerAnimated(false);

        answer({version("a", 0.0), version("b", 0.0), version("c", 0.0)});
        page = openLoaded(3);
        QCOMPARE(cell(page, 0)->corners(), UIRectCorner::topLeft | UIRectCorner::topRight);
        QCOMPARE(cell(page, 1)->cornerRadius(), 0.0);
        QVERIFY(!cell(page, 1)->topLineView()->isHidden());
        QCOMPARE(cell(page, 2)->corners(), UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
        QCOMPARE(cell(page, 2)->cornerRadius(), 8.0);
        // The divider: half a point of #F2F2F2 at y 0.5, inset 14 (scaled) on both sides.
        auto *line = qobject_cast<QNLineView *>(cell(page, 1)->topLineView());
        QVERIFY(line);
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), QColor(0xF2, 0xF2, 0xF2));
        QCOMPARE(line->x(), int(UIScreen_PZ::rateWidth(14)));
        // Widget positions are whole pixels, so the 0.5 reads back as 0.
        QCOMPARE(line->y(), 0);
        QCOMPARE(line->width(), int(UIScreen_PZ::width() - UIScreen_PZ::rateWidth(28)));
        // A reused cell may carry the look of another row, so corners and divider must be set both
        // ways for every row, not just switched on where needed.
        page->tableView()->reloadData(); // every row reused
        QCOMPARE(cell(page, 1)->cornerRadius(), 0.0);
        QCOMPARE(cell(page, 0)->corners(), UIRectCorner::topLeft | UIRectCorner::topRight);
        QVERIFY(cell(page, 0)->topLineView()->isHidden());
        QVERIFY(!cell(page, 2)->topLineView()->isHidden());
    }

    // Two ways to be unusable: an error code, and a success code without secretVerList. Both must
    // show the server's own errmsg.
    void unusableAnswersToast_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("failed") << QJsonObject{{"errcode", "500"}, {"errmsg", "服务异常"}} << "服务异常";
        QTest::newRow("no list") << QJsonObject{{"errcode", "0"}, {"errmsg", "没有版本"}, {"data", QJsonObject{}}}
                                 << "没有版本";
    }
    void unusableAnswersToast()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, toast);
        m_gateway->setFixture(kSecretListRoute, body);
        AMPrivacyPolicyVC *page = open();
        QTRY_VERIFY(QNTestToast::shown(toast));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }

    void emptyListShowsNoToast()
    {
        answer({});
        // Counts carry over from earlier tests, so only the difference is meaningful. Waiting for
        // the request matters because a page that has not asked yet also shows zero rows.
        const int before = m_gateway->count(kSecretListRoute);
        AMPrivacyPolicyVC *page = open();
        QTRY_COMPARE(m_gateway->count(kSecretListRoute), before + 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QCoreApplication::processEvents();
        QVERIFY(!QNTestToast::shown(QString()));
    }

    // A row with an address opens it in the app's web page; one without opens nothing.
    void tapOpensTheDocument()
    {
        const QString url = m_gateway->baseUrl() + "/web/secret.html";
        answer({version("with", 0.0, url), version("without", 0.0)});
        AMPrivacyPolicyVC *page = openLoaded(2);
        QNTableView *table = page->tableView();
        // Row rectangles are in content coordinates while taps are in viewport ones, so the scroll
        // offset is subtracted: a centre at 90 with an offset of 20 is tapped at 70. The row
        // without an address goes first, since it should leave the table in place for the second
        // tap.
        const QRectF second = table->rectForRowAtIndexPath({0, 1});
        QN_TAP(table->viewport(), QPoint(50, int(second.center().y()) - table->contentOffsetY()));
        QCOMPARE(m_nav->topViewController(), page);
        const QRectF first = table->rectForRowAtIndexPath({0, 0});
        QN_TAP(table->viewport(), QPoint(50, int(first.center().y()) - table->contentOffsetY()));
        QTRY_VERIFY(qobject_cast<QNBaseWebViewController *>(m_nav->topViewController()));
        auto *web = qobject_cast<QNBaseWebViewController *>(m_nav->topViewController());
        // Only the start is compared, which leaves room for anything added after the address.
        QVERIFY(web->webPath().startsWith(url));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file
// rather than a header.
QN_TEST_MAIN(tst_AMPrivacyPolicyVC)
#include "tst_AMPrivacyPolicyVC.moc"
