// QN_GATEWAY_PORT moves the sandbox gateway's addresses (127.0.0.1:18080 in the development
// build settings) for this run, and nothing else: other ports, other hosts and a variable that
// names no port leave an address as configured.

#include "QNTestMain.h"
#include "QNGatewayAddress.h"

#include <QTest>

// All rows share one process and one environment, yet expect different results: "moved" wants port
// 18090 and the later "not a number" wants the configured address. The variable therefore has to
// be read at each call, not once at start.
class tst_QNGatewayAddress : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also after a failed one, so the port of one row can't
    // reach the next.
    void cleanup() { qunsetenv("QN_GATEWAY_PORT"); }

    void movesOnlyTheSandbox_data()
    {
        QTest::addColumn<QByteArray>("port"); // empty: unset
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        const QString sandbox = QStringLiteral("http://127.0.0.1:18080/");
        QTest::newRow("unset") << QByteArray() << sandbox << sandbox;
        QTest::newRow("moved") << QByteArray("18090") << sandbox << QStringLiteral("http://127.0.0.1:18090/");
        QTest::newRow("moved, no slash") << QByteArray("18090") << QStringLiteral("http://127.0.0.1:18080")
                                         << QStringLiteral("http://127.0.0.1:18090");
        // The blanks around 18090 must not reach the address, and the braces must come back as
        // they are, not percent-encoded.
        QTest::newRow("path and template kept") << QByteArray(" 18090 ")
                                                << QStringLiteral("http://127.0.0.1:18080/cos/{bucket}/{region}/")
                                                << QStringLiteral("http://127.0.0.1:18090/cos/{bucket}/{region}/");
        QTest::newRow("localhost") << QByteArray("18090") << QStringLiteral("http://localhost:18080/manageapp")
                                   << QStringLiteral("http://localhost:18090/manageapp");
        // 180801 begins with 18080. Replacing that text alone would give 180901, so the port has
        // to be matched whole.
        QTest::newRow("another port") << QByteArray("18090") << QStringLiteral("http://127.0.0.1:180801/")
                                      << QStringLiteral("http://127.0.0.1:180801/");
        QTest::newRow("another loopback port") << QByteArray("18090") << QStringLiteral("http://127.0.0.1:8080")
                                               << QStringLiteral("http://127.0.0.1:8080");
        QTest::newRow("a real server") << QByteArray("18090") << QStringLiteral("https://api.example.invalid/")
                                       << QStringLiteral("https://api.example.invalid/");
        // Host and port equal the sandbox's; the scheme alone keeps this address where it is.
        QTest::newRow("https on loopback") << QByteArray("18090") << QStringLiteral("https://127.0.0.1:18080/")
                                           << QStringLiteral("https://127.0.0.1:18080/");
        QTest::newRow("not a number") << QByteArray("port") << sandbox << sandbox;
        // 70000 is above 65535, the highest port. Cut to 16 bits it would pass as 4464.
        QTest::newRow("out of range") << QByteArray("70000") << sandbox << sandbox;
        QTest::newRow("zero") << QByteArray("0") << sandbox << sandbox;
    }

    void movesOnlyTheSandbox()
    {
        QFETCH(QByteArray, port);
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        // An empty port leaves the variable out of the environment instead of setting it to an
        // empty value.
        if (!port.isEmpty())
            qputenv("QN_GATEWAY_PORT", port);
        QCOMPARE(QNGatewayAddress::atRunTime(configured), expected);
    }
};

QN_TEST_MAIN(tst_QNGatewayAddress)
#include "tst_QNGatewayAddress.moc"
