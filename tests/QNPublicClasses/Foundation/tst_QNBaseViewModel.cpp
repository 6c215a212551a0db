// The base view model: paging parameters, request names, and a list view model's paging
// against the sandbox gateway (refresh, next page, failure, answers overtaken by a newer one).

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkRequestModel.h"
#include "PZNetworkTool.h"
#include "QNBaseViewModel.h"
#include "QNLog.h"
#include "QNNetworkGlobal.h"
#include "QNRequestResponseRefactor.h"
#include "QNTestRequests.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include "QNTestSession.h"

#include <QTest>

namespace {
// Requests carry this name as appApiName, and the fixtures and behaviours are set under it.
// Sharing one constant keeps the two sides matched.
const QString kRoute = QStringLiteral("Test.list");

struct RowModel : QNBaseModel
{
    Q_GADGET
public:
    QString name;
};

// A list view model as the pages write them: page parameters plus its own, rows from
// data.list, more while fewer rows are kept than data.total.
class ListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;
    // The page parameters are worked out from the rows held now, and postPage sends them with the
    // parser and the two callbacks. The parser runs when the answer arrives, so it sees the list
    // as it is then.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override
    {
        QVariantMap params = getPageBeanParamIsHeader(isHeader);
        params.insert(QStringLiteral("status"), 1);
        postPage(QStringLiteral("gw"), QStringLiteral("/test/list"), isHeader, params, {{"appApiName", kRoute}},
                 [this](const PZNetworkResponseModel &response, bool *more) {
                     const QJsonObject data = response.data.toObject();
                     QList<QNBaseModelPtr> rows;
                     // A missing or wrongly typed list reads as an empty array, so such an answer
                     // gives no rows instead of failing.
                     for (const auto &item : data.value("list").toArray()) {
                         auto row = std::make_shared<RowModel>();
                         row->name = item.toObject().value("name").toString();
                         rows << row;
                     }
                     *more = dataList().size() + rows.size() < data.value("total").toInt();
                     // The rows are returned, not added here, so the sum above counts held plus
                     // new rows: 20 + 5 < 25 is false on a last page. On a refresh the old rows
                     // must already be gone, or 25 + 10 < 12 would wrongly end the paging.
                     return rows;
                 },
                 std::move(completeBlock), std::move(errorBlock));
    }
};

// Names count from 0 behind the prefix, so page(5, 25, "c") has c0 to c4. The total is independent
// of the rows given, which lets one fixture pose as any page of a longer list.
QJsonObject page(int rows, int total, const QString &prefix = QStringLiteral("r"))
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{{"name", prefix + QString::number(i)}});
    return {{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonObject{{"list", list}, {"total", total}}}};
}

// Paging depends on how many rows are held and not on what they contain, so plain base models will
// do. Filling works because dataList() returns the list itself.
void fill(QNBaseViewModel &vm, int rows)
{
    vm.dataList().clear();
    for (int i = 0; i < rows; ++i)
        vm.dataList().append(std::make_shared<QNBaseModel>());
}

// The flag means something only once completes is above 0; until then it is just its starting
// value.
struct Outcome
{
    int completes = 0;
    int errors = 0;
    bool more = false;
};
} // namespace

class tst_QNBaseViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    QStringList m_log;

    // Both callbacks hold the outcome by reference, so it has to outlive the request, even one
    // whose answer is expected to be dropped.
    void load(QNBaseViewModel &vm, bool isHeader, Outcome &outcome)
    {
        vm.loadDatas(
            isHeader,
            [&outcome](bool more) {
                ++outcome.completes;
                outcome.more = more;
            },
            [&outcome] { ++outcome.errors; });
    }

    // Reads the newest request the gateway has received, so call it after waiting for the answer;
    // earlier it could still show the previous one.
    QJsonObject lastParam() const
    {
        return QNTestRequests::lastBody(*m_gateway).value("param").toObject();
    }

    // Counts the success lines in the log. A dropped answer calls neither callback, so the log is
    // how a test learns that it came back.
    int answersLogged() const { return int(m_log.filter(QStringLiteral("网络请求 -> 成功")).size()); }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    void cleanupTestCase()
    {
        // The sink captures this object and has to be removed before the object is gone.
        QNLogging::setSink({});
        m_gateway->stop();
    }

    // Qt Test runs this before each test function and each data row, so fixtures' leftovers such
    // as held answers, received bodies and log lines do not reach the next one.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_log.clear();
    }

    void newModelsAndLists()
    {
        QCOMPARE(QNBaseModel().cellHeight, -1.0);
        QNBaseViewModel vm;
        QVERIFY(vm.dataList().isEmpty());
        // Equal addresses show that the same list is returned by reference each time and not a
        // copy.
        QCOMPARE(&vm.dataList(), &vm.dataList());
        bool called = false;
        vm.loadDatas(true, [&](bool) { called = true; }, [&] { called = true; });
        QVERIFY(!called); // the base loads nothing and reports nothing
    }

    void pageIndex_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<qint64>("page");
        QTest::newRow("empty, next") << 0 << false << qint64(1);
        // The rows are rounded up to whole pages and one is added: 9 rows make 1 page, so page 2
        // is next. With 11 rows it is 2 pages, so page 3, and the partial page is not asked for
        // again.
        QTest::newRow("9, next") << 9 << false << qint64(2);
        QTest::newRow("10, next") << 10 << false << qint64(2);
        QTest::newRow("11, next") << 11 << false << qint64(3);
        QTest::newRow("15, next") << 15 << false << qint64(3);
        QTest::newRow("20, next") << 20 << false << qint64(3);
        QTest::newRow("20, refresh") << 20 << true << qint64(1);
    }

    void pageIndex()
    {
        QFETCH(int, rows);
        QFETCH(bool, isHeader);
        QFETCH(qint64, page);
        QNBaseViewModel vm;
        fill(vm, rows);
        QCOMPARE(vm.getPageIndexWithIsHeader(isHeader), page);
    }

    // The helper every list pages with: any page size, the single-precision formula some lists
    // keep (the same pages for the counts a list holds), and a page size below 1 asking page 1.
    void pageIndexAfter_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("pageSize");
        QTest::addColumn<bool>("singlePrecision");
        QTest::addColumn<qint64>("page");
        QTest::newRow("20 of 20 a page") << qint64(20) << qint64(20) << false << qint64(2);
        QTest::newRow("21 of 20 a page") << qint64(21) << qint64(20) << false << qint64(3);
        QTest::newRow("none of 15") << qint64(0) << qint64(15) << false << qint64(1);
        QTest::newRow("single precision, 10 of 10") << qint64(10) << qint64(10) << true << qint64(2);
        QTest::newRow("single precision, 11 of 10") << qint64(11) << qint64(10) << true << qint64(3);
        // One row of three a page is a third of a page. It must round up to 1 before the one is
        // added, giving page 2; rounding down would ask for page 1 again.
        QTest::newRow("single precision, 1 of 3") << qint64(1) << qint64(3) << true << qint64(2);
        // There is no page count to compute with a size of 0, so the first page is asked for
        // whatever is held.
        QTest::newRow("page size 0") << qint64(30) << qint64(0) << false << qint64(1);
    }
    void pageIndexAfter()
    {
        QFETCH(qint64, held);
        QFETCH(qint64, pageSize);
        QFETCH(bool, singlePrecision);
        QFETCH(qint64, page);
        const auto formula = singlePrecision ? QNBaseViewModel::PageFormula::SinglePrecision
                                             : QNBaseViewModel::PageFormula::WholePages;
        QCOMPARE(QNBaseViewModel::pageIndexAfter(false, held, pageSize, formula), page);
        // A refresh asks for page 1 whatever the row count, page size or formula, so each data row
        // checks it too.
        QCOMPARE(QNBaseViewModel::pageIndexAfter(true, held, pageSize, formula), qint64(1));
    }

    // "More pages": by rows held against the total, or by the page answered against the pages
    // the total fills.
    void morePages_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("pageIndex");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("moreByRows");
        QTest::addColumn<bool>("moreByPages");
        // By rows, 10 held is less than 25. By pages, 25 at 10 a page fill 3 pages and page 1 is
        // before the last.
        QTest::newRow("first page of 25") << qint64(10) << qint64(1) << qint64(25) << true << true;
        QTest::newRow("last, partial page") << qint64(25) << qint64(3) << qint64(25) << false << false;
        // The boundary: 20 < 20 is false, and 20 rows fill exactly 2 pages, so page 2 is the last.
        // Counting one page too many would cause an extra, empty request.
        QTest::newRow("exactly two pages") << qint64(20) << qint64(2) << qint64(20) << false << false;
        QTest::newRow("empty list") << qint64(0) << qint64(1) << qint64(0) << false << false;
        QTest::newRow("negative total") << qint64(0) << qint64(1) << qint64(-5) << false << false;
    }
    void morePages()
    {
        QFETCH(qint64, held);
        QFETCH(qint64, pageIndex);
        QFETCH(qint64, total);
        QFETCH(bool, moreByRows);
        QFETCH(bool, moreByPages);
        QCOMPARE(QNBaseViewModel::hasMorePages(held, total), moreByRows);
        // The page size is fixed at 10 here, so the totals in the data rows have to be read as
        // tens.
        QCOMPARE(QNBaseViewModel::hasMorePagesAfter(pageIndex, total, 10), moreByPages);
    }

    void pageBean_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("isHeader");
        // Type 0 names the page pageIndex, 1 names it pageNum and 2 uses the custom key. Type 2
        // without a key and unknown types fall back to pageIndex, so the page number is still
        // sent.
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QString>("customKey");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("refresh ignores rows") << 15 << true << quint64(0) << QString()
                                              << QVariantMap{{"pageSize", 10}, {"pageIndex", 1}};
        QTest::newRow("pageNum") << 15 << false << quint64(1) << QString()
                                 << QVariantMap{{"pageSize", 10}, {"pageNum", 3}};
        QTest::newRow("custom key") << 10 << false << quint64(2) << QStringLiteral("current")
                                    << QVariantMap{{"pageSize", 10}, {"current", 2}};
        QTest::newRow("custom type without key") << 0 << false << quint64(2) << QString()
                                                 << QVariantMap{{"pageSize", 10}, {"pageIndex", 1}};
        QTest::newRow("unknown type") << 20 << false << quint64(7) << QString()
                                      << QVariantMap{{"pageSize", 10}, {"pageIndex", 3}};
    }

    void pageBean()
    {
        QFETCH(int, rows);
        QFETCH(bool, isHeader);
        QFETCH(quint64, type);
        QFETCH(QString, customKey);
        QFETCH(QVariantMap, expected);
        QNBaseViewModel vm;
        fill(vm, rows);
        const QVariantMap params = vm.getPageBeanParamIsHeader(isHeader, type, customKey);
        // A QVariantMap returns its keys sorted, so this compares the sets of names whatever the
        // order of insertion, and an extra parameter would fail it.
        QCOMPARE(params.keys(), expected.keys());
        // The values are compared as 64-bit numbers, so the test does not depend on which integer
        // type the parameters are stored in.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(params.value(it.key()).toLongLong(), it.value().toLongLong());
        if (type == 0)
            QCOMPARE(vm.getPageBeanParamIsHeader(isHeader), params);
    }

    void requestNamesFollowThePage()
    {
        // Plain objects can stand for pages, as the request name is derived from the object
        // itself. View models of one page share its name and those of another page do not.
        QObject pageA, pageB;
        const auto a1 = QNBaseViewModel::viewModelWithVC<ListViewModel>(&pageA);
        const auto a2 = QNBaseViewModel::viewModelWithVC(&pageA);
        const auto b = QNBaseViewModel::viewModelWithVC(&pageB);
        QCOMPARE(a1->metaObject(), &ListViewModel::staticMetaObject);
        QCOMPARE(a1->requestVCName(), a2->requestVCName());
        QCOMPARE(a1->requestVCName(), requestVCNameForObject(&pageA));
        QVERIFY(a1->requestVCName() != b->requestVCName());
    }

    void deallocIsLogged()
    {
        QObject page;
        // The temporary pointer is the sole owner, so reset() destroys the view model at once. The
        // log line has to name the derived class, not the base.
        QNBaseViewModel::viewModelWithVC<ListViewModel>(&page).reset();
        QVERIFY(!m_log.filter(QStringLiteral("----ListViewModel----dealloc----")).isEmpty());
    }

    void pagesThroughTheGateway()
    {
        ListViewModel vm;
        // There is no page object behind this view model, so its request name is set by hand.
        vm.setRequestVCName(QStringLiteral("0xlist"));
        m_gateway->setFixture(kRoute, page(10, 25, "a"));
        Outcome first;
        load(vm, true, first);
        QTRY_COMPARE(first.completes, 1);
        QVERIFY(first.more);
        QCOMPARE(vm.dataList().size(), 10);
        QCOMPARE(lastParam().value("pageIndex").toInt(), 1);
        QCOMPARE(lastParam().value("pageSize").toInt(), 10);
        QCOMPARE(lastParam().value("status").toInt(), 1);

        // The fixture is unchanged, so the second page repeats the names of the first. The row
        // count and the page number sent are what tell the pages apart.
        Outcome second;
        load(vm, false, second);
        QTRY_COMPARE(second.completes, 1);
        QCOMPARE(lastParam().value("pageIndex").toInt(), 2);
        QCOMPARE(vm.dataList().size(), 20);
        QVERIFY(second.more);

        m_gateway->setFixture(kRoute, page(5, 25, "c"));
        Outcome third;
        load(vm, false, third);
        QTRY_COMPARE(third.completes, 1);
        QCOMPARE(lastParam().value("pageIndex").toInt(), 3);
        QCOMPARE(vm.dataList().size(), 25);
        QVERIFY(!third.more);
        // Rows 0 to 19 came from the first two pages, so index 20 is the first row of the third,
        // which shows that it was appended at the end.
        QCOMPARE(std::static_pointer_cast<RowModel>(vm.dataList().at(20))->name, QStringLiteral("c0"));

        // A refresh replaces the rows instead of appending.
        m_gateway->setFixture(kRoute, page(10, 12, "d"));
        Outcome refresh;
        load(vm, true, refresh);
        QTRY_COMPARE(refresh.completes, 1);
        QCOMPARE(vm.dataList().size(), 10);
        QCOMPARE(std::static_pointer_cast<RowModel>(vm.dataList().at(0))->name, QStringLiteral("d0"));
        // 10 of 12 rows are held after the refresh. This holds only if the 25 old rows are no
        // longer counted when the flag is worked out.
        QVERIFY(refresh.more);
        QCOMPARE(refresh.errors + third.errors + second.errors + first.errors, 0);
    }

    void failureKeepsRows()
    {
        ListViewModel vm;
        vm.setRequestVCName(QStringLiteral("0xlist"));
        m_gateway->setFixture(kRoute, page(10, 30));
        Outcome ok;
        load(vm, true, ok);
        QTRY_COMPARE(ok.completes, 1);

        SandboxGateway::Behaviour broken;
        broken.errcode = QStringLiteral("500");
        broken.errmsg = QStringLiteral("busy");
        m_gateway->setBehaviour(kRoute, broken);
        Outcome failed;
        // A refresh is the telling case: had the list been emptied when the request was sent, the
        // failure would leave the page without rows.
        load(vm, true, failed);
        QTRY_COMPARE(failed.errors, 1);
        QCOMPARE(failed.completes, 0);
        QCOMPARE(vm.dataList().size(), 10);
    }

    void olderAnswerIsDropped()
    {
        ListViewModel vm;
        vm.setRequestVCName(QStringLiteral("0xlist"));
        m_gateway->setFixture(kRoute, page(10, 30));
        Outcome ok;
        load(vm, true, ok);
        QTRY_COMPARE(ok.completes, 1);
        // Drops the success line of the load above, so the count of 2 further down means just the
        // two competing requests.
        m_log.clear();

        // A slow "next page" is overtaken by a refresh: had it been applied, 20 rows would show.
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Only the first request is held, so the refresh sent after it is answered straight away.
        held.times = 1;
        m_gateway->setBehaviour(kRoute, held);
        Outcome stale, fresh;
        load(vm, false, stale);
        // The next page must be the one that takes the single hold. Sending the refresh before it
        // has arrived could hold the wrong request.
        QTRY_COMPARE(m_gateway->heldCount(kRoute), 1);
        load(vm, true, fresh);
        QTRY_COMPARE(fresh.completes, 1);
        m_gateway->release(kRoute); // the next page answers last
        // Without this wait the checks below could pass simply because the late answer had not
        // come back yet.
        QTRY_COMPARE(answersLogged(), 2); // both answers have come back
        QCOMPARE(fresh.completes, 1);
        // An overtaken request ends without either callback, so a caller must not count on getting
        // one for each load it starts.
        QCOMPARE(stale.completes + stale.errors, 0);
        QCOMPARE(vm.dataList().size(), 10);
    }
};

// Nothing here makes a widget, so the main without a GUI is enough.
QN_TEST_GUILESS_MAIN(tst_QNBaseViewModel)
#include "tst_QNBaseViewModel.moc"
