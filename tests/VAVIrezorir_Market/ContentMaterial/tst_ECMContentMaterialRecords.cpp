// The content material records on their own: the answer keys that differ from the field names,
// the nested list answer, lenient reading of wrong kinds, the hand readers of a page's materials
// against the general mapper, the derived link values (price, period, tags) with their caches,
// the link flag, the group's styled title and the size a media entry learns from its loaded
// picture.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECMContentMaterialDataModel.h"
#include "ECMContentMaterialItemLinkDataVoModel.h"
#include "ECMContentMaterialItemMediaInfoModel.h"
#include "ECMContentMaterialListItemModel.h"
#include "ECMContentMaterialShareInfoModel.h"
#include "ECMGroupClassifyModel.h"
#include "QNModelMapper.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTest>

#include <ctime>

namespace {
// Malformed text or a root that is no object gives an empty QJsonObject, not an error, so a typo
// in a literal shows up only as missing fields. An array at the root would be lost as well, which
// is why lenientAnswers() parses its own input.
QJsonObject cmrJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A media entry or link read by hand equals the mapper's reading: every mapped field, and the
// raw amounts, sizes and dates as the same variants.
template<class Model>
void cmrCompareWithMapper(const Model &read, const QJsonObject &json)
{
    // The mapper's reading is the expected value, so callers supply only the input. The JSON
    // comparison covers what the mapper writes out; the loop below then compares each declared
    // property as a variant. A failing QCOMPARE leaves only this helper, so a caller that must
    // stop has to ask QTest::currentTestFailed().
    const Model mapped = QNModelMapper::map<Model>(json);
    QCOMPARE(QNModelMapper::toJson(read), QNModelMapper::toJson(mapped));
    const QMetaObject &meta = Model::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QCOMPARE(property.readOnGadget(&read), property.readOnGadget(&mapped));
    }
}

// `value` changed into another value of the same kind; invalid for a kind the test does not know.
QVariant cmrOtherValue(const QVariant &value, QMetaType type)
{
    // The declared type is passed in because a QVariant property reads back as the value it holds:
    // a raw height looks like a plain text or number. Choosing by the value's own type would miss
    // the raw case below.
    switch (type.id()) {
    case QMetaType::QString:
        return value.toString() + QStringLiteral("改");
    case QMetaType::LongLong:
        return value.toLongLong() + 1;
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        map.insert(QStringLiteral("changed"), 1);
        return map;
    }
    case QMetaType::QVariant: // a raw field: read and written as the value it holds
        // A raw value is changed by way of a number, whatever it was before: the text "1000"
        // becomes 1007, and a text that is no whole number reads as 0 and becomes 7.
        return QVariant(value.toLongLong() + 7);
    default:
        return {};
    }
}

// For every field the record's class declares but the row height: a copy with that field
// changed has other content, an unchanged copy the same. A field of a kind not handled here
// fails, so a new field is compared before it is kept.
template<class Model>
void cmrEveryFieldCounts(const Model &base)
{
    const Model same = base;
    QVERIFY(base.sameContent(same));
    const QMetaObject &meta = Model::staticMetaObject;
    int fields = 0;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (qstrcmp(property.name(), "cellHeight") == 0)
            continue;
        // A fresh copy for each property keeps the changes from adding up, so a difference can
        // come only from the one field named in the failure message.
        Model changed = base;
        const QVariant other = cmrOtherValue(property.readOnGadget(&base), property.metaType());
        QVERIFY2(other.isValid(), property.name());
        QVERIFY2(property.writeOnGadget(&changed, other), property.name());
        // Both directions are asked, since a comparison that skips a field on one side only could
        // still pass the other.
        QVERIFY2(!base.sameContent(changed), property.name());
        QVERIFY2(!changed.sameContent(base), property.name());
        ++fields;
    }
    // Without a lower bound the loop would pass with nothing compared, for example for a class
    // whose fields are not declared as properties.
    QVERIFY(fields > 5);
    Model measured = base;
    // The loop skips the row height because it must behave the other way round: changing it has to
    // leave the content the same.
    measured.cellHeight = 321;
    QVERIFY(base.sameContent(measured));
}

// 2026-12-20 10:00 in UTC+8.
constexpr qint64 kCmrDecember20 = 1797732000000;
} // namespace

// Each private slot is a test, and a slot ending in _data fills the rows with which its namesake
// runs, once per row. The class has no fields, so tests share nothing through it; what they do
// share is process-wide, the time zone and the currency sign, and both are set in the two slots
// below.
class tst_ECMContentMaterialRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The period is written in the device's zone: fix it so the texts hold anywhere.
        qputenv("TZ", "Asia/Shanghai");
        // Changing the environment variable alone may not reach C library time functions that have
        // already read the zone; tzset() makes the library read it again. The expected period
        // texts are all written for UTC+8.
        tzset();
    }

    // Qt Test calls this before every test and every data row, so the shared currency setting
    // starts out the same whatever ran earlier.
    void init() { ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥")); }

    // ---- mapping

    void idKeys()
    {
        // The answer's "id" lands in a field of another name, classifyId here and ID in the
        // material below. A mapping by field name alone would leave both empty.
        const ECMGroupClassifyModelPtr group = ECMGroupClassifyModel::modelWithJson(cmrJson(R"({"id": "3001", "title": "新品推荐"})"));
        QCOMPARE(group->classifyId, QStringLiteral("3001"));
        QCOMPARE(group->title, QStringLiteral("新品推荐"));
        // Both conversions at once: the number 5001 becomes the text "5001", and the text "12"
        // becomes the number 12.
        const auto material = ECMContentMaterialListItemModel::modelWithJson(cmrJson(R"({"id": 5001, "collectNum": "12"})"));
        QCOMPARE(material->ID, QStringLiteral("5001"));
        QCOMPARE(material->collectNum, 12);
    }

    void listAnswer()
    {
        // The outer "pageList" is an object that holds the rows and their total; the model lifts
        // both to its own level, so data->pageList is the inner array. The outer "mediaList" holds
        // pairs of code and name and is unrelated to the "mediaList" inside a row.
        const auto data = ECMContentMaterialDataModel::modelWithJson(cmrJson(R"({
            "pageList": {"pageList": [{"id": "1", "mediaType": 2, "mediaList": [{"id": "v", "url": "u", "duration": 75,
                         "width": 640, "height": "360"}]}, {"id": "2", "relatedGoodsType": 2,
                         "linkDataList": [{"id": "g", "bizId": "80051", "picType": 1, "picUrl": "p"}]}],
                         "totalCount": 24},
            "mediaList": [{"code": "1", "name": "图片"}, {"code": 2, "name": "视频"}],
            "orderByList": [{"code": 1, "name": "最新发布"}, {"code": "2", "name": "分享最多"}]})"));
        QCOMPARE(data->totalCount, 24);
        QCOMPARE(data->pageList.size(), 2);
        QCOMPARE(data->pageList[0]->mediaList.size(), 1);
        QCOMPARE(data->pageList[0]->mediaList[0]->duration, 75);
        // The answer gives the width as a number and the height as the text "360"; the two
        // accessors return numbers for both kinds.
        QCOMPARE(data->pageList[0]->mediaList[0]->widthValue(), 640);
        QCOMPARE(data->pageList[0]->mediaList[0]->heightValue(), 360);
        QVERIFY(data->pageList[0]->isVideo());
        QCOMPARE(data->pageList[1]->linkDataList[0]->bizId, QStringLiteral("80051"));
        QCOMPARE(data->pageList[1]->linkDataList[0]->picType, 1);
        // The second row has relatedGoodsType 2 but a single entry in linkDataList, so the answer
        // must not depend on there being more than one entry.
        QVERIFY(data->pageList[1]->isMoreGoods());
        // The same key is read as different types in the two lists: here the number 2 becomes the
        // text "2", while in orderByList the text "2" becomes the number 2.
        QCOMPARE(data->mediaList[1]->code, QStringLiteral("2"));
        QCOMPARE(data->orderByList[1]->code, 2);
        QCOMPARE(data->orderByList[1]->name, QStringLiteral("分享最多"));
    }

    void lenientAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("totalCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("media"); // of the first row; -1 without rows
        QTest::newRow("no totalCount") << QByteArray(R"({"pageList": {"pageList": [{"id": "1"}]}})") << qint64(0) << 1 << 0;
        QTest::newRow("not an object") << QByteArray(R"([1, 2])") << qint64(0) << 0 << -1;
        // A list of the wrong kind must not spoil its neighbour: the rows stay empty while the
        // total of 3 beside them is still read.
        QTest::newRow("page list no array") << QByteArray(R"({"pageList": {"pageList": "x", "totalCount": 3}})") << qint64(3) << 0 << -1;
        // The 7 is dropped and the object after it kept, so one row remains. Its mediaList is an
        // object instead of an array and reads as an empty list, hence 0 media.
        QTest::newRow("rows of the wrong kind skipped") << QByteArray(R"({"pageList": {"pageList": [7, {"id": "1", "mediaList": {}}]}})")
                                                        << qint64(0) << 1 << 0;
        QTest::newRow("totalCount as text") << QByteArray(R"({"pageList": {"pageList": [], "totalCount": "11"}})") << qint64(11) << 0 << -1;
    }
    void lenientAnswers()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, totalCount);
        QFETCH(int, rows);
        QFETCH(int, media);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // QJsonDocument::object() gives an empty object for an array document, so the root is
        // wrapped by its kind; otherwise the row with [1, 2] would test an empty object instead of
        // an array.
        const QJsonValue data = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        const auto model = ECMContentMaterialDataModel::modelWithJson(data);
        // Even an answer of the wrong kind yields a model, holding empty lists and a total of 0,
        // so the checks below may dereference it.
        QVERIFY(model);
        QCOMPARE(model->totalCount, totalCount);
        QCOMPARE(model->pageList.size(), rows);
        if (media >= 0)
            QCOMPARE(model->pageList[0]->mediaList.size(), media);
    }

    void linkFlag_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("exists");
        QTest::newRow("with a link") << QByteArray(R"({"id": "1", "linkDataVo": {"title": "外套"}})") << true;
        // The presence of an object decides, not what is in it: {} counts as a link, while null
        // and a missing key do not.
        QTest::newRow("an empty link") << QByteArray(R"({"id": "1", "linkDataVo": {}})") << true;
        QTest::newRow("null link") << QByteArray(R"({"id": "1", "linkDataVo": null})") << false;
        QTest::newRow("no link") << QByteArray(R"({"id": "1"})") << false;
    }
    void linkFlag()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, exists);
        const auto material = ECMContentMaterialListItemModel::modelWithJson(cmrJson(json.constData()));
        QCOMPARE(material->isExistActivityOrGoods(), exists);
        // A value that was set wins over the one that follows from the link, in both directions:
        // the row with a link turns false and the row without one turns true.
        material->setIsExistActivityOrGoods(!exists);
        QCOMPARE(material->isExistActivityOrGoods(), exists);
    }

    // ---- derived link values

    void showPrice_data()
    {
        QTest::addColumn<QJsonObject>("link");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("multi");
        // The sign is written once, in front, and each price gets two decimals. The second price
        // appears only when the maximum is above the minimum, so 9.9 and 19.9 give a range, while
        // 20 and 10 give the minimum alone.
        QTest::newRow("range") << QJsonObject{{"minPrice", 9.9}, {"maxPrice", 19.9}} << "￥" << "￥9.90~19.90" << true;
        QTest::newRow("equal prices") << QJsonObject{{"minPrice", 29.9}, {"maxPrice", 29.9}} << "￥" << "￥29.90" << false;
        QTest::newRow("no maximum") << QJsonObject{{"minPrice", 88}} << "￥" << "￥88.00" << false;
        QTest::newRow("maximum below minimum") << QJsonObject{{"minPrice", 20}, {"maxPrice", 10}} << "￥" << "￥20.00" << false;
        QTest::newRow("no prices") << QJsonObject{} << "￥" << "￥0.00" << false;
        QTest::newRow("prices as text") << QJsonObject{{"minPrice", "12.5"}, {"maxPrice", "13"}} << "￥" << "￥12.50~13.00" << true;
        // 0.125 has an exact binary form and so is a true tie; printf commonly rounds it to the
        // even digit, 0.12, where rounding half up would give 0.13.
        QTest::newRow("half a cent rounds like printf") << QJsonObject{{"minPrice", 0.125}} << "￥" << "￥0.12" << false;
        // As single-precision floats these two are the same number, and the range would vanish.
        QTest::newRow("large close prices") << QJsonObject{{"minPrice", 16777216}, {"maxPrice", 16777217}} << "￥"
                                            << "￥16777216.00~16777217.00" << true;
        QTest::newRow("another currency") << QJsonObject{{"minPrice", 5}, {"maxPrice", 6.5}} << "$" << "$5.00~6.50" << true;
    }
    void showPrice()
    {
        QFETCH(QJsonObject, link);
        QFETCH(QString, sign);
        QFETCH(QString, price);
        QFETCH(bool, multi);
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(link);
        QCOMPARE(model->showPrice(sign), price);
        QCOMPARE(model->isMultiPrice(), multi);
    }

    void showPriceIsCached()
    {
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(QJsonObject{{"minPrice", 9.9}, {"maxPrice", 19.9}});
        QCOMPARE(model->showPrice(QStringLiteral("￥")), QStringLiteral("￥9.90~19.90"));
        // The first call fixes the text, sign included, so asking with "$" still returns the "￥"
        // text. Code that changes the currency has to clear the cached text first.
        QCOMPARE(model->showPrice(QStringLiteral("$")), QStringLiteral("￥9.90~19.90"));
        model->setShowPrice(QStringLiteral("面议"));
        QCOMPARE(model->showPrice(QStringLiteral("$")), QStringLiteral("面议"));
        // std::nullopt clears the cache, including a text set by hand; the next call builds the
        // range again from the prices with the sign it is given.
        model->setShowPrice(std::nullopt);
        QCOMPARE(model->showPrice(QStringLiteral("$")), QStringLiteral("$9.90~19.90"));
    }

    void showTimeDuration_data()
    {
        QTest::addColumn<QJsonObject>("link");
        QTest::addColumn<QString>("period");
        const double start = double(kCmrDecember20);
        // Five days of 86400000 ms and 90 minutes of 60000 ms after 10:00 on December 20 is 11:30
        // on December 25. Millisecond dates of this size are held exactly by a double.
        const double end = double(kCmrDecember20 + 5 * 86400000LL + 90 * 60000LL);
        QTest::newRow("start and end") << QJsonObject{{"startDate", start}, {"endDate", end}} << "2026/12/20 10:00~2026/12/25 11:30";
        // The detour through qint64 writes all the digits. QString::number() on the double itself
        // would keep six significant digits, 1.79773e+12, and so name another moment.
        QTest::newRow("dates as text") << QJsonObject{{"startDate", QString::number(qint64(start))}, {"endDate", QString::number(qint64(end))}}
                                       << "2026/12/20 10:00~2026/12/25 11:30";
        // A start alone has no "~" after it, while an end alone keeps the "~" in front, so the two
        // cases can be told apart in the text.
        QTest::newRow("start only") << QJsonObject{{"startDate", start}} << "2026/12/20 10:00";
        // An absent date is left out, never written as 1970.
        QTest::newRow("end only") << QJsonObject{{"endDate", end}} << "~2026/12/25 11:30";
        QTest::newRow("zero start") << QJsonObject{{"startDate", 0}, {"endDate", end}} << "~2026/12/25 11:30";
        QTest::newRow("neither") << QJsonObject{} << "";
        // A text that is no number and a value of the wrong kind count as absent dates, so the
        // period is empty just as with no dates at all.
        QTest::newRow("unreadable dates") << QJsonObject{{"startDate", "soon"}, {"endDate", QJsonArray{}}} << "";
    }
    void showTimeDuration()
    {
        QFETCH(QJsonObject, link);
        QFETCH(QString, period);
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(link);
        QCOMPARE(model->showTimeDuration(), period);
    }

    void showTimeDurationIsCached()
    {
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(QJsonObject{{"startDate", double(kCmrDecember20)}});
        QCOMPARE(model->showTimeDuration(), QStringLiteral("2026/12/20 10:00"));
        // Writing the field directly does not touch the cached period, which goes on showing the
        // start alone. Only the reset below lets the new end, one hour later at 11:00, into the
        // text.
        model->endDate = double(kCmrDecember20 + 3600000);
        QCOMPARE(model->showTimeDuration(), QStringLiteral("2026/12/20 10:00"));
        model->setShowTimeDuration(std::nullopt);
        QCOMPARE(model->showTimeDuration(), QStringLiteral("2026/12/20 10:00~2026/12/20 11:00"));
    }

    void tagList_data()
    {
        QTest::addColumn<QJsonObject>("link");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("a tag") << QJsonObject{{"tag", "新品"}} << QStringList{"新品"};
        // An empty tag gives no label at all, not a label without text.
        QTest::newRow("empty tag") << QJsonObject{{"tag", ""}} << QStringList{};
        QTest::newRow("no tag") << QJsonObject{} << QStringList{};
        QTest::newRow("tag as a number") << QJsonObject{{"tag", 618}} << QStringList{"618"};
    }
    void tagList()
    {
        QFETCH(QJsonObject, link);
        QFETCH(QStringList, tags);
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(link);
        QStringList shown;
        for (const ECTagTitleLabelModel &tag : model->tagList()) {
            shown << tag.tagText;
            QCOMPARE(tag.textColor, QStringLiteral("#FF8239"));
            QCOMPARE(tag.borderColor, QStringLiteral("#FF8239"));
        }
        // For the rows without a tag the loop body never runs, so this comparison is what proves
        // that the list is empty.
        QCOMPARE(shown, tags);
    }

    void tagListIsCachedAndMutable()
    {
        const auto model = ECMContentMaterialItemLinkDataVoModel::modelWithJson(QJsonObject{{"tag", "新品"}});
        // tagList() hands out the cached list itself: this call builds it with the label "新品" and
        // appends a second one to it. The new tag on the next line is therefore not seen, and the
        // size stays 2.
        model->tagList().append(ECTagTitleLabelModel{{}, QStringLiteral("包邮"), QStringLiteral("#000000"), QStringLiteral("#000000")});
        model->tag = QStringLiteral("热卖");
        QCOMPARE(model->tagList().size(), 2);
        QCOMPARE(model->tagList()[0].tagText, QStringLiteral("新品"));
        // The reset also throws away the label appended by hand, so one label is left, built from
        // the current tag.
        model->setTagList(std::nullopt);
        QCOMPARE(model->tagList().size(), 1);
        QCOMPARE(model->tagList()[0].tagText, QStringLiteral("热卖"));
    }

    // ---- group title and media size

    void groupTitle()
    {
        auto group = ECMGroupClassifyModel::modelWithJson(QJsonObject{{"id", "3001"}, {"title", "新品推荐"}});
        // The styled text and its width are worked out only in this call, while title and
        // isSelected are plain fields. After changing either, the call has to be repeated, as the
        // steps below do.
        group->manualSettingAttributeString();
        const double plain = group->textWidth;
        QCOMPARE(group->attributeString.string, QStringLiteral("新品推荐"));
        QCOMPARE(group->attributeString.colorAt(0), QColor(QStringLiteral("#8A8A8F")));
        // The title has four characters, so index 3 is the last. Colour and font are checked at
        // opposite ends, and the other way round for the selected state, to catch a style that
        // does not cover the whole title.
        QCOMPARE(group->attributeString.fontAt(3), (QNString::Font{13, false}));
        QVERIFY(plain > 0);

        group->isSelected = true;
        group->manualSettingAttributeString();
        QCOMPARE(group->attributeString.colorAt(3), QColor(QStringLiteral("#191919")));
        QCOMPARE(group->attributeString.fontAt(0), (QNString::Font{16, true}));
        QVERIFY2(group->textWidth > plain, qPrintable(QStringLiteral("%1 <= %2").arg(group->textWidth).arg(plain)));

        group->title.clear();
        group->manualSettingAttributeString();
        // The group is still selected here, so the width of 0 comes from the empty title alone and
        // must not be left over from the previous measuring.
        QCOMPARE(group->textWidth, 0.0);
    }

    void learnedMediaSize_data()
    {
        QTest::addColumn<QJsonObject>("media");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::newRow("no size: learns it") << QJsonObject{{"coverPicUrl", "p"}} << qint64(300) << qint64(400);
        QTest::newRow("zero size: learns it") << QJsonObject{{"width", 0}, {"height", 0}} << qint64(300) << qint64(400);
        QTest::newRow("the server's size stays") << QJsonObject{{"width", 600}, {"height", "800"}} << qint64(600) << qint64(800);
    }
    void learnedMediaSize()
    {
        QFETCH(QJsonObject, media);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        const auto entry = ECMContentMaterialItemMediaInfoModel::modelWithJson(media);
        entry->setLearnedSize(0, 50); // a picture without a size teaches nothing
        // The picture's size is taken only where the entry has none of its own: a missing or zero
        // size becomes 300 by 400, while 600 by 800 stays.
        entry->setLearnedSize(300, 400);
        QVERIFY(entry->hasUsableSize());
        QCOMPARE(entry->widthValue(), width);
        QCOMPARE(entry->heightValue(), height);
    }

    // The page's readers of a material, its media entries, goods entries and link read what the
    // general mapper reads from the same answer, whatever kind each value comes as.
    void materialReadAsTheMapperReadsIt_data()
    {
        // The rows carry no expected values, because the mapper's reading of the same bytes is the
        // expectation. A new odd input needs only its JSON here.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("a goods material") << QByteArray(R"({"id": "560001", "title": "门店素材 1", "shareContent": "今日上新",
            "mediaType": 1, "relatedType": 1, "relatedGoodsType": 1, "dateDesc": "3天前", "collectNum": 3, "shareNum": 7,
            "isCollected": false, "waterMarkCode": "W1", "scene": "s",
            "mediaList": [{"id": "100", "coverPicUrl": "img.example.test/m/1-0.jpg", "width": 750, "height": 1000}],
            "linkDataVo": {"tag": "商品", "title": "连衣裙", "picUrl": "p", "minPrice": 99.5, "maxPrice": 199,
                           "commission": 12.34, "h5Url": "shop.example.test/goods/1"}})");
        QTest::newRow("a video with an activity") << QByteArray(R"({"id": "2", "mediaType": 2,
            "mediaList": [{"id": "v", "url": "img.example.test/v/2.mp4", "duration": 75, "width": 640, "height": 360,
                           "coverPicUrl": "c"}],
            "linkDataVo": {"tag": "活动", "startDate": 1797732000000, "endDate": 1798336800000}})");
        QTest::newRow("several goods") << QByteArray(R"({"id": "3", "relatedGoodsType": 2, "linkDataList": [
            {"id": "g1", "bizId": "80051", "picType": 1, "picUrl": "p1", "styleType": 1},
            {"id": "g2", "bizId": 80052, "picType": "2", "posterPicUrl": "q2", "styleType": "1"}]})");
        QTest::newRow("numbers and texts swapped") << QByteArray(R"({"id": 5001, "title": 12, "shareContent": true,
            "mediaType": "2", "relatedType": " 1 ", "collectNum": "12", "shareNum": 7.9, "isCollected": "true",
            "isOpening": 1, "isPhoto": "no", "relatedGoodsType": 2.0, "dateDesc": 3, "cellHeight": "120.5",
            "waterMarkCode": 1.5, "scene": false,
            "mediaList": [{"id": 7, "width": "750", "height": "1000.5", "duration": "15", "styleType": true,
                           "picType": "1", "url": 3, "cellHeight": 40}],
            "linkDataVo": {"tag": true, "title": 9, "minPrice": "99.50", "maxPrice": "199", "commission": "x",
                           "startDate": "1797732000000", "endDate": 1.7e12, "styleType": 1, "picType": 2.5,
                           "h5Url": 0, "cellHeight": "8"}})");
        // Of the four elements in this mediaList only the object is an entry; the number, the text
        // and the null are dropped, so one entry is compared.
        QTest::newRow("wrong kinds") << QByteArray(R"({"id": {}, "title": [1], "shareContent": {"a": 1},
            "mediaType": "video", "relatedType": [], "collectNum": {}, "shareNum": "many", "isCollected": "maybe",
            "isOpening": [], "extendMap": [1, 2], "cellHeight": "tall",
            "mediaList": [7, "x", {"width": {}, "height": [1], "duration": "long", "picType": {}}, null],
            "linkDataList": "x",
            "linkDataVo": {"minPrice": {"a": 1}, "maxPrice": [1], "tag": {}, "styleType": [], "picUrl": {}}})");
        QTest::newRow("link of the wrong kind") << QByteArray(R"({"id": "4", "linkDataVo": [1], "mediaList": {}})");
        QTest::newRow("nulls") << QByteArray(R"({"id": null, "title": null, "shareContent": null, "mediaType": null,
            "collectNum": null, "isCollected": null, "extendMap": null, "mediaList": null, "linkDataList": null,
            "linkDataVo": null, "cellHeight": null})");
        QTest::newRow("null members inside") << QByteArray(R"({"id": "5", "mediaList": [{"id": null, "width": null,
            "height": null, "duration": null}], "linkDataVo": {"minPrice": null, "title": null, "startDate": null}})");
        QTest::newRow("nothing") << QByteArray("{}");
        // 1e30, the twenty-digit text and 1e19 lie beyond the 64-bit range, and the other two
        // numbers are its exact limits. The hand readers must end up with what the mapper makes of
        // them.
        QTest::newRow("out of range") << QByteArray(R"({"id": "6", "collectNum": 1e30, "shareNum": "99999999999999999999",
            "mediaType": -9223372036854775808, "relatedType": 9223372036854775807,
            "mediaList": [{"duration": 1e19, "styleType": "-3"}]})");
        QTest::newRow("keys beyond the record") << QByteArray(R"({"ID": "upper", "id": "lower", "Title": "t",
            "unknown": 1, "extendMap": {"1st_classid": "3001", "nested": {"a": [1, "b"]}}, "isOpening": true,
            "mediaList": [{"coverPicUrl": "c", "extra": 2, "poster": "no"}], "linkDataVo": {"price": 3}})");
    }
    void materialReadAsTheMapperReadsIt()
    {
        QFETCH(QByteArray, json);
        const QJsonObject record = QJsonDocument::fromJson(json).object();
        const ECMContentMaterialListItemModelPtr read = ECMContentMaterialListItemModel::modelWithJson(record);
        QVERIFY(read);
        cmrCompareWithMapper(*read, record);

        // The expected entries are the object elements of the array in their order, so index i
        // pairs the read entry with its JSON. A value that is no array gives an empty list, and no
        // entries are then expected.
        const auto compareEntries = [&record](const QList<ECMContentMaterialItemMediaInfoModelPtr> &entries,
                                              const char *key) {
            const QJsonValue list = record.value(QLatin1String(key));
            QJsonArray objects;
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    objects.append(element);
            }
            QCOMPARE(entries.size(), objects.size());
            for (qsizetype i = 0; i < entries.size(); ++i) {
                QVERIFY(entries.at(i));
                cmrCompareWithMapper(*entries.at(i), objects.at(i).toObject());
            }
        };
        compareEntries(read->mediaList, "mediaList");
        // A failing check inside the lambda returns only from the lambda, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        compareEntries(read->linkDataList, "linkDataList");
        if (QTest::currentTestFailed())
            return;

        const QJsonValue link = record.value(QStringLiteral("linkDataVo"));
        // The link exists exactly when the value is an object: {} gives a link, while null, [1]
        // and a missing key give a null pointer.
        QCOMPARE(read->linkDataVo != nullptr, link.isObject());
        if (read->linkDataVo)
            cmrCompareWithMapper(*read->linkDataVo, link.toObject());
    }

    // Two records of the same content compare equal however their values came; any field
    // changed, an entry or the link added, dropped or changed, or a picture's failed load makes
    // them differ. The row height a list keeps does not count.
    void sameContentComparesEveryField()
    {
        const QJsonObject json = cmrJson(R"({"id": "7", "title": "t", "shareContent": "s", "mediaType": 1,
            "relatedType": 1, "dateDesc": "d", "collectNum": 3, "shareNum": 4, "isCollected": true,
            "relatedGoodsType": 1, "isOpening": false, "isPhoto": true, "extendMap": {"a": 1},
            "waterMarkCode": "w", "scene": "c",
            "mediaList": [{"id": "m", "url": "u", "duration": 5, "coverPicUrl": "c", "width": 750, "height": "1000",
                           "bizId": "b", "styleType": 1, "picType": 2, "posterPicUrl": "p", "picUrl": "q"}],
            "linkDataList": [{"id": "g", "picUrl": "g.jpg"}],
            "linkDataVo": {"tag": "商品", "title": "l", "picUrl": "p", "minPrice": 9.9, "maxPrice": "19.9",
                           "commission": 1, "startDate": 1797732000000, "endDate": 1797818400000, "h5Url": "h",
                           "styleType": "1", "picType": "2"}})");
        const auto base = ECMContentMaterialListItemModel::modelWithJson(json);
        cmrEveryFieldCounts(*base);
        cmrEveryFieldCounts(*base->mediaList.first());
        cmrEveryFieldCounts(*base->linkDataVo);

        // The same answer read again, with its numbers as text where the reading gives the same.
        QJsonObject asText = json;
        // Only fields that are converted on reading change their kind here. Raw ones such as
        // minPrice keep the kind they came in, so a text there could count as a difference.
        asText.insert(QStringLiteral("collectNum"), "3");
        asText.insert(QStringLiteral("isCollected"), "true");
        const auto again = ECMContentMaterialListItemModel::modelWithJson(asText);
        QVERIFY(base->sameContent(*again));
        again->cellHeight = 500;
        // The measured label height belongs to the layout, like the row height, and must not count
        // as content either.
        again->shareTextMeasure.labelHeight = 40;
        QVERIFY(base->sameContent(*again));

        const auto changedIn = [&json](const char *key, const QJsonValue &value) {
            QJsonObject changed = json;
            changed.insert(QLatin1String(key), value);
            return ECMContentMaterialListItemModel::modelWithJson(changed);
        };
        QJsonArray twoEntries = json.value(QStringLiteral("mediaList")).toArray();
        twoEntries.append(twoEntries.first());
        // The added entry repeats the first one, so the number of entries alone has to make the
        // records differ.
        QVERIFY(!base->sameContent(*changedIn("mediaList", twoEntries)));
        QVERIFY(!base->sameContent(*changedIn("mediaList", QJsonArray())));
        // The id and the number of entries stay the same and only the picture changes, so the
        // goods entries must be compared by their content.
        QVERIFY(!base->sameContent(*changedIn("linkDataList", QJsonArray{QJsonObject{{"id", "g"}, {"picUrl", "h.jpg"}}})));
        QVERIFY(!base->sameContent(*changedIn("linkDataVo", QJsonValue::Null)));
        // Asked from both sides, because the link is null once in the record asked and once in the
        // record handed in.
        QVERIFY(!changedIn("linkDataVo", QJsonValue::Null)->sameContent(*base));

        // The record is read anew instead of copied from base: a copied list would hold the same
        // entry pointers, and the change would show up in base as well.
        const auto failed = ECMContentMaterialListItemModel::modelWithJson(json);
        failed->mediaList.first()->isPictureLoadFailed = true;
        QVERIFY(!base->sameContent(*failed));
        const auto missing = ECMContentMaterialListItemModel::modelWithJson(json);
        missing->mediaList.first() = nullptr;
        QVERIFY(!base->sameContent(*missing));
        QVERIFY(!missing->sameContent(*base));
    }

    // ---- share record parameters

    void shareParameters()
    {
        auto info = ECMContentMaterialShareInfoModel::modelWithJson(cmrJson(R"({
            "picUrlList": ["a", "b"], "mediaType": 1, "needPoster": true, "waterMarkCode": "W", "scene": "s",
            "bizId": "", "posterModeType": 3, "extendMap": {"1st_classid": "3001"},
            "linkDataList": [{"bizId": "80051", "picType": "1", "styleType": "2", "picUrl": "p"}]})"));
        // This answer carries no materialId; it is set afterwards and must appear among the
        // parameters all the same.
        info->materialId = QStringLiteral("5001");
        const QVariantMap params = info->parameters();
        QCOMPARE(params.value("picUrlList").toStringList(), (QStringList{"a", "b"}));
        QCOMPARE(params.value("waterMarkCode").toString(), QStringLiteral("W"));
        QCOMPARE(params.value("materialId").toString(), QStringLiteral("5001"));
        QVERIFY(!params.contains("bizId")); // empty text
        QVERIFY(!params.contains("activityId")); // absent
        QVERIFY(!params.contains("videoUrlList")); // empty list
        QCOMPARE(params.value("needPoster").toBool(), true);
        QCOMPARE(params.value("cyclicQuestId").toLongLong(), 0); // numbers always
        // A number nobody set is still sent with its default, which for the row height is -1,
        // while empty texts and lists are left out.
        QCOMPARE(params.value("cellHeight").toDouble(), -1.0);
        QCOMPARE(params.value("extendMap").toMap().value("1st_classid").toString(), QStringLiteral("3001"));
        const QVariantList goods = params.value("linkDataList").toList();
        QCOMPARE(goods.size(), 1);
        QCOMPARE(goods[0].toMap().value("bizId").toString(), QStringLiteral("80051"));
        QCOMPARE(goods[0].toMap().value("index").toInt(), 0);
    }
};

// Q_OBJECT is used inside a .cpp here, so the moc include after this line supplies the class's
// meta-object, through which Qt Test finds the slots.
QN_TEST_MAIN(tst_ECMContentMaterialRecords)
#include "tst_ECMContentMaterialRecords.moc"
