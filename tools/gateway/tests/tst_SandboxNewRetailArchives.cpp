// The sandbox's new-retail goods files and mall descriptions on their own: the files of a goods
// over pages, the descriptions, and the requests of another store or for unknown goods refused.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailArchives.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds the envelope of a file-list request: the goods id sits inside queryParameter, while the
// store and the paging stay at the top level. The page size is fixed at 10, which the counts in
// filesComeInPages_data rely on. The store goes in as text here and as a number in descriptions(),
// so the two tests cover both forms.
QJsonObject archivesAsk(const SandboxNewRetailArchives &archives, const QJsonValue &goodsId, int page,
                        const QJsonValue &store = QStringLiteral("7006"))
{
    return archives.answer(QString::fromLatin1(SandboxNewRetailArchives::ArchivesApi),
                           QJsonObject{{"storeId", store}, {"pageIndex", page}, {"pageSize", 10},
                                       {"queryParameter", QJsonObject{{"goodsId", goodsId}}}});
}
} // namespace

// Runs the archives service directly, without a gateway around it. Qt Test pairs a slot with the
// slot of the same name ending in _data and runs it once per row, so the two names must change
// together. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class tst_SandboxNewRetailArchives : public QObject
{
    Q_OBJECT

private slots:
    void filesComeInPages_data()
    {
        // The values streamed into a row must match these columns in order and in type. That is
        // why the ids below are wrapped in qint64: a plain int literal would stop the run with a
        // type mismatch.
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("firstTitle");
        // Twelve files at ten a page give 10 rows on page 1 and 2 on page 2, which therefore opens
        // with file 11.
        QTest::newRow("twelve files, first page") << qint64(560005) << 1 << 10 << 12 << QStringLiteral("商品档案01");
        QTest::newRow("twelve files, second page") << qint64(560005) << 2 << 2 << 12 << QStringLiteral("商品档案11");
        // A page beyond the last one is an ordinary answer with no rows, and it still reports the
        // full total of 12.
        QTest::newRow("past the end") << qint64(560005) << 3 << 0 << 12 << QString();
        QTest::newRow("two files") << qint64(560001) << 1 << 2 << 2 << QStringLiteral("门店陈列说明");
        QTest::newRow("none configured") << qint64(560002) << 1 << 0 << 0 << QString();
    }
    void filesComeInPages()
    {
        QFETCH(qint64, goodsId);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(QString, firstTitle);
        const SandboxNewRetailArchives archives(SandboxGateway::defaultFixturesDir());
        const QJsonObject envelope = archivesAsk(archives, goodsId, page);
        QCOMPARE(envelope.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = envelope.value("data").toObject();
        const QJsonArray list = data.value("pageList").toArray();
        QCOMPARE(list.size(), count);
        QCOMPARE(data.value("totalCount").toInt(), total);
        // An empty list has no first row, so the checks for content and id would fail on the rows
        // that expect a count of 0.
        if (count > 0) {
            QCOMPARE(list.first().toObject().value("title").toString(), firstTitle);
            QVERIFY(list.first().toObject().contains("content"));
            QVERIFY(list.first().toObject().contains("id"));
        }
    }

    void descriptions()
    {
        const SandboxNewRetailArchives archives(SandboxGateway::defaultFixturesDir());
        // A missing key at any step turns into an empty object and finally an empty string, so the
        // lambda can be called for a goods without a description.
        const auto description = [&](qint64 goodsId) {
            return archives.answer(QString::fromLatin1(SandboxNewRetailArchives::DescriptionApi),
                                   QJsonObject{{"storeId", 7006}, {"goodsId", goodsId}})
                .value("data").toObject().value("goodsDescription").toString();
        };
        const QString main = description(560001);
        // The fixture text holds a script tag, a tel: link and a web link, and all three must come
        // through the service unchanged for a client's own handling to be exercised.
        QVERIFY(main.contains("<script>"));
        QVERIFY(main.contains("href='tel:13800000001'"));
        QVERIFY(main.contains("href='https://example.invalid/goods/560001'"));
        QVERIFY(!description(560005).isEmpty());
        QCOMPARE(description(560002), QString());
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonValue>("store");
        QTest::addColumn<QJsonValue>("goodsId");
        QTest::addColumn<QString>("code");
        // Each row spoils one part of a request, and the expected code names that part.
        QTest::newRow("another store") << QJsonValue("7002") << QJsonValue(560005) << QString::fromLatin1(SandboxNewRetailArchives::OtherStoreCode);
        // A null store is the mark for leaving storeId out of the request; refusals() tests for it
        // before inserting.
        QTest::newRow("no store") << QJsonValue() << QJsonValue(560005) << QString::fromLatin1(SandboxNewRetailArchives::NoStoreCode);
        QTest::newRow("micro-mall goods") << QJsonValue("7006") << QJsonValue(10001) << QString::fromLatin1(SandboxNewRetailArchives::NoGoodsCode);
        QTest::newRow("no goods id") << QJsonValue("7006") << QJsonValue("abc") << QString::fromLatin1(SandboxNewRetailArchives::BadRequestCode);
    }
    void refusals()
    {
        QFETCH(QJsonValue, store);
        QFETCH(QJsonValue, goodsId);
        QFETCH(QString, code);
        const SandboxNewRetailArchives archives(SandboxGateway::defaultFixturesDir());
        QJsonObject param{{"goodsId", goodsId}};
        if (!store.isNull())
            param.insert("storeId", store);
        // Both APIs must refuse the same bad input with the same code. The description API reads
        // the goods id at the top level, the file list gets it in queryParameter as well.
        for (const char *api : {SandboxNewRetailArchives::ArchivesApi, SandboxNewRetailArchives::DescriptionApi}) {
            QJsonObject asked = param;
            if (QLatin1String(api) == QLatin1String(SandboxNewRetailArchives::ArchivesApi))
                asked.insert("queryParameter", QJsonObject{{"goodsId", goodsId}});
            const QJsonObject envelope = archives.answer(QString::fromLatin1(api), asked);
            QCOMPARE(envelope.value("errcode").toString(), code);
            // A refusal carries a message and no data key at all, not even a null one.
            QVERIFY(!envelope.value("errmsg").toString().isEmpty());
            QVERIFY(!envelope.contains("data"));
        }
    }
};

QN_TEST_MAIN(tst_SandboxNewRetailArchives)
#include "tst_SandboxNewRetailArchives.moc"
