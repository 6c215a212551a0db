// The account module's mediator target as other modules reach it.

#include "AMAppDelegate.h"
#include "AMOneKeyLoginVC.h"
#include "CTMediator_QNAccountManage.h"
#include "QNAccountManageModule.h"
#include "QNNavigationViewController.h"
#include "QNTestSession.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Target_AMAccountManage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNAccountManageModule::registerModule();
    }

    void entryTypeChoosesTheMode_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("login") << true;
        QTest::newRow("registration") << false;
    }
    void entryTypeChoosesTheMode()
    {
        QFETCH(bool, login);
        const QVariant answer = login ? CTMediator_QNAccountManage::accountManageToLoginController({})
                                      : CTMediator_QNAccountManage::accountManageToRegistController({});
        std::unique_ptr<QObject> owned(qvariant_cast<QObject *>(answer));
        auto *navigation = qobject_cast<QNNavigationViewController *>(owned.get());
        QVERIFY(navigation);
        auto *entry = qobject_cast<AMOneKeyLoginVC *>(navigation->topViewController());
        QVERIFY(entry);
        QCOMPARE(entry->isLogin(), login);
    }

    void appDelegateIsANewObjectEachTime()
    {
        std::unique_ptr<QObject> first(qvariant_cast<QObject *>(CTMediator_QNAccountManage::getAMAppDelegate()));
        std::unique_ptr<QObject> second(qvariant_cast<QObject *>(CTMediator_QNAccountManage::getAMAppDelegate()));
        QVERIFY(qobject_cast<AMAppDelegate *>(first.get()));
        QVERIFY(qobject_cast<AMAppDelegate *>(second.get()));
        QVERIFY(first != second);
    }

    void pushWithoutSuperControllerDoesNothing()
    {
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("AMAccountManage"), QStringLiteral("PushToSelAccountViewController"), {}, false);
        QVERIFY(!answer.isValid());
    }
};

QTEST_MAIN(tst_Target_AMAccountManage)
#include "tst_Target_AMAccountManage.moc"
