// The passenger-flow and trade pages as tabs of the store data hub, opened as the app opens the
// hub: the first tab loads the hub's selection by itself, a tile shows its curve, and the trade
// tab, chosen by its title, shows the funnel and its indicators.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsBusinessController.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPassengerFlowController.h"
#include "ECTestData.h"
#include "ECTestFlow.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestTransfers.h"
#include "QNWave.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class tst_ECStatisticsFlowInHub : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

private slots:
    void initTestCase() { QVERIFY(ECTestData::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
    }
    void cleanup()
    {
        QNLogging::setSink({});
        QVERIFY(m_stage.reset());
    }

    void tabsLoadTheHubsSelection()
    {
        // Each tab reports its analytics element when the hub shows it.
        QStringList reported;
        QNLogging::setSink([&reported](const QString &line) {
            if (line.contains(QStringLiteral("打点传参")))
                reported.append(line);
        });
        QVariantMap params;
        CTMediator_VAVIrezorir::goToECData_Main(m_stage.navigation()->topViewController(), &params);
        auto *hub = QNTestNavigation::settledTop<ECStaticTabBarController>(*m_stage.navigation(), ECTestData::kPatienceMs);
        QVERIFY(hub);
        QCOMPARE(hub->titles().mid(0, 2), (QStringList{"客流分析", "交易分析"}));
        auto *flow = qobject_cast<ECStatisticsPassengerFlowController *>(hub->selectedViewController());
        QVERIFY(flow);
        QTRY_VERIFY(flow->itemePageView() && flow->itemePageView()->isVisible());
        QTRY_VERIFY(!flow->isLoadingShown() && QNTestTransfers::running() == 0);
        // The hub's business view and guide, after the options it handed over.
        const QJsonObject sent = QNTestRequests::params(gateway(), ECTestFlow::kFlowIndexRoute).last();
        QCOMPARE(sent.value("bizType").toInt(), 0);
        QVERIFY(sent.contains("guideWid"));
        QVERIFY(sent.contains("dateType"));
        QCOMPARE(flow->itemePageView()->btnList().size(), 7);
        QVERIFY(!reported.filter(QStringLiteral("\"elementid\":\"passengerflow\"")).isEmpty());
        QVERIFY(reported.filter(QStringLiteral("\"elementid\":\"transaction\"")).isEmpty());
        QN_TAP(flow->itemePageView()->btnList().at(3));
        QTRY_COMPARE(flow->linesTitlelabel()->text(), QStringLiteral("老访客数"));
        QCOMPARE(QNTestRequests::params(gateway(), ECTestFlow::kFlowChartRoute).last().value("indexId").toString(),
                 QStringLiteral("oldUv"));
        // A finger on the chart holds the hub's pages still until it lifts.
        fingerOnTheChartHoldsTheHub(hub, flow->waveLine());
        if (QTest::currentTestFailed())
            return;

        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        QTRY_VERIFY(qobject_cast<ECStatisticsBusinessController *>(hub->selectedViewController()));
        auto *trade = qobject_cast<ECStatisticsBusinessController *>(hub->selectedViewController());
        QTRY_COMPARE(trade->visitorNOLabel()->text(), QStringLiteral("1,280"));
        QVERIFY(!reported.filter(QStringLiteral("\"elementid\":\"transaction\"")).isEmpty());
        QVERIFY(trade->visitorNOLabel()->isVisible());
        QTRY_VERIFY(trade->itemePageView() && trade->itemePageView()->isVisible());
        QCOMPARE(trade->itemePageView()->btnList().first()->btnTitleLabel()->text(), QStringLiteral("成交金额"));
        QTRY_COMPARE(trade->linesTitlelabel()->text(), QStringLiteral("成交金额"));
        QCOMPARE(QNTestRequests::params(gateway(), ECTestFlow::kTradeTransformRoute).last().value("bizType").toInt(), 0);
        // The trade chart holds the hub's pages still as well.
        QTRY_VERIFY(trade->waveLine()->curveAttributeModel() && !trade->isLoadingShown());
        fingerOnTheChartHoldsTheHub(hub, trade->waveLine());
    }

private:
    // Brings `wave` into view as a user scrolls the page, presses on its middle and lifts.
    static void fingerOnTheChartHoldsTheHub(ECStaticTabBarController *hub, QNWave *wave)
    {
        QVERIFY(wave && wave->isVisible());
        for (int turn = 0; turn < 20 && !wave->visibleRegion().contains(wave->rect().center()); ++turn)
            QVERIFY(QNTestInput::scroll(wave->parentWidget(), QPoint(0, -120)));
        QVERIFY(hub->scrollEnable());
        const QPoint centre = wave->rect().center();
        QWidget *touched = wave->childAt(centre) ? wave->childAt(centre) : wave;
        const QPoint at = wave->mapTo(touched->window(), centre);
        QVERIFY(QNTestInput::settle(touched, touched->mapFrom(touched->window(), at)));
        QTest::mousePress(touched, Qt::LeftButton, {}, touched->mapFrom(touched->window(), at));
        QTRY_VERIFY(!hub->scrollEnable());
        QTest::mouseRelease(touched, Qt::LeftButton, {}, touched->mapFrom(touched->window(), at));
        QTRY_VERIFY(hub->scrollEnable());
    }
};

QN_TEST_MAIN(tst_ECStatisticsFlowInHub)
#include "tst_ECStatisticsFlowInHub.moc"
