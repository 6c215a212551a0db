// The web page base's address normalisation: the in-app marker and the default scheme.

#include "QNTestMain.h"
#include "QNBaseWebViewController.h"

#include <QApplication>
#include <QTest>

// Checks how the web page base rewrites an address: a missing scheme becomes https, and APP=true
// joins the query ahead of the fragment. The table calls the static function directly, while the
// last test goes through a page's setter and getter without creating its web view.
class tst_QNWebAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalised_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no query, no scheme") << "m.example.com/goods" << "https://m.example.com/goods?APP=true";
        QTest::newRow("https with query") << "https://h.example.com/a?id=1"
                                          << "https://h.example.com/a?id=1&APP=true";
        QTest::newRow("http kept") << "http://127.0.0.1:8080/p" << "http://127.0.0.1:8080/p?APP=true";
        QTest::newRow("marker before the fragment") << "https://h.example.com/#/detail?id=2"
                                                    << "https://h.example.com/?APP=true#/detail?id=2";
        QTest::newRow("query and fragment") << "https://h.example.com/a?x=1#top"
                                            << "https://h.example.com/a?x=1&APP=true#top";
        QTest::newRow("host that begins with http") << "httpbin.example.com/x" << "https://httpbin.example.com/x?APP=true";
    }

    void normalised()
    {
        QFETCH(QString, address);
        QTEST(QNBaseWebViewController::normalisedWebPath(address), "expected");
    }

    void readTwiceGivesOneMarker()
    {
        QNBaseWebViewController page;
        QCOMPARE(page.webPath(), QString());
        page.setWebPath(QStringLiteral("shop.example.com/a"));
        const QString first = page.webPath();
        // Reading must not add the marker to its own earlier result, so the second read equals the
        // first and the count stays at one.
        QCOMPARE(page.webPath(), first);
        QCOMPARE(first.count(QStringLiteral("APP=true")), 1);
        // Views are costly: none until something asks for it.
        QVERIFY(!page.hasWebView());
    }
};

QN_TEST_MAIN(tst_QNWebAddress)
#include "tst_QNWebAddress.moc"
