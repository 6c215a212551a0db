// The tags tab's requests on their own, against the sandbox: the back end asked again for every
// load (a status turning between two loads switches the request), paging by the rows still held
// after a local removal, answers of the wrong shape that keep the rows with a message, an
// answer overtaken by a newer load, and the removal bodies of each back end.

#include "QNTestMain.h"
#include "ECMyCustomerDetailLabelViewModel.h"
#include "ECTestCustomerBook.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerTags.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kLabelVmByUser = QStringLiteral("VAVIrezorir.guideCustomer.queryTagAttrByUser");
const QString kLabelVmOldList = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTagList");
const QString kLabelVmRemove = QStringLiteral("ZODud.guideCustomer.removeUserTag");

using LabelVmLoad = ECTestCustomerBook::ListLoad;
} // namespace

class tst_ECMyCustomerDetailLabelViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned here, since these cases drive the view model without a page and need no stage around
    // the gateway.
    std::unique_ptr<SandboxGateway> m_gateway;

    void useBackEnd(bool upgraded) { ECTestCustomerBook::useTagBackEnd(*m_gateway, upgraded); }

    static LabelVmLoad load(ECMyCustomerDetailLabelViewModel &vm, bool isHeader)
    {
        return ECTestCustomerBook::loadList(vm, isHeader);
    }

    // Stands in for the tab: queryWid is the one thing set on the view model before it loads.
    static std::unique_ptr<ECMyCustomerDetailLabelViewModel> tabOf(qint64 wid)
    {
        auto vm = std::make_unique<ECMyCustomerDetailLabelViewModel>();
        vm->queryWid = wid;
        return vm;
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestCustomerBook::startGateway(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init() { QVERIFY(ECTestCustomerBook::beginTagCase(*m_gateway)); }

    void statusTurningSwitchesTheNextLoad()
    {
        useBackEnd(false);
        auto vm = tabOf(1001);
        QVERIFY(!load(*vm, true).more);
        QCOMPARE(vm->dataList().size(), 3);
        useBackEnd(true);
        // The same view model loads again, so the rows are replaced from 3 to 5 and not added up
        // to 8. The counts below show one request on each route.
        QVERIFY(!load(*vm, true).more);
        QCOMPARE(vm->dataList().size(), 5);
        QCOMPARE(vm->rowAt(1)->attrInfo.text, QStringLiteral("蓝色"));
        QCOMPARE(m_gateway->count(kLabelVmOldList), 1);
        QCOMPARE(m_gateway->count(kLabelVmByUser), 1);
    }

    void pullUpAfterALocalRemovalFollowsTheRowsHeld()
    {
        useBackEnd(true);
        auto vm = tabOf(1004); // 10 tags, one row each
        m_gateway->service<SandboxCustomerTags>().reset();
        QVERIFY(!load(*vm, true).more);
        QCOMPARE(vm->dataList().size(), 10);
        // Nine rows held after a local removal: the next page is 1 + ceil(9 / 10) = 2, past the end.
        vm->dataList().removeAt(3);
        const LabelVmLoad next = load(*vm, false);
        QCOMPARE(QNTestRequests::params(*m_gateway, kLabelVmByUser).last().value("pageIndex").toInteger(), 2);
        QCOMPARE(vm->dataList().size(), 9);
        // More is told from the rows held against the server's total, not from the empty page that
        // came back.
        QVERIFY(next.more); // 9 held, 10 on the server
    }

    void malformedAnswersKeepTheRows_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QJsonValue>("data");
        // Each row is well-formed JSON with a success code and the wrong type inside, either for
        // data itself or for the list in it. Such an answer has to count as one error and not as
        // an empty list, which would wipe the rows.
        QTest::newRow("2.0 data a text") << true << QJsonValue("x");
        QTest::newRow("2.0 rows an object") << true << QJsonValue(QJsonObject{{"userTagInfoList", QJsonObject{}}});
        QTest::newRow("old rows a text") << false << QJsonValue(QJsonObject{{"pageList", "82001"}});
        QTest::newRow("old data a list") << false << QJsonValue(QJsonArray{1, 2});
    }
    void malformedAnswersKeepTheRows()
    {
        QFETCH(bool, upgraded);
        QFETCH(QJsonValue, data);
        useBackEnd(upgraded);
        auto vm = tabOf(1001);
        // A good load first, so there are rows to lose when the malformed answer comes.
        load(*vm, true);
        const qsizetype rows = vm->dataList().size();
        QVERIFY(rows > 0);
        m_gateway->setFixture(upgraded ? kLabelVmByUser : kLabelVmOldList,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        QCOMPARE(load(*vm, true).errors, 1);
        QCOMPARE(vm->dataList().size(), rows);
        QVERIFY(QNTestToast::appears(QStringLiteral("标签数据异常，请稍后重试")));
    }

    void overtakenLoadIsDropped()
    {
        useBackEnd(true);
        auto vm = tabOf(1001);
        load(*vm, true);
        m_gateway->setBehaviour(kLabelVmByUser, SandboxGateway::Behaviour{.hold = true});
        int first = 0;
        LabelVmLoad second;
        // Both callbacks of the first load raise the same counter, so a zero at the end means it
        // reported neither success nor failure. With five rows held it is a pull-up; the refresh
        // after it overtakes it.
        vm->loadDatas(false, [&first](bool) { ++first; }, [&first] { ++first; });
        vm->loadDatas(true, [&second](bool more) { second.more = more; second.done = true; }, [&second] { ++second.errors; second.done = true; });
        QTRY_COMPARE(m_gateway->heldCount(kLabelVmByUser), 2);
        m_gateway->release(kLabelVmByUser);
        QTRY_VERIFY(second.done);
        // Waits for the overtaken transfer too, so its answer has had its chance to do harm before
        // the counter and the rows are checked.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(first, 0);
        QCOMPARE(vm->dataList().size(), 5);
    }

    // A plain tag goes with the one id 0; what was prepared when asked is what is sent.
    void removalSendsWhatWasPrepared()
    {
        useBackEnd(true);
        auto vm = tabOf(1001);
        vm->listRemoveUserTagInfo = {QVariantMap{{"tagId", 81010}, {"listAttrId", QVariantList{0}}}};
        // Empty until the block runs, which keeps "not answered yet" apart from an answer of
        // false.
        std::optional<bool> result;
        vm->deleteCustomerTagSuccessBlock([&result](bool ok) { result = ok; }, [](const QString &) { QFAIL("no failure"); });
        // Emptied right after the call, while the request is still under way: the body must have
        // been fixed when the removal was asked for.
        vm->listRemoveUserTagInfo.clear();
        QTRY_VERIFY(result.has_value());
        QVERIFY(*result);
        const QJsonObject sent = QNTestRequests::params(*m_gateway, kLabelVmRemove).last();
        QCOMPARE(sent.value("customerWid").toInteger(), 1001);
        QCOMPARE(sent.value("listRemoveUserTagInfo").toArray(),
                 (QJsonArray{QJsonObject{{"tagId", 81010}, {"listAttrId", QJsonArray{0}}}}));
        // The same view model pages the list, so the removal is checked for paging keys that have
        // slipped into its body.
        QVERIFY(!sent.contains("pageIndex"));
        QVERIFY(!m_gateway->service<SandboxCustomerTags>().tagIds(1001).contains(81010));
    }
};

QN_TEST_MAIN(tst_ECMyCustomerDetailLabelViewModel)
#include "tst_ECMyCustomerDetailLabelViewModel.moc"
