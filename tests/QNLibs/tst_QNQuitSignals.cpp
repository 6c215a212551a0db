// SIGTERM and SIGINT end the app's event loop the way a quit from the window does: the loop
// returns 0 and aboutToQuit runs, so what the app holds (here the user defaults) is saved.

#include "QNTestMain.h"
#include "QNQuitSignals.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

class tst_QNQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalQuitsAndSaves_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalQuitsAndSaves()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("defaults.ini"));
        QNUserDefaults::setStandardPathForTesting(path);
        QVERIFY(QNQuitSignals::install());

        bool saved = false;
        const QMetaObject::Connection onQuit = connect(qApp, &QCoreApplication::aboutToQuit, this, [&saved] {
            saved = QNUserDefaults::setObject(QStringLiteral("kept"), QStringLiteral("quitTest")) && QNUserDefaults::synchronize();
        });
        QTimer::singleShot(0, this, [signalNumber] { std::raise(signalNumber); });
        // Returns only once the signal has quit the loop; a signal that killed the process or
        // was ignored fails the test (the runner's end or its time-out).
        const int code = QCoreApplication::exec();
        disconnect(onQuit);
        QCOMPARE(code, 0);
        QCOMPARE(QNQuitSignals::received(), signalNumber);
        QVERIFY(saved);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("quitTest")).toString(), QStringLiteral("kept"));
        QNUserDefaults::setStandardPathForTesting(QString());
    }
};

QN_TEST_MAIN(tst_QNQuitSignals)
#include "tst_QNQuitSignals.moc"
