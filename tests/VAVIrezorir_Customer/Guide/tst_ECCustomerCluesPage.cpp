// The guide's customer clues against the sandbox: pages of ten clues merged by day, the count
// of new clues polled every 120 seconds on the app's clock while the page is on screen (and
// never again once it left), the banner's tap, a clue whose customer is no longer the guide's,
// behaviour markup kept to inline tags, and the count and binding answers of odd shape.

#include "QNTestMain.h"
#include "ECCustomerCluesCell.h"
#include "ECCustomerCluesNewMessageView.h"
#include "ECCustomerCluesViewController.h"
#include "ECCustomerCluesViewModel.h"
#include "ECTestGuideTasks.h"
#include "ECTestStage.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGuideTaskCustomers.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString ccpListApi = QStringLiteral("ZODud.guideCustomer.queryGuideCustomerBehaviorList");
const QString ccpCountApi = QStringLiteral("ZODud.guideCustomer.getNewCustomerBehaviorMessageNum");
const QString ccpBindApi = QStringLiteral("VAVIrezorir.guide.checkGuideRelationship");
} // namespace

class tst_ECCustomerCluesPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    ECCustomerCluesViewController *open(int sections = 1)
    {
        QWidget *pushed = QNJumpVCViewModel::viewController(nav()->topViewController(),
                                                            QStringLiteral("ECCustomerCluesViewController"), false, {});
        auto *page = qobject_cast<ECCustomerCluesViewController *>(pushed);
        if (!page || !QNTestRunner::waitFor([&] {
                return settled() && page->isVisible() && page->tableView()->numberOfSections() == sections
                    && page->tableView()->cellForRowAtIndexPath({0, 0}) && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    // Moves the app's clock and lets every running poll see it.
    void advance(qint64 ms)
    {
        QNClock::advance(ms);
        ECCustomerCluesViewModel::tickAllForTesting();
    }

    std::optional<bool> load(ECCustomerCluesViewModel &vm, bool isHeader)
    {
        std::optional<bool> more;
        bool done = false;
        vm.loadDatas(isHeader, [&](bool has) { more = has; done = true; }, [&] { done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        return more;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(ECTestGuideTasks::resetCase(m_stage));
        // Time stands still unless a case moves it (the session stays valid: now, not a made-up day).
        QNClock::setFixed(QNClock::nowMs());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup() { QNClock::reset(); }

    // 23 clues over three days: a day going on across pages stays one group, the next page is
    // asked by clues held, and more are offered while fewer than the total are held.
    void pagesMergeByDay()
    {
        auto vm = QNBaseViewModel::viewModelWithVC<ECCustomerCluesViewModel>(this);
        QCOMPARE(load(*vm, true), std::optional<bool>(true));
        QCOMPARE(vm->dataList().size(), 1);
        QCOMPARE(vm->lastDataListCount, 10);
        QCOMPARE(vm->getPageIndexWithIsHeader(false), 2);
        QCOMPARE(load(*vm, false), std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(ccpListApi).value("pageIndex"), QJsonValue(2));
        QCOMPARE(gateway()->lastParam(ccpListApi).value("pageSize"), QJsonValue(10));
        QCOMPARE(vm->dataList().size(), 3);
        QCOMPARE(vm->groupAt(0)->date, QStringLiteral("12月20日"));
        QCOMPARE(vm->groupAt(0)->list.size(), 11);
        QCOMPARE(vm->groupAt(1)->list.size(), 6);
        QCOMPARE(vm->groupAt(2)->list.size(), 3);
        QCOMPARE(load(*vm, false), std::optional<bool>(false));
        QCOMPARE(vm->dataList().size(), 3);
        QCOMPARE(vm->groupAt(2)->list.size(), 6);
        QCOMPARE(vm->lastDataListCount, 23);
        QCOMPARE(vm->getPageIndexWithIsHeader(false), 4);
        // A failed page keeps the groups.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("500");
        refuse.errmsg = QStringLiteral("系统繁忙");
        gateway()->setBehaviour(ccpListApi, refuse);
        QCOMPARE(load(*vm, true), std::optional<bool>());
        QCOMPARE(vm->lastDataListCount, 23);
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
    }

    // One clue held of a total of two: the second is still offered (the total counts clues).
    void moreWhileFewerThanTheTotal()
    {
        const QJsonObject clue{{"id", "y1"}, {"customerWid", 2002}, {"behavior", "浏览了店铺首页"}};
        gateway()->setFixture(ccpListApi, ECTestGuideTasks::envelope(QJsonObject{
                                              {"pageList", QJsonArray{QJsonObject{{"date", "12月20日"}, {"list", QJsonArray{clue}}}}},
                                              {"totalCount", 2}}));
        auto vm = QNBaseViewModel::viewModelWithVC<ECCustomerCluesViewModel>(this);
        QCOMPARE(load(*vm, true), std::optional<bool>(true));
        QCOMPARE(vm->lastDataListCount, 1);
    }

    // A day without its date is a group without a heading, its clues shown all the same; a
    // clue without the customer it is of cannot open anybody and is told.
    void aDayWithoutItsDate()
    {
        const QJsonObject clue{{"id", "y1"}, {"customerWid", 2002}, {"behavior", "浏览了店铺首页"}};
        gateway()->setFixture(ccpListApi, ECTestGuideTasks::envelope(QJsonObject{
                                              {"pageList", QJsonArray{QJsonObject{{"list", QJsonArray{clue}}}}}, {"totalCount", 1}}));
        auto vm = QNBaseViewModel::viewModelWithVC<ECCustomerCluesViewModel>(this);
        QCOMPARE(load(*vm, true), std::optional<bool>(false));
        QCOMPARE(vm->dataList().size(), 1);
        QCOMPARE(vm->groupAt(0)->date, QString());
        QCOMPARE(vm->groupAt(0)->list.size(), 1);
        gateway()->setFixture(ccpListApi, ECTestGuideTasks::envelope(QJsonObject{
                                              {"pageList", QJsonArray{QJsonObject{{"date", "12月20日"},
                                                                                  {"list", QJsonArray{QJsonObject{{"id", "y2"}}}}}}},
                                              {"totalCount", 1}}));
        QCOMPARE(load(*vm, true), std::optional<bool>());
        QCOMPARE(vm->dataList().size(), 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("客户线索数据有误，请稍后重试")));
    }

    void countAndBindingAnswers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("result");
        QTest::newRow("count as a number") << ccpCountApi << QJsonValue(QJsonObject{{"total", "4"}}) << "4";
        QTest::newRow("count not a dictionary") << ccpCountApi << QJsonValue(QJsonArray{5}) << "0";
        QTest::newRow("bound") << ccpBindApi << QJsonValue(QJsonObject{{"isRelation", true}}) << "bound";
        QTest::newRow("not bound") << ccpBindApi << QJsonValue(QJsonObject{{"isRelation", false}}) << "已解绑";
        QTest::newRow("no flag") << ccpBindApi << QJsonValue(QJsonObject{}) << "已解绑";
    }
    void countAndBindingAnswers()
    {
        QFETCH(QString, route);
        QFETCH(QJsonValue, data);
        QFETCH(QString, result);
        gateway()->setFixture(route, ECTestGuideTasks::envelope(data));
        std::optional<QString> got;
        auto vm = QNBaseViewModel::viewModelWithVC<ECCustomerCluesViewModel>(this);
        vm->count = 7;
        if (route == ccpCountApi) {
            vm->queryCustomerBehaviorCountCompleteBlock([&](qint64 count) { got = QString::number(count); }, [] {});
        } else {
            ECCustomerCluesViewModel::queryBindGuide(
                2002, [&] { got = QStringLiteral("bound"); }, [&](const QString &message) { got = message; });
        }
        QTRY_VERIFY(got.has_value());
        QCOMPARE(*got, result);
        if (route == ccpCountApi)
            QCOMPARE(vm->count, result == QLatin1String("0") ? 7 : 4);
    }

    // The banner fades over half a second with the ease-in curve and is shown or hidden when
    // the fade ends: a hidden banner appears at the end, a shown one fades out and then goes.
    void bannerFadesThenShowsOrHides()
    {
        QWidget host;
        host.resize(375, 200);
        auto *banner = new ECCustomerCluesNewMessageView(&host);
        banner->setCount(3);
        host.show();
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(banner->graphicsEffect());
        QVERIFY(fade);
        QVERIFY(banner->isHidden());
        PZAnimationClock::setManual(true);
        // Back to the suite's clock whatever happens here.
        const std::unique_ptr<void, void (*)(void *)> manualEnds(&host, [](void *) { PZAnimationClock::setManual(false); });
        banner->show();
        QCoreApplication::processEvents();
        PZAnimationClock::advance(0.3);
        QVERIFY(banner->isHidden());
        PZAnimationClock::advance(0.3);
        QVERIFY(!banner->isHidden());
        QCOMPARE(fade->opacity(), 1.0);
        banner->hide();
        QCoreApplication::processEvents();
        PZAnimationClock::advance(0.25);
        QVERIFY(!banner->isHidden());
        // Half-way through the ease-in curve (0.42, 0, 1, 1) a little under a third of the way.
        QVERIFY2(fade->opacity() > 0.65 && fade->opacity() < 0.72, qPrintable(QString::number(fade->opacity())));
        PZAnimationClock::advance(0.3);
        QVERIFY(banner->isHidden());
        QCOMPARE(fade->opacity(), 0.0);
    }

    // The poll: nothing asked before 120 s, the banner with the count after; 0 hides it; the
    // banner's tap hides it and reloads; once a customer page covers the list no count is
    // asked again, also after coming back.
    void cluePolling()
    {
        ECCustomerCluesViewController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户线索"));
        QCOMPARE(gateway()->count(ccpListApi), 1);
        ECCustomerCluesNewMessageView *banner = page->messageView();
        QVERIFY(banner->isHidden());

        advance(119000);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway()->count(ccpCountApi), 0);
        advance(1000);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(gateway()->count(ccpCountApi), 1);
        QCOMPARE(banner->messageLabel()->text(), QStringLiteral("3条新消息 "));
        QVERIFY(QNTestInput::reachable(banner));

        gateway()->service<SandboxGuideTaskCustomers>().setNewClueCount(QStringLiteral("7002"), 0);
        advance(120000);
        QTRY_VERIFY(banner->isHidden());
        QCOMPARE(gateway()->count(ccpCountApi), 2);

        gateway()->service<SandboxGuideTaskCustomers>().setNewClueCount(QStringLiteral("7002"), 2);
        advance(120000);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->messageLabel()->text(), QStringLiteral("2条新消息 "));
        QN_TAP(banner);
        QTRY_VERIFY(banner->isHidden());
        QTRY_COMPARE(gateway()->count(ccpListApi), 2);
        QCOMPARE(gateway()->lastParam(ccpListApi).value("pageIndex"), QJsonValue(1));
        QCOMPARE(page->viewModel()->count, 0);
        advance(120000);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(gateway()->count(ccpCountApi), 4);

        // A bound customer opens on top: the poll ends and stays ended.
        QN_TAP_ROW(page->tableView(), {0, 0});
        QTRY_VERIFY(settled() && nav()->topViewController() != page);
        QCOMPARE(gateway()->lastParam(ccpBindApi).value("customerWid"), QJsonValue(2002));
        QVERIFY(!page->viewModel()->timer());
        advance(240000);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(nav()->topViewController());
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY(settled() && nav()->topViewController() == page && page->isVisible());
        advance(240000);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway()->count(ccpCountApi), 4);
        QVERIFY(banner->isVisible());
        QCOMPARE(page->tableView()->numberOfSections(), 1);
    }

    // A clue of a customer the guide no longer serves does not open; markup keeps inline tags
    // and shows everything else as text.
    void unboundClueAndMarkup()
    {
        const QJsonArray list{
            QJsonObject{{"id", "x1"}, {"customerWid", 2014}, {"customerName", "朱娟"}, {"createTime", 1797667200},
                        {"behavior", "浏览了<b>羊毛大衣</b><img src=\"http://127.0.0.1:1/p.png\"><a href=\"http://127.0.0.1:1/\">链接</a>"}}};
        gateway()->setFixture(ccpListApi, ECTestGuideTasks::envelope(QJsonObject{
                                              {"pageList", QJsonArray{QJsonObject{{"date", "12月20日"}, {"list", list}}}},
                                              {"totalCount", 1}}));
        ECCustomerCluesViewController *page = open();
        QVERIFY(page);
        auto *cell = qobject_cast<ECCustomerCluesCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("朱娟"));
        QVERIFY(cell->bottomLine()->isHidden());
        const QString shown = cell->detailLabel()->shownMarkup();
        QVERIFY2(shown.contains(QStringLiteral("<b>羊毛大衣</b>")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("<img")) && !shown.contains(QStringLiteral("<a ")), qPrintable(shown));
        // The behaviour wraps, 5 points between its lines.
        QVERIFY(cell->detailLabel()->wordWrap());
        QCOMPARE(cell->detailLabel()->lineSpacing(), 5.0);
        QN_TAP_ROW(page->tableView(), {0, 0});
        QVERIFY(QNTestToast::appears(QStringLiteral("已解绑")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(nav()->topViewController(), page);
    }
};

QN_TEST_MAIN(tst_ECCustomerCluesPage)
#include "tst_ECCustomerCluesPage.moc"
