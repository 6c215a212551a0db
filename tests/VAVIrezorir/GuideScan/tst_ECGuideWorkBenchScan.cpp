// The guide's scan page: the kinds the rights allow (whole right codes only, only when signed in),
// where a code of each kind goes and which codes are handed on; as a user acts: a kind chosen,
// a code typed and confirmed, the module of the kind reached with the code, the manual entry,
// and the scan resuming when the module cannot use the code.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECGuideWorkBenchScanController.h"
#include "ECGuideWorkBenchScanTypeView.h"
#include "ECGuideWorkBenchScanViewModel.h"
#include "PZAnimationClock.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using GwsRoute = ECGuideWorkBenchScanViewModel::Route;
constexpr int kGwsWaitMs = QNTestRunner::kPatienceMs;

QStringList gwsNames(const QList<ECGuideWorkBenchScanModel> &kinds)
{
    QStringList names;
    for (const ECGuideWorkBenchScanModel &kind : kinds)
        names << kind.currentName;
    return names;
}
} // namespace

Q_DECLARE_METATYPE(GwsRoute)

class tst_ECGuideWorkBenchScan : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QPair<QString, QVariantMap>> m_calls;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        VAVIrezorirModule::registerModule();
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }
    void init()
    {
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        m_calls.clear();
    }

    void kindsByRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("coupons only") << "App#work;zoDud#work.verification#all" << true << QStringList{"券核销"};
        QTest::newRow("all four, in code order")
            << "zoDud#work.goods#all;zoDud#work.customermanage#all;zoDud#work.verification#all;zoDud#work.ztdestroy#all" << true
            << QStringList{"自提核销", "券核销", "查询客户", "查询商品"};
        QTest::newRow("customers by my customers") << "zoDud#work.mycustomer#all" << true << QStringList{"查询客户"};
        QTest::newRow("goods by the guide's goods") << "zoDud#work.guidergoods#all" << true << QStringList{"查询商品"};
        QTest::newRow("a longer right is another") << "zoDud#work.verification#allx;xzoDud#work.goods#all" << true << QStringList{};
        QTest::newRow("no rights") << "" << true << QStringList{};
        QTest::newRow("not signed in") << "zoDud#work.verification#all" << false << QStringList{};
    }
    void kindsByRights()
    {
        QFETCH(QString, rights);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, kinds);
        QCOMPARE(gwsNames(ECGuideWorkBenchScanViewModel::typesFor(rights, signedIn)), kinds);
    }

    void codeRule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<GwsRoute>("route");
        QTest::newRow("HB code: the self-pickup check") << 0 << "HB20261229" << GwsRoute::PVerificationDetail;
        QTest::newRow("hb is not HB: the order search") << 0 << "hb20261229" << GwsRoute::VerificationOrderPage;
        QTest::newRow("any other self-pickup code") << 0 << "88001" << GwsRoute::VerificationOrderPage;
        QTest::newRow("coupon") << 1 << "880012345678" << GwsRoute::CouponVerificationDetail;
        QTest::newRow("customer") << 2 << "C1001" << GwsRoute::ScanMyCustomerDetail;
        QTest::newRow("goods") << 3 << "6901234567890" << GwsRoute::PurchaseGoodsSearchManual;
        QTest::newRow("no such kind") << 7 << "HB1" << GwsRoute::None;
    }
    void codeRule()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(GwsRoute, route);
        QCOMPARE(ECGuideWorkBenchScanViewModel::scannedRoute(kind, code), route);
    }

    void handedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("handed");
        QTest::newRow("kept as read") << "HB123" << "HB123";
        QTest::newRow("spaces trimmed") << "  880012345678 " << "880012345678";
        QTest::newRow("empty") << "   " << "";
        QTest::newRow("64 characters") << QString(64, QLatin1Char('7')) << QString(64, QLatin1Char('7'));
        QTest::newRow("65 characters") << QString(65, QLatin1Char('7')) << "";
        QTest::newRow("a control character") << QStringLiteral("HB1\u0007") << "";
    }
    void handedCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, handed);
        QCOMPARE(ECGuideWorkBenchScanViewModel::acceptedCode(code).value_or(QString()), handed);
    }

    // As a user: the kinds on the strip, "查询客户" chosen, a code typed; then manual entry.
    void kindTypedCodeItsPage()
    {
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work;zoDud#work.verification#all;zoDud#work.mycustomer#all"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        auto *page = m_stage.push(new ECGuideWorkBenchScanController);
        QCOMPARE(page->scanTypeView()->btns().size(), 2);
        QCOMPARE(page->currentType(), std::optional<quint64>(1));
        QN_TAP(page->scanTypeView()->btns().at(1));
        QTRY_COMPARE_WITH_TIMEOUT(page->currentType(), std::optional<quint64>(2), kGwsWaitMs);
        QN_TYPE(page->codeInput(), QStringLiteral("C1001"));
        QN_TAP(page->codeConfirmButton());
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls.isEmpty(), kGwsWaitMs);
        QCOMPARE(m_calls.first().first, QStringLiteral("VAVIrezorir_Customer/ScanMyCustomerDetail"));
        QCOMPARE(m_calls.first().second.value(QStringLiteral("code")).toString(), QStringLiteral("C1001"));
        QVERIFY(!page->isScanning());
        // The module could not use it: the scan goes on.
        const auto callback = m_calls.first().second.value(QStringLiteral("showReslutCallBack")).value<CTMediatorBlock>();
        QVERIFY(callback);
        callback(QVariant(false));
        QTRY_VERIFY_WITH_TIMEOUT(page->isScanning(), kGwsWaitMs);
        m_calls.clear();
        QN_TAP(page->manualInputButton());
        QTRY_VERIFY_WITH_TIMEOUT(!m_calls.isEmpty(), kGwsWaitMs);
        QCOMPARE(m_calls.first().first, QStringLiteral("VAVIrezorir_Customer/SearchCustomerManual"));
        QVERIFY(m_calls.first().second.value(QStringLiteral("aggregation")).toBool());
    }

    // Without any right: no kinds; a code and the manual entry open nothing.
    void noKindNoRoute()
    {
        QNUserDefaults::setEncryptStr(QStringLiteral("App#work"), QString::fromLatin1(AMJurisdictionKeys));
        auto *page = m_stage.push(new ECGuideWorkBenchScanController);
        QVERIFY(page->scanTypeView()->btns().isEmpty());
        QVERIFY(!page->currentType());
        page->scanResultWithCode(QStringLiteral("HB1"));
        QN_TAP(page->manualInputButton());
        QVERIFY(m_calls.isEmpty());
    }

    // A tap on another kind reports it at once, scrolls the strip to it, animated, and reports it
    // again when the strip has arrived; a tap on the selected kind does nothing.
    void tappedKindScrollsAnimated()
    {
        QNUserDefaults::setEncryptStr(
            QStringLiteral("zoDud#work.ztdestroy#all;zoDud#work.verification#all;zoDud#work.goods#all"),
            QString::fromLatin1(AMJurisdictionKeys));
        auto *page = m_stage.push(new ECGuideWorkBenchScanController);
        ECGuideWorkBenchScanTypeView *strip = page->scanTypeView();
        QCOMPARE(strip->btns().size(), 3);
        QList<quint64> reported;
        strip->setSelectType([&reported](const ECGuideWorkBenchScanModel &kind) { reported << kind.currentType; });
        QN_SETTLE(strip->btns().at(1));
        PZAnimationClock::setManual(true);
        QN_TAP(strip->btns().at(0));
        QVERIFY(reported.isEmpty());
        QN_TAP(strip->btns().at(1));
        QCOMPARE(reported, (QList<quint64>{1}));
        QCOMPARE(strip->currentIndex(), 1);
        QCOMPARE(strip->contentOffsetX(), 0.0); // not there at once
        PZAnimationClock::advance(0.15);
        QVERIFY2(strip->contentOffsetX() > 30 && strip->contentOffsetX() < 66, qPrintable(QString::number(strip->contentOffsetX())));
        PZAnimationClock::advance(0.15);
        QCOMPARE(strip->contentOffsetX(), 96.0);
        PZAnimationClock::setManual(false);
        QTRY_COMPARE_WITH_TIMEOUT(reported, (QList<quint64>{1, 1}), kGwsWaitMs);
    }

    // A swipe that starts on a kind moves the strip (the kind is not tapped), selects the kind
    // nearest the window while it moves, and reports it once the strip has glided onto it.
    void swipeOnAKind()
    {
        QNUserDefaults::setEncryptStr(
            QStringLiteral("zoDud#work.ztdestroy#all;zoDud#work.verification#all;zoDud#work.goods#all"),
            QString::fromLatin1(AMJurisdictionKeys));
        auto *page = m_stage.push(new ECGuideWorkBenchScanController);
        ECGuideWorkBenchScanTypeView *strip = page->scanTypeView();
        QCOMPARE(strip->btns().size(), 3);
        QList<quint64> reported;
        strip->setSelectType([&reported](const ECGuideWorkBenchScanModel &kind) { reported << kind.currentType; });
        QPushButton *first = strip->btns().at(0);
        QN_REACHABLE(first);
        PZAnimationClock::setManual(true);
        // The finger's places on the screen: the kind moves away under it.
        const QPoint from = first->mapToGlobal(first->rect().center());
        const auto at = [first](const QPoint &global) { return first->mapFromGlobal(global); };
        QTest::mousePress(first, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(first, at(from - QPoint(30, 0)));
        QTest::mouseMove(first, at(from - QPoint(78, 0)));
        QCOMPARE(strip->contentOffsetX(), 78.0);
        QCOMPARE(strip->currentIndex(), 1);
        QVERIFY(reported.isEmpty()); // nothing is told while the strip moves
        QTest::mouseRelease(first, Qt::LeftButton, {}, at(from - QPoint(78, 0)));
        const double released = strip->contentOffsetX();
        QVERIFY2(released > 48 && released < 96, qPrintable(QString::number(released)));
        QVERIFY(reported.isEmpty());
        PZAnimationClock::advance(0.3);
        QCOMPARE(strip->contentOffsetX(), 96.0);
        PZAnimationClock::setManual(false);
        QTRY_COMPARE(reported, (QList<quint64>{1}));
    }

    // A swipe of less than half a button settles on the same kind; past half, on the next.
    void swipeSettles()
    {
        ECGuideWorkBenchScanTypeView strip;
        strip.resize(375, 60);
        QList<quint64> reported;
        strip.setSelectType([&reported](const ECGuideWorkBenchScanModel &kind) { reported << kind.currentType; });
        strip.updateTypeInofoArr(ECGuideWorkBenchScanViewModel::typesFor(
            QStringLiteral("zoDud#work.ztdestroy#all;zoDud#work.verification#all"), true));
        QCOMPARE(reported, (QList<quint64>{0}));
        strip.scrollViewDidScroll(40);
        strip.scrollViewDidEndDecelerating();
        QCOMPARE(reported.last(), quint64(0));
        strip.scrollViewDidScroll(60);
        strip.scrollViewDidEndDecelerating();
        QCOMPARE(reported.last(), quint64(1));
        QCOMPARE(strip.currentIndex(), 1);
    }
};

QN_TEST_MAIN(tst_ECGuideWorkBenchScan)
#include "tst_ECGuideWorkBenchScan.moc"
