// The analytics vocabulary of material sharing: the element ids of the share sheet's and the QR
// poster page's items by material type (and tab), their count types, the list pages' share
// buttons, the material parameters, and a share button's report as the pipeline receives it.

#include "QNTestMain.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialShareTracking.h"
#include "ECTestMaterialPromotion.h"
#include "QNPageHarness.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds a new row on each call, so a test may alter its own. Material id 3001 and url id 73001
// differ on purpose of the checks: a report built from the wrong one is noticed.
ECMaterialGeneralizeSubModelPtr trackedRow()
{
    auto row = std::make_shared<ECMaterialGeneralizeSubModel>();
    row->materialId = 3001;
    row->urlId = 73001;
    row->shareModel = std::make_shared<ECMaterialGeneralizeShareModel>();
    row->shareModel->urlCategory = QStringLiteral("c3");
    row->shareModel->urlSubCategory = QStringLiteral("s3001");
    return row;
}
} // namespace

// Mostly calls the tracking functions directly and compares strings. The harness and the stage
// matter for the last test, where a report has to travel to the pipeline and be read back.
class tst_ECMaterialShareTracking : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    ECTestMaterialPromotion::Stage m_stage;

private slots:
    void initTestCase() { QVERIFY(ECTestMaterialPromotion::start(m_harness, m_dir, m_stage)); }
    void cleanupTestCase() { ECTestMaterialPromotion::finish(m_harness); }
    void init() { QVERIFY(ECTestMaterialPromotion::beginCase(m_harness, m_stage)); }

    // Crosses nine share types with four material types, which gives 36 rows, plus one for a
    // material type outside the table.
    void sheetItems_data()
    {
        QTest::addColumn<quint64>("shareType");
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<QString>("elementid");
        QTest::addColumn<QString>("counttype");
        struct Row { quint64 share; const char *ids[4]; };
        // Types 1, 2, 5 and 3 (any other type) in that order.
        const Row rows[] = {
            {0, {"specialpagewechatshare", "shoppagewechatshare", "wechatshare", "materialpagewechatshare"}},
            {1, {"specialpagewechatfriendsshare", "shoppagewechatfriendsshare", "wechatfriendsshare",
                 "materialpagewechatfriendsshare"}},
            {2, {"specialpagecodepostersshare", "shoppagecodepostersshare", "", "materialpagecodepostersshare"}},
            {4, {"specialpagecopylink", "shoppagecopylink", "copylink", "materialpagecopylink"}},
            {5, {"specialpagesavepicture", "shoppagesavepicture", "savepicture", "materialpagesavepicture"}},
            {6, {"specialpagepictureshare", "shoppagepictureshare", "pictureshare", "materialpagepictureshare"}},
            {8, {"specialpagesendcust", "shoppagesendcust", "sendcust", "materialpagesendcust"}},
            {14, {"contentmaterial", "contentmaterial", "contentmaterial", "contentmaterial"}},
            {3, {"", "", "", ""}},
        };
        // The ids, the types and the count types share the index t, so the three arrays must keep
        // one order. Index 2 is type 5 and hdactivity in each.
        const qint64 types[] = {1, 2, 5, 3};
        const char *counts[] = {"sharespecialpage", "shareshoppage", "hdactivity", "sharematerialpage"};
        for (const Row &row : rows) {
            for (int t = 0; t < 4; ++t) {
                // An empty entry means that the item has no id: a poster of interactive marketing,
                // and share type 3 for all materials.
                const QString id = QString::fromLatin1(row.ids[t]);
                // The poster ids carry no count type; the others that of the type.
                const QString count = id.isEmpty() || id.endsWith(QLatin1String("codepostersshare"))
                                          ? QString()
                                          : QString::fromLatin1(counts[t]);
                // The name carries both numbers, such as "share 2 type 5", so a failure in this
                // generated table can be traced to its entry.
                QTest::addRow("share %llu type %lld", row.share, types[t]) << row.share << types[t] << id << count;
            }
        }
        // Type 7 is not one of the four and must get the ids and the count type of image-text, the
        // general case.
        QTest::newRow("unknown type sends") << quint64(0) << qint64(7) << "materialpagewechatshare"
                                            << "sharematerialpage";
    }
    void sheetItems()
    {
        QFETCH(quint64, shareType);
        QFETCH(qint64, materialType);
        QFETCH(QString, elementid);
        QFETCH(QString, counttype);
        // The id is worked out first because the count type is looked up from it as well as from
        // the material type.
        QCOMPARE(ECMaterialShareTracking::sheetElementId(shareType, materialType), elementid);
        // Without an id there is no report to carry a count type, so that lookup is left out.
        if (!elementid.isEmpty())
            QCOMPARE(ECMaterialShareTracking::sheetCounttype(elementid, materialType), counttype);
    }

    void sheetCountOfActivityMarket()
    {
        // The id alone can rule out a count type: type 5 gives hdactivity for copylink but nothing
        // for this one.
        QCOMPARE(ECMaterialShareTracking::sheetCounttype(QStringLiteral("sharetypeactivitymarket"), 5), QString());
    }

    // Share types are numbered differently here than on the sheet. Type 2 saves the picture here
    // and opens the poster there; type 3 is the QR code here and has no id there.
    void qrItems_data()
    {
        QTest::addColumn<quint64>("shareType");
        QTest::addColumn<int>("tab");
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<QString>("elementid");
        struct Row { quint64 share; int tab; const char *ids[4]; };
        // Tab 1 mostly adds xcx to the id of tab 2, but not for the QR code: types 1 and 5 change
        // from specialpageqrcode and qrcode to specialpagesaveqrcodexcx and saveqrcodexcx.
        // Deriving one id from the other would break those two.
        const Row rows[] = {
            {0, 2, {"specialpagewechatshare", "shoppagewechatshare", "wechatshare", "materialpagewechatshare"}},
            {0, 1, {"specialpagewechatsharexcx", "shoppagewechatsharexcx", "wechatsharexcx", "materialpagewechatsharexcx"}},
            {1, 2, {"specialpagewechatfriendsshare", "shoppagewechatfriendsshare", "wechatfriendsshare",
                    "materialpagewechatfriendsshare"}},
            {1, 1, {"specialpagewechatfriendssharexcx", "shoppagewechatfriendssharexcx", "wechatfriendssharexcx",
                    "materialpagewechatfriendssharexcx"}},
            {2, 2, {"specialpagesavepicture", "shoppagesavepicture", "savepicture", "materialpagesavepicture"}},
            {2, 1, {"specialpagesavepicturexcx", "shoppagesavepicturexcx", "savepicturexcx", "materialpagesavepicturexcx"}},
            {3, 2, {"specialpageqrcode", "shoppagesaveqrcode", "qrcode", "materialpagesaveqrcode"}},
            {3, 1, {"specialpagesaveqrcodexcx", "shoppagesaveqrcodexcx", "saveqrcodexcx", "materialpagesaveqrcodexcx"}},
        };
        // Must follow the order of the ids in each row above. Eight rows by four types make 32
        // cases.
        const qint64 types[] = {1, 2, 5, 3};
        for (const Row &row : rows) {
            for (int t = 0; t < 4; ++t)
                QTest::addRow("share %llu tab %d type %lld", row.share, row.tab, types[t])
                    << row.share << row.tab << types[t] << QString::fromLatin1(row.ids[t]);
        }
    }
    void qrItems()
    {
        QFETCH(quint64, shareType);
        QFETCH(int, tab);
        QFETCH(qint64, materialType);
        QFETCH(QString, elementid);
        // The tab decides between two ids for the same item and material: share 1 of type 2 gives
        // shoppagewechatfriendsshare on tab 2 and shoppagewechatfriendssharexcx on tab 1.
        QCOMPARE(ECMaterialShareTracking::qrElementId(shareType, tab, materialType), elementid);
    }

    // Sets the four lookups side by side because they treat a type they do not know differently.
    void countTypesAndButtons_data()
    {
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<QString>("qrCount");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("taskList");
        QTest::addColumn<QString>("sendCustomer");
        QTest::newRow("activity subject") << qint64(1) << "sharespecialpage" << "specialpageshare" << "specialpageshare"
                                          << "specialpagesendcust";
        QTest::newRow("shop page") << qint64(2) << "shareshoppage" << "shoppageshare" << "shoppageshare"
                                   << "shoppagesendcust";
        QTest::newRow("image-text") << qint64(3) << "sharematerialpage" << "materialpageshare" << "materialpageshare"
                                    << "materialpagesendcust";
        // The list pages have no share button id for this type, so both lookups return an empty
        // string while the customer item still has one.
        QTest::newRow("interactive marketing") << qint64(5) << "hdactivity" << "" << "" << "sendcust";
        // Each lookup has its own fallback for type 9: the poster page counts it as a shop page,
        // the centre list and the customer item use the image-text ids, and the task list gives
        // nothing.
        QTest::newRow("unexpected") << qint64(9) << "shareshoppage" << "materialpageshare" << ""
                                    << "materialpagesendcust";
    }
    void countTypesAndButtons()
    {
        QFETCH(qint64, materialType);
        QFETCH(QString, qrCount);
        QFETCH(QString, centre);
        QFETCH(QString, taskList);
        QFETCH(QString, sendCustomer);
        QCOMPARE(ECMaterialShareTracking::qrCounttype(materialType), qrCount);
        QCOMPARE(ECMaterialShareTracking::centreShareElementId(materialType), centre);
        QCOMPARE(ECMaterialShareTracking::taskListShareElementId(materialType), taskList);
        QCOMPARE(ECMaterialShareTracking::sendCustomerElementId(materialType), sendCustomer);
    }

    void materialParameters()
    {
        const ECMaterialGeneralizeSubModelPtr row = trackedRow();
        // The task id is optional text here, whereas shareMaterialParams takes a number.
        const QVariantMap listed = ECMaterialShareTracking::materialParams(row, QStringLiteral("880001"));
        // Compares the complete map, so an additional key would fail too. The id reported is the
        // url id, 73001.
        QCOMPARE(listed, (QVariantMap{{"1st_classid", "c3"}, {"2nd_classid", "s3001"}, {"mat_id", "73001"},
                                      {"cyclic_quest_id", "880001"}}));
        // No task id and an empty one are different: the first leaves the key out, the second
        // keeps it with an empty value.
        QVERIFY(!ECMaterialShareTracking::materialParams(row, std::nullopt).contains("cyclic_quest_id"));
        QCOMPARE(ECMaterialShareTracking::materialParams(row, QString()).value("cyclic_quest_id"), QVariant(QString()));
        const QVariantMap shared = ECMaterialShareTracking::shareMaterialParams(row, 0);
        // The stored type is checked because toLongLong() would also accept the text "0". A task
        // id of 0 is still carried, not dropped.
        QCOMPARE(shared.value("cyclic_quest_id").typeId(), QMetaType::LongLong);
        QCOMPARE(shared.value("cyclic_quest_id").toLongLong(), 0);
        QCOMPARE(ECMaterialShareTracking::shareMaterialParams(row, 880001).value("cyclic_quest_id").toLongLong(), 880001);
        // A row whose share information is missing still reports its id.
        row->shareModel.reset();
        // The two class ids come from the share information and the material id from the row, so
        // losing the first must neither crash nor cost the id.
        QCOMPARE(ECMaterialShareTracking::shareMaterialParams(row, 0).value("mat_id").toString(), QStringLiteral("73001"));
    }

    // The last row has an empty element id, which is what the task list lookup returns for an
    // unexpected type.
    void shareButtonReport_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("elementid");
        QTest::newRow("guide, image-text of a task") << true << "materialpageshare";
        QTest::newRow("not a guide") << false << "materialpageshare";
        QTest::newRow("unexpected type of the task list") << true << "";
    }
    void shareButtonReport()
    {
        QFETCH(bool, guide);
        QFETCH(QString, elementid);
        // The role is set before reporting, since it decides whether the guide's id is added.
        ECTestMaterialPromotion::actAsGuide(guide);
        ECMaterialShareTracking::reportShareButton(QStringLiteral("materialcenter"), elementid, trackedRow(),
                                                   QStringLiteral("880001"));
        const QList<QVariantMap> events = ECTestMaterialPromotion::recordedDots(m_stage);
        // One call makes one event, even when the element id is empty.
        QCOMPARE(events.size(), 1);
        const QVariantMap &event = events.first();
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("materialcenter"));
        QCOMPARE(event.value("eventtype").toString(), QStringLiteral("tap"));
        // A missing key would read as an empty string and satisfy the comparison below in the
        // empty row, so its presence is checked separately.
        QVERIFY(event.contains("elementid"));
        QCOMPARE(event.value("elementid").toString(), elementid);
        QCOMPARE(event.value("mat_id").toString(), QStringLiteral("73001"));
        QCOMPARE(event.value("1st_classid").toString(), QStringLiteral("c3"));
        QCOMPARE(event.value("2nd_classid").toString(), QStringLiteral("s3001"));
        QCOMPARE(event.value("cyclic_quest_id").toString(), QStringLiteral("880001"));
        // Share buttons of the lists carry no count type; that belongs to the items of the sheet
        // and the poster page.
        QVERIFY(!event.contains("counttype"));
        // The key is all lower case in reports, unlike guiderWid in the poster request.
        QCOMPARE(event.contains("guiderwid"), guide);
        if (guide)
            QCOMPARE(event.value("guiderwid").toString(), QStringLiteral("10006"));
    }
};

QN_TEST_MAIN(tst_ECMaterialShareTracking)
#include "tst_ECMaterialShareTracking.moc"
