// The appointment handling sheet against the sandbox, through real input: the amount field's
// typing rules and the checks on confirming it; each choice's confirmation, save and result code
// (sent only once the sheet has gone); closing without a result; a save the server refuses or
// that says "isSucceed" false, and one refused for want of the store's right.

#include "PZAnimationClock.h"
#include "QNTestAnimation.h"
#include "QNTestMain.h"
#include "ECTestTyping.h"
#include "ECApptDisposeInputPopView.h"
#include "ECApptDisposeVC.h"
#include "ECCurrencySetting.h"
#include "ECEditGateTextField.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAppointments.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kDsDeal = QStringLiteral("/zodud/ec/book/dealWithBook");
constexpr qint64 kDsWaiting = 880005; // a waiting appointment of store 7001
} // namespace

class tst_ECApptDisposeSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;
    QList<int> m_codes;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    SandboxAppointments &appointments() { return gateway().service<SandboxAppointments>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The sheet as an opener shows it, for `reserveOrderId`; its result codes land in m_codes.
    ECApptDisposeVC *openSheet(qint64 reserveOrderId = kDsWaiting)
    {
        auto *sheet = new ECApptDisposeVC;
        sheet->viewModel()->reserveOrderId = reserveOrderId;
        sheet->clickCallBack = [this](int code) { m_codes << code; };
        sheet->show();
        QAbstractButton *first = sheet->buttonWithTag(ECApptDisposeVC::NotCome);
        if (!first || !QNTestInput::settle(first))
            return nullptr;
        return sheet;
    }

    static QNAlertController *waitAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->isVisible(); }, 10000);
        return alert;
    }

    // The amount pop-up of a fresh sheet.
    ECApptDisposeInputPopView *openAmount(QPointer<ECApptDisposeVC> *sheetOut = nullptr)
    {
        ECApptDisposeVC *sheet = openSheet();
        if (!sheet || !QNTestInput::tap(sheet->buttonWithTag(ECApptDisposeVC::CameSpent)))
            return nullptr;
        if (sheetOut)
            *sheetOut = sheet;
        ECApptDisposeInputPopView *pop = sheet->inputPopView();
        if (!pop || !QNTestInput::settle(pop->moneyTextField()))
            return nullptr;
        return pop;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        appointments().reset();
        ECTestStore::actAsStore();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        QNTestToast::clearAll();
        m_codes.clear();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // What the amount field holds after the user's keys: digits and one point, a first point
    // after a zero, no digit typed once two follow the point, deletions and replaced selections
    // always taken, no limit before the point.
    void amountTyping_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a point into the empty field") << QStringList{"type:."} << "0.";
        QTest::newRow("then digits") << QStringList{"type:.5"} << "0.5";
        QTest::newRow("a second point is refused") << QStringList{"type:1.2."} << "1.2";
        QTest::newRow("a third decimal is refused") << QStringList{"type:12.345"} << "12.34";
        QTest::newRow("a letter is refused") << QStringList{"type:1a2"} << "12";
        QTest::newRow("a pasted text with a letter is refused") << QStringList{"type:1", "paste:2b"} << "1";
        QTest::newRow("pasted digits") << QStringList{"paste:1234"} << "1234";
        QTest::newRow("deleting is always taken") << QStringList{"type:12.34", "key:Backspace"} << "12.3";
        QTest::newRow("a selection is replaced") << QStringList{"type:12.34", "selectAll", "type:5"} << "5";
        QTest::newRow("no limit before the point") << QStringList{"type:1234567890"} << "1234567890";
        QTest::newRow("leading zeros stay") << QStringList{"type:007"} << "007";
        QTest::newRow("two pasted decimals after one get in") << QStringList{"type:12.3", "paste:45"} << "12.345";
    }
    void amountTyping()
    {
        QFETCH(QStringList, steps);
        ECApptDisposeInputPopView *pop = openAmount();
        QVERIFY(pop);
        QCOMPARE(pop->signLabel()->text(), QStringLiteral("￥"));
        QVERIFY(pop->moneyTextField()->hasFocus());
        ECTestTyping::typeSteps(pop->moneyTextField(), steps);
        if (QTest::currentTestFailed())
            return;
        QTEST(pop->moneyTextField()->text(), "shown");
    }

    // Confirming: an empty field, an amount outside 0-999999999 and more than two decimals keep
    // the pop-up with their toast; a good amount is saved as typed and the opener gets 3.
    void amountConfirm_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<double>("sent"); // -1: no request
        QTest::newRow("empty") << QStringList{} << "请输入消费金额" << -1.0;
        QTest::newRow("zero") << QStringList{"type:0"} << "请输入0-999999999的数字" << -1.0;
        QTest::newRow("zero with decimals") << QStringList{"type:0.00"} << "请输入0-999999999的数字" << -1.0;
        QTest::newRow("a point only") << QStringList{"type:."} << "请输入0-999999999的数字" << -1.0;
        QTest::newRow("above the limit") << QStringList{"type:1000000000"} << "请输入0-999999999的数字" << -1.0;
        QTest::newRow("three decimals") << QStringList{"type:12.3", "paste:45"} << "消费金额最多两位小数" << -1.0;
        QTest::newRow("the limit itself") << QStringList{"type:999999999"} << "操作成功" << 999999999.0;
        QTest::newRow("two decimals") << QStringList{"type:12.05"} << "操作成功" << 12.05;
        QTest::newRow("leading zeros") << QStringList{"type:0.1"} << "操作成功" << 0.1;
    }
    void amountConfirm()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, toast);
        QFETCH(double, sent);
        QPointer<ECApptDisposeVC> sheet;
        ECApptDisposeInputPopView *pop = openAmount(&sheet);
        QVERIFY(pop);
        QVERIFY(!sheet->isBackgroundDimmed());
        ECTestTyping::typeSteps(pop->moneyTextField(), steps);
        if (QTest::currentTestFailed())
            return;
        QN_TAP(pop->confirmButton());
        QVERIFY(QNTestToast::appears(toast));
        if (sent < 0) {
            QVERIFY(sheet && pop->isVisible());
            QCOMPARE(gateway().count(kDsDeal), 0);
            QVERIFY(m_codes.isEmpty());
            return;
        }
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{3});
        const QJsonObject param = gateway().lastParam(kDsDeal);
        QCOMPARE(param.value("reserveOrderId").toInteger(), kDsWaiting);
        QCOMPARE(param.value("status").toInt(), 2);
        QCOMPARE(param.value("consumeType").toInt(), 3);
        QCOMPARE(param.value("consumeAmount").toDouble(), sent);
        QCOMPARE(appointments().appointment(kDsWaiting).value("status").toInt(), 2);
    }

    // Cancelling the amount pop-up ends with 0, nothing saved.
    void amountCancelled()
    {
        QPointer<ECApptDisposeVC> sheet;
        ECApptDisposeInputPopView *pop = openAmount(&sheet);
        QVERIFY(pop);
        QN_TAP(pop->cancelButton());
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{0});
        QCOMPARE(gateway().count(kDsDeal), 0);
        QVERIFY(!QNTestToast::shown());
    }

    // Did not come and came without spending: the question, then on "确定" the save with its
    // body, "操作成功" and the code; "取消" ends with 0 and no toast.
    void confirmedChoices_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("consumeType"); // -1: not sent
        QTest::newRow("did not come") << 1 << "该客户未到店？" << true << 1 << 1 << -1;
        QTest::newRow("came without spending") << 2 << "该客户已到店，但未产生消费？" << true << 2 << 2 << 1;
        QTest::newRow("did not come, cancelled") << 1 << "该客户未到店？" << false << 0 << 0 << -1;
        QTest::newRow("without spending, cancelled") << 2 << "该客户已到店，但未产生消费？" << false << 0 << 0 << -1;
    }
    void confirmedChoices()
    {
        QFETCH(int, tag);
        QFETCH(QString, question);
        QFETCH(bool, confirm);
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(int, consumeType);
        QPointer<ECApptDisposeVC> sheet = openSheet();
        QVERIFY(sheet);
        QVERIFY(sheet->isBackgroundDimmed());
        QN_TAP(sheet->buttonWithTag(tag));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QString());
        QCOMPARE(alert->message(), question);
        // Moved aside for the question: the sheet is below the screen, the page undimmed.
        QVERIFY(!sheet->isBackgroundDimmed());
        QVERIFY(sheet->contentView()->geometry().top() >= sheet->height());
        QN_TAP(alert->buttonWithTitle(confirm ? QStringLiteral("确定") : QStringLiteral("取消")));
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{code});
        if (!confirm) {
            QCOMPARE(gateway().count(kDsDeal), 0);
            QVERIFY(!QNTestToast::shown());
            QCOMPARE(appointments().appointment(kDsWaiting).value("status").toInt(), 0);
            return;
        }
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        const QJsonObject param = gateway().lastParam(kDsDeal);
        QCOMPARE(param.value("reserveOrderId").toInteger(), kDsWaiting);
        QCOMPARE(param.value("status").toInt(), status);
        QCOMPARE(param.contains("consumeType"), consumeType >= 0);
        if (consumeType >= 0)
            QCOMPARE(param.value("consumeType").toInt(), consumeType);
        QCOMPARE(appointments().appointment(kDsWaiting).value("status").toInt(), status);
    }

    // Came and placed orders ends at once with 4: no request, no toast.
    void placedOrdersOnlyAnswers()
    {
        QPointer<ECApptDisposeVC> sheet = openSheet();
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::CameOrders));
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{4});
        QCOMPARE(gateway().count(kDsDeal), 0);
        QVERIFY(!QNTestToast::shown());
    }

    // The close button, the dimmed page above the sheet and the sheet's own background close it
    // and call nothing.
    void closingSendsNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("close button") << "close";
        QTest::newRow("dimmed background") << "backdrop";
        QTest::newRow("the sheet's background") << "sheet";
    }
    void closingSendsNothing()
    {
        QFETCH(QString, where);
        QPointer<ECApptDisposeVC> sheet = openSheet();
        QVERIFY(sheet);
        if (where == QLatin1String("close"))
            QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::Close));
        else if (where == QLatin1String("backdrop"))
            QN_TAP(sheet, QPoint(sheet->width() / 2, 40));
        else
            QN_TAP(sheet->contentView(), QPoint(10, 10));
        QTRY_VERIFY(!sheet);
        // The opener would hear at once on the next turn of the loop; nothing comes.
        QCoreApplication::processEvents();
        QVERIFY(m_codes.isEmpty());
        QCOMPARE(gateway().count(kDsDeal), 0);
        QVERIFY(!QNTestToast::shown());
    }

    // The sheet slides away over 0.2 s, easing in and out: a quarter of the time covers about
    // 13 % of the way, where a linear slide would cover a quarter.
    void closingSlideEases()
    {
        QPointer<ECApptDisposeVC> sheet = openSheet();
        QVERIFY(sheet);
        const double way = sheet->contentViewHeight();
        QCOMPARE(sheet->contentViewBottom(), 0.0);
        PZAnimationClock::setManual(true);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::Close));
        PZAnimationClock::advance(0.05);
        const double moved = -sheet->contentViewBottom();
        PZAnimationClock::advance(0.5);
        PZAnimationClock::setManual(false);
        // Within a few points of 13 %: the animation timer may take its first frame a little late.
        QVERIFY2(moved > 0 && moved < way * 0.2, qPrintable(QString::number(moved)));
        QTRY_VERIFY(!sheet);
        QVERIFY(m_codes.isEmpty());
    }

    // The sheet comes up and goes down in 0.2 s each way.
    void slidesTakeTheirTime()
    {
        QPointer<ECApptDisposeVC> sheet = new ECApptDisposeVC;
        sheet->viewModel()->reserveOrderId = kDsWaiting;
        double way = 0;
        const QString up = QNTestAnimation::moves(
            [&] {
                sheet->show();
                way = sheet->contentViewHeight();
            },
            [&] { return sheet->contentViewBottom(); }, 0.2, -sheet->contentViewHeight(), 0);
        QVERIFY2(up.isEmpty(), qPrintable(up));
        QVERIFY(way > 0);
        // Gone at the end counts as down: the sheet leaves the stage once it is below the screen.
        const QString down = QNTestAnimation::moves([&] { QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::Close)); },
                                                    [&] { return sheet ? sheet->contentViewBottom() : -way; }, 0.2, 0, -way);
        QVERIFY2(down.isEmpty(), qPrintable(down));
        QTRY_VERIFY(!sheet);
        QVERIFY(m_codes.isEmpty());
    }

    // A save that is not taken: the server says "isSucceed" false, answers an error, or refuses
    // a store without the appointment right (whatever the app's own rights say). "操作失败" and 0.
    void refusedSave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("isSucceed false") << "false";
        QTest::newRow("server error") << "error";
        QTest::newRow("no right at the store") << "right";
    }
    void refusedSave()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("false"))
            appointments().setDealFailure(true);
        else if (how == QLatin1String("error"))
            gateway().setBehaviour(kDsDeal, SandboxGateway::Behaviour{.errcode = "50001", .errmsg = "系统繁忙"});
        else
            appointments().setStoreRights(QString::fromLatin1(ECTestStore::kStoreId), QStringLiteral("zoDud#work.order#all"));
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.reservations"));
        QPointer<ECApptDisposeVC> sheet = openSheet();
        QVERIFY(sheet);
        QN_TAP(sheet->buttonWithTag(ECApptDisposeVC::NotCome));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{0});
        QVERIFY(QNTestToast::appears(QStringLiteral("操作失败")));
        QCOMPARE(gateway().count(kDsDeal), 1);
        QCOMPARE(appointments().appointment(kDsWaiting).value("status").toInt(), 0);
        QCOMPARE(appointments().dealt(), 0);
    }

    // The answer of a save is lost after the server took the outcome (held past the time-out,
    // cut short, the connection reset): the appointment read again holds it, so the sheet ends
    // as after a save — "操作成功", the outcome's code, "网络异常，已刷新最新状态" — with no
    // "操作失败", and the server took it once.
    void lostAnswerOfASave_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("did not come, %s", qPrintable(kind)) << 1 << 1 << 1 << kind;
            QTest::addRow("came without spending, %s", qPrintable(kind)) << 2 << 2 << 2 << kind;
            QTest::addRow("came and spent, %s", qPrintable(kind)) << 3 << 3 << 2 << kind;
        }
    }
    void lostAnswerOfASave()
    {
        QFETCH(int, tag);
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        gateway().setBehaviour(kDsDeal, ECTestLostAnswer::behaviour(kind));
        QPointer<ECApptDisposeVC> sheet;
        if (tag == 3) {
            ECApptDisposeInputPopView *pop = openAmount(&sheet);
            QVERIFY(pop);
            QN_TYPE(pop->moneyTextField(), QStringLiteral("12.5"));
            QN_TAP(pop->confirmButton());
        } else {
            sheet = openSheet();
            QVERIFY(sheet);
            QN_TAP(sheet->buttonWithTag(tag));
            QNAlertController *alert = waitAlert();
            QVERIFY(alert);
            QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        }
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kDsDeal, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!sheet);
        QTRY_COMPARE(m_codes, QList<int>{code});
        QVERIFY(QNTestToast::appears(QStringLiteral("操作成功")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("操作失败")));
        QCOMPARE(appointments().appointment(kDsWaiting).value("status").toInt(), status);
        QCOMPARE(gateway().count(kDsDeal), 1);
        QCOMPARE(appointments().dealt(), 1);
    }
};

QN_TEST_MAIN(tst_ECApptDisposeSheet)
#include "tst_ECApptDisposeSheet.moc"
