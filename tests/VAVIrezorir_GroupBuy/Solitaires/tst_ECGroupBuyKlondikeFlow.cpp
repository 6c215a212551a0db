// The leader's solitaire list: a row's values as mapped from the server, its button bar and
// countdown texts; then, against the sandbox gateway and by taps, the tabs by state opened on
// the header's tab, the receipt confirmed (the row leaves its tab, the gateway holds it
// received), the order summary copied, a countdown reaching the start reloading that row alone,
// a row without operations, and a forged receipt for another community refused.

#include "QNTestMain.h"
#include "ECGroupBuyKlondikeHomeList.h"
#include "ECGroupBuyKlondikeList.h"
#include "ECGroupBuyKlondikeListCell.h"
#include "ECGroupBuyKlondikeListModel.h"
#include "ECGroupBuyActivityImages.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNTimeCountDown.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuySolitaires.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Permission codes joined by semicolons, stored for the acting store before each test. The last
// code carries no #all suffix, unlike the two before it.
const QString kKlondikeFlowRights =
    QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all;zoDud#work.grouponlist");
} // namespace

// Each page test follows one path: openList() runs the router's action and waits for the list
// page, showTab() selects a tab and waits for its rows, cellOf() scrolls to one solitaire, and
// barButton() finds the control to tap. Results are then read on three sides: the cell, the view
// model and the sandbox gateway's own record. The helpers return null when something is missing or
// a wait runs out, and the tests check for that, because QVERIFY cannot be used in a function that
// returns a value. Mapping, button colours and countdown texts are tested without a page.
class tst_ECGroupBuyKlondikeFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    // The gateway's own state of the solitaires, used to reset it, to move its clock and to read a
    // status without going through the app.
    SandboxGroupBuySolitaires &solitaires() const { return m_stage.gateway()->service<SandboxGroupBuySolitaires>(); }

    // The caller's extra parameters go in first and superController is set afterwards, so the
    // start page wins over an entry of the same name. The wait ends when the list page is on top
    // and the transition is over; null means it never got there.
    ECGroupBuyKlondikeHomeList *openList(const QVariantMap &extra = {})
    {
        QVariantMap params = extra;
        params.insert(QStringLiteral("superController"), QVariant::fromValue<QObject *>(m_start.data()));
        Target_VAVIrezorir_GroupBuy target;
        target.Action_KlondikeVC(params);
        ECGroupBuyKlondikeHomeList *home = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (home = qobject_cast<ECGroupBuyKlondikeHomeList *>(nav()->topViewController())) && settled();
            }))
            return nullptr;
        return home;
    }
    // The tab `index` shown (by a tap on its title when it is not) and its first page loaded.
    ECGroupBuyKlondikeList *showTab(ECGroupBuyKlondikeHomeList *home, int index)
    {
        // A tab that is already selected is not tapped, so its first load is awaited as it is.
        if (home->selectedIndex() != index
            && !QNTestInput::tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint()))
            return nullptr;
        auto *list = qobject_cast<ECGroupBuyKlondikeList *>(home->subControllers().value(index));
        if (!list || !QNTestRunner::waitFor([&] {
                // No running transfer is not enough: the rows must also have reached the model,
                // and the table must show one section for each of them. An empty tab therefore
                // never satisfies this wait and gives null.
                return home->selectedIndex() == index && list->isVisible() && !list->isLoadingShown()
                       && QNTestTransfers::running() == 0 && !list->viewModel()->dataList().isEmpty()
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }
    // Read from the view model in its own order, so rows scrolled out of view are included.
    static QStringList shownIds(ECGroupBuyKlondikeList *list)
    {
        QStringList ids;
        for (qsizetype i = 0; i < list->viewModel()->dataList().size(); ++i)
            ids << list->viewModel()->klondikeAt(i)->grouponId;
        return ids;
    }
    // Matches the exact title among the visible buttons. A null cell or a cell without a bar gives
    // null, so a caller may pass on the result of cellOf() unchecked.
    static QAbstractButton *barButton(ECGroupBuyKlondikeListCell *cell, const QString &title)
    {
        if (!cell || !cell->buttonsView())
            return nullptr;
        for (auto *button : cell->buttonsView()->findChildren<QNGeneralButtonsViewButton *>())
            if (button->isVisible() && button->currentTitle() == title)
                return button;
        return nullptr;
    }
    // The row of a solitaire scrolled into view, its cell laid out.
    ECGroupBuyKlondikeListCell *cellOf(ECGroupBuyKlondikeList *list, const QString &grouponId)
    {
        // Each solitaire is a section of its own with a single row 0, so its place in the data
        // list is also its section number. A negative place means the solitaire is not in this
        // tab.
        const int section = int(list->viewModel()->rowOfGroupon(grouponId));
        if (section < 0)
            return nullptr;
        list->tableView()->scrollToRowAtIndexPath({section, 0});
        ECGroupBuyKlondikeListCell *cell = nullptr;
        // Polled because the table may need a turn of the event loop after scrolling before it has
        // a visible cell for the section.
        QNTestRunner::waitFor([&] { return (cell = list->cellOfSection(section)) && cell->isVisible(); });
        return cell;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // A toast left over from an earlier test could otherwise be taken for the answer to this
        // one.
        QNTestToast::clearAll();
        // Receipts change the gateway's solitaires, so each test starts again from the same set.
        solitaires().reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kKlondikeFlowRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Undoes the fixed time set by the countdown test. It stands here because cleanup runs
        // even when a test stops at a failed check.
        QNClock::reset();
        QVERIFY(m_stage.reset());
    }

    // What a row takes from the server's values, as they arrive (numbers as text).
    void rowValues_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isActive");
        QTest::addColumn<QString>("effectiveDes");
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QString>("pickupBegin");
        // 1766198400000 ms: the same moment in seconds gives the same text, in the app's zone.
        const QString pickup = QDateTime::fromMSecsSinceEpoch(1766198400000).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
        QTest::newRow("in progress, not effective")
            << QByteArray(R"({"grouponStatus": "100", "isEffective": false, "commission": "12.5", "pickupBeginTime": "1766198400000"})")
            << true << "未达起送条件" << "12.50" << pickup;
        // The time has ten digits here and thirteen in the row above, yet both must give one text.
        // The commission 0.125 is exact in binary and becomes 0.12, where rounding halves up would
        // give 0.13.
        QTest::newRow("not started, seconds")
            << QByteArray(R"({"grouponStatus": 110, "isEffective": true, "commission": 0.125, "pickupBeginTime": "1766198400"})")
            << true << "" << "0.12" << pickup;
        // A missing isEffective is not the same as false: it gives no text, while the first row's
        // explicit false does. The commission 58.125 is again an exact half and ends as 58.12.
        QTest::newRow("awaiting receipt, no flag, no time")
            << QByteArray(R"({"grouponStatus": 210, "commission": "58.125", "pickupBeginTime": ""})") << false << ""
            << "58.12" << "";
        // Values that cannot be converted fall back instead of failing the mapping: the row is not
        // active, the commission reads 0.00, and the flag and the time give empty texts.
        QTest::newRow("wrong types") << QByteArray(R"({"grouponStatus": "x", "commission": [], "isEffective": "maybe"})")
                                     << false << "" << "0.00" << "";
    }
    void rowValues()
    {
        QFETCH(QByteArray, json);
        // Goes through the same kind of JSON object a server answer carries, so the conversion of
        // texts and numbers is tested along with the getters.
        const auto row = QNModelMapper::map<ECGroupBuyKlondikeListModel>(QJsonDocument::fromJson(json).object());
        QTEST(row.isActive, "isActive");
        QTEST(row.isEffectiveDes(), "effectiveDes");
        QTEST(row.commissionText(), "commission");
        QTEST(row.pickupBeginTime(), "pickupBegin");
    }

    // The bar gets the operations from the last to the first, coloured by code.
    void barButtons()
    {
        QList<ECGroupBuyOperationModel> operations;
        // Given in the order 300, 400, 220, 100, which matches neither ascending nor descending
        // codes. The expected titles run 100, 220, 400, 300, so a bar sorted by code would fail.
        for (const auto &[name, code] : QList<QPair<QString, quint64>>{{"查看物流", 300}, {"确认收货", 400}, {"分享接龙", 220}, {"提醒我", 100}}) {
            ECGroupBuyOperationModel operation;
            operation.name = name;
            operation.operationType = code;
            operations << operation;
        }
        const QList<QNGeneralButtonsModel> models = ECGroupBuyKlondikeListCell::buttonModels(operations);
        QStringList titles;
        for (const auto &model : models)
            titles << model.title;
        QCOMPARE(titles, (QStringList{"提醒我", "分享接龙", "确认收货", "查看物流"}));
        // Border, background and title colour in that order, in upper case because QColor::name()
        // returns lower-case digits.
        const auto colours = [](const QNGeneralButtonsModel &model) {
            return QStringList{model.boderColor.name().toUpper(), model.backgroundColor.name().toUpper(),
                               model.titleColor.name().toUpper()};
        };
        // Three styles are told apart: 100 is filled orange, 220 is a blue outline on white, and
        // 400 is filled blue with a white title.
        QCOMPARE(colours(models.at(0)), (QStringList{"#FFB025", "#FFB025", "#FFFFFF"}));
        QCOMPARE(colours(models.at(1)), (QStringList{"#2589FF", "#FFFFFF", "#2589FF"}));
        QCOMPARE(colours(models.at(2)), (QStringList{"#2589FF", "#2589FF", "#FFFFFF"}));
        // The numeric code travels on as text in the button model.
        QCOMPARE(models.at(2).operationType, QStringLiteral("400"));
    }

    void countDownTexts_data()
    {
        QTest::addColumn<bool>("toStart");
        QTest::addColumn<QList<qint64>>("left");
        QTest::addColumn<QString>("text");
        // Days, hours, minutes, seconds. Minutes and seconds are padded to two digits and days and
        // hours are not: 0, 0, 4, 59 gives 0天0小时04分59秒.
        QTest::newRow("to start") << true << QList<qint64>{0, 0, 4, 59} << "距开始 0天0小时04分59秒";
        QTest::newRow("to end") << false << QList<qint64>{1, 23, 0, 5} << "距结束 1天23小时00分05秒";
    }
    void countDownTexts()
    {
        QFETCH(bool, toStart);
        QFETCH(QList<qint64>, left);
        QTEST(ECGroupBuyKlondikeListCell::countDownText(toStart, left[0], left[1], left[2], left[3]), "text");
    }

    void tabsByState_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("solitaires");
        QTest::newRow("进行中") << 1 << QStringList{"G42002", "G42003"};
        QTest::newRow("待发货") << 2 << QStringList{"G42005"};
        QTest::newRow("待收货") << 3 << QStringList{"G42007"};
        // Ten solitaires make up the first page. G42009 is among them although none of the state
        // tabs above lists it.
        QTest::newRow("全部, first page")
            << 0 << QStringList{"G42002", "G42003", "G42005", "G42007", "G42009", "G43001", "G43002", "G43003", "G43004", "G43005"};
    }
    void tabsByState()
    {
        QFETCH(int, tab);
        // The header's way in: the second tab first.
        ECGroupBuyKlondikeHomeList *home = openList({{QStringLiteral("selectIndex"), 1}});
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("接龙列表"));
        QCOMPARE(home->titles(), (QStringList{"全部", "进行中", "待发货", "待收货", "已收货"}));
        QCOMPARE(home->selectedIndex(), 1);
        ECGroupBuyKlondikeList *list = showTab(home, tab);
        QVERIFY(list);
        QTEST(shownIds(list), "solitaires");
    }

    void rowsOfTheInProgressTab()
    {
        ECGroupBuyKlondikeHomeList *home = openList({{QStringLiteral("selectIndex"), 1}});
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 1);
        QVERIFY(list);
        ECGroupBuyKlondikeListCell *running = cellOf(list, QStringLiteral("G42002"));
        QVERIFY(running);
        QCOMPARE(running->cellTitlelabel()->text(), QStringLiteral("社区粮油团"));
        QCOMPARE(running->cellStateLabel()->text(), QStringLiteral("进行中"));
        QCOMPARE(running->cellOrderNOLabel()->text(), QStringLiteral("接龙编号:G42002"));
        QVERIFY(running->cellCountDownBGView()->isVisible());
        // The background tells the two countdowns apart: FFB025 while counting to the end, EEF6FF
        // on the row below that still counts to its start.
        QCOMPARE(running->countDownBackground(), QStringLiteral("FFB025"));
        QVERIFY(running->cellCountDownTimeLabel()->text().startsWith(QStringLiteral("距结束 ")));
        QCOMPARE(running->cellCountDownStateLabel()->text(), QStringLiteral("未达起送条件"));
        // The commission is shown in the price place of the images, with two decimals.
        QCOMPARE(running->imageViews()->price(), QStringLiteral("12.50"));
        QVERIFY(running->timeCountDown() && running->timeCountDown()->isRunning());
        QVERIFY(barButton(running, QStringLiteral("分享接龙")) && barButton(running, QStringLiteral("查看详情")));

        ECGroupBuyKlondikeListCell *starting = cellOf(list, QStringLiteral("G42003"));
        QVERIFY(starting);
        QCOMPARE(starting->countDownBackground(), QStringLiteral("EEF6FF"));
        QVERIFY(starting->cellCountDownTimeLabel()->text().startsWith(QStringLiteral("距开始 ")));

        // The number copied by its control.
        QN_TAP(running->copyButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("复制成功")));
        // The bare number is copied, without the 接龙编号: prefix that the label shows.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("G42002"));
    }

    // The tab shown, then pulled down for a page it cannot read: told, its solitaires stay, no
    // "暂无数据". Titles are shown as written, markup and all.
    void refreshIsTold_data()
    {
        // Adds the rows with their kind and message; the text passed here is the list's own
        // wording for an answer it cannot read.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("接龙数据有误，请稍后重试"), telling);
    }
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGroupBuyKlondikeHomeList *home = openList({{QStringLiteral("selectIndex"), 1}});
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 1);
        QVERIFY(list);
        const QStringList shown = shownIds(list);
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponMyList");
        // Taken before the swipe. Without this count the wait below could pass at once, before the
        // refresh has sent its request.
        const int asked = m_stage.gateway()->count(route);
        // The fault is set after the first page has loaded well, so there are rows that could be
        // lost.
        m_stage.gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY(m_stage.gateway()->count(route) > asked && QNTestTransfers::running() == 0
                    && !list->tableView()->refreshHeader()->isRefreshing());
        m_stage.gateway()->clearBehaviours();
        // An empty message marks a kind of answer that is not to be reported: no toast about bad
        // data, and the table still has rows.
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("接龙数据有误，请稍后重试")));
            QVERIFY(list->tableView()->numberOfSections() > 0);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // The same ids in the same order as before the pull, so a failed refresh neither clears
        // nor reorders the list.
        QCOMPARE(shownIds(list), shown);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // The start reached: that row alone is read again and now counts to its end.
    void countDownReloadsItsRow()
    {
        // Cut to a whole second, so 1766198400750 would become 1766198400000 and no fraction
        // shifts the moment at which the countdown ends.
        const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000 * 1000;
        QNClock::setFixed(now);
        // The app and the gateway keep separate clocks. Both are set to the same moment before the
        // page opens, so the first load already agrees with the countdown.
        solitaires().setNow(now);
        ECGroupBuyKlondikeHomeList *home = openList({{QStringLiteral("selectIndex"), 1}});
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 1);
        QVERIFY(list);
        // Kept to show later that the neighbouring row was left alone.
        const auto before = list->viewModel()->klondikeAt(0);
        ECGroupBuyKlondikeListCell *starting = cellOf(list, QStringLiteral("G42003"));
        QVERIFY(starting);
        QCOMPARE(starting->model()->grouponStatus(), quint64(110));
        // 301000 ms, one second past five minutes, which takes G42003 over its start. The
        // gateway's clock has to move as well, or the row read again would still come back as 110.
        QNClock::advance(5 * 60 * 1000 + 1000);
        solitaires().advance(5 * 60 * 1000 + 1000);
        // Fires the countdowns at once instead of waiting for a real second to pass.
        QNTimeCountDown::tickAllForTesting();
        QTRY_VERIFY(list->viewModel()->klondikeAt(1)->grouponStatus() == 100 && !list->isLoadingShown());
        QCOMPARE(shownIds(list), (QStringList{"G42002", "G42003"}));
        // Still equal to the entry held before the tick: a reload of the whole list would have put
        // a new one in its place.
        QVERIFY(list->viewModel()->klondikeAt(0) == before);
        // The cell is looked up again on every try, because the reload may have given the section
        // another cell.
        QTRY_VERIFY(cellOf(list, QStringLiteral("G42003"))->cellCountDownTimeLabel()->text().startsWith(QStringLiteral("距结束 ")));
    }

    void receiptConfirmed()
    {
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 3);
        QVERIFY(list);
        ECGroupBuyKlondikeListCell *cell = cellOf(list, QStringLiteral("G42007"));
        QVERIFY(cell);
        QCOMPARE(cell->cellOpBtnsBGView()->height(), ECGroupBuyKlondikeListCell::kOpBtnsHeight);
        QAbstractButton *confirm = barButton(cell, QStringLiteral("确认收货"));
        QVERIFY(confirm);
        QN_TAP(confirm);
        QNAlertController *alert = nullptr;
        // The alert is fetched anew on each try, since it may appear some time after the tap.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->messageLabel()->text(), QStringLiteral("确定已收到货？收货后可通知买家到提货地址提货"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        // The receipt is sent after the confirmation, so this toast stands for the gateway's
        // answer and not for the first tap.
        QVERIFY(QNTestToast::consume(QStringLiteral("操作成功")));
        // Received now: it leaves the tab of solitaires awaiting receipt.
        QTRY_VERIFY(list->viewModel()->rowOfGroupon(QStringLiteral("G42007")) < 0);
        // Read from the gateway itself, so a row removed in the app alone would not pass. 220 is
        // the received state; solitaires awaiting receipt have 210.
        QCOMPARE(solitaires().status(QStringLiteral("G42007")), quint64(220));
        // Lets the reload that follows the receipt finish before the page is torn down.
        QTRY_VERIFY(!list->isLoadingShown());
    }

    // However the receipt's answer is lost, it is asked again under its id: the leader is told
    // it is done and the solitaire is received once.
    void lostReceiptIsAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        // One row for each way of losing an answer that the helper knows.
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostReceiptIsAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.grouponSigning");
        // Held for the whole test, so whatever it arranges on the gateway lasts until the repeated
        // request has been answered.
        const ECTestLostAnswer::Scope scope(*m_stage.gateway());
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 3);
        QVERIFY(list);
        ECGroupBuyKlondikeListCell *cell = cellOf(list, QStringLiteral("G42007"));
        QVERIFY(cell);
        // Set on the signing route alone and after the tab has loaded, so the list's own requests
        // are answered as usual.
        m_stage.gateway()->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(barButton(cell, QStringLiteral("确认收货")));
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_stage.gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QTRY_VERIFY(list->viewModel()->rowOfGroupon(QStringLiteral("G42007")) < 0);
        QCOMPARE(solitaires().status(QStringLiteral("G42007")), quint64(220));
        // Exactly two requests with one id between them, and that id not empty. The status 220
        // alone would not show this, since it looks the same after one receipt or two.
        const QStringList ids = QNTestRequests::requestIds(*m_stage.gateway(), route);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QTRY_VERIFY(!list->isLoadingShown());
    }

    void orderSummaryCopied()
    {
        // A known text goes in first, so a summary left on the clipboard by something else cannot
        // pass for this copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 2);
        QVERIFY(list);
        ECGroupBuyKlondikeListCell *cell = cellOf(list, QStringLiteral("G42005"));
        QVERIFY(cell);
        QN_TAP(barButton(cell, QStringLiteral("复制晒单")));
        QVERIFY(QNTestToast::consume(QStringLiteral("快去粘贴晒单信息吧~")));
        // The title stands on the first line, followed by a numbered line for the goods with their
        // quantity after ×.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("冬季暖饮团\n1. 红枣姜茶 ×6"));
    }

    // A received solitaire without operations, detail or summary: no bar, and a tap opens nothing.
    void rowWithoutOperations()
    {
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 4);
        QVERIFY(list);
        ECGroupBuyKlondikeListCell *cell = cellOf(list, QStringLiteral("G42009"));
        QVERIFY(cell);
        // The bar must not exist at all here, which is stricter than being hidden.
        QVERIFY(!cell->buttonsView());
        QVERIFY(!cell->cellOpBtnsBGView()->isVisible());
        QVERIFY(!cell->cellCountDownBGView()->isVisible());
        // Either state is accepted: no countdown was created, or there is one that stands still.
        QVERIFY(!cell->timeCountDown() || !cell->timeCountDown()->isRunning());
        const int section = int(list->viewModel()->rowOfGroupon(QStringLiteral("G42009")));
        // The table's height for the row must equal the cell's own height with both options off,
        // so no space is kept for the missing parts.
        QCOMPARE(list->tableViewHeightForRowAtIndexPath(list->tableView(), {section, 0}),
                 ECGroupBuyKlondikeListCell::heightFor(false, false));
        // Remembered before the tap, to compare the very same page afterwards.
        QWidget *top = nav()->topViewController();
        QN_TAP_ROW(list->tableView(), {section, 0});
        QCOMPARE(nav()->topViewController(), top);
    }

    // A tab without solitaires shows the empty state.
    void emptyTab()
    {
        // A successful answer with no rows, set before the page opens so that the first load
        // already gets it.
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponMyList"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"pageList", QJsonArray()}, {"totalCount", 0}}}});
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        // Taken directly from the page and not through showTab(), whose wait asks for at least one
        // row.
        auto *list = qobject_cast<ECGroupBuyKlondikeList *>(home->subControllers().value(0));
        QVERIFY(list);
        QTRY_COMPARE(QNTestTable::emptyText(list->tableView()), QStringLiteral("暂无数据"));
        QCOMPARE(list->tableView()->numberOfSections(), 0);
        m_stage.gateway()->clearFixtures();
    }

    // The gateway judges a receipt by the session's community: another community's solitaire
    // stays as it was.
    void forgedReceiptRefused()
    {
        ECGroupBuyKlondikeHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyKlondikeList *list = showTab(home, 3);
        QVERIFY(list);
        // Written straight into the view model, because the tab offers no row for this solitaire
        // and so no button to tap.
        list->viewModel()->grouponId = QStringLiteral("G42901");
        QString failure;
        bool succeeded = false;
        // Both outcomes are recorded, so a call that reports failure and success together is
        // caught as well.
        list->viewModel()->confirmGoodsRequestSuccessBlock([&](const QString &) { succeeded = true; },
                                                           [&](const QString &message) { failure = message; });
        QTRY_VERIFY(!failure.isEmpty());
        QVERIFY(!succeeded);
        QCOMPARE(failure, QStringLiteral("接龙不存在或不属于当前社区"));
        // Still 210, awaiting receipt: the refusal reached the stored state and not just the
        // message.
        QCOMPARE(solitaires().status(QStringLiteral("G42901")), quint64(210));
    }
};

QN_TEST_MAIN(tst_ECGroupBuyKlondikeFlow)
#include "tst_ECGroupBuyKlondikeFlow.moc"
