// The workbench's header cards and the guide workbench's cards against load answers they cannot
// read: each is told, and the figures and lists shown before stay (no "0" made of an answer
// without data, no figure wrapped in markup).

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECGlobalVariable.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "ECWorkBenchShoppingGuideHeaderController.h"
#include "ECWorkbenchShopGuideHeaderView.h"
#include "PZAnimationClock.h"
#include "PZToastOverlay.h"
#include "QNMainWindow.h"
#include "QNGlobalVariable.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These keys pick the request whose answer is spoiled: two are URL paths, two are dotted API
// names, and useKind() takes either form. Each must match what the tested code asks for. With a
// wrong key the fault would hit nothing, and the second load would be answered as well as the
// first.
const QString kWblDisposeRoute = QStringLiteral("/zodud/ec/basicMsg/needDisposeOrderCount");
const QString kWblShopGuideRoute = QStringLiteral("/zodud/ec/guideCommon/getHomePageGuideInfo");
const QString kWblPerformanceApi = QStringLiteral("VAVIrezorir.workbench.queryUserInfoAndPerformanceData");
const QString kWblHotGoodsApi = QStringLiteral("VAVIrezorir.workbench.queryHotSaleGoodsList");
const QString kWblAllCodes = QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all;zoDud#work.ztorder");

// The seven with what each is told; the kinds in `shown` leave the card something it reads (an
// absent figure is the card's "-" or "0", as for any answer without it).
void wblAddRows(const QString &message, const QList<SandboxGateway::DataFault> &shown)
{
    // The kind column is an index into QNTestBadAnswers::kinds(), which useKind() looks up again,
    // so both sides rely on that list keeping its order.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const auto all = QNTestBadAnswers::kinds();
    for (int k = 0; k < all.size(); ++k) {
        // An empty message is the mark of a readable kind, and the tests branch on
        // message.isEmpty(). With FirstKeyOnly in `shown`, its row carries "" and the test expects
        // no error; left out of `shown`, the same kind carries the text toldFor() gives.
        const bool read = shown.contains(all.at(k).fault);
        QTest::newRow(all.at(k).name) << k << (read ? QString() : QNTestBadAnswers::toldFor(all.at(k).fault, message));
    }
}
} // namespace

// Most tests here load twice: a good answer first, to put known values in place, then the same
// request with one kind of fault. What is compared is whether the message was told and whether the
// first load's values are still there. The header tests drive a controller pushed on the stage and
// read its labels; the guide tests call the view model directly and read its lists. The gateway,
// the global variables and the toasts are shared by all rows, so init() and cleanup() put them
// back around each one.
class tst_ECWorkBenchLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started in still
    // exists.
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    // The fault stays on the route for every later request until clearBehaviours(), so call this
    // only once the good load has arrived, unless the first load itself is meant to fail. `kind`
    // must be a valid index of kinds().
    void useKind(const QString &route, int kind)
    {
        gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }
    // The same id has to reach both sides: the gateway's session holds it as text ("20001"), the
    // model as a number (20001). The session is changed in a local copy, so it takes effect only
    // through setSession().
    void signInAsGuide(ECGuideWorkBenchViewModel &model, qint64 wid)
    {
        SandboxGateway::Session session = gateway()->session();
        session.wid = QString::number(wid);
        gateway()->setSession(session);
        model.setGuiderWid(wid);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3005"), QString(), QStringLiteral("测试电商商家"),
                                                 QString(), QStringLiteral("5005"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Runs before every data row. Requests left over from the row before must end first, or a
        // late answer could land in the freshly reset stage and raise a toast there.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        gateway()->clearBehaviours();
        ECTestStore::actAsStore(kWblAllCodes);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // Runs also when a row stopped at a failed check, so a page it pushed and a fault it set
        // do not reach the next row.
        gateway()->clearBehaviours();
        QVERIFY(m_stage.popToRoot());
        PZToastOverlay::removeAll(m_stage.window());
        QNTestToast::clearAll();
    }

    // The counts are numbers, untouched by markup or bytes in texts; the first key alone is the
    // after-sale count ("needDealRightsCount" sorts first), the missing order count reading "0".
    void headerCountsAreTold_data()
    {
        wblAddRows(QStringLiteral("数据加载失败，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::InvalidUtf8,
                    SandboxGateway::DataFault::HtmlTexts, SandboxGateway::DataFault::FirstKeyOnly});
    }
    void headerCountsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The scene type lives in a shared object and the shop guide test sets 2 there, so each
        // header test sets its own before building its controller.
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
        auto *header = new ECWorkBenchBusinessHeaderController;
        m_stage.push(header);
        header->doingLoadMessage();
        // Waiting for 12 and 17 proves the good load was shown; only then does finding them again
        // after the fault mean they were kept.
        QTRY_COMPARE_WITH_TIMEOUT(header->ordersLabel()->text(), QStringLiteral("12"), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(header->rightsLabel()->text(), QStringLiteral("17"), QNTestRunner::kPatienceMs);
        const int asked = gateway()->count(kWblDisposeRoute);
        useKind(kWblDisposeRoute, kind);
        header->doingLoadMessage();
        // Both halves are needed: right after the call no transfer may be running yet, so zero
        // transfers alone could pass before the request went out. If `asked` was 1, the wait ends
        // once the gateway has counted 2 and nothing is still running.
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kWblDisposeRoute) > asked && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            // Among the readable kinds only this one changes a label: the orders go from "12" to
            // "0" while the rights stay "17", which shows that the answer was really applied.
            const bool firstOnly = QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTRY_COMPARE_WITH_TIMEOUT(header->ordersLabel()->text(), firstOnly ? QStringLiteral("0") : QStringLiteral("12"),
                                      QNTestRunner::kPatienceMs);
            QCOMPARE(header->rightsLabel()->text(), QStringLiteral("17"));
            QVERIFY(!QNTestToast::shown(QStringLiteral("数据加载失败，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(header->ordersLabel()->text(), QStringLiteral("12"));
        QCOMPARE(header->rightsLabel()->text(), QStringLiteral("17"));
    }

    // A first load it cannot read leaves the counters unknown ("--"), never a "0" of the layout.
    void headerFirstLoadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            // Only these three kinds get a row, but `k` still counts through the whole list, so
            // useKind() finds the right fault despite the skipped ones.
            const auto fault = all.at(k).fault;
            if (fault == SandboxGateway::DataFault::WrongTypes || fault == SandboxGateway::DataFault::NoData
                || fault == SandboxGateway::DataFault::DeepNesting)
                QTest::newRow(all.at(k).name) << k
                                              << QNTestBadAnswers::toldFor(fault, QStringLiteral("数据加载失败，请稍后重试"));
        }
    }
    void headerFirstLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
        // The fault is set before the controller exists, so no request of this page can get a good
        // answer and fill the counters.
        useKind(kWblDisposeRoute, kind);
        auto *header = new ECWorkBenchBusinessHeaderController;
        m_stage.push(header);
        const int asked = gateway()->count(kWblDisposeRoute);
        header->doingLoadMessage();
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kWblDisposeRoute) > asked && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(header->ordersLabel()->text(), QStringLiteral("--"));
        QCOMPARE(header->rightsLabel()->text(), QStringLiteral("--"));
    }

    // The guide's figures and names are shown as written; only the first key ("shopGuideSetting")
    // leaves every figure absent, which reads "-".
    void shopGuideHeaderIsTold_data()
    {
        // Unlike the header's counts, this card shows texts, so HtmlTexts and InvalidUtf8 are not
        // listed as readable here and must be told.
        wblAddRows(QStringLiteral("导购业绩数据格式错误"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly});
    }
    void shopGuideHeaderIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7002"));
        auto *header = new ECWorkBenchShoppingGuideHeaderController;
        m_stage.push(header);
        // Taken once and read after both loads, so the header has to keep the same view when it
        // loads again.
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        header->doingLoadMessage();
        QTRY_COMPARE_WITH_TIMEOUT(card->salesPerformanceLabel()->text(), QStringLiteral("12580.50"),
                                  QNTestRunner::kPatienceMs);
        const int asked = gateway()->count(kWblShopGuideRoute);
        useKind(kWblShopGuideRoute, kind);
        header->doingLoadMessage();
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kWblShopGuideRoute) > asked && QNTestTransfers::running() == 0,
                                 QNTestRunner::kPatienceMs);
        // For readable kinds only the absence of the error is checked, as the figures may rightly
        // change, for example from "12580.50" to "-".
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("导购业绩数据格式错误")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("12580.50"));
        QCOMPARE(card->rankLabel()->text(), QStringLiteral("3/28"));
        QCOMPARE(card->completeRateLabel()->text(), QStringLiteral("86%"));
    }

    // The guide's figures: names and values plain texts; the huge list is readable figures and
    // the first key alone (the avatar) leaves a guide without figures.
    void performanceIsTold_data()
    {
        wblAddRows(QStringLiteral("数据加载失败，请稍后重试"),
                   {SandboxGateway::DataFault::HugeRows, SandboxGateway::DataFault::FirstKeyOnly});
    }
    void performanceIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGuideWorkBenchViewModel model;
        signInAsGuide(model, 20001);
        bool loaded = false;
        // No failure callback is passed, so a failed first load shows up as `loaded` staying false
        // until the wait times out.
        model.requestWorkBenchDataPerformanceSuccessBlock([&](const QJsonValue &) { loaded = true; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(loaded, QNTestRunner::kPatienceMs);
        // A copy, not a reference, so it keeps the first load's list whatever the model does next.
        // It must not be empty, or the comparison at the end would hold for a model that never had
        // figures.
        const auto figures = model.dataPerformanceList();
        QVERIFY(!figures.isEmpty());
        useKind(kWblPerformanceApi, kind);
        // Both callbacks raise `answers`, so the wait ends whichever way the load goes, and
        // `errors` tells which it was: a success leaves 1 and an empty list, a failure 1 and one
        // text.
        int answers = 0;
        QStringList errors;
        model.requestWorkBenchDataPerformanceSuccessBlock([&](const QJsonValue &) { ++answers; },
                                                          [&](const QString &text) {
                                                              errors << text;
                                                              ++answers;
                                                          });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QVERIFY(errors.isEmpty());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // The list and the guide's name are checked apart, since a failed load could spare one and
        // still clear the other.
        QCOMPARE(model.dataPerformanceList(), figures);
        QCOMPARE(model.rerformanceModel().guiderName, QStringLiteral("林导购"));
    }

    // Hot goods: a tile is a name with its two prices, names plain.
    void hotGoodsAreTold_data() { wblAddRows(QStringLiteral("数据加载失败，请稍后重试"), {}); }
    // Works like performanceIsTold(), but no kind is listed as readable: even HugeRows and
    // FirstKeyOnly, which the guide's figures accept, must be told here and leave the goods as
    // they were.
    void hotGoodsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGuideWorkBenchViewModel model;
        signInAsGuide(model, 20001);
        bool loaded = false;
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { loaded = true; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(loaded, QNTestRunner::kPatienceMs);
        const auto goods = model.hotGoodsList();
        QVERIFY(!goods.isEmpty());
        useKind(kWblHotGoodsApi, kind);
        int answers = 0;
        QStringList errors;
        model.requestWorkBenchHotGoodListSuccessBlock([&](const auto &) { ++answers; },
                                                      [&](const QString &text) {
                                                          errors << text;
                                                          ++answers;
                                                      });
        QTRY_COMPARE_WITH_TIMEOUT(answers, 1, QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QVERIFY(errors.isEmpty());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // Compared with the copy taken after the good load, so a list emptied at the start of the
        // second request would fail as well.
        QCOMPARE(model.hotGoodsList(), goods);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc include has to follow it; without
// it the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECWorkBenchLoads)
#include "tst_ECWorkBenchLoads.moc"
