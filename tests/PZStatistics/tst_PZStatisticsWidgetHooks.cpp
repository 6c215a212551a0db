// Page appearances and button taps of real widgets turned into facade and automatic events.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "PZAutoTrackAnalyticsSDK.h"
#include "PZStatistics.h"
#include "PZStatisticsWidgetHooks.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "StatisticsTestCapture.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>

namespace {
// Local to this file, so the hooks can deal with it only as a QWidget and through its meta-object.
// Q_OBJECT is needed here and on DemoPageVC, since without it the class name read at run time
// would be that of the nearest base class that has one.
class QNBaseViewController : public QWidget
{
    Q_OBJECT
};

class DemoPageVC : public QNBaseViewController
{
    Q_OBJECT
};

using StatisticsTest::Capture;
} // namespace

// Runs one real page with one button through both event paths at the same time. The hooks report
// the page showing, the tap and the page hiding; the facade turns them into events where its
// tables have an entry, and automatic tracking adds its own. All of them end in the same capture,
// where they are told apart by "en" and "button_name".
class tst_PZStatisticsWidgetHooks : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_dir;
    std::shared_ptr<Capture> m_capture = std::make_shared<Capture>();

private Q_SLOTS:
    void pagesAndTaps()
    {
        QVERIFY(m_gateway.start(0));
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_gateway.baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_capture);
        });
        // The second argument turns automatic tracking on, so the records contain the automatic
        // events next to those from the tables.
        ASCollectionData::registerWithServerType(-1, true, false);
        PZStatisticsWidgetHooks::install();
        // The keys must match the widgets below: class name and the "tag" property for the page,
        // with the "action" property between them for the button. The button entry has no "en",
        // which matters for the counts further down.
        ASCollectionData::sharedASCollectionData()->loadConfigurationDic(QVariantMap{
            {"PageDic", QVariantMap{{"DemoPageVC_3", QVariantMap{{"page_name", "演示"}, {"et", "custom"}, {"en", "pageshow"}}}}},
            {"ActionDic", QVariantMap{{"DemoPageVC_buy:_2", QVariantMap{{"button_name", "购买"}}}}}});

        DemoPageVC page;
        page.setProperty("tag", 3);
        page.setWindowTitle(QStringLiteral("演示页"));
        auto *layout = new QVBoxLayout(&page);
        auto *buy = new QPushButton(QStringLiteral("购买"), &page);
        buy->setProperty("action", "buy:");
        buy->setProperty("tag", 2);
        layout->addWidget(buy);
        page.show();
        // The tap needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QN_TAP(buy);
        QWidget other; // not a page: no page event
        other.show();
        // Hiding the page produces the leave, the second of the two "sdk_pv" records.
        page.hide();

        QTRY_COMPARE(m_capture->withEn("pageshow").size(), 1);
        QCOMPARE(m_capture->withEn("pageshow").first().value("page_name").toString(), QStringLiteral("演示"));
        QTRY_COMPARE(m_capture->withEn("sdk_pv").size(), 2); // the view and the leave
        // Exactly one, the automatic click; the table's tap has no "en" and so is not counted
        // here.
        QTRY_COMPARE(m_capture->withEn("sdk_tap").size(), 1);
        const QVariantMap tap = m_capture->withEn("sdk_tap").first();
        QCOMPARE(tap.value("$element_content").toString(), QStringLiteral("购买"));
        QCOMPARE(tap.value("$screen_name").toString(), QStringLiteral("DemoPageVC"));
        QCOMPARE(tap.value("$referrer").toString(), QStringLiteral("DemoPageVC"));
        // For the same reason the table's tap cannot be found by "en" and is searched for by its
        // "button_name".
        bool tableTap = false;
        for (const auto &record : std::as_const(m_capture->records))
            tableTap = tableTap || record.value("button_name").toString() == QStringLiteral("购买");
        QVERIFY(tableTap);
        QTRY_VERIFY(PZStatistics::sharedManager()->session()->taskArray().isEmpty());
        PZAutoTrackAnalyticsSDK::resetForTesting();
        PZStatistics::sharedManager()->resetForTesting();
    }
};

QN_TEST_MAIN(tst_PZStatisticsWidgetHooks)
#include "tst_PZStatisticsWidgetHooks.moc"
