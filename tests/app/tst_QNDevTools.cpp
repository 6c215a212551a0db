// The developer and test tools of a development build: registered with the app's modules and
// started at launch. (A release build registers none of them: check_release_without_dev_tools.)

#include "QNTestMain.h"
#include "CTMediator.h"
#include "PZNetworkDomainManager.h"
#include "QNClassRegistry.h"
#include "QNDevTools.h"

#include <QTest>

class tst_QNDevTools : public QObject
{
    Q_OBJECT

private slots:
    void aDevelopmentBuildRegistersEveryTool_data()
    {
        QTest::addColumn<QString>("name");
        // The row name is the class name itself, so a failure names the tool that is not
        // registered.
        for (const char *name : {"PZSwitchEntranceSettingsController", "PZSubEnvChangeController",
                                 "PZSwitchSubHeadersController", "SESwitchEnvironmentController", "Target_QNOverPower"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aDevelopmentBuildRegistersEveryTool()
    {
        QFETCH(QString, name);
        QVERIFY(QNDevTools::compiledIn());
        // Runs once for each of the five rows in the same process, so registering again must leave
        // the names usable.
        QNDevTools::registerModules();
        // Held as a plain QObject, because the names cover controllers as well as a mediator
        // target.
        std::unique_ptr<QObject> made(QNClassRegistry::instance().create(name));
        QVERIFY(made);
    }

    void theOverrideLoginServersAreTheAccountServersStaffPaths()
    {
        QNDevTools::registerOverPowerBaseUrls();
        // The lookup depends on the registration just above, which puts the domain under this
        // business name.
        const auto domain = PZNetworkDomainManager::sharedManager().currentDomainForBusiness("overPowerDomains");
        QVERIFY(domain);
        // Only the end of the address is checked, so the host may differ between environments.
        QVERIFY(domain->networkDomain.endsWith(QStringLiteral("/manage")));
    }
};

QN_TEST_MAIN(tst_QNDevTools)
#include "tst_QNDevTools.moc"
