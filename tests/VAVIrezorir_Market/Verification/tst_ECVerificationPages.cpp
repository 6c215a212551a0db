// Coupon-code verification against the sandbox, through real input: the code field's grouping,
// a typed code checked, confirmed and verified, then found on top of the history; refused codes
// and a refused verification shown in the one-button alert; the scan page; the keyboard lifting
// the check button; the router's check; and the confirmation opened by name, which shows only
// what the server says of the code.

#include "QNTestMain.h"
#include "ECTestTyping.h"
#include "CTMediator.h"
#include "ECCouponVerificationController.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "ECVerificationDiscountsController.h"
#include "ECVerificationPageController.h"
#include "ECVerificationScanController.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNCommonFoldSingleCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "ECTestLostAnswer.h"
#include "QNSVP.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCouponCodes.h"
#include "SandboxGateway.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_MarketModule.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kVpCheck = QStringLiteral("/zodud/ec/coupon/checkConsumeCouponByCode");
const QString kVpConsume = QStringLiteral("/zodud/ec/coupon/consumeCoupon");
const QString kVpValid = QStringLiteral("880012345678");
const QString kVpSecondValid = QStringLiteral("880023456789");

// The button of the page's bottom bar titled `title`.
QAbstractButton *vpBarButton(QWidget *page, const QString &title)
{
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == title)
            return button;
    }
    return nullptr;
}
} // namespace

class tst_ECVerificationPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;
    platform::ScriptedSoftKeyboard *m_keyboard = nullptr;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    SandboxCouponCodes &codes() { return gateway().service<SandboxCouponCodes>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    template<class Page>
    Page *settledTop()
    {
        Page *page = nullptr;
        if (!QTest::qWaitFor([&] { return settled() && (page = qobject_cast<Page *>(nav()->topViewController())); }, 10000))
            return nullptr;
        return page;
    }

    // The verification home pushed as the router pushes it; its manual entry.
    ECVerificationDiscountsController *openHome()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECVerificationPageController"), true, {});
        auto *home = settledTop<ECVerificationPageController>();
        if (!home || home->windowTitle() != QStringLiteral("核销优惠券"))
            return nullptr;
        ECVerificationDiscountsController *manual = home->manualEntry();
        return manual && QTest::qWaitFor([manual] { return manual->textField()->isVisible(); }) ? manual : nullptr;
    }

    static QNAlertController *waitAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->isVisible(); }, 10000);
        return alert;
    }

    // The manual entry with `code` typed and checked; the confirmation it opened.
    ECCouponVerificationController *checkTyped(ECVerificationDiscountsController *manual, const QString &code)
    {
        if (!manual || !QNTestInput::type(manual->textField(), code) || !QNTestInput::tap(manual->searchBtn()))
            return nullptr;
        return settledTop<ECCouponVerificationController>();
    }

    static QStringList sectionKeys(const QList<QNCommonCellSection> &sections)
    {
        QStringList keys;
        for (const QNCommonCellSection &section : sections) {
            QStringList row;
            for (const QNCommonCellModelPtr &each : section)
                row << each->key();
            keys << row.join(QLatin1Char(','));
        }
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
        auto keyboard = std::make_unique<platform::ScriptedSoftKeyboard>();
        m_keyboard = keyboard.get();
        platform::SoftKeyboard::setShared(std::move(keyboard));
    }
    void cleanupTestCase()
    {
        platform::SoftKeyboard::setShared(nullptr);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        codes().reset();
        codes().setNow(QDateTime(QDate(2026, 12, 20), QTime(10, 15, 30)).toMSecsSinceEpoch());
        ECTestStore::actAsStore();
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        QNSVP::dismissAll();
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // The field regroups every insertion into blocks of four at the caret, takes 25 code
    // characters at most, leaves deletions as made, and the check button follows the text.
    void codeFieldGroupsAsTyped_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("one to nine") << QStringList{"type:123456789"} << "1234 5678 9" << 11 << true;
        QTest::newRow("a typed space is dropped") << QStringList{"type:12 34 5"} << "1234 5" << 6 << true;
        QTest::newRow("twenty-five characters at most")
            << QStringList{"type:ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"} << "ABCD EFGH IJKL MNOP QRST UVWX Y" << 31 << true;
        QTest::newRow("paste regrouped") << QStringList{"paste:12 34 5678 9"} << "1234 5678 9" << 11 << true;
        QTest::newRow("paste cut to what fits")
            << QStringList{"type:1234567890123456789012", "paste:ABCDEF"} << "1234 5678 9012 3456 7890 12AB C" << 31 << true;
        QTest::newRow("typed at the caret, not at the end") << QStringList{"type:1234", "key:Home", "type:9"} << "9123 4" << 1 << true;
        QTest::newRow("a selection is replaced") << QStringList{"type:12345678", "selectAll", "type:9"} << "9" << 1 << true;
        QTest::newRow("deleting keeps the space") << QStringList{"type:12345", "key:Backspace"} << "1234 " << 5 << true;
        QTest::newRow("then typing regroups") << QStringList{"type:12345", "key:Backspace", "type:6"} << "1234 6" << 6 << true;
        QTest::newRow("all deleted disables the check")
            << QStringList{"type:1234", "selectAll", "key:Backspace"} << "" << 0 << false;
    }
    void codeFieldGroupsAsTyped()
    {
        QFETCH(QStringList, steps);
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        ECEditGateTextField *field = manual->textField();
        QVERIFY(!manual->searchBtn()->isEnabled());
        ECTestTyping::typeSteps(field, steps);
        if (QTest::currentTestFailed())
            return;
        QTEST(field->text(), "shown");
        QTEST(field->cursorPosition(), "cursor");
        QTEST(manual->searchBtn()->isEnabled(), "enabled");
    }

    // Typed, checked (the code without spaces), shown in the server's sections with the long
    // notice folded, confirmed after one "取消", verified, and then the first line of the history.
    void typedCodeVerifiedShowsInHistory()
    {
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        ECCouponVerificationController *confirm = checkTyped(manual, kVpValid);
        QVERIFY(confirm);
        QCOMPARE(manual->textField()->text(), QStringLiteral("8800 1234 5678"));
        QCOMPARE(gateway().lastParam(kVpCheck).value("code").toString(), kVpValid);
        QCOMPARE(confirm->windowTitle(), QStringLiteral("券核销"));
        QCOMPARE(confirm->code(), kVpValid);
        QCOMPARE(sectionKeys(confirm->dataList()), (QStringList{"券名称,券类型,优惠内容,券码", "有效期,使用说明"}));
        QNTableView *table = confirm->tableView();
        QTRY_COMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        // The notice is folded to two lines and opens whole on a tap.
        const double folded = table->rectForRowAtIndexPath({1, 1}).height();
        QVERIFY(qobject_cast<QNCommonFoldSingleCell *>(table->cellForRowAtIndexPath({1, 1})));
        QN_TAP_ROW(table, {1, 1});
        QTRY_VERIFY(table->rectForRowAtIndexPath({1, 1}).height() > folded);

        QAbstractButton *verify = vpBarButton(confirm, QStringLiteral("核销"));
        QVERIFY(verify);
        QN_TAP(verify);
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), QStringLiteral("确认要核销该笔订单?核销后将不能取消。"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kVpConsume), 0);

        QN_TAP(verify);
        QVERIFY((alert = waitAlert()));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(gateway().lastParam(kVpConsume).value("code").toString(), kVpValid);
        QCOMPARE(codes().isUsed("7001", kVpValid), std::optional<bool>(true));
        // Back on the manual entry with the last code and the field focused.
        QVERIFY(settledTop<ECVerificationPageController>());
        QCOMPARE(manual->textField()->text(), QStringLiteral("8800 1234 5678"));
        QTRY_VERIFY(manual->textField()->hasFocus());

        QN_TAP(manual->recordBtn());
        QWidget *list = nullptr;
        QTRY_VERIFY(settled() && (list = nav()->topViewController()) && list != manual->parentWidget());
        QCOMPARE(list->windowTitle(), QStringLiteral("优惠券核销记录"));
        auto *listTable = list->findChild<QNTableView *>();
        QTRY_VERIFY(listTable->numberOfSections() > 0 && QNTestTransfers::running() == 0);
        auto *header = listTable->headerViewForSection(0);
        QVERIFY(header);
        QCOMPARE(header->findChild<QLabel *>("labTitle")->text(), QStringLiteral("2026年12月20日"));
        QCOMPARE(listTable->numberOfRowsInSection(0), 1);
        QTRY_VERIFY(listTable->cellForRowAtIndexPath({0, 0}));
        QWidget *row = listTable->cellForRowAtIndexPath({0, 0});
        QCOMPARE(row->findChild<QLabel *>("nameLabel")->text(), QStringLiteral("冬季满100减20元券"));
        QCOMPARE(row->findChild<QLabel *>("typeLabel")->text(), QStringLiteral("满减券"));
        QCOMPARE(row->findChild<QLabel *>("timeLabel")->text(), QStringLiteral("10:15:30"));
    }

    // The verification records over a first page they cannot read: told, no rows, no "暂无数据".
    void historyLoadIsTold_data()
    {
        // Markup around the day a record heads is no day: told too.
        QNTestBadAnswers::addRows(QStringLiteral("核销记录数据有误，请稍后重试"));
    }
    void historyLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        const QString route = QStringLiteral("/zodud/ec/coupon/queryCouponConsumeLogList");
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(manual->recordBtn());
        QWidget *list = nullptr;
        QTRY_VERIFY(settled() && (list = nav()->topViewController()) && list != manual->parentWidget());
        auto *listTable = list->findChild<QNTableView *>();
        QVERIFY(listTable);
        QTRY_VERIFY(gateway().count(route) >= 1 && QNTestTransfers::running() == 0 && !listTable->refreshHeader()->isRefreshing());
        gateway().clearBehaviours();
        if (message.isEmpty()) {
            QTRY_VERIFY(listTable->numberOfSections() > 0);
            QVERIFY(!QNTestToast::shown(QStringLiteral("核销记录数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(listTable->numberOfSections(), 0);
        QVERIFY(!listTable->isEmptyDataSetVisible());
    }

    // A record that leaves out its date group is shown under an empty heading; a page without
    // records is the empty state. Nothing is told.
    void historySparseAnswersAreShown()
    {
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        const QString route = QStringLiteral("/zodud/ec/coupon/queryCouponConsumeLogList");
        gateway().setFixture(route, QJsonObject{{"errcode", "0"},
                                                {"data", QJsonObject{{"totalCount", 1},
                                                                     {"pageList", QJsonArray{QJsonObject{{"code", kVpValid},
                                                                                                         {"couponName", "冬季满100减20元券"}}}}}}});
        QN_TAP(manual->recordBtn());
        QWidget *list = nullptr;
        QTRY_VERIFY(settled() && (list = nav()->topViewController()) && list != manual->parentWidget());
        auto *table = list->findChild<QNTableView *>();
        QTRY_VERIFY(table->numberOfSections() == 1 && QNTestTransfers::running() == 0 && !table->refreshHeader()->isRefreshing());
        QCOMPARE(table->numberOfRowsInSection(0), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("核销记录数据有误，请稍后重试")));
        gateway().setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 0}}}});
        QN_SWIPE(table->viewport(), QPoint(0, 400));
        QTRY_VERIFY(gateway().count(route) == 2 && QNTestTransfers::running() == 0 && !table->refreshHeader()->isRefreshing());
        QTRY_VERIFY(table->isEmptyDataSetVisible());
        QVERIFY(!QNTestToast::shown(QStringLiteral("核销记录数据有误，请稍后重试")));
        gateway().clearFixtures();
    }

    // A code the server refuses: its message in the alert with "我知道了", no toast, nothing
    // pushed, the field as it was.
    void refusedCodeShowsTheServersMessage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("verified already") << "880087654321" << "该券码已核销，请勿重复核销";
        QTest::newRow("unknown") << "123456" << "券码不存在，请核对后重试";
    }
    void refusedCodeShowsTheServersMessage()
    {
        QFETCH(QString, code);
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        QN_TYPE(manual->textField(), code);
        const QString shown = manual->textField()->text();
        QN_TAP(manual->searchBtn());
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QString());
        QTEST(alert->message(), "message");
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!manual->isLoadingShown());
        QVERIFY(qobject_cast<ECVerificationPageController *>(nav()->topViewController()));
        QCOMPARE(manual->textField()->text(), shown);
        QVERIFY(!QNTestToast::shown());
    }

    // Verified elsewhere while the confirmation was open: the refusal keeps the page and its rows.
    void refusedVerificationKeepsThePage()
    {
        ECCouponVerificationController *confirm = checkTyped(openHome(), kVpSecondValid);
        QVERIFY(confirm);
        const QStringList keys = sectionKeys(confirm->dataList());
        QJsonObject forged{{"param", QJsonObject{{"storeId", "7001"}, {"code", kVpSecondValid}}}};
        QCOMPARE(codes().answerFor("ec/coupon/consumeCoupon", forged, "10006").value("errcode").toString(), QStringLiteral("0"));
        QN_TAP(vpBarButton(confirm, QStringLiteral("核销")));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY((alert = waitAlert()) && alert->message() == QStringLiteral("该券码已核销，请勿重复核销"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(nav()->topViewController(), confirm);
        QCOMPARE(sectionKeys(confirm->dataList()), keys);
        QVERIFY(!QNTestToast::shown(QStringLiteral("核销成功")));
    }

    // The answer of a verification is lost after the server used the code: the code is read
    // again, the page ends as after a success with "网络异常，已刷新最新状态", no failure alert,
    // and the code was verified once (one history line).
    void lostAnswerOfAVerification_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfAVerification()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECCouponVerificationController *confirm = checkTyped(openHome(), kVpSecondValid);
        QVERIFY(confirm);
        const int lines = codes().logCount("7001");
        gateway().setBehaviour(kVpConsume, ECTestLostAnswer::behaviour(kind));
        QN_TAP(vpBarButton(confirm, QStringLiteral("核销")));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kVpConsume, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(settled() && !qobject_cast<ECCouponVerificationController *>(nav()->topViewController()));
        QCOMPARE(codes().isUsed("7001", kVpSecondValid), std::optional<bool>(true));
        QCOMPARE(codes().logCount("7001"), lines + 1);
        QCOMPARE(gateway().count(kVpConsume), 1);
        QNAlertController *last = QNAlertView::lastPresented();
        QVERIFY(!last || !last->isVisible());
    }

    // The consume never reached the code (held before the server acted, past the time-out):
    // the code read again is still valid, so the failure is told in the alert and the page
    // stays; "核销" again resends under the same request id and verifies the code once, even
    // when the first request then arrives.
    void verificationNotMadeIsToldAndResentOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECCouponVerificationController *confirm = checkTyped(openHome(), kVpSecondValid);
        QVERIFY(confirm);
        const int lines = codes().logCount("7001");
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        gateway().setBehaviour(kVpConsume, held);
        QN_TAP(vpBarButton(confirm, QStringLiteral("核销")));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::timeOutHeldRequest(gateway(), kVpConsume));
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible()
                    && alert->message() == QStringLiteral("请求超时，请稍后重试"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QCOMPARE(nav()->topViewController(), confirm);
        QCOMPARE(codes().isUsed("7001", kVpSecondValid), std::optional<bool>(false));
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));

        QN_TAP(vpBarButton(confirm, QStringLiteral("核销")));
        QVERIFY((alert = waitAlert()));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        gateway().release(kVpConsume); // the first request arrives late
        QTRY_COMPARE(gateway().heldCount(kVpConsume), 0);
        QTRY_COMPARE(codes().logCount("7001"), lines + 1);
        QStringList ids = QNTestRequests::requestIds(gateway(), kVpConsume);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(codes().logCount("7001"), lines + 1);
    }

    // An answer that succeeds with data false verified nothing: no success, the page stays.
    void falseAnswerIsNoVerification()
    {
        ECCouponVerificationController *confirm = checkTyped(openHome(), kVpSecondValid);
        QVERIFY(confirm);
        gateway().setBehaviour(kVpConsume, SandboxGateway::Behaviour{
                                               .rawBody = QByteArray(R"({"errcode":"0","errmsg":"success","data":false})")});
        QN_TAP(vpBarButton(confirm, QStringLiteral("核销")));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY((alert = waitAlert()) && alert->message() == QStringLiteral("核销失败，请重试"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(nav()->topViewController(), confirm);
        QVERIFY(!QNTestToast::shown(QStringLiteral("核销成功")));
    }

    // The guide's store holds no verification right: a consume it sends is refused by the server.
    void storeWithoutTheRightIsRefused()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECCouponVerificationController"), true,
                                          {{"code", kVpValid}});
        // Store 7002 has no such code: the page's own check refuses and it leaves.
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), QStringLiteral("券码不存在，请核对后重试"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_VERIFY(settled() && nav()->topViewController() == m_start);
        // A consume sent for it anyway is refused, and the code stays valid.
        const QJsonObject forged{{"param", QJsonObject{{"storeId", "7002"}, {"code", kVpValid}}}};
        QCOMPARE(codes().answerFor("ec/coupon/consumeCoupon", forged, "10001").value("errcode").toString(),
                 QString::fromLatin1(SandboxCouponCodes::NoRightCode));
        QCOMPARE(codes().isUsed("7001", kVpValid), std::optional<bool>(false));
    }

    void verificationTypeTexts_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("scan");
        QTest::newRow("coupon") << qint64(0) << "请输入优惠券的券值" << true;
        QTest::newRow("coupon code") << qint64(1) << "请输入优惠码的码值" << false;
    }
    void verificationTypeTexts()
    {
        QFETCH(qint64, type);
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECVerificationDiscountsController"), true,
                                          {{"verificationType", type}, {"title", "核销优惠券"}, {"dataList", "ignored"}});
        auto *manual = settledTop<ECVerificationDiscountsController>();
        QVERIFY(manual);
        QCOMPARE(manual->windowTitle(), QStringLiteral("核销优惠券"));
        QTEST(manual->textField()->placeholderText(), "placeholder");
        QTEST(manual->scanBtn()->isVisible(), "scan");
        QTRY_VERIFY(manual->textField()->hasFocus());
    }

    // The keyboard lifts the check button onto it; down again, it rests 10 above the bottom.
    void keyboardLiftsTheCheckButton()
    {
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        const int bottom = manual->mapTo(manual->window(), QPoint(0, manual->height())).y();
        const double below = manual->window()->height() - bottom;
        m_keyboard->show(300, 0.25);
        QCOMPARE(manual->searchBtnBottomConstraint(), 300 - below + 10);
        QCOMPARE(manual->searchBtn()->geometry().bottom() + 1, manual->height() - int(300 - below + 10));
        m_keyboard->hide(0.25);
        QCOMPARE(manual->searchBtnBottomConstraint(), 10.0);
        QCOMPARE(manual->searchBtn()->geometry().bottom() + 1, manual->height() - 10);
    }

    // The scan page checks the text as read: a refusal restarts scanning after the alert, an
    // accepted code's confirmation takes the scan page's place.
    void scanChecksTheTextAsRead()
    {
        ECVerificationDiscountsController *manual = openHome();
        QVERIFY(manual);
        QN_TAP(manual->scanBtn());
        auto *scan = settledTop<ECVerificationScanController>();
        QVERIFY(scan);
        QCOMPARE(scan->title(), QStringLiteral("券核销"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描客户出示的优惠二维码"));
        scan->stopScan();
        scan->scanResultWithCode(QStringLiteral("AB12 CD34"));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(gateway().lastParam(kVpCheck).value("code").toString(), QStringLiteral("AB12 CD34"));
        QVERIFY(!scan->isScanning());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_VERIFY(scan->isScanning());
        scan->stopScan();
        scan->scanResultWithCode(kVpSecondValid);
        auto *confirm = settledTop<ECCouponVerificationController>();
        QVERIFY(confirm);
        QCOMPARE(confirm->code(), kVpSecondValid);
        QTRY_VERIFY(!nav()->viewControllers().contains(scan));
        QCOMPARE(nav()->viewControllers().size(), 4); // root, start, home, confirmation
    }

    // From the aggregated scan page the manual entry gives its place to the scan page.
    void aggregationReplacesTheManualEntry()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECVerificationDiscountsController"), true,
                                          {{"aggregation", true}, {"title", "核销优惠券"}});
        auto *manual = settledTop<ECVerificationDiscountsController>();
        QVERIFY(manual);
        QN_TAP(manual->scanBtn());
        QVERIFY(settledTop<ECVerificationScanController>());
        const QList<QWidget *> pages = nav()->viewControllers();
        QCOMPARE(pages.at(pages.size() - 2), m_start.data());
    }

    // The router checks the code before it opens anything: refused, its alert and only after it
    // the caller's callback with false; accepted, the confirmation with the server's rows.
    void routerChecksTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << kVpValid << QString();
        QTest::newRow("verified already") << "880087654321" << "该券码已核销，请勿重复核销";
        QTest::newRow("unknown") << "000000" << "券码不存在，请核对后重试";
    }
    void routerChecksTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QList<bool> results;
        const CTMediatorBlock callback = [&results](const QVariant &value) { results << value.toBool(); };
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Market"), QStringLiteral("CouponVerificationDetail"),
            {{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"code", code},
             {"showReslutCallBack", QVariant::fromValue(callback)},
             {"dataList", QVariantList{QVariantMap{{"key", "伪造"}, {"value", "999"}}}}},
            false);
        if (message.isEmpty()) {
            auto *confirm = settledTop<ECCouponVerificationController>();
            QVERIFY(confirm);
            QCOMPARE(confirm->code(), code);
            QCOMPARE(sectionKeys(confirm->dataList()).first(), QStringLiteral("券名称,券类型,优惠内容,券码"));
            QVERIFY(results.isEmpty());
            return;
        }
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), message);
        QVERIFY(results.isEmpty());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(results, QList<bool>{false});
        QCOMPARE(nav()->topViewController(), m_start.data());
        QVERIFY(!QNTestToast::shown());
    }

    // Opened by name the confirmation never shows handed rows: it checks the code itself.
    void confirmationByNameChecksItself()
    {
        QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECCouponVerificationController"), true,
            {{"code", kVpSecondValid}, {"dataList", QVariantList{QVariantList{QVariantMap{{"key", "伪造"}, {"value", "1"}}}}}});
        auto *confirm = settledTop<ECCouponVerificationController>();
        QVERIFY(confirm);
        QTRY_VERIFY(!confirm->dataList().isEmpty() && QNTestTransfers::running() == 0);
        QCOMPARE(gateway().lastParam(kVpCheck).value("code").toString(), kVpSecondValid);
        QCOMPARE(sectionKeys(confirm->dataList()).first(), QStringLiteral("券名称,券类型,优惠内容,券码"));
        QCOMPARE(confirm->dataList().first().first()->value, QStringLiteral("新客无门槛10元券"));
    }

    // The confirmation opened by name over a check it cannot read: told in the alert, no rows,
    // "核销" never offered, and the page leaves with "我知道了". A description whose rows keep
    // their labels but no value describes nothing, nor do a hundred thousand rows; the rows'
    // texts are shown as written.
    void confirmationLoadIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.huge = QStringLiteral("券码信息格式有误，请稍后重试");
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("券码信息格式有误，请稍后重试"), telling);
    }
    void confirmationLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kVpCheck, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECCouponVerificationController"), true,
                                          {{"code", kVpSecondValid}});
        QPointer<ECCouponVerificationController> confirm = settledTop<ECCouponVerificationController>();
        QVERIFY(confirm);
        QTRY_VERIFY(gateway().count(kVpCheck) >= 1 && QNTestTransfers::running() == 0);
        gateway().clearBehaviours();
        if (message.isEmpty()) {
            QTRY_VERIFY(!confirm->dataList().isEmpty());
            QVERIFY(confirm->footerButtons()->isEnabled());
            return;
        }
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), message);
        QVERIFY(confirm->dataList().isEmpty());
        QVERIFY(!confirm->footerButtons()->isEnabled());
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_VERIFY(settled() && nav()->topViewController() != confirm);
        QCOMPARE(gateway().count(kVpConsume), 0);
    }

    // A good check that leaves out its empty values and its lists' empty texts is shown: the
    // rows with what they hold, "核销" offered.
    void confirmationSparseAnswerIsShown()
    {
        gateway().setFixture(kVpCheck, QJsonObject{{"errcode", "0"},
                                                   {"data", QJsonObject{{"keyValues", QJsonArray{
                                                        QJsonObject{{"key", "券名称"}, {"value", "新客无门槛10元券"}, {"upSpacing", 15}},
                                                        QJsonObject{{"key", "使用说明"}, {"style", 3}}}}}}});
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECCouponVerificationController"), true,
                                          {{"code", kVpSecondValid}});
        auto *confirm = settledTop<ECCouponVerificationController>();
        QVERIFY(confirm);
        QTRY_VERIFY(!confirm->dataList().isEmpty() && QNTestTransfers::running() == 0);
        gateway().clearFixtures();
        QCOMPARE(sectionKeys(confirm->dataList()), QStringList{QStringLiteral("券名称,使用说明")});
        QVERIFY(confirm->footerButtons()->isEnabled());
        QVERIFY(!QNAlertView::lastPresented() || !QNAlertView::lastPresented()->isVisible());
    }
};

QN_TEST_MAIN(tst_ECVerificationPages)
#include "tst_ECVerificationPages.moc"
