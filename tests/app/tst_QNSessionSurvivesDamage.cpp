// A signed-in user stays signed in whatever happens to the settings file on disk: cut short,
// overwritten with random bytes or with zeros, the next start still finds the whole session
// (user record, chosen account, token in secure storage) and the damaged file kept beside it.

#include "QNTestMain.h"
#include "QNMainSceneViewModer.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_QNSessionSurvivesDamage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QNUserDefaults::setStandardPathForTesting(QString());
        platform::SecureStorage::setInstance(nullptr);
    }

    void sessionSurvives_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("random bytes") << QStringLiteral("garbage");
        QTest::newRow("zeros") << QStringLiteral("zeros");
    }

    void sessionSurvives()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("QNUserDefaults.ini"));
        QNUserDefaults::setStandardPathForTesting(path);
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());

        // What a sign-in and the choice of an account leave behind.
        QVERIFY(platform::SecureStorage::instance().write(QString::fromLatin1(AMUserTokenKey), QStringLiteral("tok-1")));
        QVERIFY(QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("10001")},
                                         {QStringLiteral("nickName"), QString::fromUtf8("店长")}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
        QVERIFY(QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("5001")}}, QString::fromLatin1(AMSelAccountModelKey)));
        QVERIFY(QNMainSceneViewModer::hasCompleteSession());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        QByteArray damaged;
        if (damage == QLatin1String("cut")) {
            damaged = written.left(written.size() / 2);
        } else if (damage == QLatin1String("garbage")) {
            for (int i = 0; i < written.size(); ++i)
                damaged += char((i * 53 + 7) % 256);
        } else {
            damaged = QByteArray(written.size(), '\0');
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(damaged), damaged.size());
        file.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("设置文件已损坏")));
        QNUserDefaults::setStandardPathForTesting(path); // the next start: nothing cached
        QVERIFY(QNMainSceneViewModer::hasCompleteSession());
        QCOMPARE(platform::SecureStorage::instance().read(QString::fromLatin1(AMUserTokenKey)), QStringLiteral("tok-1"));
        QVERIFY(QFile::exists(path + QStringLiteral(".corrupt")));
    }
};

QN_TEST_MAIN(tst_QNSessionSurvivesDamage)
#include "tst_QNSessionSurvivesDamage.moc"
