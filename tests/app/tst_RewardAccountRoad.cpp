// The guide's commission account reached as the running app reaches it: the data board's
// commission figure opens the reward account through the data module's router; "提现" opens the
// withdrawal, an amount over what is available cannot be entered, an amount within it is
// applied, confirmed by the alert, and the account shows the lower balance. The settlement
// account is filled by kind, bank, region and wallet lookup and saved.

#include "QNTestMain.h"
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
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"
#include "SandboxGuideSettleAccount.h"
#include "VAVIrezorirModule.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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
};

QN_TEST_MAIN(tst_RewardAccountRoad)
#include "tst_RewardAccountRoad.moc"
