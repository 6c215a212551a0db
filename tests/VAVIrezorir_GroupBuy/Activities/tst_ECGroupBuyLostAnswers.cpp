// The group leader's changes with their answer lost on the way back (held past the time-out, cut
// short, the connection reset), tapped as a leader taps them: the gateway makes the change once,
// the page shows what the activity holds once read again, the leader is told
// "网络异常，已刷新最新状态" and no failure, and nothing is sent a second time.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "CalendarStore.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailSettingCell.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyShareController.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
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
#include "QNMainWindow.h"

#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGbLostRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all");
// Each branch of lostAnswer() waits for this toast and also lists it as allowed, so it must match
// the page's wording character for character.
const QString kGbLostText = QStringLiteral("网络异常，已刷新最新状态");
} // namespace

// Drives the real pages over the sandbox gateway, one change and one kind of loss per row. Each
// branch of lostAnswer() keeps the same order: open the page, check the starting state, set the
// loss on the change's route, tap, then check the toast, what the gateway holds, what the page
// shows, the number of requests and the other toasts. The gateway and its activities live for the
// whole run, so init() puts them back before each row.
class tst_ECGroupBuyLostAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The navigation stack holds this page, so the pointer is guarded: it turns null if the page
    // is destroyed and can't be left dangling between rows.
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    SandboxGroupBuyActivities &activities() const { return gateway().service<SandboxGroupBuyActivities>(); }

    // Opens the activity home from the start page, goes to the tab at `index` and returns its list
    // once the rows are there to tap. Gives null when a wait runs out or the tab can't be tapped,
    // so callers check the result first.
    ECGroupBuyActivityList *showTab(int index)
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityHomeList *home = nullptr;
        // `home` is assigned again at each poll and stays null while another page is on top, so a
        // true result means it points to the page now shown.
        if (!QNTestRunner::waitFor([&] {
                return (home = qobject_cast<ECGroupBuyActivityHomeList *>(nav()->topViewController())) && settled();
            }))
            return nullptr;
        // The tab is tapped only if it isn't the selected one, so showTab(0) on a home that opens
        // at 0 sends no tap.
        if (home->selectedIndex() != index
            && !QNTestInput::tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint()))
            return nullptr;
        auto *list = qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(index));
        // Data in the view model isn't enough: the table must have one section per activity too.
        // Otherwise a row number taken from the model could point to a section the table doesn't
        // have yet.
        if (!list || !QNTestRunner::waitFor([&] {
                return home->selectedIndex() == index && list->isVisible() && !list->viewModel()->dataList().isEmpty()
                       && !list->isLoadingShown() && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }
    // Taps the activity's row in the first tab and waits until the detail has both its model and
    // its rows, with no request running. A loss set after this therefore can't fall on the page's
    // opening requests.
    ECGroupBuyActivityDetailController *openDetail(const QString &activityId)
    {
        ECGroupBuyActivityList *list = showTab(0);
        // The list has one section per activity and one row in each, so the activity's place in
        // the model is the section and the row is 0: the third activity is {2, 0}.
        if (!list || !QNTestTable::tapRow(list->tableView(), {int(list->viewModel()->rowOfActivity(activityId)), 0}))
            return nullptr;
        ECGroupBuyActivityDetailController *detail = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled()
                       && detail->viewModel()->detailModel && !detail->viewModel()->dataList().isEmpty()
                       && !detail->isLoadingShown() && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return detail;
    }
    // The text of the activity's button, or an empty string when the cell isn't there or the
    // button is hidden. Callers can thus poll it while the table is being rebuilt, with no null to
    // handle.
    static QString buttonOf(ECGroupBuyActivityList *list, const QString &activityId)
    {
        ECGroupBuyActivityListCell *cell = list->cellOfSection(int(list->viewModel()->rowOfActivity(activityId)));
        return cell && !cell->cellTitleBtn()->isHidden() ? cell->cellTitleBtn()->text() : QString();
    }
    static QString goodsButton(ECGroupBuyActivityDetailController *detail)
    {
        auto *cell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
        // The goods' switch: on while the goods are in the solitaire.
        return cell ? cell->switchImageName() : QString();
    }
    // Every toast told since the case began is one of `allowed`.
    static QStringList toldBeyond(const QSet<QString> &allowed)
    {
        QStringList beyond;
        // Toasts come through two presenters, so both histories are read. An allowed text need not
        // have been told; the result holds only the others, which the callers join with '|' for
        // the failure message.
        for (const QString &told : QNSVP::recentMessages() + PZToastPresenter::recentMessages())
            if (!allowed.contains(told))
                beyond << told;
        return beyond;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The stage must be started before gateway() is used, as that dereferences the stage's
        // gateway pointer.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    void cleanupTestCase()
    {
        // The in-memory permissions and calendar that init() installed are dropped before the
        // stage is finished.
        platform::SystemPermissions::setInstance(nullptr);
        platform::CalendarStore::setInstance(nullptr);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        // The gateway really makes the changes, so a row leaves its mark: without this reset the
        // checks that a switch starts off, or that the solitaire can still be started, would fail
        // from the second kind of loss on.
        activities().reset();
        ECTestStore::actAsCounter(gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbLostRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setDict({{"bizSign", "SIGN-10006"}}, QString::fromLatin1(AMSelAccountModelKey));
        // 42003 is the activity the reminder rows tap; this overwrites whatever an earlier row
        // left under its key.
        QNUserDefaults::setStr(QString(), ECGroupBuyEventCalendarViewModel::storedKey(QStringLiteral("42003")));
        // The reminder rows reach the calendar, so permission is already granted and the store is
        // kept in memory, away from the machine's own calendar. The status has to be filled in
        // before the move, which leaves `permissions` empty.
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Calendar), platform::SystemPermissions::Authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
        platform::CalendarStore::setInstance(std::make_unique<platform::MemoryCalendarStore>());
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        // A held answer may still be on its way when the checks are over; it has to end here, or
        // it would arrive in the middle of the next row.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    void lostAnswer_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Each change is crossed with each kind of loss. lostAnswer() compares these names
        // literally and takes a name it doesn't match as "solitaire start", so a new change needs
        // its own branch there.
        for (const char *change : {"goods choice", "solitaire start", "start reminder", "automatic solitaire",
                                   "automatic goods"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswer()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // A local object, so its scope ends on every way out of the function: the early returns of
        // the branches and those the QVERIFY and QCOMPARE macros make on failure.
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);

        if (change == QLatin1String("start reminder")) {
            const QString route = QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus");
            ECGroupBuyActivityList *list = showTab(1);
            QVERIFY(list);
            QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
            // Set only now, with the list loaded and the button known to offer the reminder, so
            // that the tap is what meets the loss.
            gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            QN_TAP(list->cellOfSection(int(list->viewModel()->rowOfActivity(QStringLiteral("42003"))))->cellTitleBtn());
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kGbLostText));
            // Asked of the gateway's own state and not of the page: it shows that the change was
            // made although its answer never came.
            QVERIFY(activities().attention(QStringLiteral("42003")));
            QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("取消提醒"));
            // Sending again after the loss would make this 2.
            QCOMPARE(gateway().count(route), 1);
            // The success text is tolerated here, not required; the required toast was checked
            // above.
            const QStringList beyond = toldBeyond({kGbLostText, QStringLiteral("设置成功，将在活动开始前3分钟提醒您")});
            QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
            return;
        }

        ECGroupBuyActivityDetailController *detail = openDetail(QStringLiteral("42001"));
        QVERIFY(detail);
        if (change.startsWith(QLatin1String("automatic"))) {
            // The two switches of the detail: the next activity's solitaire, the goods put on by themselves.
            const bool solitaire = change == QLatin1String("automatic solitaire");
            const QString route = solitaire ? QStringLiteral("VAVIrezorir.communityGroupon.updateAutoStatus")
                                            : QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus");
            // Looked up anew at each use. The goods switch sits in a table cell, which may be
            // missing or replaced while the page is read again, so a kept pointer could go stale;
            // null then means "not there yet".
            const auto button = [&]() -> QAbstractButton * {
                if (solitaire)
                    return detail->initiateButton();
                auto *cell = qobject_cast<ECGroupBuyActivityDetailSettingCell *>(detail->tableView()->cellForRowAtIndexPath({1, 0}));
                return cell ? cell->switchButton() : nullptr;
            };
            // Both settings are kept by store and not by activity, hence 7030, the store init()
            // acts as.
            const auto held = [&] {
                return solitaire ? activities().autoStatus(QStringLiteral("7030")) : activities().autoGoodStatus(QStringLiteral("7030"));
            };
            QTRY_VERIFY(button());
            // Page and gateway must both start off; if either were on already, the checks after
            // the tap would prove nothing.
            QVERIFY(!button()->property("selected").toBool());
            QVERIFY(!held());
            gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            QN_TAP(button());
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kGbLostText));
            QVERIFY(held());
            // Polled, since the toast may come before the page has been read again. The null check
            // comes first because the cell can be absent during a poll.
            QTRY_VERIFY(button() && button()->property("selected").toBool() && !detail->isLoadingShown());
            QCOMPARE(gateway().count(route), 1);
            const QStringList beyond = toldBeyond({kGbLostText});
            QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
            return;
        }
        if (change == QLatin1String("goods choice")) {
            const QString route = QStringLiteral("VAVIrezorir.communityGroupon.updateGrouponGoods");
            QCOMPARE(goodsButton(detail), QStringLiteral("EC_GroupBuyActivity_Close"));
            gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            // The cell is fetched just before the tap and not used afterwards; the later check
            // goes through goodsButton(), which finds the current cell again.
            auto *cell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
            QVERIFY(cell);
            QN_TAP(cell->cellSwitchBtn());
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kGbLostText));
            // 4200101 is named by its activity as well: the choice belongs to the pair, not to the
            // goods alone.
            QVERIFY(activities().isSelected(QStringLiteral("42001"), QStringLiteral("4200101")));
            QTRY_COMPARE(goodsButton(detail), QStringLiteral("EC_GroupBuyActivity_Open"));
            QCOMPARE(gateway().count(route), 1);
            const QStringList beyond = toldBeyond({kGbLostText, QStringLiteral("操作成功")});
            QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
            return;
        }

        // The solitaire started from the bottom panel: the page goes on as after a start (its
        // operations read again), and "已发起接龙，请勿重复发起" is never heard.
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.saveGroupon");
        // The panel tells the two states apart by its buttons: one, "发起接龙", before the start, and
        // two, with "分享活动" first, once the operations have been read again.
        QCOMPARE(detail->operationButtons().size(), 1);
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("发起接龙"));
        gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(detail->operationButtons().first());
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
        QVERIFY(QNTestToast::appears(kGbLostText));
        // The gateway gives the solitaire an id as it is saved, so this id shows that the start
        // went through on its side.
        QCOMPARE(activities().grouponId(QStringLiteral("42001")), QStringLiteral("G42001"));
        QTRY_VERIFY(detail->operationButtons().size() == 2 && !detail->isLoadingShown());
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("分享活动"));
        QCOMPARE(gateway().count(route), 1);
        const QStringList beyond = toldBeyond({kGbLostText});
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
        // The share sheet the start offers is closed before the next case.
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        // findChildren also returns sheets that are hidden, whose cancel button can't be tapped,
        // hence the visibility check.
        for (auto *sheet : m_stage.window()->findChildren<ECGroupBuyShareController *>())
            if (sheet->isVisible())
                QN_TAP(sheet->cancelButton());
    }
};

QN_TEST_MAIN(tst_ECGroupBuyLostAnswers)
#include "tst_ECGroupBuyLostAnswers.moc"
