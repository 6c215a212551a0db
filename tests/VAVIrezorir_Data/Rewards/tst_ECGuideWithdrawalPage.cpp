// The withdrawal page at its edges: an application whose answer is lost on its way back (held
// past the time-out, cut short, reset after the headers, a 502 after the change) is made once and
// the guide is told what came of it; every form of the change road tells a lost answer; the
// bottom bar rides with the keyboard over the keyboard's own duration, one slide at a time. The
// settlement account's save, its answer lost in each of those ways, is read back and told saved,
// and a second tap after a save nobody could read back saves nothing twice.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECBottomBtnView.h"
#include "ECChangeRequest.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECGuidePaymentInfoView.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECGuideWithdrawalViewController.h"
#include "ECGuideWithdrawalViewModel.h"
#include "ECTestData.h"
#include "ECTestLostAnswer.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"
#include "SandboxGuideSettleAccount.h"
#include "SoftKeyboard.h"

#include <QAbstractAnimation>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGwpApply = QStringLiteral("VAVIrezorir.guideData.queryWithdrawApply");
const QString kGwpStore = QStringLiteral("7021");
const QString kGwpGuide = QStringLiteral("10006");
const QString kGwpSuccess = QStringLiteral("提现申请发起成功，等待处理");
const QString kGwpLostText = QStringLiteral("网络异常，已刷新最新状态");
const QString kGwpSave = QStringLiteral("VAVIrezorir.guideData.saveSettleAccount");
const QString kGwpRead = QStringLiteral("VAVIrezorir.guideData.getGuiderSettleAccount");
const QString kGwpSaved = QStringLiteral("收款账户保存成功");
} // namespace

class tst_ECGuideWithdrawalPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    qint64 available() const { return gateway().service<SandboxGuideRewardAccount>().availableCents(kGwpGuide, kGwpStore); }

    // The withdrawal page of store 7021 on top, its account loaded.
    ECGuideWithdrawalViewController *openWithdrawal()
    {
        ECGuideWithdrawalViewController::open(nav()->topViewController(),
                                              {kGwpStore, QStringLiteral("MF880001"), ECStoreContext::current()});
        ECGuideWithdrawalViewController *page = nullptr;
        QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav())
                    ? qobject_cast<ECGuideWithdrawalViewController *>(nav()->topViewController())
                    : nullptr;
                return page && page->isVisible() && !page->paymentInfoView()->totalAmountContent()->text().isEmpty();
            },
            ECTestData::kPatienceMs);
        return page && page->isVisible() ? page : nullptr;
    }

    // The amount typed and "提现" tapped, as the guide does it.
    static bool apply(ECGuideWithdrawalViewController *page, const QString &amount)
    {
        return QNTestInput::type(page->paymentInfoView()->consumeInputView()->textField(), amount)
            && QTest::qWaitFor([page] { return page->bottomBtnView()->isButtonEnabled(); }, ECTestData::kPatienceMs)
            && QNTestInput::settle(page->bottomBtnView()->button()) && QNTestInput::tap(page->bottomBtnView()->button());
    }

    // The success alert closed by its button; false when it does not come.
    static bool closeSuccessAlert()
    {
        if (!QTest::qWaitFor([] { return ECAlertController::lastPresented() && ECAlertController::lastPresented()->isVisible(); },
                             ECTestData::kPatienceMs))
            return false;
        ECAlertController *alert = ECAlertController::lastPresented();
        if (alert->message() != kGwpSuccess)
            return false;
        QAbstractButton *ok = QNTestAlert::button(alert, QStringLiteral("我知道了"));
        return ok && QNTestInput::settle(ok) && QNTestInput::tap(ok)
            && QTest::qWaitFor([alert] { return !alert->isVisible(); }, ECTestData::kPatienceMs);
    }

    // The settlement account of a guide whose bank card form is whole (region chosen), opened
    // without the online section, so "保存" only waits for an edit.
    ECGuideSettlementAccountViewController *openWholeSettlement()
    {
        auto &accounts = gateway().service<SandboxGuideSettleAccount>();
        QJsonObject record = accounts.record(kGwpGuide);
        QJsonObject bank = record.value("bankInfo").toObject();
        QJsonArray rows = bank.value("keyValues").toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            if (row.value("fieldName").toString() == QLatin1String("bankAddress")) {
                row.insert("value", QStringLiteral("浙江省杭州市"));
                row.insert("province", 330000);
                row.insert("city", 330100);
                rows.replace(i, row);
            }
        }
        bank.insert("keyValues", rows);
        record.insert("bankInfo", bank);
        accounts.restoreState(QJsonObject{{"records", QJsonObject{{kGwpGuide, record}}}});
        ECGuideSettlementAccountViewController::open(nav()->topViewController(), {false, std::nullopt, ECStoreContext::current()});
        ECGuideSettlementAccountViewController *page = nullptr;
        QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav())
                    ? qobject_cast<ECGuideSettlementAccountViewController *>(nav()->topViewController())
                    : nullptr;
                return page && page->isVisible() && accountNameField(page);
            },
            ECTestData::kPatienceMs);
        return page && accountNameField(page) ? page : nullptr;
    }
    static QLineEdit *accountNameField(QWidget *page)
    {
        for (QLineEdit *each : page->findChildren<QLineEdit *>())
            if (each->isVisible() && each->placeholderText() == QStringLiteral("请输入开户人姓名"))
                return each;
        return nullptr;
    }
    // The account holder's name as the guide retypes it, and "保存" tapped.
    static bool renameAndSave(ECGuideSettlementAccountViewController *page, const QString &name)
    {
        QLineEdit *field = accountNameField(page);
        QPushButton *save = page->bottomBtnView()->button();
        return field && QNTestInput::type(field, name) && QNTestInput::key(field, Qt::Key_Return)
            && QTest::qWaitFor([page] { return page->bottomBtnView()->isButtonEnabled(); }, ECTestData::kPatienceMs)
            && QNTestInput::settle(save) && QNTestInput::tap(save);
    }
    QString savedHolder() const
    {
        const QJsonArray rows =
            gateway().service<SandboxGuideSettleAccount>().record(kGwpGuide).value("bankInfo").toObject().value("keyValues").toArray();
        for (const QJsonValue &row : rows)
            if (row.toObject().value("fieldName").toString() == QLatin1String("accountName"))
                return row.toObject().value("value").toString();
        return {};
    }
    static bool noFailureTold()
    {
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试（502）", "无法连接服务器，请稍后重试", "服务出错，请稍后重试"})
            if (QNTestToast::shown(QString::fromUtf8(failure)))
                return false;
        return true;
    }

    static int runningSlides(QWidget *bar)
    {
        int running = 0;
        for (const QAbstractAnimation *animation : bar->findChildren<QAbstractAnimation *>())
            running += animation->state() == QAbstractAnimation::Running;
        return running;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        gateway().service<SandboxGuideRewardAccount>().reset();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    // However the application's answer is lost, it is asked again under its id: the guide sees
    // the success the gateway holds, with the lost answer's note, and the money leaves once.
    void lostApplicationIsMadeOnceAndShown_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostApplicationIsMadeOnceAndShown()
    {
        QFETCH(QString, kind);
        const ECTestLostAnswer::Scope scope(gateway());
        ECGuideWithdrawalViewController *page = openWithdrawal();
        QVERIFY(page);
        const qint64 before = available();
        gateway().setBehaviour(kGwpApply, ECTestLostAnswer::behaviour(kind));
        QVERIFY(apply(page, QStringLiteral("12.5")));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kGwpApply, kind));
        QVERIFY(closeSuccessAlert());
        QVERIFY(QNTestToast::consume(kGwpLostText));
        QCOMPARE(available(), before - 1250);
        const QStringList ids = QNTestRequests::requestIds(gateway(), kGwpApply);
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids.at(1), ids.at(0));
    }

    // Lost twice over, the page says so and "提现" comes back; the guide's next tap carries the
    // same id, so the gateway shows the one application it made and pays nothing more.
    void twiceLostIsToldAndTheNextTapPaysNothingMore()
    {
        ECGuideWithdrawalViewController *page = openWithdrawal();
        QVERIFY(page);
        const qint64 before = available();
        SandboxGateway::Behaviour lost = ECTestLostAnswer::behaviour(QStringLiteral("502 after the change"));
        lost.times = 2;
        gateway().setBehaviour(kGwpApply, lost);
        QVERIFY(apply(page, QStringLiteral("12.5")));
        QVERIFY(QNTestToast::consume(QStringLiteral("服务出错，请稍后重试（502）")));
        QTRY_VERIFY(page->bottomBtnView()->isButtonEnabled());
        QVERIFY(!ECAlertController::lastPresented() || !ECAlertController::lastPresented()->isVisible());
        QCOMPARE(available(), before - 1250);

        QVERIFY(QNTestInput::tap(page->bottomBtnView()->button()));
        QVERIFY(closeSuccessAlert());
        QCOMPARE(available(), before - 1250);
        const QStringList ids = QNTestRequests::requestIds(gateway(), kGwpApply);
        QCOMPARE(ids.size(), 3);
        QCOMPARE(ids.count(ids.first()), 3);
    }

    // Whichever form of the change road a caller sends with, and whatever it does with a lost
    // answer it does not read back, the road tells it.
    void everyFormOfTheRoadTellsALostAnswer_data()
    {
        QTest::addColumn<bool>("keptId");
        QTest::addColumn<bool>("askAgain");
        QTest::newRow("kept id") << true << false;
        QTest::newRow("kept id, asked again") << true << true;
        QTest::newRow("id per route and body") << false << false;
        QTest::newRow("id per route and body, asked again") << false << true;
    }
    void everyFormOfTheRoadTellsALostAnswer()
    {
        QFETCH(bool, keptId);
        QFETCH(bool, askAgain);
        SandboxGateway::Behaviour lost = ECTestLostAnswer::behaviour(QStringLiteral("502 after the change"));
        lost.times = 2;
        gateway().setBehaviour(kGwpApply, lost);
        const QVariantMap params{{QStringLiteral("merchantFid"), QStringLiteral("MF880001")},
                                 {QStringLiteral("withdrawStoreId"), kGwpStore},
                                 {QStringLiteral("withDrawalType"), 1},
                                 {QStringLiteral("amount"), QStringLiteral("1")}};
        const auto onLost = askAgain ? ECChangeRequest::OnLostAnswer::AskAgain : ECChangeRequest::OnLostAnswer::Tell;
        int failures = 0;
        // A caller that hears of the failure and says nothing of it.
        const auto silent = [&failures](const PZNetworkResponseModel &, const PZNetworkError &) { ++failures; };
        const QString page = QStringLiteral("ECGuideWithdrawalPageTest");
        if (keptId) {
            ECChangeRequest::postWithLumexorUrl(ECGuideWithdrawalViewModel::kApplyApi, page,
                                                PZNetworkServiceManager::makeRequestId(), params, nullptr, silent, true,
                                                onLost);
        } else {
            ECChangeRequest::postWithLumexorUrl(ECGuideWithdrawalViewModel::kApplyApi, page, params, nullptr, silent,
                                                onLost);
        }
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, ECTestData::kPatienceMs);
        QVERIFY(QNTestToast::consume(QStringLiteral("服务出错，请稍后重试（502）")));
        QCOMPARE(gateway().count(kGwpApply), askAgain ? 2 : 1);
        ECChangeRequest::settlePending(ECGuideWithdrawalViewModel::kApplyApi, page);
    }

    // However the save's answer is lost, the account read again holds the form as sent: the
    // guide is told it is saved and is back on the page before, the save made once.
    void lostSettlementSaveIsReadBackAndToldSaved_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostSettlementSaveIsReadBackAndToldSaved()
    {
        QFETCH(QString, kind);
        const ECTestLostAnswer::Scope scope(gateway());
        QWidget *before = nav()->topViewController();
        ECGuideSettlementAccountViewController *page = openWholeSettlement();
        QVERIFY(page);
        gateway().setBehaviour(kGwpSave, ECTestLostAnswer::behaviour(kind));
        QVERIFY(renameAndSave(page, QStringLiteral("王导购")));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kGwpSave, kind));
        QVERIFY(QNTestToast::appears(kGwpSaved));
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() == before);
        QVERIFY(noFailureTold());
        QCOMPARE(savedHolder(), QStringLiteral("王导购"));
        QCOMPARE(gateway().count(kGwpSave), 1);
        QVERIFY(gateway().count(kGwpRead) >= 2);
        QNTestToast::clearAll();
    }

    // Lost, and the account cannot be read again either: the failure is told and "保存" comes
    // back; the guide's second tap carries the same id, so the gateway answers the save it made
    // and makes nothing twice.
    void unreadableAfterALostSaveIsToldAndTheSecondTapSavesOnce()
    {
        QWidget *before = nav()->topViewController();
        ECGuideSettlementAccountViewController *page = openWholeSettlement();
        QVERIFY(page);
        gateway().setBehaviour(kGwpSave, ECTestLostAnswer::behaviour(QStringLiteral("502 after the change")));
        SandboxGateway::Behaviour unreadable;
        unreadable.httpStatus = 502;
        unreadable.times = 1;
        gateway().setBehaviour(kGwpRead, unreadable);
        QVERIFY(renameAndSave(page, QStringLiteral("王导购")));
        QVERIFY(QNTestToast::consume(QStringLiteral("服务出错，请稍后重试（502）")));
        QTRY_VERIFY(page->bottomBtnView()->isButtonEnabled());
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(!QNTestToast::shown(kGwpSaved));
        QCOMPARE(savedHolder(), QStringLiteral("王导购"));

        QVERIFY(QNTestInput::tap(page->bottomBtnView()->button()));
        QVERIFY(QNTestToast::appears(kGwpSaved));
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() == before);
        const QStringList ids = QNTestRequests::requestIds(gateway(), kGwpSave);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QNTestToast::clearAll();
    }

    // The bar rides up with the keyboard over the keyboard's own duration and back down with it.
    // A report while it slides takes over from where it is: once at rest it is where the last
    // report put it, however long the earlier slide was to last.
    void barFollowsTheKeyboard()
    {
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        platform::ScriptedSoftKeyboard *keyboard = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        ECGuideWithdrawalViewController *page = openWithdrawal();
        PZAnimationClock::setInstant(false);
        const auto restore = qScopeGuard([] {
            PZAnimationClock::setInstant(true);
            platform::SoftKeyboard::setShared(nullptr);
        });
        QVERIFY(page);
        ECBottomBtnView *bar = page->bottomBtnView();
        const int docked = bar->y();
        QCOMPARE(bar->geometry().bottom() + 1, page->height());

        keyboard->show(300, 0.25);
        QVERIFY(bar->y() > docked - 300); // on its way, not there at once
        QTRY_COMPARE(bar->y(), docked - 300);
        keyboard->hide(0.25);
        QVERIFY(bar->y() < docked);
        QTRY_COMPARE(bar->y(), docked);

        // A long slide up, and the keyboard gone again before it ends.
        keyboard->show(260, 3.0);
        keyboard->hide(0.2);
        QTRY_COMPARE_WITH_TIMEOUT(runningSlides(bar), 0, ECTestData::kPatienceMs);
        QCOMPARE(bar->y(), docked);
    }
};

QN_TEST_MAIN(tst_ECGuideWithdrawalPage)
#include "tst_ECGuideWithdrawalPage.moc"
