// Opening a membership at the counter as the running app wires it, against the sandbox gateway:
// members-only goods (80009 海苔脆片) for the book's non-member 1006 brought to settlement, "收款"
// asks "仅限会员下单，是否为客户开通会员？", "确认" opens the open-membership page through the
// customer module, the code is sent and typed, and the card goes through the transaction module's
// payment collection: the free card with a member form (93003) through the form to the result, the
// paid card (93002) in cash through the payment-method sheet to the result, and a waiting pay code
// settled by the result page's query. After each the customer is a member and the settlement no
// longer asks. Parameters of the "openMembers" route that only in-app callers may hand over bind
// nothing. The pages are reached by what they show, as a cashier finds them.

#include "ECCounterRoadSteps.h"
#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxOpenMembers.h"
#include "SandboxPayments.h"
#include "UIButton_CountDown.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kRoadPatienceMs = ECCounterRoadSteps::kPatienceMs;
constexpr qint64 kRoadCustomer = 1006;
const QString kRoadPhone = QStringLiteral("13900001006");
const QString kRoadCode = QStringLiteral("123456");
const QString kRoadQuestion = QStringLiteral("仅限会员下单，是否为客户开通会员？");
const QString kRoadRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership");
const QString kRoadQuickBindApi = QStringLiteral("ZODud.openMember.offlineQuickBindCard");
const QString kRoadStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");

QLineEdit *roadField(QWidget *root, const QString &placeholder)
{
    if (!root)
        return nullptr;
    for (QLineEdit *field : root->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->placeholderText() == placeholder)
            return field;
    }
    return nullptr;
}

// The page on top holds a visible, settled alert asking `question`.
QNAlertController *roadAlert(const QString &question)
{
    QNAlertController *alert = QNAlertView::lastPresented();
    if (!alert || !alert->isVisible())
        return nullptr;
    for (QLabel *label : alert->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == question)
            return alert;
    }
    return nullptr;
}

// A forged opening order for the route case: what only payment collection may hand over.
QVariantMap roadForgedBind()
{
    return {{"isQuickBindCard", 1}, {"isPaySuccess", 1}, {"membershipCardTemplateId", 93002},
            {"customerWid", kRoadCustomer}, {"phone", kRoadPhone}, {"checkCode", kRoadCode}};
}
} // namespace

class tst_OpenMembershipRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_billing;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway *gateway() const { return m_stage.gateway(); }
    bool settled() const { return ECCounterRoadSteps::settled(m_stage); }
    QWidget *top() const { return ECCounterRoadSteps::top(m_stage); }
    bool topIs(const char *className) const { return ECCounterRoadSteps::topIs(m_stage, className); }
    bool isMember() const { return gateway()->service<SandboxOpenMembers>().isMember(kRoadCustomer); }
    void describe(const char *awaited) const { ECCounterRoadSteps::describe(m_stage, awaited); }

    // The settlement of the members-only goods for customer 1006, as the cart's "结算" opens it.
    [[nodiscard]] QWidget *settlement()
    {
        if (!ECTestCart::bringToSettlement(m_billing, {{80009, 800091, 1}}, kRoadCustomer, kRoadPatienceMs))
            return nullptr;
        return topIs("ECOpenBillSettlementViewController") ? top() : nullptr;
    }

    [[nodiscard]] bool tapCollect(QWidget *settlementPage)
    {
        QAbstractButton *collect = nullptr;
        for (QWidget *cell : settlementPage->findChildren<QWidget *>()) {
            if (cell->inherits("ECSettlementReceivablesCell") && cell->isVisible())
                collect = ECCounterRoadSteps::button(cell, QStringLiteral("收款"));
        }
        return collect && QNTestInput::settle(collect) && QNTestInput::tap(collect);
    }

    // "收款" on the settlement, the question confirmed: the open-membership page with its offers.
    [[nodiscard]] QWidget *openingFromSettlement()
    {
        QWidget *page = settlement();
        if (!page || !tapCollect(page))
            return nullptr;
        QNAlertController *alert = nullptr;
        if (!QNTestRunner::waitFor([&] { return (alert = roadAlert(kRoadQuestion)) != nullptr; }))
            return nullptr;
        QPushButton *confirm = alert->buttonWithTitle(QStringLiteral("确认"));
        if (!confirm || !QNTestInput::settle(confirm) || !QNTestInput::tap(confirm))
            return nullptr;
        return offersShown();
    }

    [[nodiscard]] QWidget *offersShown()
    {
        QWidget *members = nullptr;
        if (!QNTestRunner::waitFor(
                [&] {
                    members = top();
                    return topIs("ECOpenMembersController") && ECCounterRoadSteps::holding(members, "ECOpenMembersCartView", QStringLiteral("资料会员卡"))
                        && ECCounterRoadSteps::button(members, QStringLiteral("立即开通"), ECCounterRoadSteps::Match::Part);
                },
                kRoadPatienceMs)) {
            describe("the card offers");
            return nullptr;
        }
        return members;
    }

    // The phone (typed when not preset), the code sent and typed, the card titled `card` chosen.
    [[nodiscard]] bool fillOpening(QWidget *members, const QString &card)
    {
        QLineEdit *phone = roadField(members, QStringLiteral("请输入客户手机号"));
        if (!phone)
            return false;
        if (phone->text().isEmpty() && !QNTestInput::type(phone, kRoadPhone))
            return false;
        if (phone->text() != kRoadPhone)
            return false;
        QAbstractButton *send = ECCounterRoadSteps::button(members, QStringLiteral("获取验证码"));
        if (!send || !QNTestInput::tap(send))
            return false;
        if (!QNTestRunner::waitFor([&] { return send->text().endsWith(QLatin1Char('S')); }))
            return false;
        QLineEdit *code = roadField(members, QStringLiteral("请输入验证码"));
        if (!code || !QNTestInput::type(code, kRoadCode))
            return false;
        QWidget *tile = ECCounterRoadSteps::holding(members, "ECOpenMembersCartView", card);
        return tile && QNTestInput::tap(tile);
    }

    [[nodiscard]] bool tapPay(QWidget *members)
    {
        QAbstractButton *pay = ECCounterRoadSteps::button(members, QStringLiteral("立即开通"), ECCounterRoadSteps::Match::Part);
        return pay && QNTestInput::settle(pay) && QNTestInput::tap(pay);
    }

    QWidget *paymentMethodSheet() const
    {
        for (QWidget *sheet : m_stage.window()->findChildren<QWidget *>()) {
            if (sheet->inherits("ECSettlementPayMethodPopController") && sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Types `text` into the input of the form's field at `indexPath`, brought into view first.
    [[nodiscard]] bool typeField(QWidget *form, QNIndexPath indexPath, const QString &text)
    {
        auto *table = form->findChild<QNTableView *>();
        if (!table || !QNTestTable::tapRow(table, indexPath))
            return false;
        QNTableViewCell *cell = table->cellForRowAtIndexPath(indexPath);
        QLineEdit *input = nullptr;
        for (QLineEdit *candidate : cell ? cell->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
            if (candidate->isVisible())
                input = candidate;
        }
        return input && QNTestInput::type(input, text) && QNTestInput::key(input, Qt::Key_Return);
    }

    // The member form of card 93003 with its required fields filled, submitted.
    [[nodiscard]] bool fillAndSubmitForm()
    {
        QWidget *form = nullptr;
        if (!QNTestRunner::waitFor(
                [&] {
                    form = top();
                    return topIs("ECOpenMembersAddDataController") && ECCounterRoadSteps::button(form, QStringLiteral("提交资料"))
                        && form->findChild<QNTableView *>()->cellForRowAtIndexPath({1, 0});
                },
                kRoadPatienceMs))
            return false;
        if (!typeField(form, {1, 0}, QStringLiteral("杨丽")) || !typeField(form, {1, 1}, kRoadPhone))
            return false;
        if (!QNTestTable::tapRow(form->findChild<QNTableView *>(), {1, 2}))
            return false;
        QWidget *picker = nullptr;
        if (!QNTestRunner::waitFor([&] {
                for (QWidget *candidate : m_stage.window()->findChildren<QWidget *>()) {
                    if (candidate->inherits("ECCustomerAddInfoViewController") && candidate->isVisible())
                        picker = candidate;
                }
                return picker && picker->findChild<QNTableView *>()
                    && picker->findChild<QNTableView *>()->cellForRowAtIndexPath({0, 0});
            }))
            return false;
        if (!QNTestTable::tapRow(picker->findChild<QNTableView *>(), {0, 1}))
            return false;
        if (!QNTestRunner::waitFor([&] { return !picker->isVisible() && ECCounterRoadSteps::shows(form, QStringLiteral("女")); }))
            return false;
        if (!typeField(form, {3, 1}, QStringLiteral("小明")))
            return false;
        QAbstractButton *submit = ECCounterRoadSteps::button(form, QStringLiteral("提交资料"));
        return submit && QNTestInput::settle(submit) && QNTestInput::tap(submit);
    }

    // "继续开单" of the result page back to the settlement, which now collects without asking.
    void backToSettlementAsMember(QWidget *result)
    {
        QAbstractButton *goOn = ECCounterRoadSteps::button(result, QStringLiteral("继续开单"));
        QVERIFY(goOn);
        QN_SETTLE(goOn);
        QN_TAP(goOn);
        QTRY_VERIFY_WITH_TIMEOUT(topIs("ECOpenBillSettlementViewController"), kRoadPatienceMs);
        QCOMPARE(nav()->viewControllers().indexOf(m_billing.data()), 1);
        for (QWidget *page : nav()->viewControllers())
            QVERIFY2(!ECCounterRoadSteps::is(page, "ECOpenMembersController") && !ECCounterRoadSteps::is(page, "ECOpenMembersResultController"),
                     page->metaObject()->className());
        QVERIFY(isMember());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Collecting goes on to the order's own checks (the delivery address here) without asking.
        QNTestToast::clearAll();
        QVERIFY(tapCollect(top()));
        QTRY_VERIFY(QNTestToast::appears() || paymentMethodSheet());
        QVERIFY(!roadAlert(kRoadQuestion));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_CustomerModule::registerModule();
        UIButton_CountDown::setManualTicksForTesting(true);
    }

    void cleanupTestCase()
    {
        UIButton_CountDown::setManualTicksForTesting(false);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(ECTestCart::resetStage(m_stage));
        gateway()->service<SandboxOpenMembers>().reset();
        gateway()->service<SandboxPayments>().reset();
        ECTestStore::actAsStore(kRoadRights);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("沙箱一号店"));
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!isMember());
        m_billing = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(settled());
    }

    // The free card with a member form: payment collection collects nothing, the form binds it
    // with the member's data and the result page follows.
    void freeCardThroughTheForm()
    {
        QWidget *members = openingFromSettlement();
        QVERIFY(members);
        QVERIFY(fillOpening(members, QStringLiteral("资料会员卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("立即开通")));
        QVERIFY(tapPay(members));
        QVERIFY(fillAndSubmitForm());
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员成功"));
        QVERIFY(result);
        const auto card = gateway()->service<SandboxOpenMembers>().card(kRoadCustomer);
        QVERIFY(card);
        QCOMPARE(card->value(QStringLiteral("membershipCardTemplateId")).toInteger(), 93003);
        QCOMPARE(card->value(QStringLiteral("cardGroupList")).toArray().at(0).toObject().value("fieldList").toArray()
                     .at(0).toObject().value("value").toString(),
                 QStringLiteral("杨丽"));
        backToSettlementAsMember(result);
    }

    // The member form's bind with its answer lost in each way: asked again under its id, the
    // card is bound once with the member's data and the result page follows.
    void formBindLostIsAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void formBindLostIsAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        const QString route = QStringLiteral("ZODud.openMember.offlineCustomerBindCardV2");
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QWidget *members = openingFromSettlement();
        QVERIFY(members);
        QVERIFY(fillOpening(members, QStringLiteral("资料会员卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("立即开通")));
        QVERIFY(tapPay(members));
        gateway()->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QVERIFY(fillAndSubmitForm());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), route, kind));
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员成功"));
        QVERIFY(result);
        const auto card = gateway()->service<SandboxOpenMembers>().card(kRoadCustomer);
        QVERIFY(card);
        QCOMPARE(card->value(QStringLiteral("cardGroupList")).toArray().at(0).toObject().value("fieldList").toArray()
                     .at(0).toObject().value("value").toString(),
                 QStringLiteral("杨丽"));
        const QStringList ids = QNTestRequests::requestIds(*gateway(), route);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        backToSettlementAsMember(result);
    }

    // The paid card in cash: the sheet, the cash question, the order paid, the card bound on
    // its order number; it asks no member data, so the result page comes straight on.
    void paidCardInCash()
    {
        QWidget *members = openingFromSettlement();
        QVERIFY(members);
        QVERIFY(fillOpening(members, QStringLiteral("金卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("付费￥99.00，立即开通")));
        QVERIFY(tapPay(members));
        QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("现金收款")));
        QVERIFY(ECCounterRoadSteps::confirmCashTaken(m_stage));
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员成功"));
        QVERIFY(result);
        const auto card = gateway()->service<SandboxOpenMembers>().card(kRoadCustomer);
        QVERIFY(card);
        QCOMPARE(card->value(QStringLiteral("membershipCardTemplateId")).toInteger(), 93002);
        const qint64 orderNo = card->value(QStringLiteral("orderNo")).toInteger();
        QCOMPARE(orderNo, gateway()->service<SandboxPayments>().lastParentOrderNo());
        QCOMPARE(gateway()->service<SandboxPayments>().order(orderNo)->value("status").toString(), QStringLiteral("paid"));
        backToSettlementAsMember(result);
    }

    // The paid card's order commit with its answer lost (held past the time-out, cut short, the
    // connection reset): one order, paid once, the card bound on it and the result page, whether
    // the read again finds the order or the cashier, told it failed, takes the cash again.
    void paidCardCommitLost_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readAgainLost");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("%s, found by the read again", qPrintable(kind)) << kind << false;
            QTest::addRow("%s, then a second tap", qPrintable(kind)) << kind << true;
        }
    }
    void paidCardCommitLost()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readAgainLost);
        const QString route = QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder");
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        const auto orders = [this] { return gateway()->service<SandboxPayments>().state().value("orders").toArray().size(); };
        QWidget *members = openingFromSettlement();
        QVERIFY(members);
        QVERIFY(fillOpening(members, QStringLiteral("金卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("付费￥99.00，立即开通")));
        const qsizetype before = orders();
        SandboxGateway::Behaviour lost = ECTestLostAnswer::behaviour(kind);
        lost.times = readAgainLost ? 2 : 1;
        gateway()->setBehaviour(route, lost);
        QVERIFY(tapPay(members));
        QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("现金收款")));
        QVERIFY(ECCounterRoadSteps::confirmCashTaken(m_stage));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), route, kind));
        if (readAgainLost) {
            QTRY_COMPARE(gateway()->count(route), 2);
            QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), route, kind));
            QVERIFY(QNTestToast::appears());
            QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            QCOMPARE(orders(), before + 1);
            QVERIFY(!gateway()->service<SandboxOpenMembers>().card(kRoadCustomer));
            QNTestToast::clearAll();
            QTRY_VERIFY(topIs("ECOpenMembersController"));
            QVERIFY(tapPay(top()));
            QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("现金收款")));
            QVERIFY(ECCounterRoadSteps::confirmCashTaken(m_stage));
        }
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员成功"));
        QVERIFY(result);
        QCOMPARE(orders(), before + 1);
        const auto card = gateway()->service<SandboxOpenMembers>().card(kRoadCustomer);
        QVERIFY(card);
        const qint64 orderNo = card->value(QStringLiteral("orderNo")).toInteger();
        QCOMPARE(orderNo, gateway()->service<SandboxPayments>().lastParentOrderNo());
        QCOMPARE(gateway()->service<SandboxPayments>().order(orderNo)->value("status").toString(), QStringLiteral("paid"));
        if (!readAgainLost)
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
    }

    // A pay code the payment keeps waiting on: the result page says the opening is unfinished;
    // once the payment went through, its query binds the card and the opening ends as a success.
    void waitingPaymentSettledByTheQuery()
    {
        QWidget *members = openingFromSettlement();
        QVERIFY(members);
        QVERIFY(fillOpening(members, QStringLiteral("金卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("付费￥99.00，立即开通")));
        QVERIFY(tapPay(members));
        QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("扫码收款")));
        QWidget *scan = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((scan = top()) && topIs("ECScanCollectViewController"), kRoadPatienceMs);
        QAbstractButton *entry = ECCounterRoadSteps::button(scan, QStringLiteral("请输入客户的付款码"));
        QVERIFY(entry);
        QN_SETTLE(entry);
        QN_TAP(entry);
        QLineEdit *code = nullptr;
        QTRY_VERIFY((code = scan->findChild<QLineEdit *>()) && code->isVisible());
        QN_TYPE(code, QStringLiteral("134567890123456789"));
        QN_TAP(ECCounterRoadSteps::button(scan, QStringLiteral("收款")));
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员未完成"));
        QVERIFY(result);
        QVERIFY(!isMember());

        QAbstractButton *query = ECCounterRoadSteps::button(result, QStringLiteral("手动查询"));
        QVERIFY(query);
        QN_SETTLE(query);
        QN_TAP(query);
        QTRY_COMPARE(gateway()->count(kRoadStatusApi), 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(topIs("ECOpenMembersResultController"));
        QVERIFY(!isMember());

        const qint64 orderNo = gateway()->service<SandboxPayments>().lastParentOrderNo();
        QVERIFY(gateway()->service<SandboxPayments>().settlePayment(orderNo, true));
        query = ECCounterRoadSteps::button(result, QStringLiteral("手动查询"));
        QVERIFY(query);
        QN_SETTLE(query);
        QN_TAP(query);
        QTRY_COMPARE(gateway()->count(kRoadStatusApi), 2);
        // The query asks in the opening order's own line (8), which the payment service checks.
        QTRY_COMPARE(gateway()->lastParam(kRoadStatusApi).value("bizLineType").toInt(), 8);
        if (!QNTestRunner::waitFor([this] { return isMember(); }, kRoadPatienceMs))
            describe("the card bound");
        QVERIFY(isMember());
        QCOMPARE(gateway()->service<SandboxOpenMembers>().card(kRoadCustomer)->value("orderNo").toInteger(), orderNo);
        result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("开通会员成功"));
        QVERIFY(result);
        backToSettlementAsMember(result);
    }

    // The route hands the page what a caller outside the app may name: the phone to prefill is
    // taken, the paid flag and the bind parameters are not; paying for the paid card still goes
    // to the payment-method sheet and no card is bound.
    void forgedRouteBindsNothing()
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("openMembers"),
            {{"superController", QVariant::fromValue<QObject *>(top())},
             {"viewModel.beginPhone", kRoadPhone},
             {"viewModel.isPaySuccess", true},
             {"viewModel.quickBindCardParams", roadForgedBind()}},
            false);
        QWidget *members = offersShown();
        QVERIFY(members);
        auto *viewModel = members->property("viewModel").value<QObject *>();
        QVERIFY(viewModel);
        QVERIFY(!viewModel->property("isPaySuccess").toBool());
        QVERIFY(!viewModel->property("quickBindCardParams").isValid());
        QCOMPARE(roadField(members, QStringLiteral("请输入客户手机号"))->text(), kRoadPhone);
        QVERIFY(fillOpening(members, QStringLiteral("金卡")));
        QTRY_VERIFY(ECCounterRoadSteps::button(members, QStringLiteral("付费￥99.00，立即开通")));
        QVERIFY(tapPay(members));
        QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("现金收款")));
        QCOMPARE(gateway()->count(kRoadQuickBindApi), 0);
        QVERIFY(!isMember());
        QVERIFY(!gateway()->service<SandboxOpenMembers>().card(kRoadCustomer));
    }
};

QN_TEST_MAIN(tst_OpenMembershipRoad)
#include "tst_OpenMembershipRoad.moc"
