// Percent-encoding, the upload form of event records, JSON helpers and the gzip body.

#include "QNTestMain.h"
#include "PZSOJSONUtil.h"
#include "StatisticsRequestSerializer.h"
#include "URLEncodeDecode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_StatisticsUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("space") << "a b" << "a%20b";
        QTest::newRow("ampersand and equals") << "a&b=c" << "a%26b%3Dc";
        QTest::newRow("reserved set") << "!*'();:@&=+$,/?%#[]\"" << "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D%22";
        QTest::newRow("unreserved stay") << "Az09-._~" << "Az09-._~";
        QTest::newRow("chinese as utf-8 bytes") << QString::fromUtf8("首页") << "%E9%A6%96%E9%A1%B5";
    }
    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(URLEncodeDecode::URLEncode(text), encoded);
    }

    void formatParamsValue()
    {
        const QVariantMap nested{{"k", "v w"}};
        const QVariantMap in{{"n", 42}, {"s", "a b"}, {"d", nested}, {"l", QVariantList{1, 2}}, {"null", QVariant::fromValue(nullptr)}};
        const QVariantMap out = PZSOJSONUtil::formatParamsValue(in).toMap();
        QCOMPARE(out.value("n").metaType().id(), QMetaType::Int); // numbers stay numbers
        QCOMPARE(out.value("s").toString(), QStringLiteral("a%20b"));
        // A JSON null stays a null under its key; a value that is none is left out.
        QVERIFY(out.contains("null"));
        QCOMPARE(out.value("null").metaType().id(), QMetaType::Nullptr);
        QVERIFY(!PZSOJSONUtil::formatParamsValue(QVariantMap{{"none", QVariant()}}).toMap().contains("none"));
        const QVariantMap emptyText = PZSOJSONUtil::formatParamsValue(QVariantMap{{"e", QString()}}).toMap();
        QVERIFY(emptyText.contains("e"));
        // A nested value travels as its pretty-printed JSON text, percent-encoded.
        const QString decodedNested = QUrl::fromPercentEncoding(out.value("d").toString().toUtf8());
        QVERIFY(decodedNested.contains(QLatin1Char('\n')));
        QCOMPARE(QJsonDocument::fromJson(decodedNested.toUtf8()).object().value("k").toString(), QStringLiteral("v w"));
        QCOMPARE(QJsonDocument::fromJson(QUrl::fromPercentEncoding(out.value("l").toString().toUtf8()).toUtf8()).array().size(), 2);

        // Only values inside maps are encoded: a top-level string and non-map list elements pass.
        QCOMPARE(PZSOJSONUtil::formatParamsValue(QStringLiteral("a b")).toString(), QStringLiteral("a b"));
        const QVariantList list = PZSOJSONUtil::formatParamsValue(QVariantList{"x y", QVariantMap{{"k", "x y"}}}).toList();
        QCOMPARE(list.at(0).toString(), QStringLiteral("x y"));
        QCOMPARE(list.at(1).toMap().value("k").toString(), QStringLiteral("x%20y"));
    }

    void jsonHelpers()
    {
        QVERIFY(!PZSOJSONUtil::jsonObject(QStringLiteral("not json")).isValid());
        QVERIFY(!PZSOJSONUtil::jsonString(QStringLiteral("scalar")).has_value());
        const auto text = PZSOJSONUtil::jsonString(QVariantMap{{"a", 1}});
        QVERIFY(text.has_value());
        QCOMPARE(PZSOJSONUtil::jsonObject(*text).toMap().value("a").toInt(), 1);
    }

    void gzipBody()
    {
        StatisticsRequestSerializer serializer;
        serializer.requestBodyGZiped = true;
        QNetworkRequest request(QUrl("http://127.0.0.1/pz/post"));
        QString error;
        const QVariantList records{QVariantMap{{"button_name", "A&B"}, {"n", 3}}};
        const auto body = serializer.requestBySerializingRequest(request, "POST", records, &error);
        QVERIFY2(body.has_value(), qPrintable(error));
        // gzip magic, not zlib's header (which qCompress would write after a length prefix).
        QVERIFY(body->startsWith("\x1f\x8b"));
        QCOMPARE(request.rawHeader("Content-Encoding"), QByteArray("gzip"));
        QCOMPARE(request.rawHeader("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.rawHeader("Accept"), QByteArray("application/json"));
        const auto plain = StatisticsRequestSerializer::gunzip(*body);
        QVERIFY(plain.has_value());
        const QJsonArray array = QJsonDocument::fromJson(*plain).array();
        QCOMPARE(array.size(), 1);
        QCOMPARE(array.at(0).toObject().value("button_name").toString(), QStringLiteral("A%26B"));
        QCOMPARE(array.at(0).toObject().value("n").toInt(), 3);

        serializer.requestBodyGZiped = false;
        QNetworkRequest plainRequest(QUrl("http://127.0.0.1/pz/post"));
        const auto raw = serializer.requestBySerializingRequest(plainRequest, "POST", records, &error);
        QVERIFY(raw && raw->startsWith('['));
        QVERIFY(!plainRequest.hasRawHeader("Content-Encoding"));
        QVERIFY(!StatisticsRequestSerializer::gunzip("garbage").has_value());
    }
};

QN_TEST_GUILESS_MAIN(tst_StatisticsUtilities)
#include "tst_StatisticsUtilities.moc"
