// Recharging a customer's stored value at the counter as the running app wires it, against the
// sandbox gateway: the customer picker in its recharge mode finds 13900001001 (王芳, bound to
// 导购小王) and "选择" opens the recharge page, which loads the confirm order; a fixed amount is priced; an own amount outside the limits is refused and the page shows
// the amount accepted before; the guide is changed through the transaction module's guide picker;
// "立即充值" hands the order to payment collection, which collects it in cash and ends on the
// result page titled "充值". The sandbox then holds the paid confirm order and the raised balance.
// The pages are reached by what they show, as a cashier finds them.

#include "ECCounterRoadSteps.h"
#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECSettlementGuideInfoModel.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNMediatorRegistration.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxPayments.h"
#include "SandboxRecharge.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kRcRoadPatienceMs = ECCounterRoadSteps::kPatienceMs;
const QString kRcRoadRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership,zoDud#work.recharge");

// The recharge page's rows hold their titles within longer labels.
QWidget *rcRoadHolding(QWidget *root, const char *className, const QString &text)
{
    return ECCounterRoadSteps::holding(root, className, text, ECCounterRoadSteps::Match::Part);
}
} // namespace

class tst_RechargeRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway *gateway() const { return m_stage.gateway(); }
    bool settled() const { return ECCounterRoadSteps::settled(m_stage); }
    QWidget *top() const { return ECCounterRoadSteps::top(m_stage); }
    bool topIs(const char *className) const { return ECCounterRoadSteps::topIs(m_stage, className); }
    void describe(const char *awaited) const { ECCounterRoadSteps::describe(m_stage, awaited); }

    // The picker in its recharge mode, as the workbench's "储值管理" opens it: 13900001001 typed,
    // "搜索", "选择", and the recharge page once its confirm order came.
    [[nodiscard]] QWidget *rechargePage()
    {
        QVariantMap params{{"viewModel.sourceType", 1}};
        CTMediatorParams::setSuperController(params, m_start.data());
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("recharge"), params, false);
        QWidget *picker = nullptr;
        QLineEdit *phone = nullptr;
        if (!QNTestRunner::waitFor([&] {
                picker = top();
                if (!topIs("ECSettlementSelectCustomerViewController"))
                    return false;
                for (QLineEdit *field : picker->findChildren<QLineEdit *>()) {
                    if (field->isVisible())
                        phone = field;
                }
                return phone != nullptr && ECCounterRoadSteps::button(picker, QStringLiteral("搜索"));
            })) {
            describe("the customer picker");
            return nullptr;
        }
        if (!QNTestInput::type(phone, QStringLiteral("13900001001")) || !QNTestInput::tap(ECCounterRoadSteps::button(picker, QStringLiteral("搜索"))))
            return nullptr;
        // The row's "选择" is drawn on the customer row.
        QLabel *choose = nullptr;
        if (!QNTestRunner::waitFor(
                [&] {
                    choose = nullptr;
                    for (QLabel *label : picker->findChildren<QLabel *>()) {
                        if (label->isVisible() && label->text() == QStringLiteral("选择"))
                            choose = label;
                    }
                    return choose && QNTestTransfers::running() == 0;
                },
                kRcRoadPatienceMs)) {
            describe("the picker's 选择");
            return nullptr;
        }
        if (!QNTestInput::settle(choose) || !QNTestInput::tap(choose))
            return nullptr;
        return loadedRechargePage();
    }

    [[nodiscard]] QWidget *loadedRechargePage()
    {
        QWidget *page = nullptr;
        if (!QNTestRunner::waitFor(
                [&] {
                    page = top();
                    return topIs("ECRechargeController") && ECCounterRoadSteps::button(page, QStringLiteral("￥100"))
                        && ECCounterRoadSteps::button(page, QStringLiteral("立即充值")) && QNTestTransfers::running() == 0;
                },
                kRcRoadPatienceMs)) {
            describe("the recharge page");
            return nullptr;
        }
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_CustomerModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestCart::resetStage(m_stage));
        gateway()->service<SandboxRecharge>().reset();
        gateway()->service<SandboxPayments>().reset();
        ECTestStore::actAsStore(kRcRoadRights);
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        m_start = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(settled());
    }

    void refusedOwnAmountGuideChangeAndCashPayment()
    {
        QWidget *page = rechargePage();
        QVERIFY(page);
        auto *table = page->findChild<QNTableView *>();
        QVERIFY(table);
        QVERIFY(rcRoadHolding(table, "QNTableViewCell", QStringLiteral("王芳 / 13900001001")));
        // The customer's bound guide, as the picker handed it on.
        QVERIFY(rcRoadHolding(table, "QNTableViewCell", QStringLiteral("导购小王")));

        // A fixed amount, priced by the server.
        QAbstractButton *hundred = ECCounterRoadSteps::button(page, QStringLiteral("￥100"));
        QN_SETTLE(hundred);
        QN_TAP(hundred);
        QTRY_VERIFY_WITH_TIMEOUT(ECCounterRoadSteps::button(page, QStringLiteral("立即充值：￥100")), kRcRoadPatienceMs);
        QVERIFY(ECCounterRoadSteps::shows(page, QStringLiteral("100积分，5.00余额，优惠券2张")));

        // An own amount above the limit: refused, and the page shows the accepted 100 again.
        QAbstractButton *other = ECCounterRoadSteps::button(page, QStringLiteral("其他金额"));
        QVERIFY(other);
        QN_SETTLE(other);
        QN_TAP(other);
        QLineEdit *own = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget *entry : page->findChildren<QWidget *>()) {
                if (entry->inherits("ECRechargeCustomAmountBtn"))
                    own = entry->findChild<QLineEdit *>();
            }
            return own && own->isVisible() && own->hasFocus();
        }());
        QN_TYPE(own, QStringLiteral("6000"));
        QCOMPARE(own->text(), QStringLiteral("￥6000"));
        QVERIFY(QNTestInput::key(own, Qt::Key_Return));
        QVERIFY(QNTestToast::appears(QStringLiteral("充值金额需在1.00~5000.00元之间")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(ECCounterRoadSteps::button(page, QStringLiteral("立即充值：￥100")));
        QTRY_VERIFY(ECCounterRoadSteps::button(page, QStringLiteral("￥100")) && ECCounterRoadSteps::button(page, QStringLiteral("￥100"))->isChecked());
        QVERIFY(ECCounterRoadSteps::button(page, QStringLiteral("其他金额")));
        const QString key = gateway()->service<SandboxRecharge>().lastKey();
        QCOMPARE(gateway()->service<SandboxRecharge>().orderCents(key), std::optional<qint64>(10000));

        // Another guide through the guide picker.
        QN_TAP_ROW(table, {0, 0});
        QWidget *picker = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((picker = top()) && topIs("ECSettlementSelectGuideViewController")
                                     && rcRoadHolding(picker, "QNTableViewCell", QStringLiteral("李娜")),
                                 kRcRoadPatienceMs);
        QWidget *row = rcRoadHolding(picker, "QNTableViewCell", QStringLiteral("李娜"));
        QN_SETTLE(row);
        QN_TAP(row);
        QTRY_VERIFY_WITH_TIMEOUT(topIs("ECRechargeController") && QNTestTransfers::running() == 0, kRcRoadPatienceMs);
        QTRY_VERIFY(rcRoadHolding(table, "QNTableViewCell", QStringLiteral("李娜 / A002")));
        QCOMPARE(gateway()->service<SandboxRecharge>().order(key).value("guideWid").toInteger(), 6100002);

        // "立即充值" in cash, to the result page of a recharge.
        QAbstractButton *pay = ECCounterRoadSteps::button(page, QStringLiteral("立即充值：￥100"));
        QN_SETTLE(pay);
        QN_TAP(pay);
        QVERIFY(ECCounterRoadSteps::chooseMethod(m_stage, QStringLiteral("现金收款"), ECCounterRoadSteps::Match::Part));
        QVERIFY(ECCounterRoadSteps::confirmCashTaken(m_stage));
        QWidget *result = ECCounterRoadSteps::resultSaying(m_stage, QStringLiteral("充值成功"));
        QVERIFY(result);
        QCOMPARE(result->windowTitle(), QStringLiteral("充值"));
        QVERIFY(gateway()->service<SandboxRecharge>().order(key).value("paid").toBool());
        QCOMPARE(gateway()->service<SandboxRecharge>().addedBalanceCents(1001), qint64(10000));
        const qint64 orderNo = gateway()->service<SandboxPayments>().lastParentOrderNo();
        QCOMPARE(gateway()->service<SandboxPayments>().order(orderNo)->value("status").toString(), QStringLiteral("paid"));
        // The receipt the result page prints (type 3, by the parent order number) is this
        // recharge's: one line of what was paid for, the amount and the way it was paid.
        const QJsonObject printed = gateway()->service<SandboxPayments>().answer(
            QStringLiteral("ZODud.guideCommon.printReceipt"),
            QJsonObject{{"param", QJsonObject{{"receiptFormat", 58}, {"receiptType", 3}, {"printRemark", 1},
                                              {"printReceiptInfoVo", QJsonObject{{"orderNo", orderNo}}}}}},
            QString());
        QCOMPARE(printed.value("errcode").toString(), QStringLiteral("0"));
        const QString body = printed.value("data").toObject().value("receiptPrintBody").toString();
        for (const QString &text : {QStringLiteral("会员充值"), QStringLiteral("实付：￥100.00"), QStringLiteral("支付方式：现金收款"),
                                    QStringLiteral("支付状态：已支付")})
            QVERIFY2(body.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + body));
    }

    // Leaving after the order was priced asks first; "继续充值" stays, "放弃充值" leaves.
    void leavingAsksOnceTheOrderCame()
    {
        QWidget *page = rechargePage();
        QVERIFY(page);
        auto back = [page] {
            QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
            return item ? qobject_cast<QNButton *>(item->customView()) : nullptr;
        };
        QVERIFY(back());
        QN_SETTLE(back());
        QN_TAP(back());
        QNAlertController *ask = nullptr;
        QTRY_VERIFY((ask = QNAlertView::lastPresented()) && ask->isVisible() && ask->buttonWithTitle(QStringLiteral("继续充值")));
        QVERIFY(ECCounterRoadSteps::shows(ask, QStringLiteral("是否放弃充值，返回上一页面？")));
        QN_SETTLE(ask->buttonWithTitle(QStringLiteral("继续充值")));
        QN_TAP(ask->buttonWithTitle(QStringLiteral("继续充值")));
        QTRY_VERIFY(!ask->isVisible());
        QVERIFY(topIs("ECRechargeController"));
        QN_TAP(back());
        QTRY_VERIFY((ask = QNAlertView::lastPresented()) && ask->isVisible() && ask->buttonWithTitle(QStringLiteral("放弃充值")));
        QN_SETTLE(ask->buttonWithTitle(QStringLiteral("放弃充值")));
        QN_TAP(ask->buttonWithTitle(QStringLiteral("放弃充值")));
        QTRY_VERIFY(topIs("ECSettlementSelectCustomerViewController"));
    }
};

QN_TEST_MAIN(tst_RechargeRoad)
#include "tst_RechargeRoad.moc"
