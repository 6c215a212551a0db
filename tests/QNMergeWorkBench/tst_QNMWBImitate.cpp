/*
 * Walks through the page on which a developer enters a route by hand: choose a kind, fill in its
 * rows, press Go, and get the route back through the finished block. Most tests reach the page
 * through open(), then use the helpers that find rows by key, type into them and switch kinds. A
 * local gateway answers the network, and the router's push blocks only record what would be
 * opened. Confirmed values live in the defaults and outlast a page, so init() removes them before
 * each test.
 */
#include "QNTestMain.h"
#include "PZAppConfigRouter.h"
#include "PZNetworkDomainManager.h"
#include "QNClassRegistry.h"
#include "QNConfig.h"
#include "QNMWBController.h"
#include "QNMWBImitateEntranceCell.h"
#include "QNMWBImitateEntranceController.h"
#include "QNMWBImitateEntranceHeaderView.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "PZStorageNotice.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestStorage.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The rows that follow each kind's own ones. The order counts, because tests compare the page's
// whole key list with the own keys plus this list.
const QStringList kCommonKeys{"productId", "productInstanceId", "productVersionId", "menuId", "key", "authCode"};

// Gives an empty string both for a missing key and for a stored empty value. Where the two must be
// told apart, a test asks QNUserDefaults directly.
QString stored(const QString &key)
{
    return QNUserDefaults::strForKey(QNMWBImitateEntranceViewModel::storeKey(key)).value_or(QString());
}
} // namespace

class tst_QNMWBImitate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before m_navigation, so the pages are destroyed before the gateway they talk to.
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_navigation;
    // Turns null when the page is deleted, so waiting for a null pointer is how tests know that
    // the page has been left.
    QPointer<QNMWBImitateEntranceController> m_page;
    // One map for each call of the finished block, so the size also shows whether an answer came
    // twice.
    QList<QVariantMap> m_answers;
    QList<PZAppConfigRouterItemPtr> m_opened;

    // The page pushed on a stack above a plain root page, rows loaded.
    void open()
    {
        // The old stack goes before the answers are cleared, so nothing its page reports on the
        // way out is left in the new list.
        m_navigation.reset();
        m_answers.clear();
        m_navigation = std::make_unique<QNNavigationViewController>(new QWidget);
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        auto *page = new QNMWBImitateEntranceController;
        page->setFinishedBlock([this](const QVariant &answer) { m_answers << answer.toMap(); });
        m_page = page;
        m_navigation->pushViewController(page, false);
        // The rows arrive through the event loop. Both the data and the table's own row count are
        // awaited, since cell() needs the table to have caught up.
        QTRY_VERIFY(!m_page->dataList().isEmpty());
        QTRY_COMPARE(m_page->tableView()->numberOfRowsInSection(0), int(m_page->dataList().size()));
    }

    // Read from the view model in display order, so an index in this list is also the row number
    // in the table.
    QStringList keys()
    {
        QStringList list;
        for (const auto &row : m_page->viewModel()->rows())
            list << row->key;
        return list;
    }

    // Scrolls the row into view before asking the table for its cell. Gives nullptr when the
    // current kind has no such key. Callers ask again each time and do not keep the cell, since a
    // switch of kind changes the rows.
    QNMWBImitateEntranceCell *cell(const QString &key)
    {
        const int row = int(keys().indexOf(key));
        if (row < 0)
            return nullptr;
        m_page->tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0));
        return qobject_cast<QNMWBImitateEntranceCell *>(
            m_page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)));
    }

    // Replaces the whole content of a field. With an empty text it just clears the field, which
    // goHandsBackTheRoute() uses to empty a stored value.
    void type(const QString &key, const QString &text)
    {
        QNMWBImitateEntranceCell *c = cell(key);
        QVERIFY2(c, qPrintable(key));
        // As a user empties a field: the edit reaches the row.
        QN_KEY(c->valueTestField(), Qt::Key_A, Qt::ControlModifier);
        QN_KEY(c->valueTestField(), Qt::Key_Backspace);
        QN_TYPE(c->valueTestField(), text, false);
    }

    void selectKind(const QString &title)
    {
        QNMWBImitateEntranceHeaderView *header = m_page->headerView();
        for (int i = 0; i < header->dataList().size(); ++i) {
            if (header->dataList().at(i).value("title").toString() == title) {
                // Finds the segment by title, so callers do not depend on the order of the kinds.
                QN_TAP(header->segmentAt(i));
                QCOMPARE(header->selectedSegmentIndex(), i);
                // The table shows the new kind's rows once its first cell names the new first key.
                const QString firstKey = m_page->viewModel()->rows().first()->key;
                // The cell is fetched anew at each try and its model checked for null before the
                // key is read. The last comparison is between the row objects themselves: an equal
                // key alone would also be met by a cell still holding an earlier row.
                QTRY_VERIFY(cell(firstKey) && cell(firstKey)->imitateEntranceModel()
                            && cell(firstKey)->imitateEntranceModel()->key == firstKey
                            && cell(firstKey)->imitateEntranceModel() == m_page->viewModel()->rows().first());
                return;
            }
        }
        QFAIL(qPrintable(title));
    }

private slots:
    // Order matters: the gateway has to be running before its address can be given to the domain
    // manager.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        // The vid set here comes back in the params of each route, where goHandsBackTheRoute()
        // looks for "v-7".
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        QNClassRegistry::instance().registerClass<QNMWBImitateEntranceController>();
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        // Both ways of pushing a page end in the same list, so a test can see the item the router
        // was given without a real page being opened.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        // A fixed answer keeps the tests independent of the machine's own notification setting.
        QNMWBController::setNotificationAuthorityProvider([] { return 1; });
    }

    void cleanupTestCase()
    {
        // The pages are destroyed while the gateway still runs, and only then is it stopped.
        m_navigation.reset();
        m_gateway->stop();
    }

    // Runs before every test function and every data row. It clears the common keys, the
    // remembered kind and the own keys of all four kinds, so that each run begins as a first use
    // unless the test stores something itself.
    void init()
    {
        for (const QString &key : kCommonKeys + QStringList{"implTypeStr", "Vantor_realUrl", "appId", "PZMini_realUrl",
                                                            "H5_realUrl", "targetKey", "Origin_realUrl"})
            QNUserDefaults::removeObjectForKey(QNMWBImitateEntranceViewModel::storeKey(key));
        m_opened.clear();
        QNSVP::dismissAll();
    }

    void firstUseShowsTheContainerKindWithTheDefaultAddress()
    {
        open();
        // With no kind stored, the page falls back to 1, the first segment.
        QCOMPARE(m_page->viewModel()->type(), quint64(1));
        QCOMPARE(m_page->headerView()->selectedSegmentIndex(), 0);
        QCOMPARE(m_page->headerView()->segmentAt(0)->text(), QString("Vantor"));
        QCOMPARE(keys(), QStringList{"Vantor_realUrl"} + kCommonKeys);
        const QString address = QString::fromLatin1(QNMWBImitateEntranceViewModel::kDefaultVantorRealUrl);
        QCOMPARE(cell("Vantor_realUrl")->valueTestField()->text(), address);
        QCOMPARE(stored("Vantor_realUrl"), address); // stored at once
        // The star marks a required row. menuId below has neither star nor description, and can be
        // left empty.
        QCOMPARE(cell("Vantor_realUrl")->mustLabel()->text(), QString("*"));
        QCOMPARE(cell("Vantor_realUrl")->descLabel()->text(), QString("(本地服务地址或真实路由)"));
        QCOMPARE(cell("menuId")->mustLabel()->text(), QString());
        QCOMPARE(cell("menuId")->descLabel()->text(), QString());
    }

    void kindsShowTheirOwnRows_data()
    {
        // Vantor has no row here, because it is the kind shown at first use and is covered by the
        // test above.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("ownKeys");
        QTest::newRow("PZMini") << "PZMini" << QStringList{"appId", "PZMini_realUrl"};
        QTest::newRow("H5") << "H5" << QStringList{"H5_realUrl"};
        QTest::newRow("Origin") << "Origin" << QStringList{"targetKey", "Origin_realUrl"};
    }

    void kindsShowTheirOwnRows()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, ownKeys);
        // Stored before the page opens, so it stands for a value confirmed on an earlier visit.
        QNUserDefaults::setStr("p-confirmed", QNMWBImitateEntranceViewModel::storeKey("productId"));
        open();
        QCOMPARE(m_page->headerView()->segmentAt(1)->text(), QString("PZMini")); // segment order
        type("menuId", "typed, not confirmed");
        selectKind(title);
        QCOMPARE(keys(), ownKeys + kCommonKeys);
        QCOMPARE(cell("productId")->valueTestField()->text(), QString("p-confirmed"));
        // After a switch the rows show what the defaults hold. productId comes back from there,
        // while menuId was only typed and is gone.
        QCOMPARE(cell("menuId")->valueTestField()->text(), QString()); // lost with the switch
    }

    void requiredFieldLeftEmpty()
    {
        open();
        // productId is the required row left empty: the address already has its default, and
        // menuId is not required.
        type("productInstanceId", "pi");
        type("productVersionId", "pv");
        QN_TAP(m_page->goButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QString("带*为必填项"));
        // The page stays usable after the refusal, so Go can be pressed again.
        QVERIFY(!m_page->isLock());
        QVERIFY(m_page->isVisible());
        // The check of the required rows comes before any storing, so even the two filled ones are
        // not kept.
        QCOMPARE(stored("productInstanceId"), QString()); // nothing stored
        QCOMPARE(stored("implTypeStr"), QString());
    }

    void goHandsBackTheRoute_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("fields"); // key=value pairs of the kind's own rows
        QTest::addColumn<QVariant>("appKey");    // invalid: none handed back
        QTest::addColumn<QString>("realUrl");
        QTest::addColumn<quint64>("implType");
        QTest::addColumn<QString>("storedKind");
        // Two numberings meet here. implType goes into the route, while storedKind is the page's
        // own type, kept for the next visit. Origin is 0 in the first and 2 in the second, H5 is 3
        // and 4, PZMini 1 and 3, Vantor 2 and 1.
        QTest::newRow("Origin") << "Origin" << QStringList{"targetKey=T", "Origin_realUrl=R"} << QVariant("T") << "R"
                                << quint64(0) << "2";
        // H5 hands back no appKey. Looking up a missing key in the map gives an invalid QVariant,
        // which equals the one expected here.
        QTest::newRow("H5") << "H5" << QStringList{"H5_realUrl=https://example.invalid/p"} << QVariant()
                            << "https://example.invalid/p" << quint64(3) << "4";
        QTest::newRow("PZMini") << "PZMini" << QStringList{"appId=A1", "PZMini_realUrl=pages/index"} << QVariant("A1")
                                << "pages/index" << quint64(1) << "3";
        // Vantor has no row for an appKey, but a fixed text is handed back under that name.
        QTest::newRow("Vantor") << "Vantor" << QStringList{"Vantor_realUrl=http://127.0.0.1:9000"}
                                << QVariant("imitateEntranceValue_placeholder") << "http://127.0.0.1:9000" << quint64(2)
                                << "1";
    }

    void goHandsBackTheRoute()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, fields);
        QFETCH(QVariant, appKey);
        QFETCH(QString, realUrl);
        QFETCH(quint64, implType);
        QFETCH(QString, storedKind);
        // Gives the page an old value to show, so that emptying the field can be seen to remove
        // the key.
        QNUserDefaults::setStr("stale", QNMWBImitateEntranceViewModel::storeKey("authCode"));
        open();
        // Vantor is already selected when nothing is stored, so only the other kinds need a tap.
        if (title != "Vantor")
            selectKind(title);
        // The second section runs to the end of the text, so an address that itself contains "="
        // would stay whole.
        for (const QString &field : fields)
            type(field.section('=', 0, 0), field.section('=', 1));
        type("productId", "p1");
        type("productInstanceId", "pi1");
        type("productVersionId", "pv1");
        type("authCode", "");
        QN_TAP(m_page->goButton());
        QN_TAP(m_page->goButton()); // a second tap while leaving
        QTRY_VERIFY(!m_page);
        // One answer despite two taps.
        QCOMPARE(m_answers.size(), 1);
        const QVariantMap answer = m_answers.first();
        QCOMPARE(answer.value("appKey"), appKey);
        QCOMPARE(answer.value("realUrl").toString(), realUrl);
        QCOMPARE(answer.value("implType").toULongLong(), implType);
        const QVariantMap params = answer.value("params").toMap();
        QCOMPARE(params.value("name").toString(), QString("神秘入口"));
        QCOMPARE(params.value("comeFromType").toString(), QString("workbench"));
        QCOMPARE(params.value("productId").toString(), QString("p1"));
        QCOMPARE(params.value("productVersionId").toString(), QString("pv1"));
        // An empty optional row is still handed over, as an empty string, and not left out.
        QVERIFY(params.contains("menuId"));
        QCOMPARE(params.value("menuId").toString(), QString(""));
        QCOMPARE(params.value("wid").toString(), QString("9"));
        QCOMPARE(params.value("vid").toString(), QString("v-7"));
        // The kind's own keys do not travel among the params. Their values are handed back as
        // appKey and realUrl.
        QVERIFY(!params.contains("appId") && !params.contains("targetKey"));
        QCOMPARE(stored("implTypeStr"), storedKind);
        QCOMPARE(stored("productInstanceId"), QString("pi1"));
        QVERIFY(!QNUserDefaults::strForKey(QNMWBImitateEntranceViewModel::storeKey("authCode"))); // emptied: removed
        // Opening the page again starts from the confirmed kind and values.
        open();
        QCOMPARE(m_page->viewModel()->type(), storedKind.toULongLong());
        QCOMPARE(cell("productId")->valueTestField()->text(), QString("p1"));
    }

    // A data folder that cannot be written: "Go!" still hands the route back, and the page says
    // the values were not kept; the general notice does not say it again.
    void goWithoutSavingSaysSo()
    {
        PZStorageNotice::install(); // as the app's launch does
        open();
        type("Vantor_realUrl", "http://127.0.0.1:9000");
        type("productId", "p1");
        type("productInstanceId", "pi1");
        type("productVersionId", "pv1");
        // Made only after open(), since the page stores its default address as soon as it opens.
        // What is typed is not stored until Go, so the failed write falls into the tap below.
        QNTestStorage::UnwritableDefaults unwritable;
        QVERIFY(!unwritable.path().isEmpty());
        QNTestToast::clearAll();
        QN_TAP(m_page->goButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("配置未能保存，请检查存储空间或数据目录权限")));
        QTRY_VERIFY(!m_page);
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers.first().value("realUrl").toString(), QString("http://127.0.0.1:9000"));
        QCOMPARE(m_answers.first().value("params").toMap().value("productId").toString(), QString("p1"));
        // Handles events still waiting, so that a general notice on its way would be found by the
        // check that follows.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(QStringLiteral("数据未能保存，请检查存储空间或数据目录权限")));
    }

    void leavingWithoutGoCallsNoBlock()
    {
        open();
        // Taken off the stack from outside, as going back would do. The block belongs to Go alone,
        // so the page disappears without an answer.
        m_navigation->popViewControllerAnimated(false);
        QTRY_VERIFY(!m_page);
        QVERIFY(m_answers.isEmpty());
    }

    void workbenchOpensTheRouteTheDeveloperBuilt()
    {
        // The entrance button is looked for under this server type. The type is set to 2 again at
        // the end of the test.
        QNConfig::sharedQNConfig().setServerType(0);
        m_navigation.reset();
        auto *workbench = new QNMWBController;
        // Here the workbench is the root page and pushes the entrance page itself, so open() is
        // not used.
        m_navigation = std::make_unique<QNNavigationViewController>(workbench);
        m_navigation->resize(375, 812);
        m_navigation->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_navigation.get()));
        auto *entrance = workbench->findChild<QPushButton *>("imitateEntranceButton");
        QVERIFY(entrance && entrance->isVisible());
        // The page loads its modules behind a loading view: the developer taps once it is gone.
        QN_SETTLE(entrance);
        QN_TAP(entrance);
        // The page is pushed through the event loop, so the top of the stack is polled until it
        // has the right class.
        QTRY_VERIFY(qobject_cast<QNMWBImitateEntranceController *>(m_navigation->topViewController()));
        // The helpers cell(), type() and selectKind() work on m_page, so it has to be set by hand
        // here.
        m_page = qobject_cast<QNMWBImitateEntranceController *>(m_navigation->topViewController());
        QVERIFY(m_page->finishedBlock()); // handed over by the workbench
        // The push is animated. Its end is awaited so that the taps below meet a page at rest.
        QTRY_VERIFY(!m_navigation->viewTransitionInProgress());
        QTRY_VERIFY(!m_page->dataList().isEmpty());
        QTRY_COMPARE(m_page->tableView()->numberOfRowsInSection(0), int(m_page->dataList().size()));
        selectKind("H5");
        type("H5_realUrl", "https://example.invalid/h5");
        type("productId", "p1");
        type("productInstanceId", "pi1");
        type("productVersionId", "pv1");
        QN_TAP(m_page->goButton());
        QTRY_VERIFY(!m_page);
        // The workbench passes the route to the router once it gets the answer, and the recording
        // block catches it. The size also shows that it was opened just once.
        QTRY_COMPARE(m_opened.size(), 1);
        const PZAppConfigRouterItemPtr item = m_opened.first();
        // The virtual address comes from the workbench. The kind and the real address come from
        // the page, with 3 for H5 as in the table above.
        QCOMPARE(item->virtualUrl, QString("page://ImitateTest"));
        QCOMPARE(item->implType, quint64(3));
        QCOMPARE(item->realUrl, QString("https://example.invalid/h5"));
        QCOMPARE(item->useParams.value("productId").toString(), QString("p1"));
        QNConfig::sharedQNConfig().setServerType(2);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it, or
// its meta-object would be undefined when linking.
QN_TEST_MAIN(tst_QNMWBImitate)
#include "tst_QNMWBImitate.moc"
