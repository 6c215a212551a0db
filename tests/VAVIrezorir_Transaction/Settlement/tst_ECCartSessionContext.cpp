#include "ECCartSession.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementCouponListContainerViewModel.h"
#include "ECSettlementDeductionInfoViewModel.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNTestMain.h"

#include <QTemporaryDir>
#include <QTest>

// A billing runs under the store, scene and currency it started with: changing them in the
// app meanwhile (another store picked, the currency refreshed) does not reach the running
// session or the settlement rows built from it.
class tst_ECCartSessionContext : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    static void setContext(const QString &store, qint64 scene, const QString &name, const QString &sign)
    {
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
        ECCurrencySetting::sharedmanager().setCurrencyName(name);
        ECCurrencySetting::sharedmanager().setCurrencySign(sign);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_harness.start(m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(m_harness.reset()); }
    void cleanup() { ECCurrencySetting::sharedmanager().resetForTesting(); }

    void sessionKeepsWhatItStartedUnder()
    {
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        ECCartSession session;
        setContext(QStringLiteral("5099"), 1, QStringLiteral("美元"), QStringLiteral("$"));

        QCOMPARE(session.storeId(), QStringLiteral("4021"));
        QCOMPARE(session.sceneType(), qint64(2));
        QCOMPARE(session.currencyName(), QStringLiteral("元"));
        QCOMPARE(session.currencySign(), QStringLiteral("￥"));

        // A session started now takes the new ones.
        ECCartSession later;
        QCOMPARE(later.storeId(), QStringLiteral("5099"));
        QCOMPARE(later.sceneType(), qint64(1));
        QCOMPARE(later.currencySign(), QStringLiteral("$"));
    }

    // The exchange-card row of the deduction block shows the amount in the billing's currency.
    void deductionRowsUseTheSessionsCurrency_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("content");
        QTest::newRow("billing with its session") << true << QStringLiteral("已抵扣￥5.00");
        QTest::newRow("no session yet: the app's currency") << false << QStringLiteral("已抵扣$5.00");
    }

    void deductionRowsUseTheSessionsCurrency()
    {
        QFETCH(bool, withSession);
        QFETCH(QString, content);
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        auto session = std::make_shared<ECCartSession>();
        setContext(QStringLiteral("4021"), 2, QStringLiteral("美元"), QStringLiteral("$"));

        ECSettlementDeductionInfoViewModel model;
        if (withSession)
            model.cartSession = session;
        ECOBSettlementTotalModel answer;
        answer.paymentInfo.enableGiftCard = true;
        answer.paymentInfo.discountInfo.giftCardDiscountAmount = ECDecimal::fromString(QStringLiteral("5"));
        model.setSettlementSubData(ECSettlementSubData(&answer));

        QString shown;
        for (const auto &row : model.rows())
            if (row->title == QStringLiteral("兑换卡"))
                shown = row->content;
        QCOMPARE(shown, content);
    }

    // The coupon list's info line names the discount in the billing's currency.
    void couponInfoLineUsesTheSessionsCurrency_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("line");
        QTest::newRow("billing with its session") << true << QStringLiteral("按顺序计算优惠金额，已选1张，优惠￥3");
        QTest::newRow("no session: the app's currency") << false << QStringLiteral("按顺序计算优惠金额，已选1张，优惠$3");
    }

    void couponInfoLineUsesTheSessionsCurrency()
    {
        QFETCH(bool, withSession);
        QFETCH(QString, line);
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        auto session = std::make_shared<ECCartSession>();
        setContext(QStringLiteral("4021"), 2, QStringLiteral("美元"), QStringLiteral("$"));

        ECSettlementCouponListContainerViewModel model;
        if (withSession)
            model.cartSession = session;
        ECOBSettlementTotalModel answer;
        ECOBCouponListModel coupon;
        coupon.name = QStringLiteral("满100减3");
        answer.paymentInfo.inputCouponList = {coupon};
        answer.paymentInfo.validCouponList = {coupon};
        answer.paymentInfo.discountInfo.couponDiscountAmount = ECDecimal::fromString(QStringLiteral("3"));
        QString refusal;
        QVERIFY(model.applyOpenBillAnswer(answer, &refusal));
        QCOMPARE(model.discountInfoText, line);
    }
};

QN_TEST_MAIN(tst_ECCartSessionContext)
#include "tst_ECCartSessionContext.moc"
