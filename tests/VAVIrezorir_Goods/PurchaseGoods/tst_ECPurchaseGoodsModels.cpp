// The guide goods and hot-selling goods records and view models without pages: the price texts
// of both lists (cents, never a float), the guide goods query and its paging answer, the row
// texts, the share sheet's items and the parameters its actions send, and the hot ranking's
// paging and sort parameters ("orderBy" 0 without a choice).

#include "ECGoodsGoodsHotModel.h"
#include "ECGoodsGoodsHotSellViewModel.h"
#include "ECHotGoodsShareViewController.h"
#include "ECPurchaseGoodsCell.h"
#include "ECPurchaseGoodsModel.h"
#include "ECPurchaseGoodsViewModel.h"
#include "ECPurchaseShareViewModel.h"
#include "PZImageView.h"
#include "QNModelMapper.h"
#include "QNTestMain.h"
#include "QNUserDefaults.h"
#include "UIImageView_QNExtension.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

// Another module's hot goods record, as the workbench's hot goods card hands it by name.
struct PurchaseModelsOtherHotRecord
{
    // The macro gives the struct a meta object without making it a QObject, so code holding it in
    // a QVariant can read its properties by name. The property names are therefore the contract
    // that hotModelOf relies on in hotRecordHandedByName; renaming one here breaks that lookup,
    // not the build.
    Q_GADGET
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(qulonglong goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(bool isPutAway MEMBER isPutAway)
public:
    // Q_GADGET leaves the access level private. The fields must be made public again, or the brace
    // initialisation in hotRecordHandedByName no longer compiles.
    QString goodsId;
    // Unsigned here, while hotRecordHandedByName compares the mapped value with a qint64, so the
    // hand-over has to convert between the integer types.
    qulonglong goodsBizType = 0;
    QString disPlaySalePrice;
    bool isCanSell = false;
    bool isPutAway = false;
};

namespace {
// Parses one JSON literal. A syntax error or a top-level array gives an empty object instead of a
// failure, so a typo in a test row reads like {}; look here first when a row unexpectedly behaves
// as if its fields were absent.
QJsonObject purchaseModelsJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Reduces the share items to their titles in order, so that one list comparison checks presence,
// count and order together.
QStringList purchaseModelsTitles(const QList<QNShareItemModel> &items)
{
    QStringList titles;
    for (const QNShareItemModel &item : items)
        titles << item.title;
    return titles;
}
} // namespace

// Each slot is a test, and a slot with a _data twin runs once per row of that twin. The class has
// no fields: each test builds its own models and cells, so the tests can be run singly with no
// other test before them.
class tst_ECPurchaseGoodsModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. From here on, locations asked of QStandardPaths lie in a
    // separate test directory, so the tests do not touch the user's real data there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // ---- prices

    void guidePriceText_data()
    {
        // The price rows go through the full JSON mapping, since the price text is produced by
        // fromJson and not by a separate call.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("price");
        // Both ends get two decimals, and the currency sign stands once, before the minimum: 9.9
        // and 19.9 give 9.90~19.90.
        QTest::newRow("range, minimum first") << R"({"minSalePrice": 9.9, "maxSalePrice": 19.9})" << "￥9.90~19.90";
        // Equal bounds collapse to a single price without the tilde.
        QTest::newRow("one price") << R"({"minSalePrice": 5, "maxSalePrice": 5})" << "￥5.00";
        // The amount shows whether a float crept in: the nearest float to 199999.99 is
        // 199999.984375, which would print as 199999.98.
        QTest::newRow("large amount stays") << R"({"minSalePrice": 199999.99, "maxSalePrice": 199999.99})" << "￥199999.99";
        // Nine significant digits. A float would hold 1234567.875 here, and a default number
        // format with six digits would switch to an exponent.
        QTest::newRow("millions stay") << R"({"minSalePrice": 1234567.89, "maxSalePrice": 1234567.89})" << "￥1234567.89";
        // Prices that arrive as text are read as numbers first and then formatted, which is why
        // "12.5" comes out as 12.50.
        QTest::newRow("prices as text") << R"({"minSalePrice": "12.5", "maxSalePrice": "1234567.89"})" << "￥12.50~1234567.89";
        QTest::newRow("answer's own text ignored")
            << R"({"minSalePrice": 1, "maxSalePrice": 2, "disPlaySalePrice": "免费"})" << "￥1.00~2.00";
        // Missing prices count as zero; both bounds are then equal, so the single-price form is
        // used.
        QTest::newRow("no prices") << R"({})" << "￥0.00";
    }
    void guidePriceText()
    {
        QFETCH(QString, json);
        QFETCH(QString, price);
        // The bytes made by toUtf8 are a temporary that lives until the end of this whole
        // statement. Keeping the constData pointer in a variable of its own would leave it
        // dangling.
        const auto row = ECPurchaseGoodsInfoModel::fromJson(purchaseModelsJson(json.toUtf8().constData()), "￥");
        QCOMPARE(row.disPlaySalePrice, price);
    }

    void hotPriceText_data()
    {
        // The hot list has its own record type, so the same formatting rules are checked again on
        // it, here with the prices given as doubles.
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("price");
        QTest::newRow("same") << 12.5 << 12.5 << "￥12.50";
        QTest::newRow("range") << 9.9 << 19.9 << "￥9.90~19.90";
        QTest::newRow("large") << 199999.99 << 1234567.89 << "￥199999.99~1234567.89";
    }
    void hotPriceText()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, price);
        QJsonObject json{{"minSalePrice", min}, {"maxSalePrice", max}, {"goodsId", "1"}};
        QCOMPARE(ECGoodsGoodsHotModel::fromJson(json, "￥").disPlaySalePrice, price);
    }

    // ---- the guide goods row

    void progressAndAppointedRows_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<bool>("appointed");
        // The prefix is added while mapping, so simpleProgressRateDesc holds the finished text:
        // "3/5次" becomes "任务进度3/5次".
        QTest::newRow("progress text") << R"({"simpleProgressRateDesc": "3/5次", "customerDataRange": 2})" << "任务进度3/5次"
                                       << false << true;
        // A text that is present but empty gets no prefix and stays non-null, which sets it apart
        // from the absent one in the next row.
        QTest::newRow("empty text, no prefix") << R"({"simpleProgressRateDesc": "", "customerDataRange": 1})" << ""
                                               << false << false;
        QTest::newRow("absent") << R"({"customerDataRange": 0})" << "" << true << false;
        // Of the ranges 0 to 3 tried here, 2 alone makes the row an appointed-customer row; a test
        // such as "2 or more" would fail on this one.
        QTest::newRow("range 3") << R"({"customerDataRange": 3})" << "" << true << false;
    }
    void progressAndAppointedRows()
    {
        QFETCH(QString, json);
        QFETCH(QString, progress);
        QFETCH(bool, isNull);
        QFETCH(bool, appointed);
        const auto row = ECPurchaseGoodsInfoModel::fromJson(purchaseModelsJson(json.toUtf8().constData()), "￥");
        QCOMPARE(row.simpleProgressRateDesc, progress);
        // Checked separately because QString treats null and empty as equal, so the comparison
        // before it cannot tell an absent text from an empty one.
        QCOMPARE(row.simpleProgressRateDesc.isNull(), isNull);
        QCOMPARE(row.isAppointCustomer(), appointed);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("offline");
        QTest::addColumn<bool>("share");
        // The last three columns are layout distances: the commission range's constraint, the gap
        // before the price tag and the space kept free after it.
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("tagLeading");
        QTest::addColumn<double>("tagTrailing");
        // canShare is 0 in the answer, yet sharing is expected: the sale channel decides.
        // Commission, tag and progress together change the three distances from 0, 5 and 15, as in
        // the rows below, to 110, 10 and 105.
        QTest::newRow("both channels, commission, price tag, progress")
            << R"({"salesNum": 12, "onlineStock": 3, "offlineStock": 4, "saleChannelType": 0, "commissionDesc": "佣金 5%",
                   "priceBizTagList": [{"text": "会员价"}], "simpleProgressRateDesc": "1/5次", "canShare": 0})"
            << "线上可售:3" << "线下可售:4" << true << 110.0 << 10.0 << 105.0;
        // Channel type 1 replaces the offline count with a fixed text even though offlineStock is
        // 4. canShare is absent, and the row is still shareable.
        QTest::newRow("not in store") << R"({"onlineStock": 3, "offlineStock": 4, "saleChannelType": 1})"
                                      << "线上可售:3" << "线下不可售" << true << 0.0 << 5.0 << 15.0;
        QTest::newRow("not online: no share whatever canShare says")
            << R"({"onlineStock": 3, "offlineStock": 4, "saleChannelType": 2, "canShare": 1})"
            << "线上不可售" << "线下可售:4" << false << 0.0 << 5.0 << 15.0;
    }
    void rowTexts()
    {
        QFETCH(QString, json);
        QFETCH(QString, online);
        QFETCH(QString, offline);
        QFETCH(bool, share);
        QFETCH(double, range);
        QFETCH(double, tagLeading);
        QFETCH(double, tagTrailing);
        // Not const, because the row is handed to fillTexts and its canShare is read again
        // afterwards.
        auto row = ECPurchaseGoodsInfoModel::fromJson(purchaseModelsJson(json.toUtf8().constData()), "￥");
        const ECPurchaseGoodsCell::Texts texts = ECPurchaseGoodsCell::fillTexts(row, "￥");
        QCOMPARE(texts.online, online);
        QCOMPARE(texts.offline, offline);
        QCOMPARE(texts.shareShown, share);
        // The record has to agree with the texts: whatever canShare the answer carried, it ends as
        // 1 when the share button is shown and 0 when it is not.
        QCOMPARE(row.canShare, share ? 1 : 0);
        QCOMPARE(texts.rangeConstraint, range);
        QCOMPARE(texts.tagLabelLeading, tagLeading);
        QCOMPARE(texts.tagLabelRCon, tagTrailing);
        QCOMPARE(texts.sales, QStringLiteral("销量:%1").arg(row.salesNum));
    }

    // The rows' own reader against the one mapper: every fixture row and every kind of wrong,
    // missing or odd value must give the same record.
    void rowReaderMatchesMapper_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Real rows come from the fixture directory of the test runner, so this data function
        // needs that file on disk before any row exists.
        QFile file(QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("gateway/guide_goods.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray goods = QJsonDocument::fromJson(file.readAll()).object().value("goods").toArray();
        // Guards against a silent pass: an unreadable or restructured fixture yields an empty
        // array, and the loop below would then add no fixture rows without complaint.
        QVERIFY(goods.size() >= 10);
        for (const QJsonValue &row : goods)
            QTest::addRow("fixture %lld", row.toObject().value("goodsId").toInteger())
                << QJsonDocument(row.toObject()).toJson(QJsonDocument::Compact);
        // Hand-made rows for conversions the fixture is unlikely to hold. They cover null against
        // missing, numbers as text and the reverse, truncation of fractions and negatives, and
        // containers where a scalar is expected. "edge of range" uses the largest and smallest
        // 64-bit values, which a detour through a double would round.
        const QList<std::pair<const char *, const char *>> odd{
            {"empty", "{}"},
            {"nulls", R"({"goodsId": null, "title": null, "minSalePrice": null, "isCanSell": null, "goodsBizTagList": null})"},
            {"numbers as text", R"({"goodsId": " 88001 ", "minSalePrice": "12.50", "maxSalePrice": "1234567.89", "salesNum": "7.9"})"},
            {"text as numbers", R"({"title": 12.5, "commissionRate": 0.05, "imageUrl": true, "commissionDesc": 1000000})"},
            {"fractions and signs", R"({"salesNum": 3.7, "onlineStock": -3.7, "offlineStock": -0.2, "canShare": 1e3})"},
            {"out of range", R"({"goodsId": 1e30, "salesNum": "99999999999999999999", "onlineStock": -1e19})"},
            {"edge of range", R"({"goodsId": 9223372036854775807, "salesNum": "-9223372036854775808"})"},
            {"yes and no", R"({"isCanSell": "yes", "isPutAway": "true", "canShare": "no", "customerDataRange": false})"},
            {"bool from numbers", R"({"isCanSell": 0.5})"},
            {"bool from zero text", R"({"isCanSell": "0"})"},
            {"no numbers", R"({"goodsId": "abc", "minSalePrice": "", "maxSalePrice": "¥12", "isCanSell": "maybe"})"},
            {"wrong kinds", R"({"goodsId": [1], "title": {"a": 1}, "minSalePrice": [], "isCanSell": {}, "tagList": {"a": 1},
                              "goodsBizTagList": {"text": "x"}, "priceBizTagList": "会员价", "simpleProgressRateDesc": []})"},
            {"tags mixed", R"({"goodsBizTagList": [1, "x", null, {"id": "7", "text": 5, "priority": "2.5"}, {}]})"},
            {"tag fields", R"({"priceBizTagList": [{"text": "会员价", "cellHeight": "30", "bizType": true}]})"},
            {"raw tag list", R"({"tagList": [1, "a", {"b": 2}, null]})"},
            {"measured height and given texts", R"({"cellHeight": 128, "disPlaySalePrice": "免费", "canShare": "1"})"},
            {"empty progress", R"({"simpleProgressRateDesc": ""})"},
        };
        // The loop variable's text is copied into a QByteArray, so the row does not depend on the
        // local list, which ends with this function.
        for (const auto &oddCase : odd)
            QTest::newRow(oddCase.first) << QByteArray(oddCase.second);
    }
    void rowReaderMatchesMapper()
    {
        QFETCH(QByteArray, json);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // The general mapper is the reference. No expected values are written down: when a
        // conversion rule changes in the mapper, readJson must change with it, or this test fails.
        const ECPurchaseGoodsInfoModel mapped = QNModelMapper::map<ECPurchaseGoodsInfoModel>(object);
        const ECPurchaseGoodsInfoModel read = ECPurchaseGoodsInfoModel::readJson(object);
        // Two comparisons of the same pair: one of what reaches the serialised form, one through
        // the records' own equality operator. A new field should be covered by both.
        QCOMPARE(QNModelMapper::toJson(read), QNModelMapper::toJson(mapped));
        QVERIFY(read == mapped);
    }

    // A row loads its thumbnail once it is painted; filled and recycled off screen it loads
    // nothing, and a recycled row never keeps the earlier record's load.
    void thumbnailLoadsOnceShown()
    {
        // Both URLs point at the local machine. The test looks at which URL the view is loading,
        // so no picture has to arrive.
        const QString first = QStringLiteral("http://127.0.0.1:9/guide/1.png");
        const QString second = QStringLiteral("http://127.0.0.1:9/guide/2.png");
        ECPurchaseGoodsCell cell;
        cell.resize(375, 128);
        auto *thumb = cell.findChild<PZImageView *>();
        QVERIFY(thumb);
        // Each call makes a new record object. The later "same record again" is therefore a
        // different pointer with an equal URL, and the cell must recognise it by content rather
        // than by address.
        const auto row = [](const QString &url) {
            auto record = std::make_shared<ECPurchaseGoodsInfoModel>();
            record->imageUrl = url;
            return record;
        };
        cell.setBaseModel(row(first));
        cell.setBaseModel(row(second));
        // Lets pending events run, so that a load merely queued by setBaseModel would show up. The
        // cell has not been shown yet, so it gets no paint of its own.
        QCoreApplication::processEvents();
        QVERIFY(UIImageView_QNExtension::currentURLString(thumb).isEmpty());
        // Equal cache keys mean that both images share the same data, so this identifies the
        // placeholder itself without comparing pixels.
        QCOMPARE(thumb->image().cacheKey(), UIImageView_QNExtension::defaultPlaceholder().cacheKey());

        cell.show();
        // Showing leads to painting only once the event loop runs, hence the polling macro. The
        // second URL must win, because that was the last record set before the cell became
        // visible.
        QTRY_VERIFY(UIImageView_QNExtension::currentURLString(thumb).contains(QStringLiteral("/guide/2.png")));
        const QString started = UIImageView_QNExtension::currentURLString(thumb);
        // The same record again keeps its load; another one drops it at once.
        cell.setBaseModel(row(second));
        // Checked without running events: setting an equal record must not clear the URL even for
        // a moment, or the thumbnail would flicker on each list refresh.
        QCOMPARE(UIImageView_QNExtension::currentURLString(thumb), started);
        cell.setBaseModel(row(first));
        // A plain QVERIFY on purpose. The old load must be gone when setBaseModel returns; with a
        // polling check, a late result for the earlier record could slip into the recycled row
        // unnoticed.
        QVERIFY(UIImageView_QNExtension::currentURLString(thumb).isEmpty());
        // The new load starts with the next paint, so this one has to poll.
        QTRY_VERIFY(UIImageView_QNExtension::currentURLString(thumb).contains(QStringLiteral("/guide/1.png")));
        // A row without a picture shows the placeholder and loads nothing.
        cell.setBaseModel(row(QString()));
        QTRY_VERIFY(UIImageView_QNExtension::currentURLString(thumb).isEmpty());
        QCOMPARE(thumb->image().cacheKey(), UIImageView_QNExtension::defaultPlaceholder().cacheKey());
    }

    // A recycled row places its price tag right after its own price and in its own colours,
    // whatever the rows before it showed.
    void priceTagFollowsEachRow()
    {
        // One cell serves all the rows below, as in a scrolling list; a new cell per row would
        // hide positions or colours left over from the row before.
        ECPurchaseGoodsCell cell;
        cell.resize(375, 128);
        cell.show();
        // Positions and painting are reliable once the window is exposed; measuring earlier could
        // read geometry from before the first layout.
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        struct Shown
        {
            double price;
            const char *background;
        };
        // The order matters: short, long, short again, then medium. Going back from 1234567.89 to
        // 9.90 shows a tag stuck at the wide price's position, and the changing colours show a
        // stale style.
        const QList<Shown> rows{{9.9, "#FF5A00"}, {1234567.89, "#00AA00"}, {9.9, "#FF5A00"}, {199999.99, "#00AA00"}};
        for (const Shown &shown : rows) {
            auto record = std::make_shared<ECPurchaseGoodsInfoModel>();
            // Equal bounds give a single price. The record is filled by hand and its
            // disPlaySalePrice stays unset, so the cell has to derive the label's text from these
            // two numbers.
            record->minSalePrice = record->maxSalePrice = shown.price;
            ECGoodsBizTag tag;
            tag.text = QStringLiteral("会员价");
            tag.textColor = QStringLiteral("#FFFFFF");
            tag.backgroundColor = QString::fromLatin1(shown.background);
            record->priceBizTagList = {tag};
            cell.setBaseModel(record);
            QLabel *tagLabel = nullptr;
            // The tag label is found by its text, as the test uses no accessor for it. No other
            // label in the cell may show "会员价", since the last match would win.
            for (QLabel *label : cell.findChildren<QLabel *>())
                if (label->text() == QStringLiteral("会员价"))
                    tagLabel = label;
            // isHidden reports the label's own hidden state, so it catches a tag that stays hidden
            // after recycling.
            QVERIFY(tagLabel && !tagLabel->isHidden());
            const QString price = cell.priceLabel()->text();
            // Only the end of the text is fixed, which leaves the currency sign open and still
            // proves that the price is complete and not shortened.
            QVERIFY(price.endsWith(QStringLiteral("%1").arg(shown.price, 0, 'f', 2)));
            // The tag starts 10 after the measured text, not after the label's frame, which may be
            // wider. Adding the label's x to the text width works because both labels are placed
            // in the same coordinates.
            QCOMPARE(tagLabel->x(),
                     cell.priceLabel()->x() + QFontMetrics(cell.priceLabel()->font()).horizontalAdvance(price) + 10);
            const QImage drawn = tagLabel->grab().toImage();
            // The sample point is centred horizontally and close to the top edge, to hit the
            // background instead of the lettering. QColor::name returns lower-case hex, hence
            // toLower on the expected value.
            QCOMPARE(drawn.pixelColor(drawn.width() / 2, 1).name(), QString::fromLatin1(shown.background).toLower());
        }
    }

    // A task row's progress stands on the price line: the price and its tag end 105 before the
    // card's right edge (15 without progress), a price too wide for that ends in "…", and the
    // progress text lies clear of the price and the tag.
    void progressKeepsThePriceLineClear_data()
    {
        QTest::addColumn<QString>("progress");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("trailing");
        QTest::newRow("task, short price") << QStringLiteral("1/5次") << 9.9 << 105;
        // With 100 added for the maximum, the text becomes 123456789.99~123456889.99, long enough
        // to compete with the tag and the progress for the line.
        QTest::newRow("task, long price") << QStringLiteral("1/5次") << 123456789.99 << 105;
        // A null progress keeps the key out of the JSON altogether, which is the "no task" case
        // with the smaller reserve of 15.
        QTest::newRow("no task, long price") << QString() << 123456789.99 << 15;
    }
    void progressKeepsThePriceLineClear()
    {
        QFETCH(QString, progress);
        QFETCH(double, price);
        QFETCH(int, trailing);
        ECPurchaseGoodsCell cell;
        cell.resize(375, 128);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        QJsonObject json{{"title", "羊绒混纺针织开衫加长款冬季保暖外套"}, {"minSalePrice", price}, {"maxSalePrice", price + 100},
                         {"priceBizTagList", QJsonArray{QJsonObject{{"text", "会员价"}, {"textColor", "#FFFFFF"}, {"backgroundColor", "#FF5A00"}}}}};
        if (!progress.isEmpty())
            json.insert("simpleProgressRateDesc", progress);
        // Built through fromJson so that the progress carries its prefix and disPlaySalePrice
        // holds the full price, against which the shown text is compared below.
        auto record = std::make_shared<ECPurchaseGoodsInfoModel>(ECPurchaseGoodsInfoModel::fromJson(json, "￥"));
        cell.setBaseModel(record);
        QLabel *tagLabel = nullptr;
        for (QLabel *label : cell.findChildren<QLabel *>())
            if (label->text() == QStringLiteral("会员价"))
                tagLabel = label;
        QVERIFY(tagLabel);
        // Label geometry is relative to the parent widget, so the card and not the cell gives the
        // right edge to measure against.
        QWidget *card = tagLabel->parentWidget();
        // QRect::right is left + width - 1, so the 1 is added back to get the real edge. On a card
        // 355 wide with a trailing space of 105, the tag has to end at 250 or before.
        QVERIFY(tagLabel->geometry().right() + 1 <= card->width() - trailing);
        QVERIFY(cell.priceLabel()->geometry().right() < tagLabel->geometry().left());
        const QString shown = cell.priceLabel()->text();
        // The text itself must fit into its label; otherwise the frames could be clear of each
        // other while the price is cut off without a sign.
        QVERIFY(QFontMetrics(cell.priceLabel()->font()).horizontalAdvance(shown) <= cell.priceLabel()->width());
        // A price that fits is shown unchanged. Any difference from the full text has to be a
        // visible shortening, so a truncated amount cannot pass for a smaller real one.
        if (shown != record->disPlaySalePrice)
            QVERIFY(shown.endsWith(QStringLiteral("…")));
        if (!progress.isEmpty()) {
            QLabel *progressLabel = cell.progressLabel();
            QCOMPARE(progressLabel->text(), QStringLiteral("任务进度1/5次"));
            QVERIFY(!progressLabel->geometry().intersects(tagLabel->geometry()));
            QVERIFY(!progressLabel->geometry().intersects(cell.priceLabel()->geometry()));
            QVERIFY(progressLabel->geometry().right() < card->width());
            // The progress text gets no allowance for shortening: its label must be wide enough
            // for all of it.
            QVERIFY(QFontMetrics(progressLabel->font()).horizontalAdvance(progressLabel->text()) <= progressLabel->width());
        }
    }

    // ---- the guide goods query

    void listQuery_data()
    {
        // Each row describes the state of the view model before the request and the exact set of
        // keys expected. A key too many fails just like a missing one.
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<int>("held");
        QTest::addColumn<QVariantMap>("search");
        QTest::addColumn<QString>("sortCode");
        QTest::addColumn<QString>("goodsId");
        QTest::addColumn<qint64>("task");
        QTest::addColumn<bool>("withCondition");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<qint64>("pageIndex");
        QTest::addColumn<qint64>("start");
        // The keys that are sent in each case. The lists are in alphabetical order because the
        // test sorts the sent keys before comparing.
        const QStringList base{"pageIndex", "pageSize", "start"};
        QTest::newRow("plain refresh") << true << 0 << QVariantMap() << QString() << QString() << qint64(0) << false << base
                                       << qint64(1) << qint64(0);
        // A refresh ignores the ten rows still on screen and starts again at page 1, start 0.
        QTest::newRow("refresh with rows on screen") << true << 10 << QVariantMap() << QString() << QString() << qint64(0)
                                                     << false << base << qint64(1) << qint64(0);
        // Ten rows at ten per page: 10 / 10 + 1 = page 2, and start is the number of rows already
        // held.
        QTest::newRow("next page") << false << 10 << QVariantMap() << QString() << QString() << qint64(0) << false << base
                                   << qint64(2) << qint64(10);
        // An empty but non-null code stands for a selected option that has no code; orderBy must
        // then be left out, just as without a selection.
        QTest::newRow("option without a code") << true << 0 << QVariantMap() << QString("") << QString() << qint64(0) << false
                                               << base << qint64(1) << qint64(0);
        QTest::newRow("everything")
            << true << 0 << QVariantMap{{"searchKey", "abc"}} << QString("salesNum") << QString("88001") << qint64(95003) << true
            << QStringList{"cyclicQuestId", "filterConditionList", "goodsId", "orderBy", "pageIndex", "pageSize", "searchKey", "start"}
            << qint64(1) << qint64(0);
    }
    void listQuery()
    {
        QFETCH(bool, isHeader);
        QFETCH(int, held);
        QFETCH(QVariantMap, search);
        QFETCH(QString, sortCode);
        QFETCH(QString, goodsId);
        QFETCH(qint64, task);
        QFETCH(bool, withCondition);
        QFETCH(QStringList, keys);
        QFETCH(qint64, pageIndex);
        QFETCH(qint64, start);
        ECPurchaseGoodsViewModel model;
        // Empty records are enough, since the paging parameters depend on how many rows are held.
        for (int i = 0; i < held; ++i)
            model.dataList().append(std::make_shared<ECPurchaseGoodsInfoModel>());
        model.searchDic = search;
        // Null and empty differ here: null leaves didSelectedModel unset, while an empty string
        // selects an option with an empty code.
        if (!sortCode.isNull())
            model.didSelectedModel = ECPurchaseFilterModel{{}, sortCode, QStringLiteral("销量")};
        model.goodsId = goodsId;
        model.cyclicQuestId = task;
        if (withCondition)
            model.filterConditionList()->append(QVariantMap{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}});
        else
            model.filterConditionList();
        // searchDic entries end up at the top level of the query, beside the paging keys. An empty
        // goodsId, a task of 0 and a condition list that was asked for but never filled are left
        // out.
        const QVariantMap params = model.listParams(isHeader);
        QStringList sent = params.keys();
        sent.sort();
        QCOMPARE(sent, keys);
        QCOMPARE(params.value("pageSize").toInt(), 10);
        QCOMPARE(params.value("pageIndex").toLongLong(), pageIndex);
        QCOMPARE(params.value("start").toLongLong(), start);
        // orderBy is a list of maps. The value calls return defaults for a missing level, so a
        // wrong shape ends in a failed comparison and not in a crash.
        if (!sortCode.isEmpty())
            QCOMPARE(params.value("orderBy").toList().value(0).toMap().value("field").toString(), sortCode);
        if (task)
            QCOMPARE(params.value("cyclicQuestId").toLongLong(), task);
    }

    void pageAnswers()
    {
        // One model takes all the answers in turn, and each step builds on the rows and the choice
        // left by the one before, so the steps cannot be reordered.
        ECPurchaseGoodsViewModel model;
        const QJsonObject first = purchaseModelsJson(R"({"categoryList": [{"code": "a", "name": "销量"}, {"code": "b", "name": "价格"}],
            "paginationData": {"totalCount": 3, "pageList": [{"goodsId": 1}, {"goodsId": 2}]}})");
        // The result has three states: true for more rows to come, false for none, and empty for
        // an unusable answer. Here 2 of 3 rows are held, so more remain.
        QCOMPARE(model.takePage(first, true), std::optional<bool>(true));
        QCOMPARE(model.titles, (QStringList{"销量", "价格"}));
        model.didSelectedModel = model.titleModels.at(1);
        // The next page's sort options replace the menu; the choice stays; 3 of 3: no more.
        const QJsonObject second = purchaseModelsJson(R"({"categoryList": [{"code": "c", "name": "佣金"}],
            "paginationData": {"totalCount": 3, "pageList": [{"goodsId": 3}]}})");
        QCOMPARE(model.takePage(second, false), std::optional<bool>(false));
        QCOMPARE(model.titles, QStringList{"佣金"});
        // The chosen option "b" is no longer in the new menu, yet it remains selected. The choice
        // must not depend on an entry of titleModels, which has just been replaced.
        QCOMPARE(model.didSelectedModel->code, QStringLiteral("b"));
        QCOMPARE(model.dataList().size(), 3);
        // Without a category list the menu is empty; a refresh replaces the rows.
        QCOMPARE(model.takePage(purchaseModelsJson(R"({"paginationData": {"totalCount": 9, "pageList": [{"goodsId": 7}]}})"),
                                true),
                 std::optional<bool>(true));
        QVERIFY(model.titles.isEmpty());
        QCOMPARE(model.goodsAt(0)->goodsId, qint64(7));
        // Malformed: nothing changes.
        QVERIFY(!model.takePage(QJsonValue(QStringLiteral("oops")), true));
        QVERIFY(!model.takePage(purchaseModelsJson(R"({"paginationData": []})"), true));
        // Both rejected answers were refreshes, so the old row survives only if takePage checks
        // the answer before clearing the list.
        QCOMPARE(model.dataList().size(), 1);
    }

    // ---- the share record and sheet

    void shareRecordMapping()
    {
        // The id is 2^53 + 1, the first whole number a double cannot hold; passed through one it
        // would turn into 9007199254740992.
        const auto record = QNModelMapper::map<ECPurchaseShareModel>(purchaseModelsJson(
            R"({"bizId": 9007199254740993, "miniAppsQrCodeUrl": "wrong case", "extendMap": {"a": {"b": [1, 2]}},
                "goods": {"goodsImageUrl": ["1","2","3","4","5","6","7","8","9","10","11","12"]}})"));
        QCOMPARE(record.bizId, qint64(9007199254740993LL));
        // The JSON key has "QrCode" where the property has "Qrcode". Keys are matched with their
        // case, so the value is not taken.
        QVERIFY(record.miniAppsQrcodeUrl.isEmpty());
        QCOMPARE(record.extendMap.value("a").toMap().value("b").toList().size(), 2);
        // Mapping keeps all twelve pictures; the limit of nine is applied later by
        // firstNineImages, as shareTexts shows.
        QCOMPARE(record.goods.goodsImageUrl.size(), 12);
        // An empty object has to give usable defaults, down to the nested goods record.
        const auto bare = QNModelMapper::map<ECPurchaseShareModel>(QJsonObject{});
        QCOMPARE(bare.goods.goodsId, qint64(0));
        QVERIFY(bare.goods.title.isEmpty());
    }

    void shareItems_data()
    {
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<bool>("forbidPosters");
        QTest::addColumn<bool>("related");
        QTest::addColumn<QStringList>("titles");
        // The seven single-item ways to share, in display order. The other rows either keep this
        // block whole or drop it whole.
        const QStringList plain{"微信好友", "朋友圈", "当面扫码", "发送给客户", "复制链接", "保存图片", "多图分享"};
        QTest::newRow("nine items") << qint64(1) << false << false << (plain + QStringList{"多图海报", "多商品分享"});
        // Business type 2 loses the two multi-item entries at the end, leaving 7 of the 9.
        QTest::newRow("business type 2") << qint64(2) << false << false << plain;
        // For type 2 the poster setting has no effect. Applying it as for type 1 would leave no
        // items at all.
        QTest::newRow("business type 2, posters forbidden: still seven") << qint64(2) << true << false << plain;
        // For type 1 the setting removes the seven plain items and keeps the two others.
        QTest::newRow("posters forbidden") << qint64(1) << true << false << QStringList{"多图海报", "多商品分享"};
        QTest::newRow("related material last") << qint64(1) << true << true << QStringList{"多图海报", "多商品分享", "内容素材"};
    }
    void shareItems()
    {
        QFETCH(qint64, bizType);
        QFETCH(bool, forbidPosters);
        QFETCH(bool, related);
        QFETCH(QStringList, titles);
        ECPurchaseShareViewModel model;
        // The fields are filled by position, with the goods id once as a number and once as text.
        // Reordering the struct's members would silently swap the two flags at the end.
        model.goods = ECPurchaseShareViewModel::Goods{88001, "88001", bizType, "￥1.00", true, false};
        model.store.appDonotShareH5Posters = forbidPosters;
        ECPurchaseShareModel record;
        record.relatedCustomMaterial = related;
        model.shareModel = record;
        // Called twice on purpose: the material entry must appear once at most, and not at all
        // while relatedCustomMaterial is false.
        model.appendMaterialItem();
        model.appendMaterialItem();
        QCOMPARE(purchaseModelsTitles(model.shareItems()), titles);
    }

    void shareTexts()
    {
        ECPurchaseShareViewModel model;
        ECPurchaseShareModel record;
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QString::number(i);
        record.goods.goodsImageUrl = twelve;
        record.goodsUrl = "https://x.example/g";
        model.shareModel = record;
        // Twelve pictures are cut to nine, and the record itself is not consulted for a count.
        QCOMPARE(model.firstNineImages().size(), 9);
        // Without a title the text is the bare link; once a title is set it goes directly before
        // the link with no separator.
        QCOMPARE(model.multiImageText(), QStringLiteral("https://x.example/g"));
        model.shareModel->goods.title = "茶";
        QCOMPARE(model.multiImageText(), QStringLiteral("茶https://x.example/g"));
        // goodsDesc is still null at this point, so the title stands in for it.
        QCOMPARE(model.linkDescription(), QStringLiteral("茶"));
        model.shareModel->goods.goodsDesc = QString("");
        // An empty description that was actually given counts and is used as it is. Testing
        // isEmpty instead of isNull would bring the title back here.
        QCOMPARE(model.linkDescription(), QString(""));
        model.shareModel->userName = "gh_x";
        // The literal text "(null)" counts as no app id, so having a user name is not enough to
        // send a mini program.
        model.shareModel->appId = "(null)";
        QVERIFY(!model.sendsMiniProgram());
        model.shareModel->appId = "wx1234";
        QVERIFY(model.sendsMiniProgram());
    }

    void sendParameters_data()
    {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<qint64>("task");
        QTest::addColumn<QStringList>("keys");
        // A QVariant column, because the type matters as well as the value: the message carries
        // the id as a number for guide goods and as text for hot goods.
        QTest::addColumn<QVariant>("dataId");
        // Unlike the list query, the guide goods message sends cyclicQuestId even when there is no
        // task, with the value 0.
        QTest::newRow("guide goods, no task")
            << false << qint64(0)
            << QStringList{"countType", "customerListType", "cyclicQuestId", "dataId", "elementid", "from", "sendCustomerParams"}
            << QVariant(qint64(88001));
        QTest::newRow("guide goods, task") << false << qint64(95003)
                                           << QStringList{"countType", "customerListType", "cyclicQuestId", "dataId",
                                                          "elementid", "from", "sendCustomerParams"}
                                           << QVariant(qint64(88001));
        QTest::newRow("hot goods") << true << qint64(0) << QStringList{"customerListType", "from", "sendCustomerParams"}
                                   << QVariant(QStringLiteral("88001"));
    }
    void sendParameters()
    {
        QFETCH(bool, hot);
        QFETCH(qint64, task);
        QFETCH(QStringList, keys);
        QFETCH(QVariant, dataId);
        // Must be stored before sendCustomerParams is called, which takes guiderWid from this
        // entry. It is stored as text and read back below as the number 10006.
        QNUserDefaults::setDict(QVariantMap{{"wid", "10006"}}, QStringLiteral("AMUserInfoModel"));
        ECPurchaseShareViewModel model;
        model.kind = hot ? ECPurchaseShareViewModel::Kind::HotGoods : ECPurchaseShareViewModel::Kind::GuideGoods;
        model.cyclicQuestId = task;
        model.goods = ECPurchaseShareViewModel::Goods{88001, "88001", 1, "￥1.00", true, false};
        const QVariantMap params = model.sendCustomerParams();
        QStringList sent = params.keys();
        sent.sort();
        QCOMPARE(sent, keys);
        QCOMPARE(params.value("customerListType").toInt(), 1);
        QCOMPARE(params.value("from").toInt(), 1);
        // The inner map has the key of the same name as the method. dataId therefore occurs on two
        // levels for guide goods, and on the inner one alone for hot goods.
        const QVariantMap message = params.value("sendCustomerParams").toMap();
        QCOMPARE(message.value("msgType").toInt(), 2);
        QCOMPARE(message.value("dataId"), dataId);
        QCOMPARE(message.value("guiderWid").toLongLong(), qint64(10006));
        if (!hot) {
            QCOMPARE(params.value("dataId").toString(), QStringLiteral("88001"));
            QCOMPARE(params.value("cyclicQuestId").toLongLong(), task);
            QCOMPARE(params.value("elementid").toString(), QStringLiteral("sendgoods"));
        }
    }

    void shareQueryAndEvents_data()
    {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<qint64>("task");
        QTest::addColumn<QString>("pagename");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("eventKeys");
        // Shows which keys an event carries: goodsid in each row, cyclic_quest_id when there is a
        // task, and counttype depending on both element and page.
        QTest::newRow("guide, no task") << false << qint64(0) << "guidergoodslist" << "copylink"
                                        << QStringList{"counttype", "goodsid"};
        QTest::newRow("guide, task") << false << qint64(7) << "guidergoodslist" << "wechatshare"
                                     << QStringList{"counttype", "cyclic_quest_id", "goodsid"};
        QTest::newRow("guide material on the list") << false << qint64(0) << "guidergoodslist" << "contentmaterial"
                                                    << QStringList{"goodsid"};
        QTest::newRow("guide poster") << false << qint64(0) << "guidergoodslist" << "goodsposter" << QStringList{"goodsid"};
        // The same element as in the guide material row, but on the hot goods page it does carry
        // counttype, so the element alone does not decide.
        QTest::newRow("hot material") << true << qint64(0) << "hotgoods" << "contentmaterial"
                                      << QStringList{"counttype", "goodsid"};
        QTest::newRow("hot send") << true << qint64(0) << "hotgoods" << "sendcust" << QStringList{"goodsid"};
    }
    void shareQueryAndEvents()
    {
        QFETCH(bool, hot);
        QFETCH(qint64, task);
        QFETCH(QString, pagename);
        QFETCH(QString, element);
        QFETCH(QStringList, eventKeys);
        ECPurchaseShareViewModel model;
        model.kind = hot ? ECPurchaseShareViewModel::Kind::HotGoods : ECPurchaseShareViewModel::Kind::GuideGoods;
        model.cyclicQuestId = task;
        model.pagename = pagename;
        model.goods = ECPurchaseShareViewModel::Goods{88001, "88001", 1, "￥1.00", true, false};
        QStringList keys = model.dotParams(element).keys();
        keys.sort();
        QCOMPARE(keys, eventKeys);
        const QVariantMap query = model.requestParams();
        QCOMPARE(query.value("needPoster").toBool(), false);
        // The request for the share record leaves the task out when it is 0, in contrast to the
        // message parameters tested above.
        QCOMPARE(query.contains("cyclicQuestId"), task != 0);
        // The type is compared, not the value: the hot list identifies goods by text and the guide
        // list by a 64-bit number, and each must be sent in its own form.
        QCOMPARE(query.value("goodsId").metaType().id(), hot ? QMetaType::QString : QMetaType::LongLong);
    }

    void hotRecordHandedByName()
    {
        PurchaseModelsOtherHotRecord other{"88005", 2, "￥1234567.89", true, true};
        // The gadget's type is unrelated to ECGoodsGoodsHotModel, so a plain cast of the QVariant
        // would find nothing; the fields have to be copied by property name.
        const auto fromGadget = ECHotGoodsShareViewController::hotModelOf(QVariant::fromValue(other));
        QVERIFY(fromGadget);
        QCOMPARE(fromGadget->goodsId, QStringLiteral("88005"));
        QCOMPARE(fromGadget->goodsBizType, qint64(2));
        QCOMPARE(fromGadget->disPlaySalePrice, QStringLiteral("￥1234567.89"));
        QVERIFY(fromGadget->isCanSell && fromGadget->isPutAway);
        // A plain map works too, even with most fields missing; its numeric goodsId is turned into
        // the text form the hot record uses.
        const auto fromMap = ECHotGoodsShareViewController::hotModelOf(QVariantMap{{"goodsId", 88001}, {"isCanSell", true}});
        QVERIFY(fromMap);
        QCOMPARE(fromMap->goodsId, QStringLiteral("88001"));
        // Anything else is no record: the sheet asks for nothing it cannot name.
        QVERIFY(!ECHotGoodsShareViewController::hotModelOf(QVariant(42)));
        // An invalid QVariant must be refused as well, not turned into an empty record.
        QVERIFY(!ECHotGoodsShareViewController::hotModelOf(QVariant()));
    }

    // ---- the hot ranking

    void hotRankParameters_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<quint64>("sortType");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<int>("held");
        QTest::addColumn<qint64>("pageIndex");
        QTest::addColumn<int>("asc");
        QTest::addColumn<bool>("orderBy");
        QTest::newRow("first load, descending") << 3 << quint64(2) << true << 0 << qint64(1) << 0 << true;
        // sortType 1 is sent as asc 1, and sortType 2 in the other rows as asc 0.
        QTest::newRow("ascending") << 3 << quint64(1) << true << 0 << qint64(1) << 1 << true;
        QTest::newRow("after 20 rows") << 3 << quint64(2) << false << 20 << qint64(2) << 0 << true;
        QTest::newRow("after 40 rows") << 3 << quint64(2) << false << 40 << qint64(3) << 0 << true;
        // A partly filled page counts as a page: 25 rows at 20 per page are two pages, so page 3
        // comes next. Rounding down would ask for page 2 again and repeat rows.
        QTest::newRow("after 25 rows") << 3 << quint64(2) << false << 25 << qint64(3) << 0 << true;
        QTest::newRow("no choice: orderBy 0") << 0 << quint64(0) << true << 0 << qint64(1) << 0 << false;
    }
    void hotRankParameters()
    {
        QFETCH(int, choices);
        QFETCH(quint64, sortType);
        QFETCH(bool, isHeader);
        QFETCH(int, held);
        QFETCH(qint64, pageIndex);
        QFETCH(int, asc);
        QFETCH(bool, orderBy);
        ECGoodsGoodsHotSellViewModel model;
        QJsonArray list;
        // The values 10, 11 and 12 differ from the positions 0 to 2, so sending the index of a
        // choice instead of its value would be noticed.
        for (int i = 0; i < choices; ++i)
            list.append(QJsonObject{{"name", QString::number(i)}, {"value", 10 + i}});
        // Has to come before rankParams: it supplies the sort choices and the fiscalYearCycle
        // checked at the end.
        model.takeSortList(QJsonObject{{"rankList", list}, {"fiscalYearCycle", "FY"}});
        model.sortType = sortType;
        for (int i = 0; i < held; ++i)
            model.dataList().append(std::make_shared<ECGoodsGoodsHotModel>());
        const QVariantMap params = model.rankParams(isHeader);
        QCOMPARE(params.value("pageIndex").toLongLong(), pageIndex);
        QCOMPARE(params.value("pageSize").toInt(), 20);
        const QVariantMap query = params.value("queryParameter").toMap();
        QCOMPARE(query.value("asc").toInt(), asc);
        // The first choice's value, or 0 before any choice exists.
        QVERIFY(query.contains("orderBy"));
        // A missing key would also read as 0 here, which is why its presence is checked first.
        QCOMPARE(query.value("orderBy").toLongLong(), orderBy ? qint64(10) : qint64(0));
        QCOMPARE(model.fiscalYearCycle, QStringLiteral("FY"));
    }

    void hotRankPages_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("after");
        // A refresh drops the 5 held rows before counting: 15 of 15 means no more. Keeping them
        // would leave 20.
        QTest::newRow("refresh brings all") << 5 << true << 15 << qint64(15) << false << 15;
        QTest::newRow("refresh, more to come") << 0 << true << 20 << qint64(25) << true << 20;
        // Load-more appends: 20 + 5 reaches the total of 25, so the answer is complete although
        // the page itself is not full.
        QTest::newRow("load-more brings the last") << 20 << false << 5 << qint64(25) << false << 25;
    }
    void hotRankPages()
    {
        QFETCH(int, held);
        QFETCH(bool, isHeader);
        QFETCH(int, rows);
        QFETCH(qint64, total);
        QFETCH(bool, more);
        QFETCH(int, after);
        ECGoodsGoodsHotSellViewModel model;
        for (int i = 0; i < held; ++i)
            model.dataList().append(std::make_shared<ECGoodsGoodsHotModel>());
        QJsonArray list;
        for (int i = 0; i < rows; ++i)
            list.append(QJsonObject{{"goodsId", QString::number(i)}, {"promotionTimes", 3}, {"saleNum", 12},
                                    {"minSalePrice", 9.9}, {"maxSalePrice", 19.9}});
        // In this answer pageList and totalCount are at the top level, not inside paginationData
        // as for the guide goods list, so the two takePage methods are not interchangeable.
        QCOMPARE(model.takePage(QJsonObject{{"pageList", list}, {"totalCount", total}}, isHeader), std::optional<bool>(more));
        QCOMPARE(model.dataList().size(), after);
    }
};

// The moc include that follows is needed because a Q_OBJECT class and a Q_GADGET struct are
// declared in this source file. It has to come after both, since the generated code refers to the
// complete types.
QN_TEST_MAIN(tst_ECPurchaseGoodsModels)
#include "tst_ECPurchaseGoodsModels.moc"
