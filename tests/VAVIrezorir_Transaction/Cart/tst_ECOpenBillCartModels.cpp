// The cart answer as the pages read it: tag lists, the price switch, member-price options, the
// gift activity kept on a line, computed readers that ignore stored values, the settle form of a
// line, and the cart page's row kinds with their cell, height, gap and flags.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECCartSession.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "PZNetworkResponseModel.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Text and border share one colour. tagLists relies on this when it compares the two colours of
// the first tag.
QJsonObject ecModelTag(const char *text, const char *color)
{
    return {{"text", text}, {"textColor", color}, {"borderColor", color}};
}
// Keeps the order of the list, so comparing the texts checks the order of the tags as well.
QStringList ecModelTagTexts(const QList<ECTagTitleLabelModel> &tags)
{
    QStringList texts;
    for (const ECTagTitleLabelModel &tag : tags)
        texts << tag.tagText;
    return texts;
}
// A cart line with the fields the pages read; `price` and `num` vary between answers.
QJsonObject ecModelLine(int id, const char *price = "59.90", int num = 1)
{
    // The ids are derived from `id` and so differ between lines: id 3 gives goods 503, SKU 9003
    // and item IT3. The price is written to salePrice and goodsTotalAmount whatever `num` is, so a
    // changed quantity changes buyNum alone.
    QJsonObject line{{"goodsId", 500 + id},
                     {"skuId", 9000 + id},
                     {"itemId", QStringLiteral("IT%1").arg(id)},
                     {"title", QStringLiteral("衬衫 %1").arg(id)},
                     {"buyNum", num},
                     {"salePrice", price},
                     {"goodsTotalAmount", price},
                     {"isValid", true},
                     {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{ecModelTag("新品", "#FF4444")}}}},
                     {"activityChooseInfo", QJsonArray{QJsonObject{{"type", 1}, {"price", 49.9}, {"text", "会员价"}}}},
                     {"usedActivityList", QJsonArray{QJsonObject{{"activityId", 17}, {"activityType", 17}}}}};
    if (id % 3 == 0)
        line.insert("giftTagInfo", QJsonObject{{"activityId", 93201}, {"activityType", 32}, {"ruleContent", "满200送赠品"}});
    return line;
}
// An answer with the lines in two groups (the first two lines in the first group) and the
// invalid lines apart.
QJsonObject ecModelAnswer(const QList<QJsonObject> &lines, const QList<QJsonObject> &invalid = {})
{
    // Six lines split into two and four. Adding or removing a line near the front therefore also
    // moves its neighbours within or between the groups.
    QJsonArray first;
    QJsonArray second;
    for (int i = 0; i < lines.size(); ++i)
        (i < 2 ? first : second).append(lines.at(i));
    QJsonArray invalidLines;
    for (const QJsonObject &line : invalid)
        invalidLines.append(line);
    // Both groups are written even when there are no lines. totalGoodsNum is the number of lines
    // here, not the sum of their quantities.
    return {{"cartKey", "K1"},
            {"totalGoodsNum", int(lines.size())},
            {"totalAmount", "100.00"},
            {"activityGroupList",
             QJsonArray{QJsonObject{{"enjoyDiscountStatus", 2}, {"activityRule", QJsonObject{{"ruleContent", "满100减10"}}},
                                    {"goodsList", first}},
                        QJsonObject{{"goodsList", second}}}},
            {"invalidGoodsList", invalidLines}};
}
QList<QJsonObject> ecModelLines(int count)
{
    QList<QJsonObject> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(ecModelLine(i));
    return lines;
}
// The body the request engine receives for a cart answer.
QByteArray ecModelBody(const QJsonObject &answer, QJsonDocument::JsonFormat format = QJsonDocument::Compact)
{
    // QJsonObject keeps its keys sorted, so equal lines give equal bytes in two compact bodies.
    // The tests that count lines found by their bytes depend on that.
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", answer}}).toJson(format);
}
// The cart as the engine hands it on from a body.
QJsonObject ecModelDataOf(const QByteArray &body)
{
    // A body that does not parse yields an empty object here, not an error.
    // editFromBodiesOfOtherShapes guards against that before it compares.
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("data")).toObject();
}
// Maps `after` with a memo that saw `before`, each from its body; returns the lines mapped anew.
int ecModelMappedFromBodies(const QByteArray &before, const QByteArray &after, const QJsonObject &afterData,
                            ECOpenBillShoppingCartResponseModel &edited)
{
    // One memo has to see both answers, each between beginAnswer with its body and endAnswer.
    // `afterData` comes in separately because some `after` bodies cannot be parsed at all.
    ECOpenBillShoppingCartLineMemo memo;
    memo.beginAnswer(before);
    ECOpenBillShoppingCartResponseModel::fromJson(ecModelDataOf(before), &memo);
    memo.endAnswer();
    // The count runs on across answers, so the lines mapped for the second one are a difference:
    // with six lines and then one changed, 7 - 6 = 1.
    const int mappedBefore = memo.mappedCount();
    memo.beginAnswer(after);
    edited = ECOpenBillShoppingCartResponseModel::fromJson(afterData, &memo);
    memo.endAnswer();
    return memo.mappedCount() - mappedBefore;
}
} // namespace

// The tests build cart JSON by hand, map it with fromJson, and check the model's fields, what
// toJson writes, or equality with a model mapped another way. The memo tests use the last of
// these: mapping an answer alone, with no memo, gives the cart that every faster way has to match.
// User defaults are the state shared between tests, so the tests that check pid or store set them
// up first.
class tst_ECOpenBillCartModels : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Sends the user defaults to a file in the temporary directory before any test writes pid
        // or store, so the settings of the machine running the tests stay out of it.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
    }

    void answerWithoutInvalidLines()
    {
        // hasInvalid is true but no invalidGoodsList is given. The flag alone must not produce
        // invalid lines.
        const auto cart = ECOpenBillShoppingCartResponseModel::fromJson(
            {{"hasInvalid", true}, {"totalAmount", "12.50"}, {"totalGoodsNum", 3}, {"cartKey", "K1"},
             {"activityGroupList", QJsonArray{QJsonObject{{"goodsList", QJsonArray{QJsonObject{{"goodsId", 1}}, 5}}}}},
             {"giftActivityGroupList",
              QJsonArray{QJsonObject{{"enjoyDiscountStatus", 2}, {"activityRule", QJsonObject{{"activityType", 32}}}},
                         QJsonObject{{"enjoyDiscountStatus", 1}}}}});
        QVERIFY(cart.invalidGoodsList.isEmpty());
        // The amount arrives as the text "12.50" and is read as a number.
        QCOMPARE(cart.totalAmount, 12.5);
        QCOMPARE(cart.activityGroupList.size(), 1);
        QCOMPARE(cart.activityGroupList.first().goodsList.size(), 1); // a non-object line is skipped
        QCOMPARE(cart.giftActivityGroupList.size(), 2);
        // Status 2 meets the conditions and status 1 does not. The first entry has a rule and the
        // second has none, so hasActivityRule is seen both ways too.
        QVERIFY(cart.giftActivityGroupList.at(0).meetConditions());
        QVERIFY(cart.giftActivityGroupList.at(0).hasActivityRule);
        QVERIFY(!cart.giftActivityGroupList.at(1).meetConditions());
        QVERIFY(!cart.giftActivityGroupList.at(1).hasActivityRule);
    }

    void tagLists_data()
    {
        // A null QJsonValue in this column means that the tagInfo key is left out. That differs
        // from the next row, where tagInfo is present and one of its lists is null.
        QTest::addColumn<QJsonValue>("tagInfo");
        QTest::addColumn<QStringList>("goodsTags");
        QTest::addColumn<QStringList>("activityTags");
        QTest::addColumn<QStringList>("all");
        QTest::newRow("absent") << QJsonValue() << QStringList() << QStringList() << QStringList();
        QTest::newRow("goods null, two activity")
            << QJsonValue(QJsonObject{{"goodsBizTag", QJsonValue()},
                                      {"activityTag", QJsonArray{ecModelTag("C", "#111111"), ecModelTag("D", "#222222")}}})
            << QStringList() << QStringList{QStringLiteral("C"), QStringLiteral("D")} << QStringList{QStringLiteral("C"), QStringLiteral("D")};
        // The merged list puts goods tags first. QJsonObject sorts activityTag before goodsBizTag,
        // so the expected A, B, C cannot come from simply walking the keys.
        QTest::newRow("goods before activity")
            << QJsonValue(QJsonObject{{"activityTag", QJsonArray{ecModelTag("C", "#111111")}},
                                      {"goodsBizTag", QJsonArray{ecModelTag("A", "#333333"), ecModelTag("B", "#444444")}}})
            << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QStringList{QStringLiteral("C")} << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    }
    void tagLists()
    {
        QFETCH(QJsonValue, tagInfo);
        QFETCH(QStringList, goodsTags);
        QFETCH(QStringList, activityTags);
        QFETCH(QStringList, all);
        QJsonObject json{{"goodsId", 9}};
        if (!tagInfo.isNull())
            json.insert("tagInfo", tagInfo);
        const auto line = ECOpenBillShoppingCartSingleGoodsModel::fromJson(json);
        QCOMPARE(ecModelTagTexts(line.goodsBizTagList), goodsTags);
        QCOMPARE(ecModelTagTexts(line.activityTagList), activityTags);
        QCOMPARE(ecModelTagTexts(line.tagList), all);
        if (!all.isEmpty())
            QCOMPARE(line.tagList.first().textColor, line.tagList.first().borderColor);
    }

    void priceOptions_data()
    {
        QTest::addColumn<QJsonValue>("options");
        QTest::addColumn<bool>("switchable");
        QTest::addColumn<QList<bool>>("memberPrices");
        QTest::newRow("absent") << QJsonValue() << false << QList<bool>{};
        QTest::newRow("empty") << QJsonValue(QJsonArray{}) << false << QList<bool>{};
        // A single option is enough to allow switching the price, while an absent or empty list is
        // not.
        QTest::newRow("one member") << QJsonValue(QJsonArray{QJsonObject{{"type", 1}, {"price", "9.90"}}}) << true
                                    << QList<bool>{true};
        // The member-price flag is computed from the type. The last option has its type as the
        // text "1" and a stored isMemeberPrice of false, yet must read as true; types 0 and 2 read
        // as false.
        QTest::newRow("types 0 2 1 as text")
            << QJsonValue(QJsonArray{QJsonObject{{"type", 0}}, QJsonObject{{"type", 2}},
                                     QJsonObject{{"type", "1"}, {"isMemeberPrice", false}}})
            << true << QList<bool>{false, false, true};
    }
    void priceOptions()
    {
        QFETCH(QJsonValue, options);
        QFETCH(bool, switchable);
        QFETCH(QList<bool>, memberPrices);
        QJsonObject json{{"goodsId", 9}};
        if (!options.isNull())
            json.insert("activityChooseInfo", options);
        const auto line = ECOpenBillShoppingCartSingleGoodsModel::fromJson(json);
        QCOMPARE(line.enableSwitchPrice, switchable);
        QList<bool> got;
        for (const auto &option : line.activityChooseInfo)
            got << option.isMemeberPrice;
        QCOMPARE(got, memberPrices);
    }

    void giftActivityOfLine_data()
    {
        // -1 stands for a line without a gift tag, and the test then leaves giftTagInfo out.
        QTest::addColumn<qint64>("giftTagType");
        QTest::addColumn<QList<qint64>>("usedTypes");
        QTest::addColumn<bool>("hasActivities");
        // Two things have to hold before a line keeps its gift activity: the tag is of type 32,
        // and the used list has more than the gift entry. A lone 32 is not kept, nor is a 32 next
        // to a tag of type 13.
        QTest::newRow("gift tag, 17 and 32") << qint64(32) << QList<qint64>{17, 32} << true;
        QTest::newRow("gift tag, one 32") << qint64(32) << QList<qint64>{32} << false;
        QTest::newRow("other tag, 17 and 32") << qint64(13) << QList<qint64>{17, 32} << false;
        QTest::newRow("no tag") << qint64(-1) << QList<qint64>{17, 32} << false;
    }
    void giftActivityOfLine()
    {
        QFETCH(qint64, giftTagType);
        QFETCH(QList<qint64>, usedTypes);
        QFETCH(bool, hasActivities);
        QJsonArray used;
        for (qint64 type : usedTypes)
            used.append(QJsonObject{{"activityType", type}, {"activityId", 700 + type}});
        // The id is made from the type, 17 giving 717 and 32 giving 732. Finding "732" below
        // proves that the entry of type 32 was picked.
        QJsonObject json{{"usedActivityList", used}};
        if (giftTagType >= 0)
            json.insert("giftTagInfo", QJsonObject{{"activityType", giftTagType}, {"ruleContent", "满100送1"}});
        const auto line = ECOpenBillShoppingCartSingleGoodsModel::fromJson(json);
        // `activities` is an optional, so whether it is set is compared before anything reads
        // through it.
        QCOMPARE(line.activities.has_value(), hasActivities);
        if (hasActivities) {
            QCOMPARE(line.activities->size(), 1);
            QCOMPARE(line.activities->first().activityType, 32);
            QCOMPARE(line.activities->first().activityId, QStringLiteral("732")); // numbers held as text
        }
        // The written form follows the model: no `activities` key when none was kept. The gift tag
        // itself is written whenever one came in, also for type 13.
        QCOMPARE(line.toJson().contains("activities"), hasActivities);
        QCOMPARE(line.toJson().contains("giftTagInfo"), giftTagType >= 0);
    }

    void settleFormWritesComputedValues()
    {
        ECTestStore::actAsCounterStore();
        // toJson takes pid and store from the user defaults, so they have to be in place before it
        // is called. The line below brings its own pid 1 and storeId 2, which must lose to 5550001
        // and 7001.
        QNUserDefaults::setStr(QStringLiteral("5550001"), QStringLiteral("AMAccountPid"));
        const auto line = ECOpenBillShoppingCartSingleGoodsModel::fromJson(
            {{"baseActivityId", 5}, {"groupId", 9}, {"groupType", 3}, {"activityId", 4}, {"activityType", 17},
             {"advancedActivityId", 1}, {"usedMemberDiscount", 1}, {"pid", 1}, {"storeId", 2},
             {"salePrice", "9.90"}, {"goodsTotalAmount", 19.8}, {"isValid", true}, {"itemId", "I-1"},
             {"tagInfo", QJsonObject{{"goodsBizTag", QJsonArray{ecModelTag("A", "#333333")}}}},
             {"activityChooseInfo", QJsonArray{QJsonObject{{"type", 1}, {"status", true}}}}});
        const QJsonObject out = line.toJson();
        // The stored baseActivityId is 5 but 9 is written, taken from groupId. In the same way
        // groupType gives 3, and activityId 4 wins over the stored advancedActivityId 1.
        QCOMPARE(out.value("baseActivityId").toInteger(), 9);
        QCOMPARE(out.value("baseActivityType").toInteger(), 3);
        QCOMPARE(out.value("advancedActivityId").toInteger(), 4);
        QCOMPARE(out.value("advancedActivityType").toInteger(), 17);
        // Written under another name than it was read: usedMemberDiscount came in,
        // useMembershipDiscount goes out.
        QCOMPARE(out.value("useMembershipDiscount").toInteger(), 1);
        QCOMPARE(out.value("pid").toInteger(), 5550001);
        QCOMPARE(out.value("storeId").toInteger(), 7001);
        QCOMPARE(out.value("isValid"), QJsonValue(true));
        QCOMPARE(out.value("goodsTotalAmount").toDouble(), 19.8);
        QVERIFY(out.contains("cellHeight"));
        QCOMPARE(out.value("tagInfo").toObject().value("goodsBizTag").toArray().size(), 1);
        // tagInfo goes out in the shape it was received, with the key `text`, while the computed
        // tagList names the same value `tagText`.
        QCOMPARE(out.value("tagList").toArray().first().toObject().value("tagText").toString(), QStringLiteral("A"));
        const QJsonObject option = out.value("activityChooseInfo").toArray().first().toObject();
        QCOMPARE(option.value("isMemeberPrice"), QJsonValue(true));
        QCOMPARE(option.value("type").toInteger(), 1);
        // The store follows the user defaults at each read.
        QNUserDefaults::setStr(QStringLiteral("7002"), QStringLiteral("QNStoreId"));
        QCOMPARE(line.toJson().value("storeId").toInteger(), 7002);
    }

    // The settle form leaves out what the line's answer did not hold (texts, amounts, lists,
    // records, the member-discount flag) and what is computed from it; numbers and flags of
    // their own, the computed ids, pid and store are always written.
    void settleFormLeavesAbsentFieldsOut_data();
    void settleFormLeavesAbsentFieldsOut();
    // A line as the settle form wrote it before absent fields were left out (every field, the
    // absent ones as "", [] and 0) still reads as the same line and keeps every field it held.
    void settleFormOfEarlierLinesStillReads();

    void rowKinds_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<bool>("giftTag");
        QTest::addColumn<QString>("cellClass");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("swipe");
        QTest::addColumn<bool>("clickHeader");
        const QString header = QStringLiteral("ECOpenBillShoppingCartHeaderCell");
        const QString goods = QStringLiteral("ECOpenBillShoppingCartGoodsCell");
        // The customer row is the one kind here without a gap above it. The unknown styles at the
        // end of the table still get 10.
        QTest::newRow("customer") << qint64(1) << false << QStringLiteral("ECOpenBillShoppingCartCustomerCell") << 40.0 << 0.0 << false << false;
        QTest::newRow("header plain") << qint64(2) << false << header << 40.0 << 10.0 << false << false;
        // Styles 3 to 7 have a header that can be clicked. The plain header, style 2, uses the
        // same cell class and size but cannot be.
        QTest::newRow("threshold met") << qint64(3) << false << header << 40.0 << 10.0 << false << true;
        QTest::newRow("set suit") << qint64(4) << false << header << 40.0 << 10.0 << false << true;
        QTest::newRow("flexible suit") << qint64(5) << false << header << 40.0 << 10.0 << false << true;
        QTest::newRow("threshold not met") << qint64(6) << false << header << 40.0 << 10.0 << false << true;
        QTest::newRow("invalid header") << qint64(7) << false << header << 40.0 << 10.0 << false << true;
        QTest::newRow("footer") << qint64(8) << false << QStringLiteral("ECOpenBillShoppingCartFooterCell") << -1.0 << 10.0 << false << false;
        // Style 9 is the one kind that can be swiped to delete. Its height also depends on the
        // goods: 90 without a gift tag and -1 with one, while an invalid line stays at 90 even
        // with a tag.
        QTest::newRow("valid line") << qint64(9) << false << goods << 90.0 << 10.0 << true << false;
        QTest::newRow("valid line with gift tag") << qint64(9) << true << goods << -1.0 << 10.0 << true << false;
        QTest::newRow("invalid line") << qint64(10) << true << goods << 90.0 << 10.0 << false << false;
        QTest::newRow("clear") << qint64(11) << false << QStringLiteral("ECOpenBillShoppingCartClearCell") << 40.0 << 10.0 << false << false;
        // Styles on both sides of the known range, 0 and 12, fall back to a plain cell of height
        // 0.
        QTest::newRow("unknown 12") << qint64(12) << false << QStringLiteral("UITableViewCell") << 0.0 << 10.0 << false << false;
        QTest::newRow("unknown 0") << qint64(0) << false << QStringLiteral("UITableViewCell") << 0.0 << 10.0 << false << false;
    }
    void rowKinds()
    {
        QFETCH(qint64, style);
        QFETCH(bool, giftTag);
        QFETCH(QString, cellClass);
        QFETCH(double, height);
        QFETCH(double, gap);
        QFETCH(bool, swipe);
        QFETCH(bool, clickHeader);
        ECOpenBillShoppingCartAdaptCellModel row;
        row.setCellStyle(1); // a reused record: the new kind resets gap and swipe
        row.setCellStyle(style);
        QJsonObject line{{"goodsId", 1}};
        if (giftTag)
            line.insert("giftTagInfo", QJsonObject{{"activityType", 32}});
        // The goods are set after the style, as the height of a valid line depends on both. A
        // height fixed when the style was set would fail the gift tag row.
        row.setGoodsInfo(ECOpenBillShoppingCartSingleGoodsModel::fromJson(line));
        QCOMPARE(row.cellClassName, cellClass);
        QCOMPARE(row.cellHeight, height);
        QCOMPARE(row.sectionHeaderHeight, gap);
        QCOMPARE(row.enableDeleteFromLeftSlide, swipe);
        QCOMPARE(row.enableClickHeader, clickHeader);
    }

    // An answer after another maps to the same cart, line for line, as mapping it alone; only
    // the lines whose JSON differs from every line of the answer before are mapped again.
    void editKeepsUnchangedLines_data()
    {
        // `mapped` counts the lines of the second answer that had to be built anew. Lines taken
        // over from the first answer do not count.
        QTest::addColumn<QJsonObject>("before");
        QTest::addColumn<QJsonObject>("after");
        QTest::addColumn<int>("mapped");
        const QList<QJsonObject> base = ecModelLines(6);
        QList<QJsonObject> added = base;
        added.insert(3, ecModelLine(7));
        QList<QJsonObject> changed = base;
        changed[4] = ecModelLine(5, "59.90", 3);
        QList<QJsonObject> removed = base;
        removed.removeAt(1);
        // The order becomes 6, 1 | 4, 2, 5, 3, with four of the lines changing group and still
        // none mapped again.
        QList<QJsonObject> reordered{base[5], base[0], base[3], base[1], base[4], base[2]};
        // Same goods, SKU, item and quantity: only the price differs.
        QList<QJsonObject> repriced = base;
        repriced[2] = ecModelLine(3, "39.90");
        QList<QJsonObject> twice = base;
        twice.append(base[0]);
        // Same ids, quantity and sale price: only the member price inside the options differs.
        QList<QJsonObject> memberRepriced = base;
        memberRepriced[1].insert("activityChooseInfo",
                                 QJsonArray{QJsonObject{{"type", 1}, {"price", 48.9}, {"text", "会员价"}}});
        QTest::newRow("same answer") << ecModelAnswer(base) << ecModelAnswer(base) << 0;
        QTest::newRow("line added") << ecModelAnswer(base) << ecModelAnswer(added) << 1;
        QTest::newRow("quantity changed") << ecModelAnswer(base) << ecModelAnswer(changed) << 1;
        QTest::newRow("line removed") << ecModelAnswer(base) << ecModelAnswer(removed) << 0;
        QTest::newRow("lines reordered across groups") << ecModelAnswer(base) << ecModelAnswer(reordered) << 0;
        QTest::newRow("price changed, ids alike") << ecModelAnswer(base) << ecModelAnswer(repriced) << 1;
        QTest::newRow("member price changed, all else alike")
            << ecModelAnswer(base) << ecModelAnswer(memberRepriced) << 1;
        QTest::newRow("line turned invalid")
            << ecModelAnswer(base) << ecModelAnswer(base.mid(0, 5), {base[5]}) << 0;
        QTest::newRow("same line twice") << ecModelAnswer(base) << ecModelAnswer(twice) << 0;
        QTest::newRow("from an empty cart") << ecModelAnswer({}) << ecModelAnswer(base) << 6;
        QTest::newRow("to an empty cart") << ecModelAnswer(base) << ecModelAnswer({}) << 0;
    }
    void editKeepsUnchangedLines()
    {
        QFETCH(QJsonObject, before);
        QFETCH(QJsonObject, after);
        QFETCH(int, mapped);
        // Mapped without a memo, this is the cart that the other ways of getting it are held
        // against.
        const auto whole = ECOpenBillShoppingCartResponseModel::fromJson(after);

        ECOpenBillShoppingCartLineMemo memo;
        // beginAnswer is not called in this test, so the memo has no body and works from the
        // parsed lines alone. endAnswer must still close each answer before the next one is
        // mapped.
        ECOpenBillShoppingCartResponseModel::fromJson(before, &memo);
        memo.endAnswer();
        const int mappedBefore = memo.mappedCount();
        const auto edited = ECOpenBillShoppingCartResponseModel::fromJson(after, &memo);
        memo.endAnswer();
        QCOMPARE(memo.mappedCount() - mappedBefore, mapped);
        // The sizes are compared before the loops index both sides. QCOMPARE leaves the function
        // on failure, so a shorter list is reported and not read past its end.
        QCOMPARE(edited.activityGroupList.size(), whole.activityGroupList.size());
        for (int g = 0; g < whole.activityGroupList.size(); ++g) {
            const auto &want = whole.activityGroupList.at(g).goodsList;
            const auto &got = edited.activityGroupList.at(g).goodsList;
            QCOMPARE(got.size(), want.size());
            for (int i = 0; i < want.size(); ++i) {
                // Both checks are needed. The written form shows which field differs when it
                // fails, but it leaves absent fields out, so equality of the models is asked for
                // as well.
                QCOMPARE(got.at(i).toJson(), want.at(i).toJson());
                QVERIFY2(got.at(i) == want.at(i), qPrintable(QStringLiteral("group %1 line %2").arg(g).arg(i)));
            }
        }
        QVERIFY(edited == whole);

        // Through a billing session, the stored cart and its valid lines, and a third answer
        // back to the first.
        ECCartSession session;
        // Just `data` is filled here and rawBody stays unset. editFromBodiesKeepsUnchangedLines
        // runs the same rows with both.
        PZNetworkResponseModel response;
        response.data = before;
        session.handleShoppingCartResponse(response);
        response.data = after;
        session.handleShoppingCartResponse(response);
        QVERIFY(session.shpppingCartModel.has_value());
        QVERIFY(*session.shpppingCartModel == whole);
        QList<ECOpenBillShoppingCartSingleGoodsModel> valid;
        for (const auto &group : whole.activityGroupList)
            valid.append(group.goodsList);
        QVERIFY(session.selectedGoodsList == valid);
        response.data = before;
        session.handleShoppingCartResponse(response);
        QVERIFY(*session.shpppingCartModel == ECOpenBillShoppingCartResponseModel::fromJson(before));
    }

    // The same edits with each answer's body at hand, as the request engine hands answers on:
    // lines are found by their bytes in the body, with the same cart and the same lines kept.
    void editFromBodiesKeepsUnchangedLines_data() { editKeepsUnchangedLines_data(); }
    void editFromBodiesKeepsUnchangedLines()
    {
        QFETCH(QJsonObject, before);
        QFETCH(QJsonObject, after);
        QFETCH(int, mapped);
        const auto whole = ECOpenBillShoppingCartResponseModel::fromJson(after);
        ECOpenBillShoppingCartResponseModel edited;
        QCOMPARE(ecModelMappedFromBodies(ecModelBody(before), ecModelBody(after), after, edited), mapped);
        QVERIFY(edited == whole);

        ECCartSession session;
        PZNetworkResponseModel response;
        // Going back and forth makes each answer follow the other, so a line kept from two answers
        // ago, or left over from the wrong one, would show up as a cart that differs.
        for (const QJsonObject &answer : {before, after, before, after}) {
            // `data` is parsed from the very body that is handed over. The two have to describe
            // the same answer, since lines found in the body stand for lines in `data`.
            response.rawBody = ecModelBody(answer);
            response.data = ecModelDataOf(response.rawBody);
            session.handleShoppingCartResponse(response);
            QVERIFY(session.shpppingCartModel.has_value());
            QVERIFY(*session.shpppingCartModel == ECOpenBillShoppingCartResponseModel::fromJson(answer));
        }
        // The last answer handled was `after`, so the selected lines are compared with `whole`.
        QList<ECOpenBillShoppingCartSingleGoodsModel> valid;
        for (const auto &group : whole.activityGroupList)
            valid.append(group.goodsList);
        QVERIFY(session.selectedGoodsList == valid);
    }

    // Bodies written in other ways than the engine's usual one: the cart is the one its "data"
    // parses to, whether its lines can be found in the body or not.
    void editFromBodiesOfOtherShapes_data()
    {
        // The expected cart has its own column because some bodies below do not parse, and for
        // those the data cannot be worked out from the body.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QJsonObject>("afterData");
        QTest::addColumn<int>("mapped"); // -1: any count
        // Titles with quotes, backslashes and brackets at every offset of a line's bytes.
        QList<QJsonObject> tricky = ecModelLines(8);
        // The x's shift the special characters by 0, 3, 6 and so on up to 21 bytes. Each title
        // ends in a backslash, written as two in the body, so the quote after it really closes the
        // text; taking it for an escaped one would run on into the next field. The brackets inside
        // the text must not count as nesting.
        for (int i = 0; i < tricky.size(); ++i)
            tricky[i].insert("title", QString(i * 3, QLatin1Char('x')) + QStringLiteral("\\\"{[衬衫\" \\"));
        QList<QJsonObject> trickyEdited = tricky;
        trickyEdited[5].insert("buyNum", 4);
        const QByteArray base = ecModelBody(ecModelAnswer(ecModelLines(6)));
        QList<QJsonObject> edited = ecModelLines(6);
        edited[3].insert("buyNum", 2);
        const QJsonObject editedAnswer = ecModelAnswer(edited);
        const QByteArray editedBody = ecModelBody(editedAnswer);
        QByteArray escapedKey = editedBody;
        escapedKey.replace(escapedKey.lastIndexOf("\"goodsList\""), 11, "\"goods\\u004cist\"");
        const QByteArray twice = "{\"data\":" + QJsonDocument(ecModelAnswer(ecModelLines(6))).toJson(QJsonDocument::Compact)
                                 + ",\"data\":" + QJsonDocument(editedAnswer).toJson(QJsonDocument::Compact) + "}";
        // An empty list comes first and the real one second under the same key. The expected data
        // is read with the parser, so the row does not assume which of the two it keeps.
        QByteArray groupTwice = editedBody;
        groupTwice.replace("\"activityGroupList\"", "\"activityGroupList\":[],\"activityGroupList\"");
        // One list twice, the repriced line first or last: whichever the parser keeps, the cart is its.
        const QJsonObject line = ecModelLine(6);
        const QJsonObject repriced = ecModelLine(6, "39.90");
        // Put together as text because a QJsonObject cannot hold the same key twice.
        const auto invalidTwice = [](const QJsonObject &first, const QJsonObject &second) {
            return "{\"data\":{\"cartKey\":\"K1\",\"invalidGoodsList\":["
                   + QJsonDocument(first).toJson(QJsonDocument::Compact) + "],\"invalidGoodsList\":["
                   + QJsonDocument(second).toJson(QJsonDocument::Compact) + "]}}";
        };
        // The memo knows the line at 59.90 from this answer, while the one at 39.90 is new to it.
        // If the bytes were taken from one of the two lists and the data from the other, the cart
        // would show the wrong price.
        const QByteArray invalidBefore = ecModelBody(ecModelAnswer({}, {line}));
        QTest::newRow("list given twice, repriced first")
            << invalidBefore << invalidTwice(repriced, line) << ecModelDataOf(invalidTwice(repriced, line)) << -1;
        QTest::newRow("list given twice, repriced last")
            << invalidBefore << invalidTwice(line, repriced) << ecModelDataOf(invalidTwice(line, repriced)) << -1;
        QTest::newRow("quotes, backslashes and brackets in texts")
            << ecModelBody(ecModelAnswer(tricky)) << ecModelBody(ecModelAnswer(trickyEdited))
            << ecModelAnswer(trickyEdited) << 1;
        // The same with a space inside one unchanged line: that line reads differently, so it is
        // mapped again too, which only a reading of the body's bytes does.
        QByteArray spaced = ecModelBody(ecModelAnswer(trickyEdited));
        // The replacement finds the line because an object nested in a compact body has the same
        // bytes as when written alone. Should that not hold, nothing would be replaced and the
        // count would be 1 in place of 2.
        const QByteArray lineText = QJsonDocument(trickyEdited[2]).toJson(QJsonDocument::Compact);
        spaced.replace(lineText, "{ " + lineText.mid(1));
        // One line mapped for the new quantity and one for the added space make 2, though the
        // parsed data is the same as in the row before.
        QTest::newRow("texts with escapes, one line spaced")
            << ecModelBody(ecModelAnswer(tricky)) << spaced << ecModelAnswer(trickyEdited) << 2;
        QTest::newRow("indented body") << base << ecModelBody(editedAnswer, QJsonDocument::Indented) << editedAnswer << -1;
        QTest::newRow("key written with an escape") << base << escapedKey << ecModelDataOf(escapedKey) << -1;
        QTest::newRow("data given twice") << base << twice << ecModelDataOf(twice) << -1;
        QTest::newRow("group list given twice") << base << groupTwice << ecModelDataOf(groupTwice) << -1;
        // For this row and the next the body is not readable JSON, while the data is still given
        // in full. The cart has to come from the data, with the body of no help.
        QTest::newRow("cipher text") << base << QByteArray("U2FsdGVkX19hYmNkZWZnaGlqa2xtbm9w") << editedAnswer << -1;
        QTest::newRow("body cut short") << base << editedBody.left(editedBody.size() / 2) << editedAnswer << -1;
    }
    void editFromBodiesOfOtherShapes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QJsonObject, afterData);
        QFETCH(int, mapped);
        // A body put together wrongly would parse to nothing, and two empty carts would compare as
        // equal. This stops such a row from passing without testing anything.
        QVERIFY(!afterData.isEmpty());
        ECOpenBillShoppingCartResponseModel edited;
        const int mappedAnew = ecModelMappedFromBodies(before, after, afterData, edited);
        // With -1 the number of lines mapped is left open, since the body may or may not help. The
        // cart itself must be right either way.
        if (mapped >= 0)
            QCOMPARE(mappedAnew, mapped);
        QVERIFY(edited == ECOpenBillShoppingCartResponseModel::fromJson(afterData));
    }
};

void tst_ECOpenBillCartModels::settleFormLeavesAbsentFieldsOut_data()
{
    // `line` is what comes in and `written` is the complete form expected out, so a field too many
    // fails the row just as a missing one does.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("written");
    // No texts, amounts or lists came in, so none are written. Numbers such as groupId and
    // activityType appear as 0 although they were absent too, and isValid and enableSwitchPrice
    // are there as flags.
    QTest::newRow("ids and numbers only")
        << QByteArray(R"({"goodsId":80003,"skuId":800031,"buyNum":1,"stockNum":18,"isValid":true})")
        << QByteArray(R"({"activityId":0,"activityType":0,"advancedActivityId":0,"advancedActivityType":0,)"
                      R"("baseActivityId":0,"baseActivityType":0,"buyNum":1,"cellHeight":-1,)"
                      R"("enableSwitchPrice":false,"goodsId":80003,"groupId":0,"groupType":0,"isValid":true,)"
                      R"("pid":5550001,"skuId":800031,"stockNum":18,"storeId":7001})");
    // The counterpart of the row above: the same fields are received but empty, and come out as
    // "", [] or 0. useMembershipDiscount appears here because usedMemberDiscount was received, and
    // an empty tagInfo is enough for the three tag lists to be written.
    QTest::newRow("empty values received")
        << QByteArray(R"({"goodsId":80003,"itemId":"","title":"","salePrice":"","goodsTotalAmount":0,)"
                      R"("skuAttrInfo":"","skuImage":"","skuKey":"","invalidReason":"","usedMemberDiscount":0,)"
                      R"("activityChooseInfo":[],"usedActivityList":[],"tagInfo":{}})")
        << QByteArray(R"({"activityChooseInfo":[],"activityId":0,"activityTagList":[],"activityType":0,)"
                      R"("advancedActivityId":0,"advancedActivityType":0,"baseActivityId":0,"baseActivityType":0,)"
                      R"("buyNum":0,"cellHeight":-1,"enableSwitchPrice":false,"goodsBizTagList":[],)"
                      R"("goodsId":80003,"goodsTotalAmount":0,"groupId":0,"groupType":0,"invalidReason":"",)"
                      R"("isValid":false,"itemId":"","pid":5550001,"salePrice":"","skuAttrInfo":"","skuId":0,)"
                      R"("skuImage":"","skuKey":"","stockNum":0,"storeId":7001,"tagInfo":{},"tagList":[],)"
                      R"("title":"","useMembershipDiscount":0,"usedActivityList":[],"usedMemberDiscount":0})");
    // Texts and numbers change sides here. The option price "99.9" becomes a number but salePrice
    // "129" stays text, and activity ids in the used list become text while the gift tag keeps
    // 93201 as a number. baseActivityId is 9, from groupId, and `activities` holds just the entry
    // of type 32.
    QTest::newRow("gift line with a price option and activity tags")
        << QByteArray(R"({"goodsId":80003,"groupId":9,"baseActivityId":5,"buyNum":2,"salePrice":"129",)"
                      R"("giftTagInfo":{"activityId":93201,"activityType":32,"ruleContent":"满200送赠品"},)"
                      R"("usedActivityList":[{"activityId":17,"activityType":17},{"activityId":93201,"activityType":32}],)"
                      R"("activityChooseInfo":[{"type":1,"price":"99.9","text":"会员价"}],)"
                      R"("tagInfo":{"goodsBizTag":null,"activityTag":[{"text":"C","textColor":"#111111","borderColor":"#111111"}]}})")
        << QByteArray(R"({"activities":[{"activityCategory":0,"activityId":"93201","activityType":32,"cellHeight":-1,"useStatus":0}],)"
                      R"("activityChooseInfo":[{"activityType":0,"cellHeight":-1,"isMemeberPrice":true,"price":99.9,)"
                      R"("status":false,"text":"会员价","type":1}],)"
                      R"("activityId":0,"activityTagList":[{"borderColor":"#111111","tagText":"C","textColor":"#111111"}],)"
                      R"("activityType":0,"advancedActivityId":0,"advancedActivityType":0,"baseActivityId":9,)"
                      R"("baseActivityType":0,"buyNum":2,"cellHeight":-1,"enableSwitchPrice":true,)"
                      R"("giftTagInfo":{"activityGroupBuyNum":0,"activityId":93201,"activityType":32,"cellHeight":-1,)"
                      R"("isEnjoyDiscount":false,"ruleContent":"满200送赠品","ruleId":0,"subActivityType":0},)"
                      R"("goodsBizTagList":[],"goodsId":80003,"groupId":9,"groupType":0,"isValid":false,"pid":5550001,)"
                      R"("salePrice":"129","skuId":0,"stockNum":0,"storeId":7001,)"
                      R"("tagInfo":{"activityTag":[{"borderColor":"#111111","text":"C","textColor":"#111111"}],"goodsBizTag":null},)"
                      R"("tagList":[{"borderColor":"#111111","tagText":"C","textColor":"#111111"}],)"
                      R"("usedActivityList":[{"activityCategory":0,"activityId":"17","activityType":17,"cellHeight":-1,"useStatus":0},)"
                      R"({"activityCategory":0,"activityId":"93201","activityType":32,"cellHeight":-1,"useStatus":0}]})");
}
void tst_ECOpenBillCartModels::settleFormLeavesAbsentFieldsOut()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, written);
    ECTestStore::actAsCounterStore();
    QNUserDefaults::setStr(QStringLiteral("5550001"), QStringLiteral("AMAccountPid"));
    const auto model = ECOpenBillShoppingCartSingleGoodsModel::fromJson(QJsonDocument::fromJson(line).object());
    // Parsing and writing the expected text again brings it to the key order and spacing that
    // toJson output gets, so the bytes can be compared however the literal is laid out.
    const QByteArray want = QJsonDocument(QJsonDocument::fromJson(written).object()).toJson(QJsonDocument::Compact);
    // A slip in the long literals would parse to an empty object. Failing here names the cause,
    // where the comparison below would just show a difference.
    QVERIFY(!want.isEmpty() && want != "{}");
    QCOMPARE(QJsonDocument(model.toJson()).toJson(QJsonDocument::Compact), want);
    // The same line brought in by the cart answer writes the same.
    const auto cart = ECOpenBillShoppingCartResponseModel::fromJson(
        {{"totalGoodsNum", 1}, {"activityGroupList", QJsonArray{QJsonObject{{"goodsList", QJsonArray{model.toJson()}}}}}});
    QCOMPARE(cart.activityGroupList.size(), 1);
    // The written form is read back as a line and written once more with the same bytes. Absent
    // fields must stay absent on the way, and computed ones must settle: baseActivityId 9 comes
    // from groupId 9 again.
    QCOMPARE(QJsonDocument(cart.activityGroupList.first().goodsList.value(0).toJson()).toJson(QJsonDocument::Compact), want);
}

void tst_ECOpenBillCartModels::settleFormOfEarlierLinesStillReads()
{
    ECTestStore::actAsCounterStore();
    // Absent fields stand here as "", [] and 0, and the tag lists are present although there is no
    // tagInfo. Reading must take the empty values as received ones, or they would be missing when
    // the line is written again.
    const QByteArray earlier =
        R"({"activityChooseInfo":[],"activityId":0,"activityTagList":[],"activityType":0,"advancedActivityId":0,)"
        R"("advancedActivityType":0,"baseActivityId":0,"baseActivityType":0,"buyNum":1,"cellHeight":-1,)"
        R"("enableSwitchPrice":false,"goodsBizTagList":[],"goodsId":80003,"goodsTotalAmount":129,"groupId":0,)"
        R"("groupType":0,"invalidReason":"","isValid":true,"itemId":"ITEM80003","pid":3006,"salePrice":"129",)"
        R"("skuAttrInfo":"","skuId":800031,"skuImage":"","skuKey":"","stockNum":18,"storeId":7001,"tagList":[],)"
        R"("title":"牛津纺衬衫","useMembershipDiscount":0,"usedActivityList":[],"usedMemberDiscount":0})";
    const QJsonObject stored = QJsonDocument::fromJson(earlier).object();
    const auto cart = ECOpenBillShoppingCartResponseModel::fromJson(
        {{"totalGoodsNum", 1}, {"activityGroupList", QJsonArray{QJsonObject{{"goodsList", QJsonArray{stored}}}}}});
    // Checked before the line is looked at. value(0) gives an empty group when there is none, so
    // the size check reports the failure and first() is used after it.
    QVERIFY(cart.readable);
    QCOMPARE(cart.activityGroupList.value(0).goodsList.size(), 1);
    const ECOpenBillShoppingCartSingleGoodsModel &line = cart.activityGroupList.first().goodsList.first();
    QCOMPARE(line.goodsId, 80003);
    QCOMPARE(line.skuId, 800031);
    QCOMPARE(line.title, QStringLiteral("牛津纺衬衫"));
    QCOMPARE(line.goodsTotalAmount, 129.0);
    const QJsonObject out = line.toJson();
    // Only the presence of each key is checked, since a computed field such as pid may hold
    // another value than the stored 3006. The comparison is case-sensitive: "TagList" matches
    // activityTagList and goodsBizTagList, so tagList needs its own test.
    for (const QString &key : stored.keys()) {
        // Only the tag lists follow tags received, which the earlier form did not write.
        if (!key.endsWith(QLatin1String("TagList")) && key != QLatin1String("tagList"))
            QVERIFY2(out.contains(key), qPrintable(key));
    }
    QCOMPARE(out.value("skuKey"), QJsonValue(QString()));
    // A missing key would read as 0 here as well. That the field is really written is shown by the
    // loop above.
    QCOMPARE(out.value("usedMemberDiscount").toInteger(), 0);
}

QN_TEST_MAIN(tst_ECOpenBillCartModels)
#include "tst_ECOpenBillCartModels.moc"
