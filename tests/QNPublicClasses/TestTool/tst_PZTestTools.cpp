// The test tools: the volume keys' double press, the floating button's drag limits, the tool
// list's entries from the enciphered table, the pages over which the button opens nothing, and
// the button and list as a user taps them.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZNetworkLog.h"
#include "PZPagePerfMonitor.h"
#include "PZPagePerfView.h"
#include "PZSubEnvChangeController.h"
#include "PZSwitchEntranceSettingsController.h"
#include "PZTestTool.h"
#include "PZToastPresenter.h"
#include "PZTestToolWindow.h"
#include "QNAlertView.h"
#include "QNBaseScanController.h"
#include "QNBuildSettings.h"
#include "QNCodeReader.h"
#include "QNMiniAppService.h"
#include "QNScanFrameSource.h"
#include "QNBarButtonItem.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPublicClassesTestToolRegistration.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "QNWidgetLookCheck.h"
#include "QNBaseViewController.h"
#include "QNNavigationBar.h"
#include "UIBarButtonItem_Extension.h"
#include "SESwitchEntranceManager.h"
#include "SEVolumeUtil.h"
#include "WBAESUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
// What a tap on the button leaves on screen: the page at the top of the stack on screen.
QWidget *testToolTopPage(QNNavigationViewController *navigation) { return navigation ? navigation->topViewController() : nullptr; }

// An application delegate as the tools see one: it answers its main window.
class TestToolDelegate : public QObject
{
    Q_OBJECT
public:
    explicit TestToolDelegate(QWidget *window) : m_window(window) {}
    Q_INVOKABLE QWidget *window() const { return m_window; }

private:
    QWidget *m_window;
};
} // namespace

class tst_PZTestTools : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    int m_runs = 0;
    // The clock starts at 0 so that a gap of 0.8 is exactly 0.8 s (1000.8 - 1000 is not).
    double m_now = 0;

    void writeTable(const QJsonObject &table)
    {
        const QString path = m_dir.filePath("PZTestTool_plist.pz");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(WBAESUtil::encrypt(QString::fromUtf8(QJsonDocument(table).toJson()),
                                      QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey))
                       .toUtf8());
        file.close();
        SESwitchEntranceManager::setTablePathForTesting(path);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QNPublicClasses::registerTestTool();
        auto &volume = SEVolumeUtil::shareInstance();
        volume.setClockForTesting([this] { return m_now; });
        volume.registerVolumeChangeEvent([this] { ++m_runs; });
    }
    void cleanupTestCase()
    {
        SESwitchEntranceManager::setTablePathForTesting(QString());
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        SESwitchEntranceManager::setTablePathForTesting(QString());
        QNUserDefaults::removeObjectForKey("QN_overPower_switch_ON");
        QNUserDefaults::removeObjectForKey("AMSelAccountModel");
        m_runs = 0;
        m_now = 0;
        SEVolumeUtil::shareInstance().resetForTesting(0.5);
    }

    // --- the volume keys -----------------------------------------------------------------------

    // Steps as (kind, seconds after the previous step): d down, u up.
    void volumeSteps_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<double>>("gaps");
        QTest::addColumn<int>("runs");
        QTest::newRow("down down within 0.8 s") << "dd" << QList<double>{0, 0.5} << 1;
        QTest::newRow("down down exactly 0.8 s apart") << "dd" << QList<double>{0, 0.8} << 1;
        QTest::newRow("four quick downs run it twice") << "dddd" << QList<double>{0, 0.1, 0.1, 0.1} << 2;
        QTest::newRow("down up down") << "dud" << QList<double>{0, 0.1, 0.1} << 0;
        QTest::newRow("two downs 0.9 s apart") << "dd" << QList<double>{0, 0.9} << 0;
        QTest::newRow("three quick downs run it once") << "ddd" << QList<double>{0, 0.1, 0.1} << 1;
        QTest::newRow("up up") << "uu" << QList<double>{0, 0.1} << 0;
    }
    void volumeSteps()
    {
        QFETCH(QString, steps);
        QFETCH(QList<double>, gaps);
        QFETCH(int, runs);
        double volume = 0.5;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            m_now += gaps.at(i);
            volume += steps.at(i) == QLatin1Char('d') ? -0.0625 : 0.0625;
            SEVolumeUtil::shareInstance().volumeChangedNotification(volume);
        }
        QCOMPARE(m_runs, runs);
    }

    void sameVolumeAndTheLowestAreNoSteps()
    {
        auto &volume = SEVolumeUtil::shareInstance();
        volume.resetForTesting(0.0625);
        volume.volumeChangedNotification(0.0625); // reported again: ignored
        QCOMPARE(volume.lastClickType(), SEVolumeUtil::None);
        volume.volumeChangedNotification(0.0);
        volume.volumeChangedNotification(0.0); // at the lowest, a press changes nothing
        QCOMPARE(m_runs, 0);
        QCOMPARE(volume.touchCount(), 1);
    }

    void volumeDownKeysRunTheAction()
    {
        // Real key presses on a page's field: two presses of the volume-down key.
        auto *page = m_stage.push(new QNBaseViewController);
        auto *field = new QLineEdit(page);
        field->setGeometry(20, 20, 200, 40);
        field->show();
        QN_KEY(field, Qt::Key_VolumeDown);
        m_now += 0.3;
        QN_KEY(field, Qt::Key_VolumeDown);
        QCOMPARE(m_runs, 1);
        QCOMPARE(SEVolumeUtil::shareInstance().lastTimeInterval(), -1.0);
        m_now += 0.3;
        QN_KEY(field, Qt::Key_VolumeUp);
        m_now += 0.3;
        QN_KEY(field, Qt::Key_VolumeDown);
        QCOMPARE(m_runs, 1);
    }

    // --- the button's drag ---------------------------------------------------------------------

    void dragLimits_data()
    {
        QTest::addColumn<QPointF>("location");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("topDis");
        QTest::addColumn<double>("bottomDis");
        QTest::addColumn<QPoint>("origin");
        const QPointF grip(10, 5);
        Q_UNUSED(grip)
        QTest::newRow("inside") << QPointF(200, 300) << QSizeF(375, 812) << 20.0 << 0.0 << QPoint(190, 295);
        QTest::newRow("past the left edge") << QPointF(0, 300) << QSizeF(375, 812) << 20.0 << 0.0 << QPoint(15, 295);
        QTest::newRow("past the right edge") << QPointF(500, 300) << QSizeF(375, 812) << 20.0 << 0.0 << QPoint(295, 295);
        QTest::newRow("above the top") << QPointF(200, 0) << QSizeF(375, 812) << 44.0 << 34.0 << QPoint(190, 44);
        QTest::newRow("below the bottom") << QPointF(200, 900) << QSizeF(375, 812) << 44.0 << 34.0 << QPoint(190, 758);
        QTest::newRow("too small a screen: the bottom wins") << QPointF(200, 0) << QSizeF(375, 50) << 44.0 << 34.0
                                                             << QPoint(190, -4);
    }
    void dragLimits()
    {
        QFETCH(QPointF, location);
        QFETCH(QSizeF, screen);
        QFETCH(double, topDis);
        QFETCH(double, bottomDis);
        QFETCH(QPoint, origin);
        QCOMPARE(PZTestToolWindow::draggedOrigin(location, QPointF(10, 5), screen, topDis, bottomDis), origin);
    }

    void dragMovesTheButtonWithinTheMargins()
    {
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        PZTestToolWindow *button = PZTestTool::installedWindow();
        QVERIFY(button);
        QCOMPARE(button->titleLabel()->text(), QStringLiteral("呼出测试工具"));
        // The system font of size 9: the app's Chinese face, not the default family, drawn from
        // the first scene's cut of it: pixel for pixel as the installed face draws it.
        const QFont font = button->titleLabel()->font();
        QCOMPARE(font.pixelSize(), 9);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("QN First Scene Text"));
        QFont installed(QStringLiteral("Noto Sans CJK SC"));
        installed.setPixelSize(9);
        QCOMPARE(QFontInfo(installed).family(), QStringLiteral("Noto Sans CJK SC"));
        auto draw = [&](const QFont &f, qreal ratio) {
            QImage image(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::cyan);
            QPainter painter(&image);
            painter.setFont(f);
            painter.setPen(Qt::black);
            painter.drawText(QRect(QPoint(), button->size()), Qt::AlignCenter, button->titleLabel()->text());
            return image;
        };
        for (qreal ratio : {1.0, 2.0})
            QCOMPARE(draw(font, ratio), draw(installed, ratio));
        // 125 points from the right edge of the 375 × 812 window, in the strip the window keeps
        // above its pages (it has no status bar to keep it under).
        QCOMPARE(button->geometry(), QRect(375 - 65 - 60, 0, 65, 20));
        QCOMPARE(m_stage.window()->statusStripHeight(), 20);
        QN_SWIPE(button, QPoint(-400, 300));
        QTRY_COMPARE(button->x(), 15);
        QVERIFY(button->y() > 0 && button->y() <= 812 - 20);
        delete button;
    }

    // Over a page whose bar has a title and a four-character right button, wherever it is
    // dragged to along the top, the button covers neither.
    void theButtonCoversNoBarItem_data()
    {
        QTest::addColumn<QPoint>("swipe");
        QTest::newRow("where it starts") << QPoint();
        QTest::newRow("dragged up to the right") << QPoint(200, -300);
        QTest::newRow("dragged up over the title") << QPoint(-80, -300);
    }
    void theButtonCoversNoBarItem()
    {
        QFETCH(QPoint, swipe);
        auto *page = new QNBaseViewController;
        page->setWindowTitle(QStringLiteral("客户详情"));
        int taps = 0;
        QNNavigationViewController::setRightBarButtonItem(
            page, UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("客户备注"), [&taps](QAbstractButton *) { ++taps; }));
        m_stage.push(page);
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        if (!swipe.isNull())
            QN_SWIPE(button, swipe);
        const QStringList faults = QNWidgetLookCheck::textAndCoverFaults(m_stage.window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The page's stack begins under the strip the button starts in.
        QCOMPARE(m_stage.navigation()->mapTo(m_stage.window(), QPoint(0, 0)), QPoint(0, 20));
        // The bar's button takes the user's tap, all of it.
        QNBarButtonItem *item = m_stage.navigation()->navigationBar()->rightItem();
        QWidget *itemView = item ? item->customView() : nullptr;
        QVERIFY(itemView);
        QN_TAP(itemView, QPoint(itemView->width() / 2, 2));
        QCOMPARE(taps, 1);
        delete button;
    }

    // Leak detection is switched on when the table asks for it; during the launch's hold the table
    // is read only at the release.
    void theMemorySwitchFollowsTheTable_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QList<bool>>("switches");
        QTest::newRow("asked") << true << false << QList<bool>{true};
        QTest::newRow("not asked") << false << false << QList<bool>{};
        QTest::newRow("asked while held: at the release") << true << true << QList<bool>{true};
        QTest::newRow("not asked while held") << false << true << QList<bool>{};
    }
    void theMemorySwitchFollowsTheTable()
    {
        QFETCH(bool, asked);
        QFETCH(bool, held);
        QJsonObject load{{"IsNeedNetworkLog", 1}};
        if (asked)
            load.insert("IsNeedMemoryRuntime", 1);
        writeTable(QJsonObject{{"BasicLoadConfig", load}});
        QList<bool> switches;
        SESwitchEntranceManager::setMemoryRuntimeSwitch([&switches](bool on) { switches.append(on); });
        if (held)
            SESwitchEntranceManager::holdMemoryRuntime();
        SESwitchEntranceManager::openMemoryRuntime();
        if (held) {
            QCOMPARE(switches, QList<bool>{});
            SESwitchEntranceManager::releaseMemoryRuntime();
        }
        QTEST(switches, "switches");
        // A release without a hold does nothing again.
        SESwitchEntranceManager::releaseMemoryRuntime();
        QTEST(switches, "switches");
        SESwitchEntranceManager::setMemoryRuntimeSwitch({});
    }

    // --- the entries -----------------------------------------------------------------------------

    void entries_data()
    {
        QTest::addColumn<QJsonObject>("load");
        QTest::addColumn<bool>("overPowerOn");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("kinds");
        QTest::newRow("no keys: only the sub-environment entry") << QJsonObject() << false << QStringList{"子环境设置"}
                                                                 << QList<qint64>{7};
        QTest::newRow("a false value still adds its entry")
            << QJsonObject{{"IsNeedSwitchEntrance", false}} << false << QStringList{"切换环境", "子环境设置"}
            << QList<qint64>{0, 7};
        QTest::newRow("the network log adds both viewers")
            << QJsonObject{{"IsNeedNetworkLog", 1}} << false << QStringList{"接口日志", "接口日志V2", "子环境设置"}
            << QList<qint64>{2, 3, 7};
        QTest::newRow("every key, override login off")
            << QJsonObject{{"isNeedClearHybridCache", 1}, {"IsNeedOverPower", 1}, {"isNeedScanDownloadHybrid", 1},
                           {"IsNeedMemoryRuntime", 1}, {"IsNeedSwitchEntrance", 1}, {"IsNeedNetworkLog", 1}}
            << false
            << QStringList{"接口日志", "接口日志V2", "切换环境", "内存监控", "越权登录", "更新PZminiApp包",
                           "清理PZminiApp包(无)", "子环境设置"}
            << QList<qint64>{2, 3, 0, 1, 4, 6, 5, 7};
        QTest::newRow("the page performance after the sub-environments")
            << QJsonObject{{"IsNeedPagePerf", false}} << false << QStringList{"子环境设置", "页面性能"} << QList<qint64>{7, 8};
        QTest::newRow("override login on names the other mode")
            << QJsonObject{{"IsNeedOverPower", 1}} << true << QStringList{"非越权登录", "子环境设置"} << QList<qint64>{4, 7};
    }
    void entries()
    {
        QFETCH(QJsonObject, load);
        QFETCH(bool, overPowerOn);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, kinds);
        writeTable({{"BasicLoadConfig", load}});
        QNUserDefaults::setBool(overPowerOn, "QN_overPower_switch_ON");
        const auto entries = SESwitchEntranceManager::analysisDatas();
        QVERIFY(entries);
        QStringList gotTitles;
        QList<qint64> gotKinds;
        for (const SESettingLogModel &entry : *entries) {
            gotTitles << entry.title;
            gotKinds << entry.settingLogType;
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotKinds, kinds);
    }

    void packageVersionTitle_data()
    {
        QTest::addColumn<QVariant>("account");
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("title");
        QTest::newRow("no chosen account") << QVariant() << QVariant() << "清理PZminiApp包(无)";
        QTest::newRow("no record under the sign") << QVariant(QVariantMap{{"bizSign", "vshop"}}) << QVariant()
                                                  << "清理PZminiApp包(无)";
        QTest::newRow("a stored version") << QVariant(QVariantMap{{"bizSign", "vshop"}})
                                          << QVariant(QVariantMap{{"updateVersion", 1000}}) << "清理PZminiApp包(1000)";
    }
    void packageVersionTitle()
    {
        QFETCH(QVariant, account);
        QFETCH(QVariant, record);
        QFETCH(QString, title);
        writeTable({{"BasicLoadConfig", QJsonObject{{"isNeedClearHybridCache", 1}}}});
        QNUserDefaults::removeObjectForKey("vshop");
        if (account.isValid())
            QNUserDefaults::setDict(account.toMap(), "AMSelAccountModel");
        if (record.isValid())
            QNUserDefaults::setDict(record.toMap(), "vshop");
        QCOMPARE(SESwitchEntranceManager::analysisDatas()->first().title, title);
        QNUserDefaults::removeObjectForKey("vshop");
    }

    void withoutATableThereAreNoEntries()
    {
        SESwitchEntranceManager::setTablePathForTesting(m_dir.filePath("missing_plist.pz"));
        QVERIFY(!SESwitchEntranceManager::analysisDatas());
        QFile broken(m_dir.filePath("broken_plist.pz"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not enciphered at all");
        broken.close();
        SESwitchEntranceManager::setTablePathForTesting(broken.fileName());
        QVERIFY(!SESwitchEntranceManager::analysisDatas());
        // Only the built-in pages are ignored then.
        QVERIFY(SESwitchEntranceManager::ignoredPageNames().contains("SESwitchEnvironmentController"));
    }

    void ignoredPages_data()
    {
        QTest::addColumn<bool>("autoRecord");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("the tool list") << false << "PZSwitchEntranceSettingsController" << true;
        QTest::newRow("the scan page") << false << "QNBaseScanController" << true;
        QTest::newRow("a page the table names") << false << "ECOrderListController" << true;
        QTest::newRow("an app-log page while it records") << true << "PZAppLogDetailController" << true;
        QTest::newRow("an app-log page while it does not") << false << "PZAppLogDetailController" << false;
        QTest::newRow("an ordinary page") << false << "QNBaseViewController" << false;
    }
    void ignoredPages()
    {
        QFETCH(bool, autoRecord);
        QFETCH(QString, page);
        QFETCH(bool, ignored);
        writeTable({{"BasicLoadConfig", QJsonObject()},
                    {"BasicConfig", QJsonObject{{"needIgnoreVCNames", QJsonArray{"ECOrderListController"}}}}});
        const bool before = PZAppLogManager::autoRecord();
        PZAppLogManager::setAutoRecord(autoRecord);
        QCOMPARE(SESwitchEntranceManager::ignoredPageNames().contains(page), ignored);
        QCOMPARE(SESwitchEntranceManager::appLogListEntrance(),
                 autoRecord ? QStringLiteral("PZAppLogDomainController") : QStringLiteral("UIViewController"));
        PZAppLogManager::setAutoRecord(before);
    }

    // --- as a user: the button, the list, its entries ---------------------------------------

    void theButtonOpensTheListWhichOpensTheSubEnvironmentPage()
    {
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        QN_TAP(button);
        // Pushed over a page inside a stack: no "取消".
        QTRY_VERIFY(qobject_cast<PZSwitchEntranceSettingsController *>(testToolTopPage(m_stage.navigation())));
        auto *list = qobject_cast<PZSwitchEntranceSettingsController *>(testToolTopPage(m_stage.navigation()));
        QN_SETTLE(list->tableView());
        // Pushed: the stack's back item, not "取消".
        QCOMPARE(QNNavigationViewController::leftBarButtonItem(list)->customView()->objectName(),
                 QStringLiteral("qn_backButton"));
        QCOMPARE(list->windowTitle(), QStringLiteral("工具列表"));
        // The bundled table of this build offers every entry.
        QCOMPARE(list->tableView()->totalRows(), 9);
        // Over the list itself the button opens nothing more.
        QN_TAP(button);
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
        // As a user waits for the list to slide in before tapping a row.
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning() && !m_stage.navigation()->viewTransitionInProgress());
        QN_TAP_ROW(list->tableView(), {0, 7});
        QTRY_VERIFY(qobject_cast<PZSubEnvChangeController *>(testToolTopPage(m_stage.navigation())));
        delete button;
    }

    // The page performance entry leaves the list and shows the panel with the measurements of
    // the page the list was opened over.
    void thePagePerformanceEntryShowsThePageUnderTheList()
    {
        QWidget *under = m_stage.navigation()->topViewController();
        QVERIFY(under);
        {
            const auto model = PZPagePerfMonitor::sharedMonitor().pagePerf(under);
            QMutexLocker guard(&model->lock);
            model->loadStart = 1000;
            model->loadEnd = 1035;
            model->reqMap.insert(QStringLiteral("r1"), PZPerfRequestRecord());
            model->reqMap.insert(QStringLiteral("r2"), PZPerfRequestRecord());
        }
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        QN_TAP(button);
        PZSwitchEntranceSettingsController *list = nullptr;
        QTRY_VERIFY((list = qobject_cast<PZSwitchEntranceSettingsController *>(testToolTopPage(m_stage.navigation()))));
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning() && !m_stage.navigation()->viewTransitionInProgress());
        QN_SETTLE(list->tableView());
        QN_TAP_ROW(list->tableView(), {0, 8});
        QTRY_COMPARE(testToolTopPage(m_stage.navigation()), under);
        QPointer<PZPagePerfView> panel = PZPagePerfPanel::panel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->loadLabel()->text(), QStringLiteral("页面加载耗时：35ms"));
        QCOMPARE(panel->reqNumLabel()->text(), QStringLiteral("接口数量：2"));
        QN_REACHABLE(panel);
        QN_TAP(panel);
        QVERIFY(panel->isHidden());
        delete panel;
        delete button;
        PZPagePerfMonitor::sharedMonitor().resetForTesting();
    }

    // The package entries reach the mini-app container: "清理PZminiApp包" asks first and clears
    // only on "确定"; "更新PZminiApp包" scans and hands the scanned text over as the address.
    void thePackageEntriesReachTheContainer_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("operation");
        QTest::newRow("clear, confirmed") << 6 << "确定" << "clearCache";
        QTest::newRow("clear, cancelled") << 6 << "取消" << QString();
        QTest::newRow("update from a scan") << 5 << QString() << "scanDownloadZipWithUrl";
    }
    void thePackageEntriesReachTheContainer()
    {
        QFETCH(int, row);
        QFETCH(QString, answer);
        QFETCH(QString, operation);
        QNMiniAppService::shared()->clearRecordedCalls();
        PZToastPresenter::clearRecentMessages();
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        QN_TAP(button);
        PZSwitchEntranceSettingsController *list = nullptr;
        QTRY_VERIFY((list = qobject_cast<PZSwitchEntranceSettingsController *>(testToolTopPage(m_stage.navigation()))));
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning() && !m_stage.navigation()->viewTransitionInProgress());
        QN_SETTLE(list->tableView());
        QN_TAP_ROW(list->tableView(), {0, row});
        const QString address = QStringLiteral("http://127.0.0.1:1/debug/package.zip");
        if (!answer.isEmpty()) {
            QNAlertController *alert = nullptr;
            QTRY_VERIFY((alert = QNAlertView::lastPresented()));
            QCOMPARE(alert->title(), QStringLiteral("确定清除?"));
            QCOMPARE(alert->message(), QString());
            QN_TAP(alert->buttonWithTitle(answer));
            QTRY_VERIFY(!QNAlertView::lastPresented());
        } else {
            QNBaseScanController *scan = nullptr;
            QTRY_VERIFY((scan = qobject_cast<QNBaseScanController *>(testToolTopPage(m_stage.navigation()))));
            QTRY_VERIFY(scan->isScanning());
            QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning() && !m_stage.navigation()->viewTransitionInProgress());
            // The pictures a camera would give.
            auto *source = new QNImageFrameSource;
            scan->setFrameSource(source);
            source->start();
            source->feed(QNCodeReader::encodeQRCode(address, 240));
            QTRY_VERIFY(!qobject_cast<QNBaseScanController *>(testToolTopPage(m_stage.navigation())));
        }
        QStringList operations;
        QVariantList arguments;
        for (const QNMiniAppService::Call &call : QNMiniAppService::shared()->recordedCalls()) {
            operations << call.operation;
            arguments << call.arguments;
        }
        QCOMPARE(operations, operation.isEmpty() ? QStringList() : QStringList{operation});
        if (operation == QLatin1String("scanDownloadZipWithUrl"))
            QCOMPARE(arguments, (QVariantList{address}));
        // No toast says the container is missing.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList());
        delete button;
    }

    void aListOverAPageWithoutAStackIsPresentedWithCancel()
    {
        auto *bare = new QNBaseViewController;
        m_stage.setRoot(bare);
        QN_SETTLE(bare);
        TestToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QN_TAP(button);
        PZSwitchEntranceSettingsController *list = nullptr;
        QTRY_VERIFY((list = m_stage.window()->findChild<PZSwitchEntranceSettingsController *>()) && list->isVisible());
        QNBarButtonItem *cancel = QNNavigationViewController::leftBarButtonItem(list);
        QVERIFY(cancel);
        QN_TAP(cancel->customView());
        QTRY_VERIFY(!m_stage.window()->findChild<PZSwitchEntranceSettingsController *>());
        delete button;
    }
};

QN_TEST_MAIN(tst_PZTestTools)
#include "tst_PZTestTools.moc"
