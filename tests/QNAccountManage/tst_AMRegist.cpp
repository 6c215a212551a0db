// The registration pages against the sandbox account server: the code, agreement and "下一步"
// road of the first page, and the set-password page's checks, eye buttons and its success,
// failure and skip hand-overs to the creation wizard.

#include "AMAgreeOptionView.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistSetPasswordVC.h"
#include "AMRegistVC.h"
#include "AMZoneInfoModel.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAccountManageRoutes.h"
#include "QNAreaModel.h"
#include "QNBuildSettings.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using Fixture = SandboxGateway::AccountFixture;

namespace {
const QString kKeyPair = QStringLiteral("/manage/exceedAuthority/getKeyPair");
const QString kModifyPassword = QStringLiteral("/manage/user/modifyPassword");
const QString kRegister = QStringLiteral("/manage/register/registerAccount");
const QString kPhoneCode = QStringLiteral("/manage/user/getPhoneCode");
} // namespace

class tst_AMRegist : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNMainWindow> m_window;
    QNNavigationViewController *m_nav = nullptr;
    QList<QNAccountManageRoutes::Destination> m_routes;

    static void tap(PZButton *button)
    {
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    template<typename Page>
    Page *push(Page *page)
    {
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

    bool toastShown(const QString &message) const { return PZToastOverlay::isShowing(m_window.get(), message); }

    void clearToasts() { PZToastOverlay::removeAll(m_window.get()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNAccountManageRoutes::setHandlerForTesting(
            [this](QNAccountManageRoutes::Destination d, QObject *) { m_routes.append(d); });
        m_window = std::make_unique<QNMainWindow>();
        m_nav = new QNNavigationViewController(new QNBaseViewController);
        m_window->setRootPage(m_nav);
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase() { QNAccountManageRoutes::setHandlerForTesting(nullptr); }

    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->resetAccounts();
        clearToasts();
        m_routes.clear();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
    }

    void cleanup()
    {
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        m_nav->popToRootViewControllerAnimated(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both fields start hidden with the closed eye; each eye flips only its own field.
    void setPasswordPageStartsHidden()
    {
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        QCOMPARE(page->windowTitle(), QStringLiteral("泰珑店宝"));
        QCOMPARE(page->password()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->password()->placeholderText(), QStringLiteral("密码(8-16位，包含数字和字母)"));
        QCOMPARE(page->surePassword()->placeholderText(), QStringLiteral("请再次输入密码"));
        QVERIFY(!page->eyePassword()->isChecked());
        QVERIFY(!page->eyeSurePassword()->isChecked());
        QTRY_COMPARE(page->window()->focusWidget(), page->password());
        tap(page->eyePassword());
        QCOMPARE(page->password()->echoMode(), QLineEdit::Normal);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Password);
        tap(page->eyeSurePassword());
        tap(page->eyePassword());
        QCOMPARE(page->password()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Normal);
        // Placement: the second field 16 under the first, the eyes centred on their fields.
        QCOMPARE(page->surePassword()->y(), page->password()->geometry().bottom() + 1 + 16);
        QCOMPARE(page->eyePassword()->geometry().center().y(), page->password()->geometry().center().y());
    }

    void setPasswordChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("toast");
        QTest::newRow("both empty") << "" << "" << "请输入密码";
        QTest::newRow("second empty") << "abc12345" << "" << "请输入密码";
        QTest::newRow("first empty") << "" << "abc12345" << "请输入密码";
        QTest::newRow("different") << "abc12345" << "abc12346" << "两次密码不一致";
    }
    void setPasswordChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, toast);
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        type(page->password(), first);
        type(page->surePassword(), second);
        tap(page->finishBtn());
        QTRY_VERIFY(toastShown(toast));
        QCOMPARE(m_gateway->count(kKeyPair), 0);
        QVERIFY(m_routes.isEmpty());
    }

    void skipOpensTheWizard()
    {
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        tap(page->skipBtn());
        QCOMPARE(m_routes, QList<QNAccountManageRoutes::Destination>{QNAccountManageRoutes::Destination::CreationWizard});
        QCOMPARE(m_gateway->count(kModifyPassword), 0);
    }

    // The whole road: code of type 6, agreement, "下一步" registers the phone, the set-password
    // page sets the password with that code and hands over to the wizard.
    void registrationRoad()
    {
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        const QString code = QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode);
        QVERIFY(!m_gateway->hasAccount(phone));
        auto *page = push(new AMRegistVC(true));
        QVERIFY(page->fromOneKeyLogin());
        type(page->phoneNumberView()->phoneTextFiled()->searchTextFiled(), phone);
        tap(page->codeView()->sendVerificationCodeBtn());
        QTRY_VERIFY(page->timer()->timerIsRuning());
        QVERIFY(page->codeView()->sendVerificationCodeBtn()->title().endsWith(QStringLiteral("s后重新获取")));
        QCOMPARE(page->viewModel()->type(), quint64(6));
        QVERIFY(!page->viewModel()->msgId().isEmpty());
        // No second code while the countdown runs.
        tap(page->codeView()->sendVerificationCodeBtn());
        QCOMPARE(m_gateway->count(kPhoneCode), 1);

        type(page->codeView()->passwordTextFiled()->searchTextFiled(), code);
        // Without the agreement ticked "下一步" does nothing.
        tap(page->nextBtn());
        QCOMPARE(m_gateway->count(kRegister), 0);
        tap(page->agreeOptionView()->agreeBtn());
        QVERIFY(page->agreeOptionView()->agreeBtn()->isChecked());
        page->applyArea({QNAreaModel::fromMap({{"country", "1"}, {"countryName", "中国"}}),
                         QNAreaModel::fromMap({{"areaCode", "330000"}, {"areaName", "浙江省"}}),
                         QNAreaModel::placeholder(), QNAreaModel::placeholder()});
        QCOMPARE(page->viewModel()->address(), QStringLiteral("中国 浙江省"));
        const QString msgId = page->viewModel()->msgId();
        tap(page->nextBtn());
        QTRY_VERIFY(qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController()));
        QVERIFY(m_gateway->hasAccount(phone));
        auto *setPassword = qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController());
        QCOMPARE(setPassword->phone(), phone);
        QCOMPARE(setPassword->msgId(), msgId);
        QCOMPARE(setPassword->verifyCode(), code);

        setPassword->loadViewIfNeeded();
        type(setPassword->password(), QStringLiteral("Newpass88"));
        type(setPassword->surePassword(), QStringLiteral("Newpass88"));
        tap(setPassword->finishBtn());
        QTRY_COMPARE(m_routes.size(), 1);
        QCOMPARE(m_routes.first(), QNAccountManageRoutes::Destination::CreationWizard);
        QCOMPARE(m_gateway->accountPassword(phone), std::optional<QString>(QStringLiteral("Newpass88")));
        QVERIFY(!setPassword->isSubmitting());
    }

    // A failed step shows the server's message and stays on the page.
    void failuresShowTheServerMessage()
    {
        auto *page = push(new AMRegistVC);
        type(page->phoneNumberView()->phoneTextFiled()->searchTextFiled(), QString::fromLatin1(Fixture::UnknownPhone));
        type(page->codeView()->passwordTextFiled()->searchTextFiled(), QStringLiteral("000000"));
        tap(page->agreeOptionView()->agreeBtn());
        tap(page->nextBtn());
        QTRY_VERIFY(toastShown(QString()));
        QCOMPARE(m_nav->topViewController(), page);

        auto *setPassword = push(new AMRegistSetPasswordVC(Fixture::NormalPhone, "unknown-msg", "000000"));
        type(setPassword->password(), QStringLiteral("Newpass88"));
        type(setPassword->surePassword(), QStringLiteral("Newpass88"));
        clearToasts();
        tap(setPassword->finishBtn());
        QTRY_VERIFY(toastShown(QString()));
        QVERIFY(m_routes.isEmpty());
        QCOMPARE(m_gateway->accountPassword(QString::fromLatin1(Fixture::NormalPhone)),
                 std::optional<QString>(QString::fromLatin1(Fixture::Password)));
    }

    void addressTextLeavesBlanksOut()
    {
        QCOMPARE(AMRegistVC::addressText({QNAreaModel::fromMap({{"countryName", "新加坡"}}), QNAreaModel::placeholder(),
                                          QNAreaModel::placeholder(), QNAreaModel::placeholder()}),
                 QStringLiteral("新加坡"));
        QCOMPARE(AMRegistVC::addressText({}), QString());
    }
};

QTEST_MAIN(tst_AMRegist)
#include "tst_AMRegist.moc"
