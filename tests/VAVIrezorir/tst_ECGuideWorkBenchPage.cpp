// The shopping guide's workbench page driven from the sandbox's fixtures: the requests it
// sends for the signed-in guide, the row heights and cards for a full and an empty guide, the
// header, the taps on rows and quick entries, the settlement reminder and the ranking check,
// the header's look while scrolling, and which tabs the e-commerce tab bar shows per scene and
// role.

#include "QNTestMain.h"
#include "QNImageAsset.h"
#include "QNActivityIndicatorView.h"
#include "QNRefreshControl.h"
#include "CTMediator.h"
#include "ECAlertController.h"
#include "ECDataBoardView.h"
#include "ECGlobalVariable.h"
#include "ECGuideWorkBenchViewController.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECMainTabBarController.h"
#include "ECMenuCell.h"
#include "ECNewManualViewController.h"
#include "ECNewbieTudorialView.h"
#include "ECWorbenchMineTaskCell.h"
#include "ECWorkBenMyCustomerCell.h"
#include "ECWorkBenchHelpCell.h"
#include "ECWorkBenchHotGoodsCell.h"
#include "ECWorkBenchNoticeBoardCell.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchTableHeaderView.h"
#include "ECWorkBenchUserInfoView.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNButton.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"
#include "ECWorkBenchMineTaskView.h"
#include "ECWorkBenchNoDataView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

#include <algorithm>

namespace {
const QString kPagePerformance = QStringLiteral("VAVIrezorir.workbench.queryUserInfoAndPerformanceData");
const QString kPageCyclic = QStringLiteral("VAVIrezorir.workbench.queryGuiderCyclicQuestList");
const QString kPageCustomer = QStringLiteral("VAVIrezorir.workbench.queryMyCustomerBehaviorList");
const QString kPageHotGoods = QStringLiteral("VAVIrezorir.workbench.queryHotSaleGoodsList");
const QString kPageTips = QStringLiteral("VAVIrezorir.guideData.getWorkBenchTips");
constexpr int kPageWaitMs = QNTestRunner::kPatienceMs;

QJsonObject pageTips(bool settlement)
{
    return {{"errcode", "0"}, {"errmsg", "success"},
            {"data", QJsonObject{{"workbenchTips", QJsonObject{{"showSettlementTips", settlement},
                                                                 {"turnCommissionAccountDetails", true}}}}}};
}
} // namespace

class tst_ECGuideWorkBenchPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QPair<QString, QVariantMap>> m_calls;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    void actAs(int scene, bool guide, const QString &wid)
    {
        SandboxGateway::Session session = gateway()->session();
        session.wid = wid;
        gateway()->setSession(session);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
        QNUserDefaults::setEncryptStr(guide ? QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.push#all")
                                            : QStringLiteral("App#work;zoDud#work.order#all"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::setDict({{"wid", wid}}, QString::fromLatin1(AMUserInfoModelKey));
    }

    QStringList callNames() const
    {
        QStringList names;
        for (const auto &call : m_calls)
            names << call.first;
        return names;
    }

    QVariantMap lastCall(const QString &name) const
    {
        for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it) {
            if (it->first == name)
                return it->second;
        }
        return {};
    }

    // The page pushed for the guide, with its four lists answered.
    ECGuideWorkBenchViewController *showPage()
    {
        auto *page = m_stage.push(new ECGuideWorkBenchViewController);
        const bool loaded = QNTestRunner::waitFor(
            [this] {
                return gateway()->count(kPagePerformance) >= 1 && gateway()->count(kPageCyclic) >= 1
                    && gateway()->count(kPageCustomer) >= 1 && gateway()->count(kPageHotGoods) >= 1;
            },
            kPageWaitMs);
        if (!loaded)
            return nullptr;
        // Every answer has come back and been applied.
        if (!QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; }, kPageWaitMs))
            return nullptr;
        QCoreApplication::processEvents();
        return page;
    }

    static QList<double> rowHeights(ECGuideWorkBenchViewController *page)
    {
        QList<double> heights;
        for (int row = 0; row < 5; ++row)
            heights << page->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)).height();
        return heights;
    }

    static QStringList tabTitles(ECMainTabBarController *tabBar)
    {
        QStringList titles;
        for (QNButton *button : tabBar->tabBarButtons())
            titles << button->titleForState(QNControlState::Normal);
        return titles;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorirModule::registerModule();
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        actAs(2, true, QStringLiteral("20001"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("5001"));
        // The tutorial was seen: the tips follow the first appearance.
        QNUserDefaults::setStr(QString::fromLatin1(ECNewbieTudorialView::kShownValue),
                               QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
        QNScreen::setBottomSafeAreaInset(0);
    }

    void cleanup()
    {
        if (ECAlertController *alert = ECAlertController::lastPresented())
            alert->dismiss();
        QTRY_VERIFY(!ECAlertController::lastPresented());
    }

    // A guide with data: every request names the guide, every row has its card and height.
    void fullGuide()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        for (const QString &api : {kPagePerformance, kPageCyclic, kPageCustomer, kPageHotGoods})
            QCOMPARE(gateway()->lastParam(api).value("guiderWid").toInteger(), 20001);
        QCOMPARE(gateway()->lastParam(kPageCyclic).value("isNew").toInteger(), 1);
        QTRY_COMPARE(rowHeights(page), (QList<double>{90, 175, 90, 370, 480}));
        QNTableView *table = page->tableView();
        QVERIFY(qobject_cast<ECWorkBenchNoticeBoardCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0))));
        auto *tasks = qobject_cast<ECWorbenchMineTaskCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(1, 0)));
        QVERIFY(tasks);
        QCOMPARE(tasks->cyclicQuestList().size(), 4);
        QVERIFY(tasks->mineTaskView()->isVisible());
        QVERIFY(qobject_cast<ECWorkBenchHelpCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(2, 0))));
        // The header shows the guide and the store; the board holds the five figures.
        ECWorkBenchUserInfoView *header = page->guiderInfoView();
        QVERIFY(header->isVisible());
        QCOMPARE(header->nameLabel()->text(), QStringLiteral("G0086 · 林导购"));
        QCOMPARE(header->storeLabel()->text(), QStringLiteral("导购测试门店"));
        QCOMPARE(header->height(), ECWorkBenchUserInfoView::headerHeight());
        QCOMPARE(page->tableHeaderView()->dataBoardView()->cells().size(), 5);
        QCOMPARE(page->tableHeaderView()->dataBoardView()->height(), 136);
        QCOMPARE(table->tableHeaderViewHeight(), page->tableHeaderView()->neededHeight());
        QCOMPARE(table->y(), header->height());
        // Without the message-notice module no channel arrives: the board's empty state.
        auto *notice = qobject_cast<ECWorkBenchNoticeBoardCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(notice->noNoticeView()->isVisible());
        // Cards are made anew on every reload; the old ones do not pile up in the table.
        for (int i = 0; i < 5; ++i)
            table->reloadData();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(table->cellCount() <= 5, qPrintable(QString::number(table->cellCount())));
        // The page asked the message-notice module for its channels (it answers nothing here).
        QVERIFY(!callNames().filter(QStringLiteral("QNMessageNotice/")).isEmpty());
    }

    // A guide without data: the empty cards and their heights, and the rest of the table.
    void emptyGuide()
    {
        actAs(2, true, QStringLiteral("20002"));
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_COMPARE(rowHeights(page), (QList<double>{90, 145, 90, 185, 130}));
        QCOMPARE(page->tableViewHeightForFooterInSection(page->tableView(), 0), 40.0);
        QNTableView *table = page->tableView();
        auto *hot = qobject_cast<ECWorkBenchHotGoodsCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(4, 0)));
        if (hot)
            QTRY_VERIFY(hot->noDataView()->isVisible());
        // Lists the server sent empty: each card says so.
        const auto says = [table](const QString &text) {
            const QList<QLabel *> labels = table->findChildren<QLabel *>();
            return std::any_of(labels.begin(), labels.end(), [&](QLabel *l) { return l->isVisible() && l->text().trimmed() == text; });
        };
        QTRY_VERIFY(says(QStringLiteral("暂无待办任务")));
        QTRY_VERIFY(says(QStringLiteral("暂无客户动态，快去联系客户")));
        QCOMPARE(page->guiderInfoView()->nameLabel()->text(), QStringLiteral("新导购"));
        QVERIFY(page->tableHeaderView()->dataBoardView()->cells().isEmpty());
    }

    // Answers that cannot be read (records as texts or lists, lists as numbers or texts) are told
    // by a toast, and no card claims there is nothing: no "暂无待办任务" where the tasks could not
    // be read. The cards keep their empty heights.
    void unreadableAnswersShowEmptyCards_data()
    {
        QTest::addColumn<QJsonValue>("performance");
        QTest::addColumn<QJsonValue>("lists"); // the data of the three list answers
        QTest::newRow("data are texts") << QJsonValue("{}") << QJsonValue("[]");
        QTest::newRow("data are lists") << QJsonValue(QJsonArray{QJsonObject{}}) << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("lists are numbers")
            << QJsonValue(QJsonObject{{"dataPerformanceList", 5}})
            << QJsonValue(QJsonObject{{"cyclicQuestList", 1}, {"customerList", 2}, {"goodsList", 3}});
        QTest::newRow("lists hold texts")
            << QJsonValue(QJsonObject{{"dataPerformanceList", QJsonArray{"a"}}})
            << QJsonValue(QJsonObject{{"cyclicQuestList", QJsonArray{"a"}}, {"customerList", QJsonArray{"b"}},
                                      {"goodsList", QJsonArray{"c"}}});
    }
    void unreadableAnswersShowEmptyCards()
    {
        QFETCH(QJsonValue, performance);
        QFETCH(QJsonValue, lists);
        const auto ok = [](const QJsonValue &data) {
            return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
        };
        gateway()->setFixture(kPagePerformance, ok(performance));
        for (const QString &api : {kPageCyclic, kPageCustomer, kPageHotGoods})
            gateway()->setFixture(api, ok(lists));
        PZToastPresenter::clearRecentMessages();
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("数据加载失败，请稍后重试")));
        QTRY_COMPARE(rowHeights(page), (QList<double>{90, 145, 90, 185, 130}));
        QNTableView *table = page->tableView();
        // What the guide sees in the rows: no card's empty state.
        const auto shown = [table] {
            QStringList texts;
            for (QLabel *label : table->findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            }
            return texts;
        };
        QTRY_VERIFY(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(4, 0)) || table->visibleCells().size() >= 3);
        for (const QString &empty : {QStringLiteral("暂无待办任务"), QStringLiteral("暂无客户动态，快去联系客户"),
                                     QStringLiteral("暂无热销商品")})
            QVERIFY2(!shown().join(u'|').contains(empty), qPrintable(shown().join(u'|')));
        QVERIFY(page->tableHeaderView()->dataBoardView()->cells().isEmpty());
        QVERIFY(page->guiderInfoView()->isVisible());
    }

    // Taps on rows: the notice row without entries does nothing; the help row opens the guide;
    // the hot-goods row the hot-goods list.
    void rowTaps()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QNTableView *table = page->tableView();
        m_calls.clear();
        page->tableViewDidSelectRowAtIndexPath(table, QNIndexPath::indexPathForRow(0, 0));
        QVERIFY(m_calls.isEmpty());
        page->tableViewDidSelectRowAtIndexPath(table, QNIndexPath::indexPathForRow(1, 0));
        page->tableViewDidSelectRowAtIndexPath(table, QNIndexPath::indexPathForRow(3, 0));
        QVERIFY(m_calls.isEmpty());
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        page->tableViewDidSelectRowAtIndexPath(table, QNIndexPath::indexPathForRow(4, 0));
        QCOMPARE(callNames(), QStringList{"VAVIrezorir_Goods/hotGoodsList"});
        QWidget *help = table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(2, 0));
        QVERIFY(help);
        QN_TAP(help);
        QTRY_VERIFY(qobject_cast<ECNewManualViewController *>(m_stage.navigation()->topViewController()));
    }

    void quickEntries_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("call");
        QTest::newRow("messages") << qint64(1) << "QNMessageNotice/PushToMessageViewControllerExit";
        QTest::newRow("invitation") << qint64(4) << "VAVIrezorir_Customer/InviteCustomer";
        QTest::newRow("unknown") << qint64(9) << "";
    }

    void quickEntries()
    {
        QFETCH(qint64, value);
        QFETCH(QString, call);
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        m_calls.clear();
        page->subBtnAction(value);
        if (call.isEmpty())
            QVERIFY(m_calls.isEmpty());
        else
            QCOMPARE(callNames().filter(call).size(), 1);
    }

    // The quick-entry menu lists what the guide's rights allow and reports the chosen kind.
    void quickEntryMenu()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        ECWorkBenchUserInfoView *header = page->guiderInfoView();
        QN_TAP(header->quickEntryButton());
        ECMenuView *menu = header->menuView();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isShowed());
        QStringList titles;
        for (const ECMenuModel &entry : menu->dataSource())
            titles << entry.title;
        QCOMPARE(titles, (QStringList{"消息列表", "数据管理"}));
        m_calls.clear();
        QN_SETTLE(menu->rows().first());
        QN_TAP(menu->rows().first());
        QTRY_VERIFY(!menu->isShowed());
        QCOMPARE(callNames().filter(QStringLiteral("QNMessageNotice/PushToMessageViewControllerExit")).size(), 1);
    }

    // First appearance with the reminder: "去填写" opens the settlement account.
    void settlementReminderFill()
    {
        gateway()->setFixture(kPageTips, pageTips(true));
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(ECAlertController::lastPresented(), kPageWaitMs);
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), QStringLiteral("请填写结算账户信息"));
        QCOMPARE(alert->message(), QStringLiteral("可至【提成奖励-账户详情-结算账户】页面填\n写账户信息以确保正常获得提成"));
        QCOMPARE(alert->cancelButtonTitle(), QStringLiteral("暂不填写"));
        QCOMPARE(alert->cancelButtonType(), qint64(0));
        QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("去填写"));
        QCOMPARE(alert->confirmButtonType(), qint64(2));
        QVERIFY(QNUserDefaults::boolForKey(QStringLiteral("TurnCommissionAccountDetails")));
        m_calls.clear();
        QN_SETTLE(alert->buttonWithTag(1));
        QN_TAP(alert->buttonWithTag(1));
        QTRY_VERIFY(!callNames().filter(QStringLiteral("VAVIrezorir_Data/SettLementAccount")).isEmpty());
        QCOMPARE(lastCall(QStringLiteral("VAVIrezorir_Data/SettLementAccount")).value("showOnlineInfo").toInt(), 1);
    }

    // First use: the tutorial covers the page and no reminder comes over it; once its last
    // picture is tapped away, the tips run again and the reminder appears.
    void tutorialThenReminder()
    {
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
        gateway()->setFixture(kPageTips, pageTips(true));
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        ECNewbieTudorialView *tutorial = page->newbieTudorialView();
        QVERIFY(tutorial->isPresented());
        QTest::qWait(500);
        QVERIFY(!ECAlertController::lastPresented());
        // Each step shows its own picture: a tap that seems to change nothing reads as a dead button.
        QList<QImage> pictures;
        for (int i = 0; i < 3; ++i) {
            QN_SETTLE(tutorial->contentImageView());
            const QImage shown = tutorial->contentImageView()->grab().toImage();
            QVERIFY2(!pictures.contains(shown), qPrintable(QStringLiteral("step %1 repeats a picture").arg(i + 1)));
            pictures << shown;
            QN_TAP(tutorial->contentImageView());
        }
        QTRY_VERIFY_WITH_TIMEOUT(ECAlertController::lastPresented(), kPageWaitMs);
        QCOMPARE(ECAlertController::lastPresented()->titleText(), QStringLiteral("请填写结算账户信息"));
    }

    // "暂不填写" leads to the ranking check with showActivity YES; after a pushed page came back
    // the same tips give no reminder and showActivity NO.
    void settlementReminderLater()
    {
        gateway()->setFixture(kPageTips, pageTips(true));
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(ECAlertController::lastPresented(), kPageWaitMs);
        ECAlertController *alert = ECAlertController::lastPresented();
        m_calls.clear();
        QN_SETTLE(alert->buttonWithTag(0));
        QN_TAP(alert->buttonWithTag(0));
        const QString ranking = QStringLiteral("VAVIrezorir_Market/GetRankingListActiveStatus");
        QTRY_VERIFY(callNames().contains(ranking));
        QCOMPARE(lastCall(ranking).value("showActivity").toBool(), true);
        QTRY_VERIFY(!ECAlertController::lastPresented());

        // A page pushed over the workbench and popped again.
        m_stage.navigation()->pushViewController(new QNBaseViewController, false);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        QVERIFY(!page->isShowActivity());
        QVERIFY(callNames().contains(QStringLiteral("VAVIrezorir_Market/DismissActivityEntry")));
        m_calls.clear();
        const int tipsBefore = gateway()->count(kPageTips);
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kPageTips), tipsBefore + 1, kPageWaitMs);
        QTRY_VERIFY(callNames().contains(ranking));
        QCOMPARE(lastCall(ranking).value("showActivity").toBool(), false);
        QTest::qWait(100);
        QVERIFY(!ECAlertController::lastPresented());
    }

    // Tips asking for the reminder while another alert is on screen: no second alert and no
    // ranking check.
    void reminderNotOverAnotherAlert()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTest::qWait(300);
        gateway()->setFixture(kPageTips, pageTips(true));
        ECAlertController *other = ECAlertController::alertControllerWithTitle(
            QStringLiteral("其他提示"), QStringLiteral("内容"), QStringLiteral("知道了"), 2, [](qint64) {});
        other->showFromParentVC(page);
        QTRY_COMPARE(ECAlertController::lastPresented(), other);
        m_calls.clear();
        page->requestWorkBenchDataTips();
        QTest::qWait(500);
        QCOMPARE(ECAlertController::lastPresented(), other);
        QVERIFY(!callNames().contains(QStringLiteral("VAVIrezorir_Market/GetRankingListActiveStatus")));
        QVERIFY(!page->workBenchAlert()->isVisible());
    }

    // Back in the foreground while another page is on top: no tips request at all.
    void foregroundUnderAnotherPage()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        m_stage.navigation()->pushViewController(new QNBaseViewController, false);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        QTest::qWait(200);
        const int tipsBefore = gateway()->count(kPageTips);
        QNNotificationCenter::defaultCenter().postNotificationName(
            QString::fromLatin1(ECGuideWorkBenchViewController::kWillEnterForegroundNotification));
        QVERIFY(page->isShowActivity());
        QTest::qWait(300);
        QCOMPARE(gateway()->count(kPageTips), tipsBefore);
    }

    // The header turns compact and white from an offset of 200 on.
    // The pull-to-refresh shows the page's arrow "ECGuide_WB_Refresh_Icon", upside down once a
    // release would refresh, and a white loading indicator in its place while refreshing.
    void refreshHeaderArrowAndIndicator()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QNRefreshHeader *header = page->tableView()->refreshHeader();
        QVERIFY(header && header->arrowView() && header->loadingView());
        QTRY_VERIFY(!header->isRefreshing());
        const QImage arrow = QNImageAsset::imageNamed(QStringLiteral("ECGuide_WB_Refresh_Icon"));
        QCOMPARE(header->arrowView()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 arrow.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(header->loadingView()->color(), QColor(Qt::white));
        QVERIFY(!header->arrowView()->isHidden());
        QVERIFY(!header->isArrowTurned());
        // No state text and no last-updated time, in any state.
        const auto textsHidden = [header] {
            return (!header->stateLabel() || header->stateLabel()->isHidden())
                && (!header->lastUpdatedTimeLabel() || header->lastUpdatedTimeLabel()->isHidden());
        };
        QVERIFY(header->stateLabel());
        QVERIFY(textsHidden());
        header->setPulling(true);
        QVERIFY(textsHidden());
        QVERIFY(header->isArrowTurned());
        header->setPulling(false);
        QVERIFY(!header->isArrowTurned());
        header->beginRefreshing();
        QVERIFY(header->arrowView()->isHidden());
        QVERIFY(header->loadingView()->isAnimating());
        QVERIFY(textsHidden());
        QTRY_VERIFY(!header->isRefreshing());
        QVERIFY(!header->arrowView()->isHidden());
        QVERIFY(!header->loadingView()->isAnimating());
        QVERIFY(textsHidden());
    }

    void scrollingHeader()
    {
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_COMPARE(rowHeights(page).last(), 480.0);
        QNTableView *table = page->tableView();
        // A user's wheel over the cards moves the page down, also over the sideways task strip.
        QN_SCROLL(table->viewport(), QPoint(0, -720));
        QTRY_VERIFY(table->contentOffsetY() > 0);
        table->setContentOffsetY(199);
        QVERIFY(!page->guiderInfoView()->isHighlighted());
        table->setContentOffsetY(200);
        QVERIFY(page->guiderInfoView()->isHighlighted());
        table->setContentOffsetY(0);
        QVERIFY(!page->guiderInfoView()->isHighlighted());
        QCOMPARE(table->property("guideBackground").toString(), QStringLiteral("white"));
    }

    // Wheeled past the customer cards, the page shows no part of a card beneath the fixed header:
    // what scrolls away leaves at the header's lower edge.
    void customerCardsNeverUnderTheHeader()
    {
        // A shorter screen, so the cards can scroll past the header's edge.
        QNMainWindow *window = m_stage.window();
        const QSize screen = window->size();
        const auto restore = qScopeGuard([window, screen] { window->resize(screen); });
        window->resize(screen.width(), 360);
        ECGuideWorkBenchViewController *page = showPage();
        QVERIFY(page);
        QTRY_COMPARE(rowHeights(page).at(3), 370.0);
        QNTableView *table = page->tableView();
        QTRY_VERIFY(table->height() < 360);
        const QRect header = page->guiderInfoView()->geometry();
        QVERIFY(page->guiderInfoView()->isVisible());
        bool pastTheTop = false;
        for (int step = 0; step < 40 && !pastTheTop; ++step) {
            QN_SCROLL(table->viewport(), QPoint(0, -120));
            auto *cards = qobject_cast<ECWorkBenMyCustomerCell *>(
                table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(3, 0)));
            if (!cards || !cards->isVisible())
                continue;
            const QRect top(cards->mapTo(page, QPoint(0, 0)), cards->size());
            pastTheTop = top.top() < header.bottom() && top.bottom() > header.bottom();
            // What the page shows of the cards, mapped onto the page.
            const QRegion shown = cards->visibleRegion().translated(cards->mapTo(page, QPoint(0, 0)));
            QVERIFY2(!shown.intersects(header),
                     qPrintable(QStringLiteral("cards shown at %1, header to %2").arg(shown.boundingRect().top()).arg(header.bottom())));
        }
        QVERIFY(pastTheTop);
    }

    void tabsBySceneAndRole_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<QStringList>("titles");
        const QStringList merchant{"工作台", "客服", "我的"};
        const QStringList guideTabs{"工作台", "应用", "客服", "我的"};
        QTest::newRow("scene 2 guide") << 2 << true << "ECGuideWorkBenchViewController" << guideTabs;
        QTest::newRow("scene 2 not a guide") << 2 << false << "ECWorkBenchViewController" << merchant;
        for (int scene : {1, 3, 4}) {
            QTest::newRow(qPrintable(QStringLiteral("scene %1 with the guide code").arg(scene)))
                << scene << true << "ECWorkBenchViewController" << merchant;
        }
        QTest::newRow("scene 6") << 6 << true << "ECWorkBenchViewController" << QStringList{"工作台", "我的"};
    }

    // The guide workbench is the first tab only in scene 2 with the guide's right.
    void tabsBySceneAndRole()
    {
        QFETCH(int, scene);
        QFETCH(bool, guide);
        QFETCH(QString, firstPage);
        QFETCH(QStringList, titles);
        actAs(scene, guide, QStringLiteral("20001"));
        auto *tabBar = new ECMainTabBarController();
        QCOMPARE(tabTitles(tabBar), titles);
        QNNavigationViewController *first = tabBar->viewControllers().value(0);
        QVERIFY(first);
        QCOMPARE(QString::fromLatin1(first->viewControllers().value(0)->metaObject()->className()), firstPage);
        delete tabBar;
    }
};

QN_TEST_MAIN(tst_ECGuideWorkBenchPage)
#include "tst_ECGuideWorkBenchPage.moc"
