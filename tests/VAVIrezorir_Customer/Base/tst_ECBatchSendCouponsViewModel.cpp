// The batch coupon send against the sandbox gateway: the choice's limits, the send bodies by
// entry and user (channel, guide, task), the results mapped (at once with failed sends, as a
// background task), a refused send, a malformed answer, a double send, and the guide task's send.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "AMUserInfoModel.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECGlobalVariable.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCustomerSends.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
ECSendCouponsRow sendVmCoupon(qint64 id, qint64 count)
{
    auto coupon = std::make_shared<ECSendCouponsPageListModel>();
    coupon->couponTemplateId = id;
    coupon->couponTitle = QStringLiteral("券%1").arg(id);
    coupon->checkNumber = count;
    return coupon;
}

const QString kSendVmBatchApi = QStringLiteral("VAVIrezorir.customer.batchSendCoupon");
const QString kSendVmAppointApi = QStringLiteral("ZODud.guideTask.sendAppointCustomerMsgNew");
} // namespace

class tst_ECBatchSendCouponsViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // Sends and waits for either block; the result, or the message in `error`.
    std::optional<ECBatchSendCouponsDataModel> send(ECBatchSendCouponsViewModel &model, QString *error)
    {
        std::optional<ECBatchSendCouponsDataModel> result;
        bool done = false;
        model.batchIssueCouponSuccessBlock(
            [&](const ECBatchSendCouponsDataModel &data) {
                result = data;
                done = true;
            },
            [&](const QString &message) {
                *error = message;
                done = true;
            });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return std::nullopt;
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Stocks, holdings and the record of sends start from the fixtures.
        gateway().service<SandboxCustomerSends>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage#all"));
        AMUserInfoModel::saveUserInfoObject(QStringLiteral("10006"), QStringLiteral("wid"));
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void countChangesKeepTheLimits_data()
    {
        QTest::addColumn<QList<qint64>>("chosen");     // counts of the coupons chosen so far
        QTest::addColumn<int>("changed");              // the index changed; -1 a new coupon
        QTest::addColumn<bool>("increase");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QList<qint64> tenKinds(10, 1);
        QList<qint64> tenKindsFull(10, 10);
        QTest::newRow("99, one more of a chosen coupon") << QList<qint64>{99} << 0 << true << true << "";
        QTest::newRow("99, a first piece of a new coupon") << QList<qint64>{99} << -1 << true << true << "";
        QTest::newRow("100, one more of a chosen coupon") << QList<qint64>{100} << 0 << true << false << "最多选择100张优惠券";
        QTest::newRow("100, a new coupon") << QList<qint64>{100} << -1 << true << false << "最多选择100张优惠券";
        QTest::newRow("10 kinds, an eleventh") << tenKinds << -1 << true << false << "最多选择10个优惠券";
        QTest::newRow("10 kinds, more of one") << tenKinds << 3 << true << true << "";
        QTest::newRow("both limits, the total first") << tenKindsFull << -1 << true << false << "最多选择100张优惠券";
        QTest::newRow("lowering is never refused") << QList<qint64>{100} << 0 << false << true << "";
    }
    void countChangesKeepTheLimits()
    {
        QFETCH(QList<qint64>, chosen);
        QFETCH(int, changed);
        QFETCH(bool, increase);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        for (int i = 0; i < chosen.size(); ++i)
            model->selectCouponsMArr().append(sendVmCoupon(60001 + i, chosen.at(i)));
        const qint64 before = model->couponsNum();
        ECSendCouponsRow coupon = changed >= 0 ? model->selectCouponsMArr().at(changed) : sendVmCoupon(69001, 0);
        // The stepper has set the new count already.
        coupon->checkNumber += increase ? 1 : -1;
        coupon->isAddCoupons = increase;
        QCOMPARE(model->changeCouponsNumEventWithModel(coupon), accepted);
        if (toast.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::consume(toast));
            QCOMPARE(model->couponsNum(), before + (changed >= 0 ? 1 : 0));
        }
        QCOMPARE(model->selectCouponsMArr().contains(coupon), accepted || changed >= 0);
    }

    void loweringToNothingLeavesTheChoice()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        QCOMPARE(model->couponsNum(), qint64(0));
        QCOMPARE(model->couponsClassNum(), qint64(0));
        ECSendCouponsRow coupon = sendVmCoupon(60001, 1);
        coupon->isAddCoupons = true;
        QVERIFY(model->changeCouponsNumEventWithModel(coupon));
        QCOMPARE(model->couponsClassNum(), qint64(1));
        coupon->checkNumber = 0;
        coupon->isAddCoupons = false;
        QVERIFY(model->changeCouponsNumEventWithModel(coupon));
        QCOMPARE(model->couponsClassNum(), qint64(0));
    }

    void batchBodyByEntryAndUser_data()
    {
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<qint64>("guidewid");
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<int>("channel");
        QTest::newRow("store's customer list") << qint64(1) << true << qint64(0) << qint64(0) << 945;
        QTest::newRow("guide's own customers") << qint64(2) << false << qint64(10006) << qint64(0) << 944;
        QTest::newRow("no entry, a shopping guide") << qint64(0) << true << qint64(10006) << qint64(5001) << 944;
        QTest::newRow("no entry, no shopping guide") << qint64(0) << false << qint64(0) << qint64(0) << 945;
    }
    void batchBodyByEntryAndUser()
    {
        QFETCH(qint64, bizType);
        QFETCH(bool, guide);
        QFETCH(qint64, guidewid);
        QFETCH(qint64, cyclicQuestId);
        QFETCH(int, channel);
        if (guide) {
            ECTestStore::actAsStore(QStringLiteral("zoDud#work.guider#all;zoDud#work.customermanage#all"));
            ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        }
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        model->bizType = bizType;
        model->guidewid = guidewid;
        model->cyclicQuestId = cyclicQuestId;
        model->fillCouponList({sendVmCoupon(60001, 2), sendVmCoupon(60004, 0), sendVmCoupon(60004, 1)});
        model->widList = {1001, 1002};
        QString error;
        const std::optional<ECBatchSendCouponsDataModel> result = send(*model, &error);
        QVERIFY2(result, qPrintable(error));
        const QJsonObject param = QNTestRequests::lastBody(gateway(), kSendVmBatchApi).value("param").toObject();
        QCOMPARE(param.value("acquireChannel").toInt(), channel);
        QCOMPARE(param.value("issueWidList").toArray(), (QJsonArray{1001, 1002}));
        // A coupon without a count is no part of a send.
        QCOMPARE(param.value("couponBatchIssueNumVoList").toArray(),
                 (QJsonArray{QJsonObject{{"cardTemplateId", 60001}, {"number", 2}},
                             QJsonObject{{"cardTemplateId", 60004}, {"number", 1}}}));
        QCOMPARE(param.contains("gwid"), guidewid != 0);
        if (guidewid != 0)
            QCOMPARE(param.value("gwid").toInteger(), guidewid);
        QCOMPARE(param.contains("cyclicQuestId"), cyclicQuestId != 0);
        QCOMPARE(result->successCount, qint64(4));
    }

    void resultsMapped_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<qint64>("templateId");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("successCount");
        QTest::addColumn<qint64>("failedCount");
        QTest::addColumn<bool>("isAsync");
        QTest::addColumn<QString>("reason");
        QTest::newRow("at once, all sent") << 2 << qint64(60001) << qint64(1) << qint64(2) << qint64(0) << false << "";
        QTest::newRow("at once, over the per-customer limit")
            << 1 << qint64(60002) << qint64(2) << qint64(0) << qint64(1) << false << "超过每人限领数量";
        QTest::newRow("a background task") << 20 << qint64(60001) << qint64(3) << qint64(0) << qint64(0) << true << "";
    }
    void resultsMapped()
    {
        QFETCH(int, customers);
        QFETCH(qint64, templateId);
        QFETCH(qint64, count);
        QFETCH(qint64, successCount);
        QFETCH(qint64, failedCount);
        QFETCH(bool, isAsync);
        QFETCH(QString, reason);
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        model->bizType = 1;
        model->fillCouponList({sendVmCoupon(templateId, count)});
        for (int i = 0; i < customers; ++i)
            model->widList.append(1001 + i);
        QString error;
        const std::optional<ECBatchSendCouponsDataModel> result = send(*model, &error);
        QVERIFY2(result, qPrintable(error));
        QCOMPARE(result->successCount, successCount);
        QCOMPARE(result->failedCount, failedCount);
        QCOMPARE(result->isAsync, isAsync);
        QCOMPARE(result->sendCouponErrorCode, qint64(0));
        QCOMPARE(result->failureAsyncIssueCouponVoList.size(), qsizetype(failedCount));
        if (!reason.isEmpty()) {
            const ECBatchSendCouponsFailureAsyncIssueCouponVoModel &failure = result->failureAsyncIssueCouponVoList.first();
            QCOMPARE(failure.reason, reason);
            QCOMPARE(failure.wid, qint64(1001));
            QCOMPARE(failure.cardTemplateId, templateId);
            QCOMPARE(failure.failureNum, count);
        }
    }

    void refusedAndMalformedAnswersFail_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("store without the right") << "7003" << QJsonObject() << "当前账号在该门店没有发券的权限";
        QTest::newRow("data that is no object")
            << "7001" << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", "done"}}
            << "赠送结果无法识别，请到任务记录中查看";
    }
    void refusedAndMalformedAnswersFail()
    {
        QFETCH(QString, store);
        QFETCH(QJsonObject, fixture);
        QFETCH(QString, message);
        ECTestStore::actAsStoreOf(store, QString());
        if (!fixture.isEmpty())
            gateway().setFixture(kSendVmBatchApi, fixture);
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        model->bizType = 1;
        model->fillCouponList({sendVmCoupon(60001, 1)});
        model->widList = {1001};
        QString error;
        QVERIFY(!send(*model, &error));
        QCOMPARE(error, message);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!model->isSending());
    }

    void aSecondSendWhileOneIsOnItsWayIsDropped()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        model->bizType = 1;
        model->fillCouponList({sendVmCoupon(60001, 1)});
        model->widList = {1001};
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        gateway().setBehaviour(kSendVmBatchApi, hold);
        int answers = 0;
        model->batchIssueCouponSuccessBlock([&](const ECBatchSendCouponsDataModel &) { ++answers; }, {});
        QTRY_COMPARE(gateway().heldCount(kSendVmBatchApi), 1);
        QVERIFY(model->isSending());
        model->batchIssueCouponSuccessBlock([&](const ECBatchSendCouponsDataModel &) { ++answers; }, {});
        gateway().release(kSendVmBatchApi);
        QTRY_COMPARE(answers, 1);
        QCOMPARE(gateway().count(kSendVmBatchApi), 1);
        QCOMPARE(gateway().service<SandboxCustomerSends>().sends().size(), 1);
    }

    void guideTaskSendBody()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        model->cyclicQuestId = 5001;
        model->fillCouponList({sendVmCoupon(60001, 2), sendVmCoupon(60004, 1)});
        bool done = false;
        model->batchIssueCouponForAppointCustomerSuccessBlock([&](const PZNetworkResponseModel &) { done = true; },
                                                              [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        const QJsonObject param = QNTestRequests::lastBody(gateway(), kSendVmAppointApi).value("param").toObject();
        // The stored user record's wid.
        QCOMPARE(param.value("guiderWid").toString(), QStringLiteral("10006"));
        QCOMPARE(param.value("msgType").toInt(), 3);
        QCOMPARE(param.value("dataId").toString(), QString());
        QCOMPARE(param.value("cyclicQuestId").toInteger(), qint64(5001));
        QCOMPARE(param.value("couponList").toArray(),
                 (QJsonArray{QJsonObject{{"couponId", 60001}, {"couponNum", 2}},
                             QJsonObject{{"couponId", 60004}, {"couponNum", 1}}}));
        QVERIFY(!param.contains("issueWidList"));

        // Without a task the key is left out.
        model->cyclicQuestId = 0;
        done = false;
        model->batchIssueCouponForAppointCustomerSuccessBlock([&](const PZNetworkResponseModel &) { done = true; },
                                                              [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        QVERIFY(!QNTestRequests::lastBody(gateway(), kSendVmAppointApi).value("param").toObject().contains("cyclicQuestId"));
    }
};

QN_TEST_MAIN(tst_ECBatchSendCouponsViewModel)
#include "tst_ECBatchSendCouponsViewModel.moc"
