// The test runner keeps every test on this machine: a request to any other host fails at once at
// the runner's closed loopback proxy, before any name lookup, while loopback goes straight through.

#include "QNTestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTest>

#include <memory>

class tst_QNTestLoopbackOnly : public QObject
{
    Q_OBJECT

private slots:
    void otherHostsNeverLeaveTheMachine_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("https name") << QStringLiteral("https://img.example.com/goods.png");
        QTest::newRow("http name") << QStringLiteral("http://gateway.example.invalid/api");
        QTest::newRow("outside address") << QStringLiteral("http://10.1.2.3/x");
    }

    void otherHostsNeverLeaveTheMachine()
    {
        QFETCH(QString, address);
        // The name goes to the proxy unresolved.
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(address)));
        QCOMPARE(proxies.size(), 1);
        QCOMPARE(proxies.first().type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxies.first().hostName(), QStringLiteral("127.0.0.1"));
        // The proxy's port is closed: the request ends refused (a tunnel for https reports it as
        // an unknown network error).
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(address))));
        QTRY_VERIFY(reply->isFinished());
        const QList<QNetworkReply::NetworkError> refused{QNetworkReply::ConnectionRefusedError,
                                                         QNetworkReply::ProxyConnectionRefusedError,
                                                         QNetworkReply::UnknownNetworkError};
        QVERIFY2(refused.contains(reply->error()), qPrintable(reply->errorString()));
    }

    void loopbackGoesStraightThrough_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("address") << QStringLiteral("127.0.0.1");
        QTest::newRow("name") << QStringLiteral("localhost");
    }

    void loopbackGoesStraightThrough()
    {
        QFETCH(QString, host);
        const QUrl direct(QStringLiteral("http://%1/").arg(host));
        QCOMPARE(QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(direct)).value(0).type(), QNetworkProxy::NoProxy);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QNetworkAccessManager manager;
        const QUrl url(QStringLiteral("http://%1:%2/").arg(host).arg(server.serverPort()));
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        QTRY_VERIFY(server.hasPendingConnections());
        QVERIFY(!reply->isFinished());
    }
};

QN_TEST_GUILESS_MAIN(tst_QNTestLoopbackOnly)
#include "tst_QNTestLoopbackOnly.moc"
