// The ranking activities' loads against answers they cannot read: the activity list, an
// activity's configuration and its rank list. Each is told, and what was shown before stays:
// no empty list saying there are no activities, no empty activity, no ranking made of it.

#include "QNTestMain.h"
#include "ECActivityDetailViewModel.h"
#include "ECActivityEntryViewModel.h"
#include "ECActivityViewModel.h"
#include "ECTestRanking.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAlList = QStringLiteral("VAVIrezorir.guide.getActivityList");
const QString kAlConfig = QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo");
const QString kAlRanks = QStringLiteral("VAVIrezorir.guide.queryActivityRankList");
const QString kAlMessage = QStringLiteral("活动数据格式错误，请稍后重试");
const QString kAlNotice = QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo");
const QString kAlGroup = QStringLiteral("VAVIrezorir.activity.getOrderRank");
const QString kAlEntryMessage = QStringLiteral("活动配置数据格式错误");
} // namespace

class tst_ECActivityLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    void serveBad(const QString &api, int kind)
    {
        m_gateway->setBehaviour(api, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    static std::unique_ptr<ECActivityDetailViewModel> alDetail()
    {
        auto vm = std::make_unique<ECActivityDetailViewModel>();
        vm->activityId = 98001;
        vm->rankType = 1;
        vm->cycleActivityId = 98101;
        return vm;
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestRanking::startGateway(m_dir);
        QVERIFY(m_gateway);
    }
    void cleanupTestCase() { m_gateway->stop(); }
    void init()
    {
        ECTestRanking::beginCase(*m_gateway);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // The cards listed stay; no empty list stands for the activities.
    void activityListLoadIsTold_data() { QNTestBadAnswers::addRows(kAlMessage); }
    void activityListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECActivityViewModel vm;
        QCOMPARE(ECTestRanking::loadList(vm, true).errors, 0);
        const qsizetype shown = vm.dataList().size();
        QVERIFY(shown > 0);
        const qint64 first = vm.activityAt(0)->activityId;
        serveBad(kAlList, kind);
        QCOMPARE(ECTestRanking::loadList(vm, true).errors, 1);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(vm.dataList().size(), shown);
        QCOMPARE(vm.activityAt(0)->activityId, first);
    }

    // No activity is made of the answer: the one read before stays the page's.
    void activityConfigLoadIsTold_data() { QNTestBadAnswers::addRows(kAlMessage); }
    void activityConfigLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto vm = alDetail();
        bool done = false;
        vm->requestActivityDetailConfigSuccessBlock([&](const ECActivityDetailModelPtr &) { done = true; },
                                                    [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        const ECActivityDetailModelPtr read = vm->detailModel();
        QCOMPARE(read->activityId, 98001);
        serveBad(kAlConfig, kind);
        int successes = 0;
        int errors = 0;
        vm->requestActivityDetailConfigSuccessBlock([&](const ECActivityDetailModelPtr &) { ++successes; },
                                                    [&](const QString &) { ++errors; });
        QTRY_COMPARE(errors, 1);
        QCOMPARE(successes, 0);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(vm->detailModel(), read);
    }

    // The ranks listed and the guide's own place stay.
    void rankListLoadIsTold_data() { QNTestBadAnswers::addRows(kAlMessage); }
    void rankListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto vm = alDetail();
        QCOMPARE(ECTestRanking::loadList(*vm, true).errors, 0);
        const qsizetype shown = vm->dataList().size();
        QVERIFY(shown > 0);
        const qint64 ownPlace = vm->personalModel()->rankNum;
        serveBad(kAlRanks, kind);
        QCOMPARE(ECTestRanking::loadList(*vm, true).errors, 1);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(vm->dataList().size(), shown);
        QCOMPARE(vm->personalModel()->rankNum, ownPlace);
    }

    // What an answer served sparse leaves out is read as the model reads it, never refused: no
    // activities is an empty list, an activity without rankings one with no switch, bar or list,
    // a period without rows "暂无数据".
    void sparseAnswersAreRead()
    {
        const auto ok = [](const QJsonObject &data) {
            return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
        };
        m_gateway->setFixture(kAlList, ok(QJsonObject{{"totalCount", 0}}));
        ECActivityViewModel list;
        const QNTestListLoad::ListLoad activities = ECTestRanking::loadList(list, true);
        QCOMPARE(activities.errors, 0);
        QVERIFY(!activities.more);
        QVERIFY(list.dataList().isEmpty());

        m_gateway->setFixture(kAlConfig, ok(QJsonObject{{"activityId", 98001}, {"status", 1}, {"topicTitle", "三月冲刺"}}));
        auto vm = alDetail();
        int successes = 0;
        int errors = 0;
        vm->requestActivityDetailConfigSuccessBlock([&](const ECActivityDetailModelPtr &) { ++successes; },
                                                    [&](const QString &) { ++errors; });
        QTRY_COMPARE(successes + errors, 1);
        QCOMPARE(successes, 1);
        QCOMPARE(vm->detailModel()->topicTitle, QStringLiteral("三月冲刺"));
        QVERIFY(vm->detailModel()->rankConfigList.isEmpty());

        m_gateway->setFixture(kAlRanks, ok(QJsonObject{{"paginationData", QJsonObject{{"totalCount", 0}, {"pageNum", 1}}}}));
        const QNTestListLoad::ListLoad ranks = ECTestRanking::loadList(*vm, true);
        QCOMPARE(ranks.errors, 0);
        QVERIFY(vm->dataList().isEmpty());
        QVERIFY(!vm->personalModel()->isRank);
        QVERIFY(!QNTestToast::shown(kAlMessage));
        m_gateway->clearFixtures();
    }

    // The workbench entry's two configurations: a switch, figure or picture it cannot read is
    // told and goes to the error block, never taken as an entry switched off. Neither holds a
    // list, so made huge each is read as it is.
    void entryConfigLoadIsTold_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: read as it is
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (bool group : {false, true}) {
            for (int k = 0; k < kinds.size(); ++k)
                QTest::addRow("%s, %s", group ? "group entry" : "notice", kinds.at(k).name)
                    << group << k << QNTestBadAnswers::toldFor(kinds.at(k).fault, kAlEntryMessage, telling);
        }
    }
    void entryConfigLoadIsTold()
    {
        QFETCH(bool, group);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(group ? kAlGroup : kAlNotice, kind);
        ECActivityEntryViewModel vm;
        int successes = 0;
        QStringList errors;
        bool gotRecord = false;
        if (group)
            vm.requestGroupActivityConfigSuccessBlock(
                [&](const ECGroupActivityEntryModelPtr &entry) { ++successes; gotRecord = entry != nullptr; },
                [&](const QString &told) { errors << told; });
        else
            vm.requestActivityConfigSuccessBlock(
                [&](const ECActivityEntryModelPtr &entry) { ++successes; gotRecord = entry != nullptr; },
                [&](const QString &told) { errors << told; });
        QTRY_VERIFY(successes + errors.size() == 1 && QNTestTransfers::running() == 0);
        if (message.isEmpty()) {
            QCOMPARE(successes, 1);
            QVERIFY(gotRecord);
            return;
        }
        QCOMPARE(successes, 0);
        QVERIFY(QNTestToast::appears(message));
    }
};

QN_TEST_MAIN(tst_ECActivityLoads)
#include "tst_ECActivityLoads.moc"
