// The tag records as the server sends them: a page of tags with its values, kinds and page state,
// the created text tags with their value ids, and answers of the wrong shape, which give empty
// or default fields and never a crash. Records are shared: a choice written through one holder
// shows through every other.

#include "QNTestMain.h"
#include "ECCTagsDataModel.h"
#include "ECCTextTagsResponseModel.h"
#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
QJsonObject tagRecordsObject(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class tst_ECCTagsRecords : public QObject
{
    Q_OBJECT

private slots:
    void pageMapsTagsValuesAndCounts()
    {
        const ECCTagsDataModel page = ECCTagsDataModel::fromJson(tagRecordsObject(R"({
            "pageSize": 10, "totalCount": 23, "pageNum": 2,
            "pageList": [
              {"tagId": 81001, "tagName": "喜欢的颜色", "hasSub": true, "type": 1,
               "textColor": "333333", "borderColor": "EEEEEE", "backgroundColor": "FFFFFF",
               "tagAttrValues": [{"attrId": 810011, "text": "红色"}, {"attrId": 810012, "text": "蓝色", "isSelected": true}]},
              {"tagId": "81002", "tagName": "会员等级", "type": "2", "tagAttrValues": [{"attrId": "810021", "text": "金卡"}]},
              "not a tag",
              {"tagId": 81003, "tagName": "备注", "type": 3}
            ]})"));
        QCOMPARE(page.pageSize, qint64(10));
        QCOMPARE(page.totalCount, qint64(23));
        QCOMPARE(page.pageNum, qint64(2));
        QCOMPARE(page.pageList.size(), 3);

        const ECCTagsPageListModelPtr colour = page.pageList.at(0);
        QCOMPARE(colour->tagId, qint64(81001));
        QCOMPARE(colour->tagName, QStringLiteral("喜欢的颜色"));
        QVERIFY(colour->hasSub);
        QCOMPARE(colour->type, qint64(1));
        QVERIFY(colour->isAttributeTag());
        QCOMPARE(colour->textColor, QStringLiteral("333333"));
        QCOMPARE(colour->backgroundColor, QStringLiteral("FFFFFF"));
        QCOMPARE(colour->tagAttrValues.size(), 2);
        QCOMPARE(colour->tagAttrValues.at(0)->attrId, qint64(810011));
        QCOMPARE(colour->tagAttrValues.at(0)->text, QStringLiteral("红色"));
        QVERIFY(!colour->tagAttrValues.at(0)->isSelected);
        QVERIFY(colour->tagAttrValues.at(1)->isSelected);
        QCOMPARE(ECCTagsAttrValueModel::selectedAttrIds(colour->tagAttrValues), QList<qint64>{810012});
        // Page state starts empty.
        QVERIFY(!colour->isSelected);
        QVERIFY(colour->textTagContent.isEmpty());

        const ECCTagsPageListModelPtr level = page.pageList.at(1);
        QCOMPARE(level->tagId, qint64(81002));
        QCOMPARE(level->type, qint64(2));
        QCOMPARE(level->tagAttrValues.first()->attrId, qint64(810021));

        const ECCTagsPageListModelPtr note = page.pageList.at(2);
        QCOMPARE(note->type, qint64(3));
        QVERIFY(note->isTextTag());
        QVERIFY(!note->isAttributeTag());
        QVERIFY(note->tagAttrValues.isEmpty());
    }

    void tagKinds_data()
    {
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<bool>("attribute");
        QTest::addColumn<bool>("text");
        QTest::newRow("1 several values") << QJsonValue(1) << qint64(1) << true << false;
        QTest::newRow("2 one value") << QJsonValue(2) << qint64(2) << true << false;
        QTest::newRow("3 text") << QJsonValue(3) << qint64(3) << false << true;
        QTest::newRow("3 as text") << QJsonValue(QStringLiteral("3")) << qint64(3) << false << true;
        QTest::newRow("other kind") << QJsonValue(4) << qint64(4) << false << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(0) << false << false;
        QTest::newRow("wrong type") << QJsonValue(QJsonArray{1}) << qint64(0) << false << false;
    }
    void tagKinds()
    {
        QFETCH(QJsonValue, type);
        QFETCH(qint64, kind);
        QFETCH(bool, attribute);
        QFETCH(bool, text);
        QJsonObject json{{"tagId", 81001}, {"tagName", "标签"}};
        if (!type.isUndefined())
            json.insert(QStringLiteral("type"), type);
        const ECCTagsPageListModelPtr tag = ECCTagsPageListModel::fromJson(json);
        QCOMPARE(tag->type, kind);
        QCOMPARE(tag->isAttributeTag(), attribute);
        QCOMPARE(tag->isTextTag(), text);
    }

    // Answers of the wrong shape leave fields at their defaults and keep what can be read.
    void malformedPages_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("tags");
        QTest::addColumn<qint64>("totalCount");
        QTest::addColumn<int>("valuesOfFirst");
        QTest::newRow("empty object") << QByteArray("{}") << 0 << qint64(0) << -1;
        QTest::newRow("pageList null") << QByteArray(R"({"pageList": null, "totalCount": 5})") << 0 << qint64(5) << -1;
        QTest::newRow("pageList an object") << QByteArray(R"({"pageList": {"tagId": 1}, "totalCount": 5})") << 0 << qint64(5) << -1;
        QTest::newRow("pageList a text") << QByteArray(R"({"pageList": "81001"})") << 0 << qint64(0) << -1;
        QTest::newRow("rows not objects") << QByteArray(R"({"pageList": [1, "x", null, []]})") << 0 << qint64(0) << -1;
        QTest::newRow("totalCount as text") << QByteArray(R"({"pageList": [{"tagId": 1}], "totalCount": "12"})") << 1 << qint64(12) << 0;
        QTest::newRow("totalCount no number") << QByteArray(R"({"pageList": [{"tagId": 1}], "totalCount": "many"})") << 1 << qint64(0) << 0;
        QTest::newRow("values an object") << QByteArray(R"({"pageList": [{"tagId": 1, "tagAttrValues": {"attrId": 2}}]})") << 1 << qint64(0) << 0;
        QTest::newRow("values a text") << QByteArray(R"({"pageList": [{"tagId": 1, "tagAttrValues": "红色"}]})") << 1 << qint64(0) << 0;
        QTest::newRow("values mixed") << QByteArray(R"({"pageList": [{"tagId": 1, "tagAttrValues": [{"attrId": 2}, 3, "x"]}]})") << 1 << qint64(0) << 1;
    }
    void malformedPages()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, tags);
        QFETCH(qint64, totalCount);
        QFETCH(int, valuesOfFirst);
        const ECCTagsDataModel page = ECCTagsDataModel::fromJson(tagRecordsObject(json));
        QCOMPARE(page.pageList.size(), tags);
        QCOMPARE(page.totalCount, totalCount);
        if (valuesOfFirst >= 0)
            QCOMPARE(page.pageList.first()->tagAttrValues.size(), valuesOfFirst);
    }

    void fieldsOfTheWrongType()
    {
        const ECCTagsPageListModelPtr tag = ECCTagsPageListModel::fromJson(tagRecordsObject(R"({
            "tagId": "abc", "tagName": {"x": 1}, "isSelected": "yes", "hasSub": [], "type": null})"));
        QCOMPARE(tag->tagId, qint64(0));
        QVERIFY(tag->tagName.isEmpty());
        QVERIFY(tag->isSelected);
        QVERIFY(!tag->hasSub);
        QCOMPARE(tag->type, qint64(0));
        // Ids above 32 bits stay exact.
        QCOMPARE(ECCTagsPageListModel::fromJson(QJsonObject{{"tagId", "9007199254740993"}})->tagId,
                 qint64(9007199254740993LL));
    }

    void recordsAreShared()
    {
        const ECCTagsDataModel page = ECCTagsDataModel::fromJson(tagRecordsObject(R"({"pageList": [
            {"tagId": 81001, "type": 1, "tagAttrValues": [{"attrId": 1, "text": "a"}, {"attrId": 2, "text": "b"}]}]})"));
        const ECCTagsPageListModelList library = page.pageList;
        ECCTagsPageListModelList chosen{library.first()};
        // A value sheet's copy of the value list holds the same records.
        ECCTagsAttrValueModelList sheet = chosen.first()->tagAttrValues;
        sheet.at(1)->isSelected = true;
        chosen.first()->isSelected = true;
        chosen.first()->textTagContent = QStringLiteral("x");
        QVERIFY(library.first()->isSelected);
        QCOMPARE(library.first()->textTagContent, QStringLiteral("x"));
        QCOMPARE(ECCTagsAttrValueModel::selectedAttrIds(library.first()->tagAttrValues), QList<qint64>{2});
        // The JSON form carries the chosen state too.
        const QJsonObject json = QNModelMapper::toJson(*library.first());
        QCOMPARE(json.value("tagAttrValues").toArray().at(1).toObject().value("isSelected").toBool(), true);
    }

    void textTagAnswerRows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("tagId");
        QTest::addColumn<int>("values");
        QTest::addColumn<QList<qint64>>("listAttrId");
        QTest::addColumn<bool>("hasIds");
        QTest::newRow("id as text, values give ids")
            << QByteArray(R"({"tagId": "81009", "tagName": "备注", "attrInfoList": [{"attrId": 9001, "text": "爱喝茶"}, {"attrId": 9002, "text": "周末来"}]})")
            << QStringLiteral("81009") << 2 << QList<qint64>{9001, 9002} << true;
        QTest::newRow("id as number becomes text")
            << QByteArray(R"({"tagId": 81009, "attrInfoList": [{"attrId": "9001"}]})")
            << QStringLiteral("81009") << 1 << QList<qint64>{9001} << true;
        QTest::newRow("values win over ids sent beside them")
            << QByteArray(R"({"tagId": "1", "listAttrId": [7, 8], "attrInfoList": [{"attrId": 9001}]})")
            << QStringLiteral("1") << 1 << QList<qint64>{9001} << true;
        QTest::newRow("ids without values kept")
            << QByteArray(R"({"tagId": "1", "listAttrId": [7, 8]})")
            << QStringLiteral("1") << 0 << QList<qint64>{7, 8} << true;
        QTest::newRow("no values, no ids")
            << QByteArray(R"({"tagId": "1", "attrInfoList": []})")
            << QStringLiteral("1") << 0 << QList<qint64>{} << false;
        QTest::newRow("values of the wrong type")
            << QByteArray(R"({"tagId": "1", "attrInfoList": "爱喝茶"})")
            << QStringLiteral("1") << 0 << QList<qint64>{} << false;
        QTest::newRow("missing id")
            << QByteArray(R"({"tagName": "备注"})")
            << QString() << 0 << QList<qint64>{} << false;
    }
    void textTagAnswerRows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, tagId);
        QFETCH(int, values);
        QFETCH(QList<qint64>, listAttrId);
        QFETCH(bool, hasIds);
        const ECCTextTagsResponseModelPtr row = ECCTextTagsResponseModel::fromJson(tagRecordsObject(json));
        QCOMPARE(row->tagId, tagId);
        QCOMPARE(row->attrInfoList().size(), values);
        QCOMPARE(row->listAttrId(), listAttrId);
        QCOMPARE(row->hasListAttrId(), hasIds);
        const QVariantMap entry = row->userTagInfo();
        QCOMPARE(entry.value("tagId").toString(), tagId);
        QCOMPARE(entry.contains("listAttrId"), hasIds);
        QVERIFY(!entry.contains("tagType"));
    }

    void valuesSetLaterGiveTheirIds()
    {
        ECCTextTagsResponseModel row;
        QVERIFY(!row.hasListAttrId());
        auto value = std::make_shared<ECCTagsAttrValueModel>();
        value->attrId = 5;
        row.setAttrInfoList({value});
        QCOMPARE(row.listAttrId(), QList<qint64>{5});
        const auto rows = ECCTextTagsResponseModel::listFromJson(QJsonArray{QJsonObject{{"tagId", "1"}}, 2, QJsonObject{{"tagId", "3"}}});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last()->tagId, QStringLiteral("3"));
    }
};

QN_TEST_MAIN(tst_ECCTagsRecords)
#include "tst_ECCTagsRecords.moc"
