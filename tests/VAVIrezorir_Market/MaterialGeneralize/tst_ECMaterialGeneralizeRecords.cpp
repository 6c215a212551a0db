// The material records as the lists read them: a material item from its JSON keys (the
// description under "description", the share information nested under "shareModel"), the title
// that reads a single blank and the description that reads empty when missing, a list page with
// its total, the share information of one material, and the filter definitions with their
// chosen flags false unless the answer carries them.

#include "QNTestMain.h"
#include "ECMateFilterModels.h"
#include "ECMaterialGeneralizeSubModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Text that does not parse gives an empty object here, with no error raised. A typo in a literal
// below therefore shows up as fields holding their defaults, not as a parse failure.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

// Qt Test runs each private slot as a test of its own, except those ending in _data, which only
// supply rows. No state is shared between the slots: each builds its records from its own JSON, so
// they can be run alone or in any order.
class tst_ECMaterialGeneralizeRecords : public QObject
{
    Q_OBJECT

private slots:
    void item()
    {
        // The kinds are mixed on purpose of coverage: materialId comes as text and urlId as a
        // number, and both have to end up as 64-bit integers.
        auto item = ECMaterialGeneralizeSubModel::modelWithJson(json("{"
            "\"materialId\": \"900000000001\", \"urlId\": 77, \"imgUrl\": \"https://img/1.png\", \"title\": \"双旦店铺\","
            "\"description\": \"全场满减\", \"group\": \"节日\", \"startTime\": \"2026-12-20 10:00\", \"endTime\": \"2026-12-31 23:59\","
            "\"createTime\": \"2026-12-01\", \"h5Url\": \"https://h5/1\", \"h5Jump\": true, \"isDeleted\": 1,"
            "\"shareModel\": {\"title\": \"卡片\", \"description\": \"卡片描述\", \"bizId\": \"42\", \"relatedCustomMaterial\": true,"
                           "\"extendMap\": {\"k\": \"v\"}, \"officialAccountUrl\": \"https://oa/1\"}}"));
        QCOMPARE(item->materialId, Q_INT64_C(900000000001));
        QCOMPARE(item->urlId, Q_INT64_C(77));
        QCOMPARE(item->imgUrl, QStringLiteral("https://img/1.png"));
        QCOMPARE(item->title(), QStringLiteral("双旦店铺"));
        QCOMPARE(item->descriptionString(), QStringLiteral("全场满减"));
        QCOMPARE(item->group, QStringLiteral("节日"));
        QCOMPARE(item->startTime, QStringLiteral("2026-12-20 10:00"));
        QCOMPARE(item->endTime, QStringLiteral("2026-12-31 23:59"));
        QCOMPARE(item->createTime, QStringLiteral("2026-12-01"));
        QCOMPARE(item->h5Url, QStringLiteral("https://h5/1"));
        QVERIFY(item->h5Jump);
        // The flag is sent as the number 1, while h5Jump above is sent as a JSON true; both read
        // as true.
        QVERIFY(item->isDeleted);
        // QVERIFY leaves the function when it fails, so this check has to stay ahead of the lines
        // that go through the shareModel pointer.
        QVERIFY(item->shareModel);
        QCOMPARE(item->shareModel->title, QStringLiteral("卡片"));
        QCOMPARE(item->shareModel->descriptionString, QStringLiteral("卡片描述"));
        QCOMPARE(item->shareModel->bizId, Q_INT64_C(42));
        QVERIFY(item->shareModel->relatedCustomMaterial);
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // between macro arguments.
        QCOMPARE(item->shareModel->extendMap, (QVariantMap{{"k", "v"}}));
        QCOMPARE(item->shareModel->officialAccountUrl, QStringLiteral("https://oa/1"));
    }

    void itemWithoutShareInformation()
    {
        // A shareModel of the wrong kind leaves that pointer null but does not cost the item its
        // other fields: materialId still reads as 5.
        auto item = ECMaterialGeneralizeSubModel::modelWithJson(json("{\"materialId\": 5, \"shareModel\": \"x\"}"));
        QCOMPARE(item->materialId, Q_INT64_C(5));
        QVERIFY(!item->shareModel);
        QVERIFY(!item->h5Jump);
        QVERIFY(!item->isDeleted);
        // A value that is not an object still yields an item, with materialId 0. The share
        // information behaves differently: shareInformation() expects a null pointer for a
        // non-object.
        auto none = ECMaterialGeneralizeSubModel::modelWithJson(QJsonValue(QStringLiteral("not an object")));
        QCOMPARE(none->materialId, Q_INT64_C(0));
    }

    // Supplies the rows for titleAndDescription(), which runs once per row. The column names and
    // types must match the QFETCH lines there, or the run aborts.
    void titleAndDescription_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("missing") << "{}" << " " << "";
        QTest::newRow("null") << "{\"title\": null, \"description\": null}" << " " << "";
        // An empty title is treated like a missing one and becomes the single blank; an empty
        // description stays empty.
        QTest::newRow("empty") << "{\"title\": \"\", \"description\": \"\"}" << " " << "";
        // An array or an object where text is expected also counts as missing, so neither is
        // turned into text.
        QTest::newRow("wrong kind") << "{\"title\": [1], \"description\": {}}" << " " << "";
        QTest::newRow("given") << "{\"title\": \"店铺首页\", \"description\": \"说明\"}" << "店铺首页" << "说明";
    }
    void titleAndDescription()
    {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, description);
        auto item = ECMaterialGeneralizeSubModel::modelWithJson(QJsonDocument::fromJson(answer.toUtf8()).object());
        QCOMPARE(item->title(), title);
        QCOMPARE(item->descriptionString(), description);
        // The comparison above cannot tell a null QString from an empty one, as Qt treats them as
        // equal. This line adds the stricter rule that a missing description is empty but not
        // null.
        QVERIFY(!item->descriptionString().isNull());
        // The blank is stored: a second read and the property read agree.
        QCOMPARE(item->title(), title);
        // If no property called "title" were registered, the index would be -1 and the read would
        // give an invalid QVariant. Its text is empty, which differs from the blank as well as
        // from a given title, so the comparison below would fail.
        const QMetaProperty property = ECMaterialGeneralizeSubModel::staticMetaObject.property(
            ECMaterialGeneralizeSubModel::staticMetaObject.indexOfProperty("title"));
        QCOMPARE(property.readOnGadget(item.get()).toString(), title);
    }

    void page()
    {
        // The list holds a bare 7 between two objects. Entries that are not objects are dropped
        // and the order of the rest is kept, so materialId 2 moves from index 2 to index 1.
        auto page = ECMaterialGeneralizeModel::modelWithJson(json("{\"totalCount\": \"31\","
            "\"pageList\": [{\"materialId\": 1, \"title\": \"A\"}, 7, {\"materialId\": 2}]}"));
        QCOMPARE(page->totalCount, Q_INT64_C(31));
        // Comes before the indexed reads because a failed QCOMPARE returns at once, which keeps
        // those reads within the list. The total of 31 is the server's own figure and is
        // independent of this size.
        QCOMPARE(page->pageList.size(), 2);
        QCOMPARE(page->pageList[0]->title(), QStringLiteral("A"));
        QCOMPARE(page->pageList[1]->materialId, Q_INT64_C(2));
        QCOMPARE(page->pageList[1]->title(), QStringLiteral(" "));
        // A null JSON value still gives a page object, with total 0 and no items, so it can be
        // read here without a null check.
        auto empty = ECMaterialGeneralizeModel::modelWithJson(QJsonValue());
        QCOMPARE(empty->totalCount, Q_INT64_C(0));
        QVERIFY(empty->pageList.isEmpty());
    }

    void shareInformation()
    {
        // Text and number forms are mixed again: activityType is the number 3 and activityId the
        // text "88", and both are expected as integers. The category fields and the related ones
        // made of digits stay text.
        auto share = ECMaterialGeneralizeShareModel::modelWithJson(json("{"
            "\"guiderPicUrl\": \"g\", \"merchantName\": \"m\", \"storeName\": \"s\", \"miniAppsQrcodeUrl\": \"mq\","
            "\"officialAccountQrCodeUrl\": \"oq\", \"urlCategory\": \"11\", \"urlSubCategory\": \"12\","
            "\"officialAccountUrl\": \"https://oa\", \"imgUrl\": \"i\", \"title\": \"t\", \"description\": \"d\","
            "\"officialAccountBillUrl\": \"ob\", \"miniAppsBillUrl\": \"mb\", \"appid\": \"wx1\", \"miniUserName\": \"gh_1\","
            "\"miniAppsPath\": \"pages/a\", \"bizId\": 9007199254740993, \"scene\": \"sc\", \"extendMap\": {\"a\": 1},"
            "\"waterMarkCode\": \"wm\", \"activityType\": 3, \"activityId\": \"88\", \"relatedCustomMaterial\": false,"
            "\"relatedType\": \"1\", \"relatedDataCategory\": \"2\", \"relatedDataId\": \"3\"}"));
        QVERIFY(share);
        QCOMPARE(share->guiderPicUrl, QStringLiteral("g"));
        QCOMPARE(share->merchantName, QStringLiteral("m"));
        QCOMPARE(share->storeName, QStringLiteral("s"));
        QCOMPARE(share->miniAppsQrcodeUrl, QStringLiteral("mq"));
        QCOMPARE(share->officialAccountQrCodeUrl, QStringLiteral("oq"));
        QCOMPARE(share->urlCategory, QStringLiteral("11"));
        QCOMPARE(share->urlSubCategory, QStringLiteral("12"));
        QCOMPARE(share->imgUrl, QStringLiteral("i"));
        QCOMPARE(share->descriptionString, QStringLiteral("d"));
        QCOMPARE(share->officialAccountBillUrl, QStringLiteral("ob"));
        QCOMPARE(share->miniAppsBillUrl, QStringLiteral("mb"));
        QCOMPARE(share->appid, QStringLiteral("wx1"));
        QCOMPARE(share->miniUserName, QStringLiteral("gh_1"));
        QCOMPARE(share->miniAppsPath, QStringLiteral("pages/a"));
        // This is 2^53 + 1, which a double cannot hold. If the number passed through a double on
        // its way it would arrive as 9007199254740992, so the line proves that large ids are read
        // as whole integers.
        QCOMPARE(share->bizId, Q_INT64_C(9007199254740993));
        QCOMPARE(share->scene, QStringLiteral("sc"));
        QCOMPARE(share->waterMarkCode, QStringLiteral("wm"));
        QCOMPARE(share->activityType, Q_INT64_C(3));
        QCOMPARE(share->activityId, Q_INT64_C(88));
        QVERIFY(!share->relatedCustomMaterial);
        QCOMPARE(share->relatedType, QStringLiteral("1"));
        QCOMPARE(share->relatedDataCategory, QStringLiteral("2"));
        QCOMPARE(share->relatedDataId, QStringLiteral("3"));
        // An array is not an object, so there is no share information at all: the result is null,
        // not a record filled with defaults.
        QVERIFY(!ECMaterialGeneralizeShareModel::modelWithJson(QJsonValue(QJsonArray{})));
    }

    void filterDefinitions()
    {
        // The first section carries three values, the last of them a bare "x" that is skipped,
        // leaving two. The chosen flag appears as true, as 1 and not at all, which covers its
        // accepted forms and its default.
        auto model = ECMateFilterModel::modelWithJson(json("{\"totalCount\": 35,"
            "\"filterList\": [{\"isMultSelected\": 1, \"filterType\": 4, \"fieldName\": \"status\", \"filterName\": \"状态\","
                            "\"filterValueList\": [{\"name\": \"进行中\", \"value\": \"1\"}, {\"name\": \"已结束\", \"value\": \"2\", \"isChoosed\": true}, \"x\"]},"
                           "{\"filterName\": \"无字段\"}],"
            "\"pageList\": [{\"name\": \"新品\", \"id\": \"12\"}, {\"name\": \"热卖\", \"id\": 7, \"isChoosed\": 1}]}"));
        QCOMPARE(model->totalCount, Q_INT64_C(35));
        QCOMPARE(model->filterList.size(), 2);
        // The reference points into the model's own list, so it is valid only while model lives
        // and filterList is left unchanged.
        const auto &section = model->filterList[0];
        QCOMPARE(section->isMultSelected, Q_INT64_C(1));
        QCOMPARE(section->filterType, Q_INT64_C(4));
        QCOMPARE(section->fieldName, QStringLiteral("status"));
        QCOMPARE(section->filterName, QStringLiteral("状态"));
        QCOMPARE(section->filterValueList.size(), 2);
        QCOMPARE(section->filterValueList[0]->name, QStringLiteral("进行中"));
        QCOMPARE(section->filterValueList[0]->value, QStringLiteral("1"));
        // No isChoosed key was sent for this value, so it must read false and not be left unset.
        QVERIFY(!section->filterValueList[0]->isChoosed);
        QVERIFY(section->filterValueList[1]->isChoosed);
        // The second section sends only filterName. It is still kept in the list, with an empty
        // field name and no values.
        QVERIFY(model->filterList[1]->fieldName.isEmpty());
        QVERIFY(model->filterList[1]->filterValueList.isEmpty());
        QCOMPARE(model->pageList.size(), 2);
        // The JSON key is "id" while the field is valueID. It is accepted as the text "12" here
        // and as the number 7 in the next entry.
        QCOMPARE(model->pageList[0]->valueID, Q_INT64_C(12));
        QCOMPARE(model->pageList[0]->name, QStringLiteral("新品"));
        QVERIFY(!model->pageList[0]->isChoosed);
        QCOMPARE(model->pageList[1]->valueID, Q_INT64_C(7));
        QVERIFY(model->pageList[1]->isChoosed);
    }
};

// The include that follows brings in moc's output. It is needed because a Q_OBJECT class is
// declared in a .cpp file, and it has to come after the class, whose full definition it uses.
QN_TEST_MAIN(tst_ECMaterialGeneralizeRecords)
#include "tst_ECMaterialGeneralizeRecords.moc"
