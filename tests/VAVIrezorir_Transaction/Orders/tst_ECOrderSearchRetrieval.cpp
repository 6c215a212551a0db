// The order search's store lookup against the gateway's store list: what each lookup asks for,
// one request at a time with typing collapsed into one reload, a type change dropping the running
// lookup, failures keeping the rows, paging, the keyword highlight as plain text, and a tapped
// store reported with its type.

#include "QNTestMain.h"
#include "ECOrderSearchRetrievalCell.h"
#include "ECOrderSearchRetrievalController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"

#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRetrievalRoute = QStringLiteral("VAVIrezorir.store.queryStoreListWithDepartment");

QStringList retrievalNames(ECOrderSearchRetrievalController *page)
{
    QStringList names;
    for (qsizetype i = 0; i < page->viewModel()->dataList().size(); ++i)
        names << page->viewModel()->storeAt(i)->storeName;
    return names;
}

QString retrievalMain() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(); }

// The row's markup keeps every space of the name.
QString pre(const QString &inner) { return QStringLiteral("<span style=\"white-space:pre-wrap\">") + inner + QStringLiteral("</span>"); }
} // namespace

class tst_ECOrderSearchRetrieval : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QList<QPair<QString, qint64>> m_picked;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    ECOrderSearchRetrievalController *open()
    {
        auto *page = new ECOrderSearchRetrievalController;
        page->setSelectBlock([this](const ECOrderSearchRetrievalModel &store, qint64 type) {
            m_picked << qMakePair(store.ID, type);
        });
        return m_harness.push(page);
    }

    // Waits until no lookup runs or is queued, and the page has taken the last answer.
    [[nodiscard]] static bool settled(ECOrderSearchRetrievalController *page)
    {
        const bool idle = QNTestRunner::waitFor(
            [page] { return !page->viewModel()->isLoading() && !page->viewModel()->needRewLoad(); });
        QTest::qWait(5); // the end of a load is queued
        return idle;
    }

    QJsonObject lastQuery() const
    {
        return gateway()->lastParam(kRetrievalRoute).value(QStringLiteral("queryParameter")).toObject();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init() { m_picked.clear(); }
    void cleanup()
    {
        QNSVP::dismiss();
        QVERIFY(m_harness.reset());
    }

    // The keyword goes out as a store number for the store-number type and as a store name for
    // every other, also when empty, with the fixed flags and page 1 under both page keys.
    void asksForKeyword_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("sentKey");
        QTest::addColumn<QString>("unsentKey");
        QTest::addColumn<QStringList>("rows");
        const QStringList firstPage{QStringLiteral("全部门店01"), QStringLiteral("全部门店02"), QStringLiteral("全部门店03"),
                                    QStringLiteral("全部门店04"), QStringLiteral("全部门店05"), QStringLiteral("全部门店06"),
                                    QStringLiteral("全部门店07"), QStringLiteral("全部门店08"), QStringLiteral("全部门店09"),
                                    QStringLiteral("全部门店10")};
        QTest::newRow("store name") << qint64(1001) << QStringLiteral("杭州") << QStringLiteral("storeName")
                                    << QStringLiteral("storeNumber")
                                    << QStringList{QStringLiteral("杭州西湖店"), QStringLiteral("<b>杭州</b>&滨江店")};
        QTest::newRow("store number") << qint64(1002) << QStringLiteral("7002") << QStringLiteral("storeNumber")
                                      << QStringLiteral("storeName") << QStringList{QStringLiteral("宁波天一店")};
        QTest::newRow("empty name") << qint64(1001) << QString() << QStringLiteral("storeName")
                                    << QStringLiteral("storeNumber") << firstPage;
        QTest::newRow("empty number") << qint64(1002) << QString() << QStringLiteral("storeNumber")
                                      << QStringLiteral("storeName") << firstPage;
        QTest::newRow("other type as name") << qint64(18) << QStringLiteral("宁波") << QStringLiteral("storeName")
                                            << QStringLiteral("storeNumber") << QStringList{QStringLiteral("宁波天一店")};
    }
    void asksForKeyword()
    {
        QFETCH(qint64, type);
        QFETCH(QString, keyword);
        QFETCH(QString, sentKey);
        QFETCH(QString, unsentKey);
        QFETCH(QStringList, rows);
        ECOrderSearchRetrievalController *page = open();
        QCOMPARE(gateway()->count(kRetrievalRoute), 0); // nothing loads on showing
        page->changeType(type, keyword, true);
        QVERIFY(settled(page));
        QCOMPARE(gateway()->count(kRetrievalRoute), 1);
        const QJsonObject param = gateway()->lastParam(kRetrievalRoute);
        QCOMPARE(param.value(QStringLiteral("pageSize")).toInt(), 10);
        QCOMPARE(param.value(QStringLiteral("pageIndex")).toInt(), 1);
        QCOMPARE(param.value(QStringLiteral("pageNum")).toInt(), 1);
        const QJsonObject query = lastQuery();
        QVERIFY(query.contains(sentKey));
        QCOMPARE(query.value(sentKey).toString(), keyword);
        QVERIFY(!query.contains(unsentKey));
        QCOMPARE(query.value(QStringLiteral("containHeadStore")).toInt(), 1);
        QCOMPARE(query.value(QStringLiteral("needDeleteStore")).toInt(), 1);
        QCOMPARE(retrievalNames(page), rows);
    }

    // Paging follows the counts: the next page while fewer stores arrived than the total, and a
    // new lookup starts again from page 1 with the rows replaced.
    void pagesByTotalCount()
    {
        ECOrderSearchRetrievalController *page = open();
        page->changeType(1001, QString(), true);
        QVERIFY(settled(page));
        QCOMPARE(page->viewModel()->loadTotalCount(), 10);
        QCOMPARE(page->viewModel()->allTotalCount(), 12);
        QVERIFY(page->haveMoreDatas());

        bool more = true;
        page->viewModel()->loadDatas(false, [&more](bool haveMore) { more = haveMore; }, [] {});
        QVERIFY(settled(page));
        QCOMPARE(gateway()->lastParam(kRetrievalRoute).value(QStringLiteral("pageIndex")).toInt(), 2);
        QCOMPARE(gateway()->lastParam(kRetrievalRoute).value(QStringLiteral("pageNum")).toInt(), 2);
        QCOMPARE(page->viewModel()->dataList().size(), 12);
        QVERIFY(!more);

        page->setSearchStr(QStringLiteral("宁波"));
        QVERIFY(settled(page));
        QCOMPARE(retrievalNames(page), QStringList{QStringLiteral("宁波天一店")});
        QCOMPARE(page->viewModel()->loadTotalCount(), 1);
        QVERIFY(!page->haveMoreDatas());
    }

    // Keystrokes while a lookup runs send nothing; when it ends, page 1 is asked once more with
    // the latest keyword, whose stores are the ones shown.
    void typingCollapsesIntoOneReload()
    {
        ECOrderSearchRetrievalController *page = open();
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        gateway()->setBehaviour(kRetrievalRoute, held);
        page->changeType(1001, QString(), false);
        page->setSearchStr(QStringLiteral("宁"));
        page->setSearchStr(QStringLiteral("宁波"));
        page->setSearchStr(QStringLiteral("杭州"));
        page->setSearchStr(QStringLiteral("杭州西"));
        QVERIFY(page->viewModel()->isLoading());
        QVERIFY(page->viewModel()->needRewLoad());
        QTRY_COMPARE(gateway()->heldCount(kRetrievalRoute), 1);
        QCOMPARE(gateway()->count(kRetrievalRoute), 1);
        gateway()->release(kRetrievalRoute);
        QVERIFY(settled(page));
        QCOMPARE(gateway()->count(kRetrievalRoute), 2);
        QCOMPARE(lastQuery().value(QStringLiteral("storeName")).toString(), QStringLiteral("杭州西"));
        QCOMPARE(gateway()->lastParam(kRetrievalRoute).value(QStringLiteral("pageIndex")).toInt(), 1);
        QCOMPARE(retrievalNames(page), QStringList{QStringLiteral("杭州西湖店")});
    }

    // Another search type drops the running lookup and its queued reload: the late answer never
    // shows, and the next lookup asks under the new type.
    void typeChangeDropsRunningLookup()
    {
        ECOrderSearchRetrievalController *page = open();
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        gateway()->setBehaviour(kRetrievalRoute, held);
        page->changeType(1001, QStringLiteral("杭州"), true);
        page->setSearchStr(QStringLiteral("西湖"));
        QVERIFY(page->viewModel()->isLoading());
        QVERIFY(page->viewModel()->needRewLoad());

        page->changeType(1002, QStringLiteral("7002"), false);
        QVERIFY(!page->viewModel()->isLoading());
        QVERIFY(!page->viewModel()->needRewLoad());
        gateway()->clearBehaviours(); // lets the aborted one go, if it got there, and holds no more
        // The aborted one has come back, if it got there, and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QVERIFY(page->viewModel()->dataList().isEmpty());
        QVERIFY(gateway()->count(kRetrievalRoute) <= 1); // the aborted one, if it got there

        page->setSearchStr(QStringLiteral("7002"));
        QVERIFY(settled(page));
        QCOMPARE(lastQuery().value(QStringLiteral("storeNumber")).toString(), QStringLiteral("7002"));
        QCOMPARE(retrievalNames(page), QStringList{QStringLiteral("宁波天一店")});
        // The reload queued under the old type never went out.
        for (const SandboxGateway::Received &request : gateway()->received())
            QVERIFY(!request.body.contains("西湖"));
    }

    // A failed or broken lookup leaves the rows as they were and says why; a reload queued
    // meanwhile still runs.
    void failureKeepsRowsAndRunsQueuedReload_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QByteArray>("rawBody");
        QTest::addColumn<QString>("message");
        QTest::newRow("server refusal") << QStringLiteral("500") << QByteArray() << QStringLiteral("门店服务繁忙");
        QTest::newRow("stores not a list")
            << QString() << QByteArray("{\"errcode\":\"0\",\"errmsg\":\"success\",\"data\":{\"pageList\":\"none\",\"totalCount\":3}}")
            << QStringLiteral("门店列表数据有误，请稍后重试");
    }
    void failureKeepsRowsAndRunsQueuedReload()
    {
        QFETCH(QString, errcode);
        QFETCH(QByteArray, rawBody);
        QFETCH(QString, message);
        ECOrderSearchRetrievalController *page = open();
        page->changeType(1001, QStringLiteral("杭州"), true);
        QVERIFY(settled(page));
        const QStringList hangzhou = retrievalNames(page);
        QCOMPARE(hangzhou.size(), 2);

        SandboxGateway::Behaviour failing;
        if (!errcode.isEmpty()) {
            failing.errcode = errcode;
            failing.errmsg = message;
        } else {
            failing.rawBody = rawBody;
        }
        failing.times = 1;
        gateway()->setBehaviour(kRetrievalRoute, failing);
        PZToastPresenter::clearRecentMessages();
        page->setSearchStr(QStringLiteral("宁波"));
        QVERIFY(settled(page));
        QCOMPARE(retrievalNames(page), hangzhou);
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(message) || QNSVP::lastMessage() == message);

        failing.hold = true;
        gateway()->setBehaviour(kRetrievalRoute, failing);
        page->setSearchStr(QStringLiteral("宁波"));
        page->setSearchStr(QStringLiteral("西湖"));
        QTRY_COMPARE(gateway()->heldCount(kRetrievalRoute), 1);
        gateway()->release(kRetrievalRoute);
        QVERIFY(settled(page));
        QCOMPARE(gateway()->count(kRetrievalRoute), 4);
        QCOMPARE(retrievalNames(page), QStringList{QStringLiteral("杭州西湖店")});
    }

    // A store the answer gives without a name, or with a null one, is a row with an empty label;
    // the answer is not refused for it.
    void storeWithoutNameIsAnEmptyRow()
    {
        SandboxGateway::Behaviour answer;
        answer.rawBody = QByteArray(
            "{\"errcode\":\"0\",\"errmsg\":\"success\",\"data\":{\"pageList\":[{\"id\":\"7010\"},"
            "{\"id\":\"7011\",\"storeName\":null},{\"id\":\"7012\",\"storeName\":\"宁波天一店\"}],\"totalCount\":3}}");
        answer.times = 1;
        gateway()->setBehaviour(kRetrievalRoute, answer);
        PZToastPresenter::clearRecentMessages();
        ECOrderSearchRetrievalController *page = open();
        page->changeType(1001, QStringLiteral("宁波"), true);
        QVERIFY(settled(page));
        QCOMPARE(retrievalNames(page), (QStringList{QString(), QString(), QStringLiteral("宁波天一店")}));
        QNTableViewCell *cell = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, 0})) != nullptr; }));
        auto *storeCell = qobject_cast<ECOrderSearchRetrievalCell *>(cell);
        QVERIFY(storeCell);
        QVERIFY(storeCell->bankNameLabel()->text().isEmpty());
        QVERIFY(!PZToastPresenter::recentMessages().contains(QStringLiteral("门店列表数据有误，请稍后重试")));
    }

    // The first occurrence of the keyword is drawn in the main colour; names and keywords are
    // plain text whatever characters they hold.
    void highlightsKeyword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("html");
        const QString span = QStringLiteral("<span style=\"color:%1\">%2</span>");
        QTest::newRow("middle") << QStringLiteral("杭州西湖店") << QStringLiteral("西湖")
                                << pre(QStringLiteral("杭州") + span.arg(retrievalMain(), QStringLiteral("西湖")) + QStringLiteral("店"));
        QTest::newRow("first of two") << QStringLiteral("湖滨湖店") << QStringLiteral("湖")
                                      << pre(span.arg(retrievalMain(), QStringLiteral("湖")) + QStringLiteral("滨湖店"));
        QTest::newRow("not in name") << QStringLiteral("宁波天一店") << QStringLiteral("7002") << pre(QStringLiteral("宁波天一店"));
        QTest::newRow("empty key") << QStringLiteral("宁波天一店") << QString() << pre(QStringLiteral("宁波天一店"));
        QTest::newRow("markup in name") << QStringLiteral("<b>杭州</b>&滨江店") << QStringLiteral("杭州")
                                        << pre(QStringLiteral("&lt;b&gt;") + span.arg(retrievalMain(), QStringLiteral("杭州"))
                                               + QStringLiteral("&lt;/b&gt;&amp;滨江店"));
        QTest::newRow("markup in key") << QStringLiteral("A<i>店") << QStringLiteral("<i>")
                                       << pre(QStringLiteral("A") + span.arg(retrievalMain(), QStringLiteral("&lt;i&gt;"))
                                              + QStringLiteral("店"));
        QTest::newRow("spaces kept") << QStringLiteral("杭州  西湖 店") << QStringLiteral("西湖")
                                     << pre(QStringLiteral("杭州  ") + span.arg(retrievalMain(), QStringLiteral("西湖"))
                                            + QStringLiteral(" 店"));
    }
    void highlightsKeyword()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, html);
        QCOMPARE(ECOrderSearchRetrievalCell::highlightedText(name, key, QColor(retrievalMain())), html);
    }

    // The rows on screen carry the current keyword's highlight; a tap hides the lookup and
    // reports that store with the lookup's type.
    void tapReportsStoreAndType()
    {
        ECOrderSearchRetrievalController *page = open();
        page->changeType(1001, QStringLiteral("杭州"), true);
        QVERIFY(settled(page));
        QNTableViewCell *cell = nullptr;
        QVERIFY(QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, 1})) != nullptr; }));
        auto *storeCell = qobject_cast<ECOrderSearchRetrievalCell *>(cell);
        QVERIFY(storeCell);
        QVERIFY(qobject_cast<QNMarkupLabel *>(storeCell->bankNameLabel()));
        QCOMPARE(storeCell->bankNameLabel()->text(),
                 pre(QStringLiteral("&lt;b&gt;<span style=\"color:%1\">杭州</span>&lt;/b&gt;&amp;滨江店").arg(retrievalMain())));
        QCOMPARE(cell->height(), 50);
        QN_TAP(cell);
        QCOMPARE(m_picked, (QList<QPair<QString, qint64>>{qMakePair(QStringLiteral("7003"), qint64(1001))}));
        QVERIFY(page->isHidden());
    }
};

QN_TEST_MAIN(tst_ECOrderSearchRetrieval)
#include "tst_ECOrderSearchRetrieval.moc"
