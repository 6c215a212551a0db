// A group leader's way through the activities against the sandbox gateway, by taps: the list's
// tabs by state, a start reminder set and cancelled (an event in the calendar double and the
// attention state on the gateway, the row read again alone), a refused attention taking the
// calendar event back, the detail with its countdown and goods, a goods item chosen, the
// solitaire started and the opening list's row refreshed; and a forged change for another
// community refused by the gateway.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "CalendarStore.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailInfoCell.h"
#include "ECGroupBuyActivityDetailSettingCell.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivitySettingController.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyShareController.h"
#include "ECService.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNBarButtonItem.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "SystemPermissions.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGbFlowRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all");
} // namespace

class tst_ECGroupBuyActivityFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;
    platform::MemoryCalendarStore *m_calendar = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    SandboxGroupBuyActivities &activities() const { return m_stage.gateway()->service<SandboxGroupBuyActivities>(); }

    ECGroupBuyActivityHomeList *openList()
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityHomeList *home = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (home = qobject_cast<ECGroupBuyActivityHomeList *>(nav()->topViewController())) && settled();
            }))
            return nullptr;
        return home;
    }
    // The tab `index` chosen by a tap on its title and its first page loaded.
    ECGroupBuyActivityList *showTab(ECGroupBuyActivityHomeList *home, int index)
    {
        if (home->selectedIndex() != index
            && !QNTestInput::tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint()))
            return nullptr;
        auto *list = qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(index));
        if (!list || !QNTestRunner::waitFor([&] {
                return home->selectedIndex() == index && list->isVisible() && !list->viewModel()->dataList().isEmpty()
                       && !list->isLoadingShown() && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }
    ECGroupBuyShareController *visibleSheet() const
    {
        for (auto *sheet : m_stage.window()->findChildren<ECGroupBuyShareController *>())
            if (sheet->isVisible())
                return sheet;
        return nullptr;
    }
    int sheetCount() const
    {
        int count = 0;
        for (auto *sheet : m_stage.window()->findChildren<ECGroupBuyShareController *>())
            count += sheet->isVisible() ? 1 : 0;
        return count;
    }
    static int sectionOf(ECGroupBuyActivityList *list, const QString &activityId)
    {
        return int(list->viewModel()->rowOfActivity(activityId));
    }
    static QString buttonOf(ECGroupBuyActivityList *list, const QString &activityId)
    {
        ECGroupBuyActivityListCell *cell = list->cellOfSection(sectionOf(list, activityId));
        return cell && !cell->cellTitleBtn()->isHidden() ? cell->cellTitleBtn()->text() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase()
    {
        platform::SystemPermissions::setInstance(nullptr);
        platform::CalendarStore::setInstance(nullptr);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        activities().reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbFlowRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setDict({{"bizSign", "SIGN-10006"}}, QString::fromLatin1(AMSelAccountModelKey));
        for (const QString &id : {QStringLiteral("42003"), QStringLiteral("42004")})
            QNUserDefaults::setStr(QString(), ECGroupBuyEventCalendarViewModel::storedKey(id));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Calendar), platform::SystemPermissions::Authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto calendar = std::make_unique<platform::MemoryCalendarStore>();
        m_calendar = calendar.get();
        platform::CalendarStore::setInstance(std::move(calendar));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    void tabsByState_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("activities");
        QTest::addColumn<QString>("button");
        QTest::newRow("进行中") << 0 << QStringList{"42001", "42002"} << "发起接龙";
        QTest::newRow("未开始") << 1 << QStringList{"42003", "42004"} << "提醒我";
        QTest::newRow("已结束") << 2 << QStringList{"42005"} << "查看详情";
    }
    void tabsByState()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, activities);
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("活动列表"));
        ECGroupBuyActivityList *list = showTab(home, tab);
        QVERIFY(list);
        QStringList shown;
        for (qsizetype i = 0; i < list->viewModel()->dataList().size(); ++i)
            shown << list->viewModel()->activityAt(i)->activityId;
        QCOMPARE(shown, activities);
        QFETCH(QString, button);
        QTRY_COMPARE(buttonOf(list, activities.first()), button);
    }

    void reminderSetAndCancelled()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 1);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("设置成功，将在活动开始前3分钟提醒您")));
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("取消提醒"));
        QVERIFY(activities().attention(QStringLiteral("42003")));
        QCOMPARE(m_calendar->events.size(), 1);
        const platform::CalendarStore::Event event = m_calendar->events.first();
        QCOMPARE(event.title, QStringLiteral("早餐面点团"));
        QCOMPARE(event.alarmOffsets, QList<qint64>{-180});
        QVERIFY(event.notes.startsWith(QStringLiteral("vorivedodo://paramater?params=")));
        QVERIFY(QUrl::fromPercentEncoding(event.notes.toUtf8()).contains(QStringLiteral("activityId:42003")));
        QCOMPARE(QNUserDefaults::strForKey(ECGroupBuyEventCalendarViewModel::storedKey(QStringLiteral("42003"))).value_or(QString()),
                 event.identifier);

        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("已经取消提醒")));
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QVERIFY(m_calendar->events.isEmpty());
        QCOMPARE(QNUserDefaults::strForKey(ECGroupBuyEventCalendarViewModel::storedKey(QStringLiteral("42003"))).value_or(QString()),
                 QString());
    }

    // The server refuses the attention change: the event just added goes again, and the row
    // keeps its button.
    void refusedAttentionTakesTheEventBack()
    {
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "提醒名额已满"}, {"data", QJsonObject{{"isSucceed", false}}}});
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 1);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("提醒名额已满")));
        QTRY_VERIFY(m_calendar->events.isEmpty() && !m_calendar->removed.isEmpty());
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QCOMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        m_stage.gateway()->clearFixtures();
    }

    void detailGoodsAndSolitaire()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(detail->viewModel()->detailModel && detail->viewModel()->dataList().size() == 10 && !detail->isLoadingShown());
        QCOMPARE(detail->windowTitle(), QStringLiteral("周末鲜果团"));
        QCOMPARE(detail->goodsHeaderText(), QStringLiteral("选择商品,发起接龙"));
        QTRY_VERIFY(detail->countDownLabel()->isVisible());
        QVERIFY(detail->countDownLabel()->text().startsWith(QStringLiteral("距活动结束")));
        QVERIFY(detail->infoText().contains(QStringLiteral("活动名称：周末鲜果团")));

        // The first goods item into the solitaire.
        auto *goodsCell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
        QVERIFY(goodsCell);
        QCOMPARE(goodsCell->switchButton()->text(), QStringLiteral("选择商品"));
        QN_TAP(goodsCell->switchButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("操作成功")));
        QTRY_VERIFY(activities().isSelected(QStringLiteral("42001"), QStringLiteral("4200101")));
        QTRY_COMPARE(qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}))
                         ->switchButton()->text(),
                     QStringLiteral("取消选择"));

        // The solitaire started from the bottom panel; the list's row follows.
        QCOMPARE(detail->operationButtons().size(), 1);
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("发起接龙"));
        QN_TAP(detail->operationButtons().first());
        QTRY_COMPARE(activities().grouponId(QStringLiteral("42001")), QStringLiteral("G42001"));
        QTRY_VERIFY(detail->operationButtons().size() == 2 && !detail->isLoadingShown());
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("分享活动"));
        // The share sheet comes up once, by itself, for the activity now shared.
        ECGroupBuyShareController *sheet = nullptr;
        QTRY_VERIFY(sheet = visibleSheet());
        QCOMPARE(sheet->activityId, QStringLiteral("42001"));
        QCOMPARE(sheet->grouponId, QStringLiteral("G42001"));
        QTRY_VERIFY(!sheet->shownItems().isEmpty());
        QCOMPARE(sheetCount(), 1);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(detail);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY(nav()->topViewController() == home && settled());
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42001")), QStringLiteral("分享活动"));
    }

    // The share button of a row: the sheet with the activity's items; the copied link is the
    // title and the link on two lines.
    void shareSheetFromTheList()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42002")), QStringLiteral("分享活动"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42002")))->cellTitleBtn());
        ECGroupBuyShareController *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown());
        QCOMPARE(sheet->shareFromeDot, QStringLiteral("grouppurchaselisting"));
        QStringList titles;
        for (const QNShareItemModel &item : sheet->shownItems())
            titles << item.title;
        QVERIFY(titles.contains(QStringLiteral("复制链接")));
        QVERIFY(titles.contains(QStringLiteral("二维码海报")));
        QVERIFY(titles.contains(QStringLiteral("小程序海报")));
        QCOMPARE(titles.last(), QStringLiteral("多图分享"));
        const int at = int(titles.indexOf(QStringLiteral("复制链接")));
        QCOMPARE(sheet->shareBGView()->itemViews().size(), titles.size());
        // One tap, one sheet: its poster item is not covered by a second one.
        QCOMPARE(sheetCount(), 1);
        QWidget *poster = sheet->shareBGView()->itemViews().at(int(titles.indexOf(QStringLiteral("二维码海报"))))->itemButton();
        QN_SETTLE(poster);
        QWidget *copy = sheet->shareBGView()->itemViews().at(at)->itemButton();
        QN_SETTLE(copy);
        QN_TAP(copy);
        QVERIFY(QNTestToast::consume(QStringLiteral("复制链接成功")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("社区粮油团\nhttps://h5.sandbox.invalid/activity/42002"));
        QTRY_VERIFY(!visibleSheet());
    }

    // The settings row opens "需用户填写" on the detail's own view model: a mandatory item stays,
    // a free one flips, "确定" saves and the detail reads its count again.
    void buyerInformationSettings()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(detail->viewModel()->detailModel && !detail->isLoadingShown());
        QCOMPARE(detail->settingText(), QStringLiteral("需用户填写    已设置2项  >"));
        QN_TAP_ROW(detail->tableView(), {1, 0});
        ECGroupBuyActivitySettingController *settings = nullptr;
        QTRY_VERIFY((settings = qobject_cast<ECGroupBuyActivitySettingController *>(nav()->topViewController())) && settled());
        QCOMPARE(settings->windowTitle(), QStringLiteral("需用户填写"));
        QCOMPARE(settings->viewModel(), detail->viewModel());
        QTRY_COMPARE(settings->viewModel()->userFillAray.size(), 4);
        QVERIFY(settings->viewModel()->canBeModify);
        QN_TAP_ROW(settings->tableView(), {0, 0}); // 姓名: mandatory
        QN_TAP_ROW(settings->tableView(), {0, 2}); // 楼栋门牌号
        QVERIFY(settings->viewModel()->userFillAray.at(0).included);
        QVERIFY(settings->viewModel()->userFillAray.at(2).included);
        QN_TAP(settings->commitButton());
        QTRY_VERIFY(nav()->topViewController() == detail && settled());
        QTRY_COMPARE(detail->settingText(), QStringLiteral("需用户填写    已设置3项  >"));
    }

    // The router's store share: a sheet of the store's own items, no multi-image share, no page.
    void communityStoreShare()
    {
        const int pages = int(nav()->viewControllers().size());
        Target_VAVIrezorir_GroupBuy target;
        target.Action_CommunityShopVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShareController *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown());
        QCOMPARE(sheet->shareFromeDot, QStringLiteral("workbench"));
        QStringList titles;
        for (const QNShareItemModel &item : sheet->shownItems())
            titles << item.title;
        QVERIFY(!titles.contains(QStringLiteral("多图分享")));
        QVERIFY(titles.contains(QStringLiteral("二维码海报")) && titles.contains(QStringLiteral("小程序海报")));
        QCOMPARE(int(nav()->viewControllers().size()), pages);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
    }

    // The detail of the first running activity, loaded.
    ECGroupBuyActivityDetailController *openDetail()
    {
        ECGroupBuyActivityHomeList *home = openList();
        ECGroupBuyActivityList *list = home ? showTab(home, 0) : nullptr;
        if (!list || !QNTestTable::tapRow(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0}))
            return nullptr;
        ECGroupBuyActivityDetailController *detail = nullptr;
        QNTestRunner::waitFor([&] {
            return (detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled()
                   && detail->viewModel()->detailModel && !detail->isLoadingShown() && QNTestTransfers::running() == 0
                   && detail->initiateButton();
        });
        return detail;
    }
    ECGroupBuyActivityDetailSettingCell *settingCell(ECGroupBuyActivityDetailController *detail)
    {
        return qobject_cast<ECGroupBuyActivityDetailSettingCell *>(detail->tableView()->cellForRowAtIndexPath({1, 0}));
    }

    // Both automatic switches go to the gateway in their own forms, and the page shows what the
    // server then holds.
    void automaticSwitches()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QCOMPARE(detail->initiateButton()->text(), QStringLiteral("下次活动自动发起接龙，可在编辑社区处关闭"));
        QVERIFY(!detail->initiateButton()->property("selected").toBool());
        QN_TAP(detail->initiateButton());
        QTRY_VERIFY(activities().autoStatus(QStringLiteral("7030")));
        const QJsonObject sent = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.updateAutoStatus")).value(0);
        QCOMPARE(sent.value("autoStatus"), QJsonValue(QStringLiteral("1")));
        QTRY_VERIFY(detail->initiateButton() && detail->initiateButton()->property("selected").toBool());

        ECGroupBuyActivityDetailSettingCell *cell = settingCell(detail);
        QVERIFY(cell);
        QCOMPARE(cell->settingLabel()->text(), QStringLiteral("已设置2项  >"));
        QVERIFY(!cell->switchButton()->property("selected").toBool());
        QN_TAP(cell->switchButton());
        QTRY_VERIFY(activities().autoGoodStatus(QStringLiteral("7030")));
        const QJsonObject goods = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus")).value(0);
        QCOMPARE(goods.value("autoGoodStatus"), QJsonValue(true));
        QTRY_VERIFY(settingCell(detail) && settingCell(detail)->switchButton()->property("selected").toBool());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // A reply whose "result" is false is refused: the message shows and nothing changes.
    void refusedSwitchChangesNothing()
    {
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "社区暂不支持自动上架"}, {"data", QJsonObject{{"result", false}}}});
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QN_TAP(settingCell(detail)->switchButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("社区暂不支持自动上架")));
        QVERIFY(!detail->viewModel()->detailModel->autoGoodStatus);
        QVERIFY(!settingCell(detail)->switchButton()->property("selected").toBool());
        m_stage.gateway()->clearFixtures();
    }

    // The long explanation shows one line until its arrow unfolds it; the section grows.
    void foldableRowUnfolds()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        auto *info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(info);
        QCOMPARE(info->arrowButtons().size(), 1);
        const double folded = detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0});
        QLabel *text = info->valueLabels().last();
        QVERIFY(!text->wordWrap());
        QVERIFY(text->text().endsWith(QChar(0x2026)));
        QN_TAP(info->arrowButtons().first());
        QTRY_VERIFY(detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0}) > folded);
        info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QTRY_VERIFY(info && info->valueLabels().last()->wordWrap());
        QVERIFY(info->valueLabels().last()->text().endsWith(QStringLiteral("七天后结算。")));
        QN_TAP(info->arrowButtons().first());
        QTRY_COMPARE(detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0}), folded);
    }

    void settingsShowTheirTip()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QN_TAP(settingCell(detail)->settingButton());
        ECGroupBuyActivitySettingController *settings = nullptr;
        QTRY_VERIFY((settings = qobject_cast<ECGroupBuyActivitySettingController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(settings->tipsLabel()->isVisible());
        QCOMPARE(settings->tipsLabel()->text(), QStringLiteral("下次发起接龙时，默认使用上一次设置信息"));
        QVERIFY(settings->tipsLabel()->geometry().bottom() < settings->commitButton()->mapTo(settings->tipsLabel()->parentWidget(), QPoint(0, 0)).y());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void endedActivityShowsNoCountdown()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 2);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(detail->viewModel()->detailModel && !detail->viewModel()->dataList().isEmpty() && !detail->isLoadingShown());
        QCOMPARE(detail->goodsHeaderText(), QStringLiteral("活动已经结束了，下次来早一点哦~"));
        QVERIFY(!detail->countDownLabel() || detail->countDownLabel()->isHidden());
        auto *goodsCell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
        QVERIFY(goodsCell && !goodsCell->switchButton()->isEnabled());
    }

    // Changes for an activity of another community: refused, nothing changes.
    void forgedChangeForAnotherCommunity_data()
    {
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("another community's activity") << QVariantMap{{"activityId", "42901"}, {"goodsId", "4290101"}, {"operationType", 1}}
                                                      << "活动不存在或不属于当前社区";
        QTest::newRow("another community named") << QVariantMap{{"communityId", "7010"}, {"activityId", "42901"},
                                                                {"goodsId", "4290101"}, {"operationType", 1}}
                                                 << "当前账号在该门店没有此操作的权限";
        QTest::newRow("another activity's goods") << QVariantMap{{"activityId", "42002"}, {"goodsId", "4200102"}, {"operationType", 1}}
                                                  << "商品不在该活动中";
    }
    void forgedChangeForAnotherCommunity()
    {
        QFETCH(QVariantMap, body);
        QVariantMap sent = body;
        if (sent.value("activityId") == QLatin1String("42002"))
            sent.insert("goodsId", "4200101-x");
        bool done = false;
        QString message;
        ECService::postWithLumexorUrl(QStringLiteral("VAVIrezorir.communityGroupon.updateGrouponGoods"), QString(), sent, false,
                                      [&](const PZNetworkResponseModel &) { done = true; },
                                      [&](const PZNetworkResponseModel &response, const PZNetworkError &) {
                                          message = response.message;
                                          done = true;
                                      });
        QTRY_VERIFY(done);
        QTEST(message, "message");
        QVERIFY(!activities().isSelected(QStringLiteral("42901"), QStringLiteral("4290101")));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyActivityFlow)
#include "tst_ECGroupBuyActivityFlow.moc"
