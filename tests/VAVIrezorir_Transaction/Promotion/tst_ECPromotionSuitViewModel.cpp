// The suit view model against the sandbox gateway's suits: the choice kept in the pricing
// request's form, each change priced by the server (a failure puts the choice back), the
// display texts of suit goods and price answers, confirmation of every chosen goods without
// stock before add or buy, add to cart and buy now.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "QNAlertController.h"
#include "ECCurrencySetting.h"
#include "ECFixSuitDetailViewModel.h"
#include "ECFlexibleSuitDetailViewModel.h"
#include "ECOpenBillGoodsSingleton.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxSuits.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QJsonDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One change of the choice: group, goods, SKU, count.
struct SuitChange
{
    // Rows fill these fields by position, as in {501, 80001, 800011, 1}. All four have the same
    // type, so reordering them would swap ids without a compile error.
    qint64 groupId = 0;
    qint64 goodsId = 0;
    qint64 skuId = 0;
    // The new total for the goods, not an increment: a 1 followed by a 3 leaves 3, and 0 takes the
    // goods out of the choice.
    qint64 count = 0;
};
using SuitChanges = QList<SuitChange>;

// Text that does not parse gives an empty array, which also stands for an empty choice, so a
// typing error in an expected value shows up as a mismatch against [].
QJsonArray suitJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

// The choice as (groupId, [[goodsId, skuId, count]...]) pairs, for comparing.
QJsonArray suitChoiceShape(const QList<ECPromotionInteractCalRequestModel> &groups)
{
    // Groups and goods keep the order they have in the choice, so comparing two shapes checks the
    // order as well. Keys such as skuKey are left out and are checked separately by the tests that
    // need them.
    QJsonArray shape;
    for (const auto &group : groups) {
        QJsonArray goods;
        for (const auto &entry : group.goodsInfoList)
            goods.append(QJsonArray{entry.goodsId, entry.skuId, entry.buyCount});
        shape.append(QJsonArray{group.groupId, goods});
    }
    return shape;
}
} // namespace

// Test data columns store their values through Qt's metatype system, which has to know this list
// type. The macro specialises one of Qt's own templates, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(SuitChanges)

class tst_ECPromotionSuitViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory given to start()
    // outlives the harness.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // The suit as the promotion list hands it over.
    ECPromotionSuitDetailModel loadSuit(qint64 activityId)
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECFlexibleSuitDetailViewModel>(this);
        model->setActivityId(activityId);
        // Both callbacks set the flag, so a refused request ends the wait as well. The caller then
        // gets whatever detail the model holds.
        bool done = false;
        model->queryActivitySuitDetailWithSuccessBlock([&](bool) { done = true; }, [&] { done = true; });
        // On failure QTRY_VERIFY runs a bare return, which does not compile in a function that
        // returns a value. Inside the lambda it leaves only the lambda: after a timeout the test
        // is marked as failed, but this function still goes on to its own return.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return model->detailModel();
    }

    // Two models take part. loadSuit asks for the detail by id with a model of its own, and the
    // model returned here receives that detail through setDetailModel and never has setActivityId
    // called on it. The default type is the flexible suit; fixedSuitSeed names the fixed one.
    template<class VM = ECFlexibleSuitDetailViewModel>
    std::unique_ptr<VM> suitModel(qint64 activityId)
    {
        auto model = QNBaseViewModel::viewModelWithVC<VM>(this);
        model->setDetailModel(loadSuit(activityId));
        bool done = false;
        model->queryActivitySuitDetailWithSuccessBlock([&](bool) { done = true; }, [&] { done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return model;
    }

    // The goods of the suit with this id.
    static ECPromotionSuitDetailGoodsModel goodsOf(ECFlexibleSuitDetailViewModel &model, qint64 goodsId)
    {
        // Looks through the groups in order and returns a copy of the first match. An unknown id
        // gives a default goods rather than a failure, so a wrong id in a test only shows in later
        // checks.
        for (const auto &group : model.detailModel().groupInfoList) {
            for (const auto &goods : group.goodsList) {
                if (goods.goodsId == goodsId)
                    return goods;
            }
        }
        return {};
    }

    // Prices one change; nullopt when the request failed.
    std::optional<ECPromotionInteractCalModel> price(ECFlexibleSuitDetailViewModel &model, const SuitChange &change,
                                                     std::optional<ECSkuSelectSkuValueVosModel> sku = std::nullopt)
    {
        // This is a copy, so putting a chosen SKU on it below leaves the goods inside the model's
        // detail as they were.
        ECPromotionSuitDetailGoodsModel goods = goodsOf(model, change.goodsId);
        if (sku)
            goods.skuVoModel = sku;
        // Only the success callback fills this. A failure and a timeout both leave it empty; the
        // timeout also marks the test as failed.
        std::optional<ECPromotionInteractCalModel> answer;
        bool done = false;
        model.queryInteractCalResultWithGroupId(
            change.groupId, goods, change.skuId, change.count,
            [&](const ECPromotionInteractCalModel &a) { answer = a; done = true; }, [&] { done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return answer;
    }

    // Answers the over-stock question with "取消" or "确定".
    static bool answerOverStock(const QString &button)
    {
        QNAlertController *alert = nullptr;
        // The question may appear some time after the call that causes it, so the widgets are
        // searched again and again until it is there or the wait runs out.
        const bool shown = QNTestRunner::waitFor([&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                for (QNAlertController *candidate : top->findChildren<QNAlertController *>()) {
                    // Being visible is part of the match because an alert that was already
                    // answered can still exist as a hidden widget with the same title.
                    if (candidate->isVisible() && candidate->title() == QStringLiteral("该商品已超出可售数量，是否继续添加？"))
                        alert = candidate;
                }
            }
            return alert != nullptr;
        });
        if (!shown) {
            // qFail records the failure but does not leave the function, hence the explicit
            // return. The QFAIL macro would not compile here because it returns without a value.
            QTest::qFail("no over-stock question", __FILE__, __LINE__);
            return false;
        }
        // The alert may be deleted as it closes. The guarded pointer then turns null, so the wait
        // below accepts a destroyed alert as well as a hidden one without touching freed memory.
        QPointer<QNAlertController> guard(alert);
        QPushButton *target = alert->buttonWithTitle(button);
        if (!QNTestInput::settle(target) || !QNTestInput::tap(target))
            return false;
        // Waiting until the alert is gone matters when two questions follow each other: they share
        // one title, and the next call could otherwise pick up the one just answered.
        return QNTestRunner::waitFor([&] { return !guard || !guard->isVisible(); });
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // When a check fails in initTestCase, Qt Test runs none of the test functions, so no case
        // goes on without a started harness.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase()
    {
        ECOpenBillGoodsSingleton::clearInstance();
        m_harness.finish();
    }
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // inherit a choice, a customer or a faulty gateway answer from one another.
    void init()
    {
        QVERIFY(m_harness.reset());
        // Tests write the customer, the selected goods and the order keys into this singleton. A
        // customer left over from an earlier case would, for example, let the first price request
        // in limitedGoodsNeedsCustomer succeed.
        ECOpenBillGoodsSingleton::clearInstance();
        ECTestStore::actAsCounterStore();
        // Stored as text here, while entryJson expects it back as the number 88001 under "pid".
        QNUserDefaults::setStr(QStringLiteral("88001"), QString::fromLatin1(AMAccountPid));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        PZToastPresenter::clearRecentMessages();
        // A toast still showing (or waiting) would answer for the next case.
        QNSVP::dismissAll();
    }

    // ---- Models

    void goodsTexts_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::addColumn<bool>("withSku");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        // The length of the struck-out price in the stock text, counted in characters with the
        // currency sign: 3 for "￥15" in "￥15｜库存8" and 2 for "￥2". The column type has to be
        // exactly qsizetype, which is why the rows cast their numbers.
        QTest::addColumn<qsizetype>("struck");
        QTest::addColumn<bool>("limited");
        const QJsonObject plain{{"lowPrice", 12.5}, {"highPrice", 20}, {"lowSalePrice", 15}, {"remainingCount", 8}};
        // Low and high price are both present and the low one is shown, 12.5 and not 20.
        QTest::newRow("low prices") << plain << false << "￥12.5" << "￥15｜库存8" << qsizetype(3) << false;
        // The trailing zero of 20.10 is dropped. Without a remainingCount the stock part is left
        // out altogether instead of showing 0.
        QTest::newRow("high price when no low") << QJsonObject{{"highPrice", 20.10}, {"highSalePrice", 30}} << false
                                                << "￥20.1" << "￥30" << qsizetype(3) << false;
        // The count arrives as a string and still has to be read as a number. 1000 is the first
        // value shown as "999+"; the next row pins 999 as the last one shown exactly.
        QTest::newRow("999+ from 1000") << QJsonObject{{"lowPrice", 1}, {"lowSalePrice", 2}, {"remainingCount", "1000"}}
                                        << false << "￥1" << "￥2｜库存999+" << qsizetype(2) << false;
        QTest::newRow("count 999 as it is") << QJsonObject{{"lowPrice", 1}, {"lowSalePrice", 2}, {"remainingCount", 999}}
                                            << false << "￥1" << "￥2｜库存999" << qsizetype(2) << false;
        // The goods itself would give ￥12.5, ￥15 and a stock of 8, so each part of the expected
        // text can only come from the SKU. A SKU stock of 0 is printed, unlike a missing count.
        QTest::newRow("chosen SKU wins") << plain << true << "￥24" << "￥30｜库存0" << qsizetype(3) << false;
        // With neither a low nor a high sale price the struck price reads "￥0" and is not blank.
        QTest::newRow("limited") << QJsonObject{{"lowPrice", 1}, {"goodsLimits", QJsonArray{QJsonObject{{"limitNUm", true}}}}}
                                 << false << "￥1" << "￥0" << qsizetype(2) << true;
        // An entry in goodsLimits is not enough to make the goods limited; its switch has to be
        // on.
        QTest::newRow("limit switch off") << QJsonObject{{"lowPrice", 1}, {"goodsLimits", QJsonArray{QJsonObject{{"limitNUm", false}}}}}
                                          << false << "￥1" << "￥0" << qsizetype(2) << false;
    }
    // The chosen SKU's price: its activity price, else its sale price, else the goods' highest;
    // its stock is the SKU's own.
    void chosenSkuTexts_data()
    {
        QTest::addColumn<QJsonObject>("sku");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        // The activity price is what the customer pays, while the sale price of 55 still goes into
        // the stock text as the struck price.
        QTest::newRow("activity price") << QJsonObject{{"activityPrice", 49}, {"salePrice", 55}, {"availableStockNum", 7}}
                                        << "￥49" << "￥55｜库存7";
        QTest::newRow("sale price alone") << QJsonObject{{"salePrice", 55}, {"availableStockNum", 7}} << "￥55" << "￥55｜库存7";
        // The fallback is the highest price, 120 and 150, even though the goods in chosenSkuTexts
        // also has low prices of 59.9 and 80. The cap on the stock text applies to a SKU's stock
        // as well.
        QTest::newRow("no price of its own") << QJsonObject{{"availableStockNum", 1200}} << "￥120" << "￥150｜库存999+";
    }
    void chosenSkuTexts()
    {
        QFETCH(QJsonObject, sku);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        auto model = QNModelMapper::map<ECPromotionSuitDetailGoodsModel>(
            QJsonObject{{"lowPrice", 59.9}, {"highPrice", 120}, {"lowSalePrice", 80}, {"highSalePrice", 150}});
        // Checked before a SKU is set: the same goods shows its low price until then, so the next
        // comparison proves that the choice of a SKU changes the text.
        QCOMPARE(model.adaptShowPrice(QStringLiteral("￥")), QStringLiteral("￥59.9"));
        model.skuVoModel = QNModelMapper::map<ECSkuSelectSkuValueVosModel>(sku);
        QCOMPARE(model.adaptShowPrice(QStringLiteral("￥")), price);
        QCOMPARE(model.adaptShowStock(QStringLiteral("￥")).text, stock);
    }

    void goodsTexts()
    {
        QFETCH(QJsonObject, goods);
        QFETCH(bool, withSku);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        QFETCH(qsizetype, struck);
        QFETCH(bool, limited);
        auto model = QNModelMapper::map<ECPromotionSuitDetailGoodsModel>(goods);
        if (withSku) {
            ECSkuSelectSkuValueVosModel sku;
            sku.salePrice = 30;
            sku.activityPrice = 24;
            sku.maxCanBuyNum = 0;
            model.skuVoModel = sku;
            // The attribute values are joined with a slash in list order; without any the text is
            // empty.
            model.skuAttrVoList = {QStringLiteral("白色"), QStringLiteral("M")};
            QCOMPARE(model.adaptShowSkuAttrVo(), QStringLiteral("白色/M"));
        } else {
            QCOMPARE(model.adaptShowSkuAttrVo(), QString());
        }
        QCOMPARE(model.adaptShowPrice(QStringLiteral("￥")), price);
        QCOMPARE(model.adaptShowStock(QStringLiteral("￥")).text, stock);
        QCOMPARE(model.adaptShowStock(QStringLiteral("￥")).struckLength, struck);
        QCOMPARE(model.adaptIsLimit(), limited);
    }

    void discountText_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("text"); // empty: none
        // The prices would give a saving of 2, but with nothing counted there is no text at all.
        QTest::newRow("nothing counted") << QJsonObject{{"totalBuyCount", 0}, {"salePrice", 10}, {"price", 8}} << QString();
        QTest::newRow("whole saving") << QJsonObject{{"totalBuyCount", 3}, {"salePrice", 52}, {"price", 40}}
                                      << QStringLiteral("已选3件，共优惠￥12");
        // The figures arrive as strings. In binary floating point 52 - 40.1 comes out just below
        // 11.9, as 11.899999999999999, so the text depends on decimal arithmetic or rounding.
        QTest::newRow("cents exact") << QJsonObject{{"totalBuyCount", "2"}, {"salePrice", "52"}, {"price", "40.1"}}
                                     << QStringLiteral("已选2件，共优惠￥11.9");
        // A saving of zero still gives a text, because goods are counted.
        QTest::newRow("no saving") << QJsonObject{{"totalBuyCount", 1}, {"salePrice", 9.99}, {"price", 9.99}}
                                   << QStringLiteral("已选1件，共优惠￥0");
    }
    void discountText()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, text);
        const auto model = QNModelMapper::map<ECPromotionInteractCalModel>(answer);
        // A missing text is turned into an empty string so that one column can describe both
        // outcomes.
        QCOMPARE(model.adpatShowDiscountAmount(QStringLiteral("￥")).value_or(QString()), text);
    }

    // Every entry goes out with the thirteen keys, derived from what it stores and the session.
    void entryJson()
    {
        ECPromotionInteractCalRequestGoodsModel entry;
        entry.goodsId = 80001;
        entry.skuId = 800011;
        entry.buyCount = 2;
        entry.skuKey = QStringLiteral("9001");
        entry.activityId = 9001;
        entry.activityType = 13;
        // One stored value feeds several keys: the count goes out as buyCount and buyNum, and the
        // activity id and type each go out plain, as base and as advanced. The pid comes from what
        // init() stored.
        const QJsonObject expected{{"goodsId", 80001}, {"skuId", 800011}, {"buyCount", 2}, {"buyNum", 2},
                                   {"skuKey", "9001"}, {"activityId", 9001}, {"activityType", 13},
                                   {"baseActivityId", 9001}, {"baseActivityType", 13}, {"advancedActivityId", 9001},
                                   {"advancedActivityType", 13}, {"pid", 88001}, {"storeId", 7001},
                                   {"cellHeight", -1}};
        QCOMPARE(ECFlexibleSuitDetailViewModel::requestJson(entry), expected);
        // Without a skuKey the line goes out without that key; a group carries its id, its
        // lines and the base "cellHeight".
        entry.skuKey.clear();
        QJsonObject withoutKey = expected;
        withoutKey.remove(QStringLiteral("skuKey"));
        QCOMPARE(ECFlexibleSuitDetailViewModel::requestJson(entry), withoutKey);
        ECPromotionInteractCalRequestModel group;
        group.groupId = 501;
        group.goodsInfoList.append(entry);
        // requestJson is overloaded for one line and for a list of groups; naming the list type
        // selects the second.
        const QJsonArray groups = ECFlexibleSuitDetailViewModel::requestJson(QList<ECPromotionInteractCalRequestModel>{group});
        QCOMPARE(groups, (QJsonArray{QJsonObject{{"groupId", 501}, {"goodsInfoList", QJsonArray{withoutKey}}, {"cellHeight", -1}}}));
    }

    // ---- The choice

    void choiceUpdates_data()
    {
        QTest::addColumn<SuitChanges>("changes");
        QTest::addColumn<QJsonArray>("choice");
        QTest::newRow("one goods") << SuitChanges{{501, 80001, 800011, 1}} << suitJson("[[501,[[80001,800011,1]]]]");
        // A goods id occurs once per group, so another SKU of the same goods replaces the entry.
        // The count becomes 3, not 1 + 3.
        QTest::newRow("same goods twice updates") << SuitChanges{{501, 80013, 800131, 1}, {501, 80013, 800132, 3}}
                                                  << suitJson("[[501,[[80013,800132,3]]]]");
        // Group 502 is touched again after 501 but keeps its first place, and the new goods is
        // appended behind the one it already holds.
        QTest::newRow("groups in first-touched order")
            << SuitChanges{{502, 80005, 800051, 1}, {501, 80001, 800011, 2}, {502, 80015, 800151, 1}}
            << suitJson("[[502,[[80005,800051,1],[80015,800151,1]]],[501,[[80001,800011,2]]]]");
        QTest::newRow("zero removes, empty group goes")
            << SuitChanges{{501, 80001, 800011, 1}, {502, 80005, 800051, 1}, {501, 80001, 800011, 0}}
            << suitJson("[[502,[[80005,800051,1]]]]");
        // Removing something that is not there must not leave an empty group behind.
        QTest::newRow("zero of a goods never chosen") << SuitChanges{{501, 80001, 800011, 0}} << QJsonArray();
    }
    void choiceUpdates()
    {
        QFETCH(SuitChanges, changes);
        QFETCH(QJsonArray, choice);
        // This model has no page, no detail and no gateway behind it: updating the choice is
        // purely local. Only the activity id is needed, because it becomes the skuKey of each
        // entry.
        ECFlexibleSuitDetailViewModel model;
        model.setActivityId(9001);
        QJsonArray before;
        for (const SuitChange &c : changes) {
            // Overwritten on each pass, so after the loop it holds the choice as it was just
            // before the last change.
            before = QNModelMapper::toJsonArray(model.groupInfoList());
            model.readyInteractCalRequestParamsWithGroupId(c.groupId, c.goodsId, c.skuId, c.count);
        }
        QCOMPARE(suitChoiceShape(model.groupInfoList()), choice);
        // The backup reaches back exactly one change. It is what a failed price request has to
        // restore, so it must not lag behind or already contain the new change.
        QCOMPARE(model.backupGroupInfoList(), before);
        for (const auto &group : model.groupInfoList()) {
            for (const auto &entry : group.goodsInfoList)
                QCOMPARE(entry.skuKey, QStringLiteral("9001"));
        }
    }

    // Detail given by the opener: no request; titles of must-buy groups carry their count.
    void detailAndTitles()
    {
        auto model = suitModel(9001);
        const int before = gateway()->count(QString::fromLatin1(SandboxSuits::DetailApi));
        // The id was taken over from the detail, as suitModel sets none on this model.
        QCOMPARE(model->activityId(), 9001);
        QCOMPARE(model->groupTitlList(), (QStringList{"上衣(必买1)", "饮品", "加料"}));
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::DetailApi)), before);

        auto empty = QNBaseViewModel::viewModelWithVC<ECFlexibleSuitDetailViewModel>(this);
        empty->setActivityId(9003);
        std::optional<bool> has;
        // A suit with nothing to show is a success with false, not a failure. The failure callback
        // leaves the optional empty, so a refused request would make the wait below time out.
        empty->queryActivitySuitDetailWithSuccessBlock([&](bool h) { has = h; }, [&] { has = std::nullopt; });
        QTRY_VERIFY(has.has_value());
        QCOMPARE(*has, false);
        QVERIFY(empty->groupTitlList().isEmpty());
        QCOMPARE(gateway()->lastParam(QString::fromLatin1(SandboxSuits::DetailApi)).value("activityId").toInteger(), 9003);
    }

    // A suit the server will not sell without a customer: its message, and no suit.
    void refusedDetail()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECFlexibleSuitDetailViewModel>(this);
        model->setActivityId(9004);
        bool failed = false;
        bool succeeded = false;
        model->queryActivitySuitDetailWithSuccessBlock([&](bool) { succeeded = true; }, [&] { failed = true; });
        // Waiting for either outcome lets a wrong success fail at once on the next line instead of
        // using up the whole timeout.
        QTRY_VERIFY(failed || succeeded);
        QVERIFY(failed);
        QVERIFY(!model->hasDetailModel());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("该活动仅限会员参与，请先选择客户"));
    }

    // ---- Pricing: each change is priced by the server as the whole choice.

    void pricing_data()
    {
        QTest::addColumn<SuitChanges>("changes");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<double>("salePrice");
        QTest::addColumn<double>("suitPrice");
        // The number of price requests the gateway should have seen, which can be lower than the
        // number of changes.
        QTest::addColumn<int>("requests");
        QTest::newRow("one single-spec goods") << SuitChanges{{501, 80001, 800011, 1}} << qint64(1) << 25.0 << 20.0 << 1;
        // The sale total is 2 × 25 + 3 × 8 = 74 and the suit total 2 × 20 + 3 × 5 = 55, for 2 + 3
        // = 5 pieces.
        QTest::newRow("two groups, counts") << SuitChanges{{501, 80001, 800011, 2}, {502, 80005, 800051, 3}}
                                            << qint64(5) << 74.0 << 55.0 << 2;
        QTest::newRow("SKU change replaces") << SuitChanges{{501, 80013, 800131, 1}, {501, 80013, 800132, 1}}
                                             << qint64(1) << 32.0 << 26.0 << 2;
        // An emptied choice is answered with zero totals through the success callback without
        // asking the server, so only the first change is counted.
        QTest::newRow("last goods out: no request")
            << SuitChanges{{501, 80001, 800011, 1}, {501, 80001, 800011, 0}} << qint64(0) << 0.0 << 0.0 << 1;
    }
    void pricing()
    {
        QFETCH(SuitChanges, changes);
        QFETCH(qint64, count);
        QFETCH(double, salePrice);
        QFETCH(double, suitPrice);
        QFETCH(int, requests);
        auto model = suitModel(9001);
        gateway()->clearReceived();
        std::optional<ECPromotionInteractCalModel> answer;
        // Each change is finished before the next one starts, and only the last answer is kept for
        // the checks.
        for (const SuitChange &c : changes)
            answer = price(*model, c);
        QVERIFY(answer);
        QCOMPARE(answer->totalBuyCount, count);
        QCOMPARE(answer->salePriceValue().value_or(0), salePrice);
        QCOMPARE(answer->priceValue().value_or(0), suitPrice);
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), requests);
        // What went out is the whole choice, with the suit's id.
        const QJsonObject sent = gateway()->lastParam(QString::fromLatin1(SandboxSuits::PriceApi));
        QCOMPARE(sent.value("activityId").toInteger(), 9001);
        // When the choice was emptied, the last request received is still that of the change
        // before, with the goods that has since been removed, so it cannot be compared with the
        // present choice.
        if (count > 0) {
            const QJsonArray groups = sent.value("groupInfoList").toArray();
            QCOMPARE(groups.size(), model->groupInfoList().size());
            for (qsizetype g = 0; g < groups.size(); ++g) {
                const QJsonObject group = groups.at(g).toObject();
                // The thirteen keys of a line and, on every object, the base "cellHeight" -1.
                QCOMPARE(group.keys(), (QStringList{"cellHeight", "goodsInfoList", "groupId"}));
                QCOMPARE(group.value("cellHeight").toInt(), -1);
                // Compared index by index, so the groups have to go out in the order of the
                // choice.
                QCOMPARE(group.value("groupId").toInteger(), model->groupInfoList().at(g).groupId);
                for (const QJsonValue &entry : group.value("goodsInfoList").toArray()) {
                    QCOMPARE(entry.toObject().size(), 14);
                    QCOMPARE(entry.toObject().value("cellHeight").toInt(), -1);
                }
            }
        }
    }

    // A failed price request puts the choice back; the next answer prices without the failed change.
    void failedPriceRollsBack_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server refusal") << QStringLiteral("errcode");
        QTest::newRow("HTTP 500") << QStringLiteral("http");
    }
    void failedPriceRollsBack()
    {
        QFETCH(QString, fault);
        auto model = suitModel(9001);
        // A first successful change gives the model something to lose: putting the choice back can
        // then be told apart from simply clearing it.
        QVERIFY(price(*model, {501, 80001, 800011, 1}));
        const QJsonArray before = QNModelMapper::toJsonArray(model->groupInfoList());
        SandboxGateway::Behaviour behaviour;
        if (fault == QLatin1String("errcode")) {
            behaviour.errcode = QStringLiteral("30109");
            behaviour.errmsg = QStringLiteral("活动已结束");
        } else {
            behaviour.httpStatus = 500;
        }
        // The fault is used up by one request, so the price request at the end of the test is
        // answered normally again.
        behaviour.times = 1;
        gateway()->setBehaviour(QString::fromLatin1(SandboxSuits::PriceApi), behaviour);
        // The failing change touches another group, so a change that was not taken back would
        // appear as a second group.
        QVERIFY(!price(*model, {502, 80005, 800051, 2}));
        QCOMPARE(QNModelMapper::toJsonArray(model->groupInfoList()), before);
        const auto next = price(*model, {501, 80001, 800011, 2});
        QVERIFY(next);
        QCOMPARE(next->totalBuyCount, 2);
        // 2 × 20 = 40. Had the two pieces of goods 80005 stayed in the choice, the answer would
        // show 4 pieces at a price of 50.
        QCOMPARE(next->priceValue().value_or(0), 40.0);
    }

    // An answer older than the latest change is dropped: the page never sees a price of a choice
    // that has changed since.
    void staleAnswerDropped()
    {
        auto model = suitModel(9001);
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Only the first request is held; the second passes and is answered while the first still
        // waits.
        held.times = 1;
        gateway()->setBehaviour(QString::fromLatin1(SandboxSuits::PriceApi), held);
        QList<qint64> counts;
        model->queryInteractCalResultWithGroupId(
            501, goodsOf(*model, 80001), 800011, 1, [&](const ECPromotionInteractCalModel &a) { counts.append(a.totalBuyCount); },
            [&] { counts.append(-1); });
        // The second change may only start once the first request is being held, otherwise the
        // hold could catch the wrong one.
        QTRY_COMPARE(gateway()->heldCount(QString::fromLatin1(SandboxSuits::PriceApi)), 1);
        model->queryInteractCalResultWithGroupId(
            502, goodsOf(*model, 80005), 800051, 2, [&](const ECPromotionInteractCalModel &a) { counts.append(a.totalBuyCount); },
            [&] { counts.append(-1); });
        QTRY_COMPARE(counts.size(), 1);
        gateway()->release(QString::fromLatin1(SandboxSuits::PriceApi));
        QTRY_COMPARE(gateway()->heldCount(QString::fromLatin1(SandboxSuits::PriceApi)), 0);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        // The single answer counts 1 + 2 pieces: the first change stays in the choice although its
        // price never arrived. The released answer calls neither callback, as a late failure would
        // have added -1.
        QCOMPARE(counts, (QList<qint64>{3}));
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), 2);
    }

    // A limited goods is priced only for a bound customer: the server says so.
    void limitedGoodsNeedsCustomer()
    {
        auto model = suitModel(9001);
        QVERIFY(!price(*model, {502, 80015, 800151, 1}));
        // The refusal also undid the change, so the second attempt below starts from an empty
        // choice.
        QVERIFY(model->groupInfoList().isEmpty());
        ECSettlementSelectCustomerModel customer;
        customer.wid = 555;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        const auto answer = price(*model, {502, 80015, 800151, 1});
        QVERIFY(answer);
        QCOMPARE(answer->priceValue().value_or(0), 8.0);
        QCOMPARE(gateway()->lastParam(QString::fromLatin1(SandboxSuits::PriceApi)).value("ecBizWid").toInteger(), 555);
    }

    // ---- Zero-stock confirmation before add and buy

    // Every chosen goods or SKU without stock is asked for, once each, before the add goes out;
    // refusing stops the add and asks again next time.
    void zeroStockConfirmedBeforeAdd()
    {
        auto model = suitModel(9001);
        ECSkuSelectSkuValueVosModel grey;
        // Matches the SKU id passed to price() below.
        grey.hostId = 800132;
        grey.maxCanBuyNum = 0;
        grey.salePrice = 32;
        grey.activityPrice = 26;
        QVERIFY(price(*model, {502, 80005, 800051, 1}));           // remaining 0, may be oversold
        QVERIFY(price(*model, {501, 80013, 800132, 1}, grey));     // its SKU without stock
        QVERIFY(price(*model, {501, 80001, 800011, 1}));           // in stock
        QCOMPARE(model->pendingOverStockGoods().size(), 2);
        // The gateway counts and looks up add requests under this derived key, not under the plain
        // constant.
        const QString addApi = QNChangeRequest::keyForLogs(ECFlexibleSuitDetailViewModel::AddApi);

        // Empty until the completion block runs, which separates "not answered yet" from an answer
        // of false.
        std::optional<bool> added;
        model->queryGoodsAddToShoppingCartWithCompletionBlock([&](bool ok) { added = ok; });
        QVERIFY(answerOverStock(QStringLiteral("取消")));
        QTRY_VERIFY(added.has_value());
        QCOMPARE(*added, false);
        QCOMPARE(gateway()->count(addApi), 0);

        // Without this the false from the refused attempt would end the next wait at once.
        added.reset();
        model->queryGoodsAddToShoppingCartWithCompletionBlock([&](bool ok) { added = ok; });
        QVERIFY(answerOverStock(QStringLiteral("确定"))); // the coffee
        // The add goes out only after the last question is confirmed, so one request is expected
        // for two answers.
        QVERIFY(answerOverStock(QStringLiteral("确定"))); // the grey SKU: asked too
        QTRY_VERIFY(added.has_value());
        QCOMPARE(*added, true);
        QCOMPARE(gateway()->count(addApi), 1);
        // The whole choice went in one flat list, each entry keyed by the suit.
        const QJsonArray sent = gateway()->lastParam(addApi).value("goodsList").toArray();
        // One line for each of the three goods; the grouping of the price request is gone.
        QCOMPARE(sent.size(), 3);
        for (const QJsonValue &entry : sent) {
            QCOMPARE(entry.toObject().value("skuKey").toString(), QStringLiteral("9001"));
            QCOMPARE(entry.toObject().size(), 14);
            QCOMPARE(entry.toObject().value("cellHeight").toInt(), -1);
        }
        QVERIFY(!ECOpenBillGoodsSingleton::shareInstance()->cartKey.isEmpty());
        // Confirmed goods are forgotten after the add, whereas the refusal above kept them, which
        // is why both were asked for again.
        QVERIFY(model->pendingOverStockGoods().isEmpty());
    }

    // A goods that leaves the choice, or changes to a stocked SKU, is not asked for; a goods that
    // may not be oversold is never asked for.
    void zeroStockDroppedWhenLeavingChoice()
    {
        auto model = suitModel(9001);
        ECSkuSelectSkuValueVosModel grey;
        // No stock is set on this SKU, and its default counts as being without stock: it is one of
        // the two pending goods expected below.
        grey.hostId = 800132;
        ECSkuSelectSkuValueVosModel white;
        white.hostId = 800131;
        white.maxCanBuyNum = 5;
        QVERIFY(price(*model, {502, 80005, 800051, 1}));
        QVERIFY(price(*model, {501, 80013, 800132, 1}, grey));
        QVERIFY(price(*model, {502, 80014, 800141, 1})); // zero stock, no overselling
        QCOMPARE(model->pendingOverStockGoods().size(), 2);
        // The goods leaves the choice through a count of 0 and takes its pending question along.
        QVERIFY(price(*model, {502, 80005, 800051, 0}));
        QVERIFY(price(*model, {501, 80013, 800131, 1}, white));
        QVERIFY(model->pendingOverStockGoods().isEmpty());
    }

    // Nothing chosen: toast, no request.
    void nothingChosen()
    {
        auto model = suitModel(9001);
        std::optional<bool> added;
        model->queryGoodsAddToShoppingCartWithCompletionBlock([&](bool ok) { added = ok; });
        QVERIFY(!added.has_value()); // never inside the call
        QTRY_VERIFY(added.has_value());
        QCOMPARE(*added, false);
        // Toasts are posted to the GUI loop: the refusal can come back before its toast.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请先选商品"));
        // An empty settlement is also the value before the call, so a separate flag has to show
        // that the block ran.
        bool bought = false;
        std::optional<ECOBSettlementTotalModel> settlement;
        model->queryGoodsBuyWithCompletionBlock([&](std::optional<ECOBSettlementTotalModel> a) { settlement = a; bought = true; });
        QTRY_VERIFY(bought);
        QVERIFY(!settlement);
        QCOMPARE(gateway()->count(QNChangeRequest::keyForLogs(ECFlexibleSuitDetailViewModel::AddApi)), 0);
    }

    // Buy now: the cart's selected goods become exactly the suit's; a refused commit shows the
    // server's reason and leaves them alone.
    void buyNow()
    {
        auto model = suitModel(9001);
        // A goods from an earlier order, recognisable by id 1, shows whether a purchase replaces
        // the selection or adds to it.
        ECOpenBillShoppingCartSingleGoodsModel earlier;
        earlier.goodsId = 1;
        ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsList = {earlier};
        QVERIFY(price(*model, {501, 80001, 800011, 2}));
        // This goods has no stock and may not be oversold, so it raises no question; the refusal
        // comes from the server when the order is settled.
        QVERIFY(price(*model, {502, 80014, 800141, 1}));
        std::optional<ECOBSettlementTotalModel> answer;
        bool done = false;
        model->queryGoodsBuyWithCompletionBlock([&](std::optional<ECOBSettlementTotalModel> a) { answer = a; done = true; });
        QTRY_VERIFY(done);
        QVERIFY(!answer);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("商品库存不足，无法下单"));
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsList.size(), 1);

        // Taking the refused goods out leaves goods 80001 with 2 pieces, so the same model can try
        // again.
        QVERIFY(price(*model, {502, 80014, 800141, 0}));
        done = false;
        model->queryGoodsBuyWithCompletionBlock([&](std::optional<ECOBSettlementTotalModel> a) { answer = a; done = true; });
        QTRY_VERIFY(done);
        QVERIFY(answer);
        QVERIFY(answer->commitOrderSwitches.enableCommit);
        const auto &selected = ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsList;
        QCOMPARE(selected.size(), 1);
        // The size was 1 before as well; only the id shows that the earlier goods was replaced by
        // the suit's.
        QCOMPARE(selected.first().goodsId, 80001);
        QCOMPARE(selected.first().buyNum, 2);
        QCOMPARE(selected.first().skuKey, QStringLiteral("9001"));
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->confirmOrderKey, QStringLiteral("CO-9001"));
        const QJsonObject sent = gateway()->lastParam(QString::fromLatin1(SandboxSuits::SettlementApi));
        QCOMPARE(sent.value("sceneSource").toInt(), 2);
        QCOMPARE(sent.value("channelType").toInt(), 9);
    }

    // ---- Fixed suit

    void fixedSuitSeed()
    {
        auto model = suitModel<ECFixSuitDetailViewModel>(9002);
        // No goods with several SKUs has a chosen one yet: goods 80013 gets its SKU only at the
        // end of this test.
        QVERIFY(!model->checkIsSelectedMultipleSku());
        const ECPromotionInteractCalModel first = model->addFixSuitDetaultGoods();
        // The first answer is returned directly, not through a callback. It counts three pieces
        // although the choice checked below holds only two lines, since goods 80013 still lacks a
        // SKU.
        QCOMPARE(first.totalBuyCount, 3);
        QCOMPARE(first.adpatShowDiscountAmount(QStringLiteral("￥")).value_or(QString()), QStringLiteral("已选3件，共优惠￥12"));
        QCOMPARE(first.priceValue().value_or(0), 40.0);
        QCOMPARE(suitChoiceShape(model->groupInfoList()), suitJson("[[601,[[80006,800061,1],[80007,800071,1]]]]"));
        ECSkuSelectSkuValueVosModel white;
        white.hostId = 800131;
        white.maxCanBuyNum = 9;
        // Choosing the SKU adds the third line, 1 + 1 + 1 = 3. The count stays the same while the
        // price goes from 40 to 45, now from the server and for the SKU actually chosen.
        const auto answer = price(*model, {601, 80013, 800131, 1}, white);
        QVERIFY(answer);
        QCOMPARE(answer->totalBuyCount, 3);
        QCOMPARE(answer->priceValue().value_or(0), 45.0);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the full class definition; without it the program would not link.
QN_TEST_MAIN(tst_ECPromotionSuitViewModel)
#include "tst_ECPromotionSuitViewModel.moc"
