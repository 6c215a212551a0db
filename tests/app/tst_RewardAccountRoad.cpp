// The guide's commission account reached as the running app reaches it: the data board's
// commission figure opens the reward account through the data module's router; "提现" opens the
// withdrawal, an amount over what is available cannot be entered, an amount within it is
// applied, confirmed by the alert, and the account shows the lower balance. The settlement
// account is filled by kind, bank, region and wallet lookup and saved.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECAlertController.h"
#include "ECNewbieTudorialView.h"
#include "ECTestData.h"
#include "ECWorkBenchPrinter.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"
#include "SandboxGuideSettleAccount.h"
#include "VAVIrezorirModule.h"
#include "QNMainWindow.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRarApply = QStringLiteral("VAVIrezorir.guideData.queryWithdrawApply");
const QString kRarSave = QStringLiteral("VAVIrezorir.guideData.saveSettleAccount");
// The statistics guide of the test data acts at store 7021.
const QString kRarStore = QStringLiteral("7021");
} // namespace

class tst_RewardAccountRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The page of class `className` on top at rest (by class name: the module's headers are its own).
    QWidget *onTop(const char *className) const
    {
        QWidget *page = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav()) ? nav()->topViewController() : nullptr;
                return page && page->isVisible() && qstrcmp(page->metaObject()->className(), className) == 0;
            },
            ECTestData::kPatienceMs);
        return found ? page : nullptr;
    }
    // A visible widget of class `className` under `root` showing a label that reads `text`.
    static QWidget *labelled(QWidget *root, const char *className, const QString &text)
    {
        for (QWidget *each : root->findChildren<QWidget *>()) {
            if (!each->isVisible() || qstrcmp(each->metaObject()->className(), className) != 0)
                continue;
            for (QLabel *label : each->findChildren<QLabel *>())
                if (label->isVisible() && label->text().contains(text))
                    return each;
        }
        return nullptr;
    }
    // Whether the row's avatar is drawn round: clipped to the circle of its 50-point side.
    static bool roundAvatar(QWidget *row)
    {
        for (QWidget *each : row->findChildren<QWidget *>()) {
            if (!each->inherits("PZImageView") || each->size() != QSize(50, 50))
                continue;
            const QRegion shown = each->mask();
            return !shown.isEmpty() && shown.contains(QPoint(25, 25)) && shown.contains(QPoint(25, 1))
                   && !shown.contains(QPoint(3, 3)) && !shown.contains(QPoint(46, 46));
        }
        return false;
    }
    static QLabel *label(QWidget *root, const QString &text)
    {
        for (QLabel *each : root->findChildren<QLabel *>())
            if (each->isVisible() && each->text() == text)
                return each;
        return nullptr;
    }
    static QAbstractButton *button(QWidget *root, const QString &text)
    {
        for (QAbstractButton *each : root->findChildren<QAbstractButton *>())
            if (each->isVisible() && each->text() == text)
                return each;
        return nullptr;
    }
    // A visible table row of class `className` whose labels show `text`.
    QWidget *row(QWidget *page, const char *className, const QString &text) const
    {
        return labelled(page, className, text);
    }

    QWidget *openRewardAccount()
    {
        auto *workbench = qobject_cast<QWidget *>(
            QNClassRegistry::instance().create(QStringLiteral("ECGuideWorkBenchViewController")));
        if (!workbench)
            return nullptr;
        m_stage.push(workbench);
        QWidget *figure = nullptr;
        if (!QTest::qWaitFor([&] { return (figure = labelled(workbench, "ECDataBoardCell", QStringLiteral("提成"))); },
                             ECTestData::kPatienceMs))
            return nullptr;
        if (!QNTestInput::tap(figure))
            return nullptr;
        return onTop("ECGuideRewardDetailViewController");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorirModule::registerModule();
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
        PZAnimationClock::setInstant(true);
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        gateway().service<SandboxGuideRewardAccount>().reset();
        gateway().service<SandboxGuideSettleAccount>().reset();
        gateway().service<SandboxGuideRewardAccount>().setShowWithdrawal(kRarStore, 1);
        QNUserDefaults::setStr(QString::fromLatin1(ECNewbieTudorialView::kShownValue),
                               QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
    }
    void cleanupTestCase()
    {
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    void commissionFigureToWithdrawal()
    {
        QWidget *account = openRewardAccount();
        QVERIFY(account);
        QTRY_VERIFY_WITH_TIMEOUT(label(account, QStringLiteral("￥356.80")), ECTestData::kPatienceMs);
        QN_TAP(button(account, QStringLiteral("提现")));
        QWidget *withdrawal = onTop("ECGuideWithdrawalViewController");
        QVERIFY(withdrawal);
        QCOMPARE(withdrawal->windowTitle(), QStringLiteral("申请提现"));
        QTRY_VERIFY(label(withdrawal, QStringLiteral("银行卡(3445)")));
        QTRY_VERIFY(label(withdrawal, QStringLiteral("￥356.80")));
        auto *field = withdrawal->findChild<QLineEdit *>();
        QVERIFY(field);
        QAbstractButton *apply = button(withdrawal, QStringLiteral("提现"));
        QVERIFY(apply);
        QVERIFY(!apply->isEnabled());

        // More than is available cannot be typed: the keystroke that would pass it is refused.
        QN_TYPE(field, QStringLiteral("999"));
        QCOMPARE(field->text(), QStringLiteral("99"));
        QN_TYPE(field, QStringLiteral("356.81"));
        QCOMPARE(field->text(), QStringLiteral("356.8"));
        // Within the balance: applied once, confirmed, back to the account with less to withdraw.
        QN_TYPE(field, QStringLiteral("100.5"));
        QTRY_VERIFY(apply->isEnabled());
        QN_TAP(apply);
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->message(), QStringLiteral("提现申请发起成功，等待处理"));
        QCOMPARE(gateway().count(kRarApply), 1);
        QCOMPARE(gateway().lastParam(kRarApply).value("amount").toString(), QStringLiteral("100.5"));
        QCOMPARE(gateway().lastParam(kRarApply).value("withDrawalType").toInt(), 1);
        QN_SETTLE(QNTestAlert::button(alert, QStringLiteral("我知道了")));
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("我知道了")));
        QVERIFY(onTop("ECGuideRewardDetailViewController") == account);
        QTRY_VERIFY(label(account, QStringLiteral("￥256.30")));
        QCOMPARE(gateway().service<SandboxGuideRewardAccount>().availableCents(QStringLiteral("10006"), kRarStore), 25630);
    }

    // A forged application over the balance, as another client might send it, is refused and
    // pays nothing.
    void forgedOverBalanceRefused()
    {
        QWidget *account = openRewardAccount();
        QVERIFY(account);
        QN_TAP(button(account, QStringLiteral("提现")));
        QWidget *withdrawal = onTop("ECGuideWithdrawalViewController");
        QVERIFY(withdrawal);
        QTRY_VERIFY(label(withdrawal, QStringLiteral("￥356.80")));
        // The guide withdraws nearly everything elsewhere; this page still shows the old maximum.
        const QJsonObject elsewhere{{"param", QJsonObject{{"storeId", kRarStore}, {"merchantFid", "MF880001"},
                                                          {"withdrawStoreId", kRarStore}, {"withDrawalType", 1},
                                                          {"amount", "300"}}}};
        QCOMPARE(gateway().service<SandboxGuideRewardAccount>()
                     .answerFor(kRarApply, elsewhere, QStringLiteral("10006"))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        auto *field = withdrawal->findChild<QLineEdit *>();
        QN_TYPE(field, QStringLiteral("100"));
        QAbstractButton *apply = button(withdrawal, QStringLiteral("提现"));
        QTRY_VERIFY(apply->isEnabled());
        QN_TAP(apply);
        // Off while the application is on its way, on again once it is refused.
        QVERIFY(!apply->isEnabled());
        QTRY_VERIFY(apply->isEnabled());
        QCOMPARE(gateway().count(kRarApply), 1);
        QVERIFY(!ECAlertController::lastPresented());
        QCOMPARE(gateway().service<SandboxGuideRewardAccount>().availableCents(QStringLiteral("10006"), kRarStore), 5680);
        // The page stays with the amount; the guide can try again.
        QCOMPARE(nav()->topViewController(), withdrawal);
        QCOMPARE(field->text(), QStringLiteral("100"));
    }

    // The pushes of a guide's commission land on its pages.
    void pushesOpenRewardPages_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<QString>("page");
        QTest::newRow("commission booked") << "guider_entry_notice" << "ECGuideRewardDetailViewController";
        QTest::newRow("commission paid") << "guider_arrival_account_notice" << "ECGuideRewardRecordPageController";
    }
    void pushesOpenRewardPages()
    {
        QFETCH(QString, push);
        QFETCH(QString, page);
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir"), QStringLiteral("PushIntoDetails"),
            {{"superController", QVariant::fromValue<QObject *>(root)}, {"orderType", push}}, false);
        QVERIFY(onTop(page.toLatin1().constData()));
    }

    // The workbench's prompt to fill in the settlement account: "去填写" opens it with the split.
    void workbenchPromptOpensSettlementAccount()
    {
        gateway().setFixture(QStringLiteral("VAVIrezorir.guideData.getWorkBenchTips"),
                             QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                         {"data", QJsonObject{{"workbenchTips", QJsonObject{{"showSettlementTips", true},
                                                                                            {"turnCommissionAccountDetails", true}}}}}});
        auto *workbench = qobject_cast<QWidget *>(
            QNClassRegistry::instance().create(QStringLiteral("ECGuideWorkBenchViewController")));
        QVERIFY(workbench);
        m_stage.push(workbench);
        QTRY_VERIFY_WITH_TIMEOUT(ECAlertController::lastPresented(), ECTestData::kPatienceMs);
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), QStringLiteral("请填写结算账户信息"));
        QN_SETTLE(QNTestAlert::button(alert, QStringLiteral("去填写")));
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("去填写")));
        QWidget *settle = onTop("ECGuideSettlementAccountViewController");
        QVERIFY(settle);
        QTRY_VERIFY(label(settle, QStringLiteral("线上分账结算(微信零钱)")));
    }

    // The settlement account from the reward account: kind, bank, region and the wallet of the
    // online split found by the guide's phone, then saved whole.
    void settlementAccountFilledAndSaved()
    {
        QWidget *account = openRewardAccount();
        QVERIFY(account);
        QWidget *accountRow = nullptr;
        QTRY_VERIFY((accountRow = labelled(account, "QN_Title_Detail_Arrows", QStringLiteral("结算账户"))));
        QN_TAP(accountRow);
        QWidget *settle = onTop("ECGuideSettlementAccountViewController");
        QVERIFY(settle);
        QCOMPARE(settle->windowTitle(), QStringLiteral("结算账户"));
        QTRY_VERIFY(label(settle, QStringLiteral("线上分账结算(微信零钱)")));
        QVERIFY(label(settle, QStringLiteral("线下结算收款账户")));
        // The bank's region arrives as codes only: the names are looked up.
        QTRY_VERIFY(label(settle, QStringLiteral("浙江省杭州市")));
        QAbstractButton *save = button(settle, QStringLiteral("保存"));
        QVERIFY(save);
        // The split's wallet is not bound yet.
        QVERIFY(!save->isEnabled());

        // Kind: Alipay swaps the offline rows, the bank card brings them back.
        QN_TAP(labelled(settle, "QN_Title_Detail_Arrows", QStringLiteral("银行卡")));
        QWidget *option = nullptr;
        QTRY_VERIFY((option = labelled(m_stage.window(), "ECGuidePayMethodPopCell", QStringLiteral("支付宝"))));
        QN_SETTLE(option);
        QN_TAP(option);
        QTRY_VERIFY(label(settle, QStringLiteral("支付宝账号")));
        QVERIFY(!label(settle, QStringLiteral("银行卡号")));
        QN_TAP(labelled(settle, "QN_Title_Detail_Arrows", QStringLiteral("支付宝")));
        QTRY_VERIFY((option = labelled(m_stage.window(), "ECGuidePayMethodPopCell", QStringLiteral("银行卡"))));
        QN_SETTLE(option);
        QN_TAP(option);
        QTRY_VERIFY(label(settle, QStringLiteral("银行卡号")));

        // Bank: the list ticks the bank on file; another is chosen.
        QN_TAP(labelled(settle, "QN_Title_Detail_Arrows", QStringLiteral("中国工商银行")));
        QWidget *banks = onTop("ECBaseBankListVC");
        QVERIFY(banks);
        QWidget *bank = nullptr;
        QTRY_VERIFY((bank = labelled(banks, "ECBaseBankListCell", QStringLiteral("招商银行"))));
        QN_TAP(bank);
        QVERIFY(onTop("ECGuideSettlementAccountViewController") == settle);
        QTRY_VERIFY(label(settle, QStringLiteral("招商银行")));

        // Region: province and city in the sheet.
        QN_TAP(labelled(settle, "QN_Title_Detail_Arrows", QStringLiteral("浙江省杭州市")));
        QWidget *province = nullptr;
        QTRY_VERIFY((province = label(m_stage.window(), QStringLiteral("广东省"))));
        QN_SETTLE(province);
        QN_TAP(province);
        QWidget *city = nullptr;
        QTRY_VERIFY((city = label(m_stage.window(), QStringLiteral("深圳市"))));
        QN_SETTLE(city);
        QN_TAP(city);
        QTRY_VERIFY(label(settle, QStringLiteral("广东省深圳市")));

        // Wallet of the online split: the binding prompt, the guide's phone, the identity.
        QN_TAP(labelled(settle, "QN_Title_Detail_Arrows", QStringLiteral("微信账号")));
        QAbstractButton *bound = nullptr;
        QTRY_VERIFY((bound = button(m_stage.window(), QStringLiteral("已绑定，下一步"))));
        QN_SETTLE(bound);
        QN_TAP(bound);
        QLineEdit *phone = nullptr;
        QTRY_VERIFY((phone = [this] {
                         for (QLineEdit *each : m_stage.window()->findChildren<QLineEdit *>())
                             if (each->isVisible() && each->placeholderText() == QStringLiteral("请输入手机号"))
                                 return each;
                         return static_cast<QLineEdit *>(nullptr);
                     }()));
        QN_TYPE(phone, QStringLiteral("13800138006"));
        QN_TAP(button(m_stage.window(), QStringLiteral("查询账号")));
        QAbstractButton *confirm = nullptr;
        QTRY_VERIFY((confirm = button(m_stage.window(), QStringLiteral("确定"))));
        QN_SETTLE(confirm);
        for (QWidget *each : m_stage.window()->findChildren<QWidget *>())
            if (each->isVisible() && qstrcmp(each->metaObject()->className(), "ECGuideWechatInfoCell") == 0)
                QVERIFY(roundAvatar(each));
        // The identity the server marks checked is chosen already.
        QN_TAP(confirm);
        QTRY_VERIFY(labelled(settle, "ECGuideRewardWaitCell", QStringLiteral("林林")));
        QVERIFY(roundAvatar(labelled(settle, "ECGuideRewardWaitCell", QStringLiteral("林林"))));
        QVERIFY(!save->isEnabled());

        // The split's real name, typed and finished: every check passes.
        QLineEdit *realName = nullptr;
        for (QLineEdit *each : settle->findChildren<QLineEdit *>())
            if (each->isVisible() && each->placeholderText() == QStringLiteral("请输入微信实名认证的姓名"))
                realName = each;
        QVERIFY(realName);
        QN_TYPE(realName, QStringLiteral("林导购"));
        QN_KEY(realName, Qt::Key_Return);
        QTRY_VERIFY(save->isEnabled());
        QN_TAP(save);
        QVERIFY(QNTestToast::appears(QStringLiteral("收款账户保存成功")));
        QVERIFY(onTop("ECGuideRewardDetailViewController") == account);

        // Saved whole: the server's split flag, the bank, the region and the wallet.
        const QJsonObject record = gateway().service<SandboxGuideSettleAccount>().record(QStringLiteral("10006"));
        QCOMPARE(record.value("onlineStatus").toInt(), 1);
        const QJsonArray bankRows = record.value("bankInfo").toObject().value("keyValues").toArray();
        QCOMPARE(bankRows.at(2).toObject().value("value").toString(), QStringLiteral("6222020200112233445"));
        QCOMPARE(bankRows.at(3).toObject().value("value").toString(), QStringLiteral("招商银行"));
        QCOMPARE(bankRows.at(4).toObject().value("value").toString(), QStringLiteral("广东省深圳市"));
        QCOMPARE(bankRows.at(4).toObject().value("province").toInteger(), 440000);
        const QJsonArray onlineRows = record.value("weChatOnLineInfo").toObject().value("keyValues").toArray();
        QCOMPARE(onlineRows.at(1).toObject().value("weChatOnlineOpenid").toString(), QStringLiteral("oXy02ijklMNop"));
        QCOMPARE(onlineRows.at(2).toObject().value("value").toString(), QStringLiteral("林导购"));
    }
};

QN_TEST_MAIN(tst_RewardAccountRoad)
#include "tst_RewardAccountRoad.moc"
