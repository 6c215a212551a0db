// The goods creation service against the sandbox gateway: the edited goods' detail filling the
// draft (with 64-bit stock sums), the create and update bodies against golden files (single and
// multi SKU, a stock and prices result or none, detail images removed), the freight template and
// delivery block choices, the price text, the title height and the image choice's room.

#include "QNTestMain.h"
#include "ECGSCreatGoodsViewModel.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSSpecificationsSKUModel.h"
#include "ECTestStore.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "QNTestGolden.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"

#include <QDir>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each name is the key under which a test installs an answer or a behaviour, or looks up the body
// that was sent. The same text has to serve for both, so tests share these constants instead of
// spelling the route out.
const QString kCreatDetailApi = QStringLiteral("VAVIrezorir.goods.creatGoodQueryGoodsDetail");
const QString kCreatCreateApi = QStringLiteral("VAVIrezorir.goods.createGoods");
const QString kCreatUpdateApi = QStringLiteral("VAVIrezorir.goods.updateGoods");
const QString kCreatFreightApi = QStringLiteral("VAVIrezorir.goods.findFreightTemplateList");
const QString kCreatCityApi = QStringLiteral("VAVIrezorir.goods.queryCityFreightTemplateList");
const QString kCreatDeliveryApi = QStringLiteral("VAVIrezorir.goods.findDeliveryTypeList");

// Wraps the data in the envelope of a successful answer, with errcode as the text "0". The data
// may be any JSON value, which lets one test answer a create with an array where an object would
// be usual.
QJsonObject creatOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// A stored multi-SKU goods: colour (11) red/blue × size (12) S; stocks large enough that their
// sum leaves 32 bits; the detail as the server sends it, numbers partly as text.
QJsonObject creatMultiDetail()
{
    // Each stock fits a signed 32-bit integer (at most 2147483647), but 2000000000 + 2000000007 =
    // 4000000007 does not. Ids, prices and stocks switch between text and number from one SKU to
    // the other, so a reader that accepts just one form loses a value.
    const QJsonArray skus{
        QJsonObject{{"skuId", "810021"}, {"skuAttrKey", "c1:s1"}, {"salePrice", "8.5"}, {"originalPrice", 10},
                    {"costPrice", "6"}, {"availableStockNum", "2000000000"}, {"skuAttrMap", QJsonObject{{"11", "red"}}}},
        QJsonObject{{"skuId", 810022}, {"skuAttrKey", "c2:s1"}, {"salePrice", 12}, {"originalPrice", "15.5"},
                    {"costPrice", ""}, {"availableStockNum", 2000000007}}};
    // The two attributes name their id differently: "attributeId" as a number, then "attrId" as
    // text. The detail test expects 12 from the second one, so both spellings and both types have
    // to be read.
    const QJsonArray attributes{
        QJsonObject{{"attributeId", 11}, {"name", "颜色"},
                    {"attrValueList", QJsonArray{QJsonObject{{"key", "c1"}, {"value", "红"}, {"isSelect", true}},
                                                 QJsonObject{{"key", "c2"}, {"value", "蓝"}, {"isSelect", true}}}}},
        QJsonObject{{"attrId", "12"}, {"name", "尺码"},
                    {"attrValueList", QJsonArray{QJsonObject{{"key", "s1"}, {"value", "S"}, {"isSelect", true}}}}}};
    // The flag isMultiSku is the text "1" here and a real boolean in the single-SKU detail. The
    // categories run from the top level down, so the last entry is the goods' own category. No
    // assertion names serverOnlyKey; what an update does with it shows in the golden comparison.
    return QJsonObject{{"goodsId", "81002"},
                       {"title", "条纹卫衣"},
                       {"goodsImageUrl", QJsonArray{"https://img.example.com/1.png", "https://img.example.com/2.png"}},
                       {"goodsDescImageList", QJsonArray{"https://img.example.com/d1.png"}},
                       {"goodsDesc", "旧的描述"},
                       {"isMultiSku", "1"},
                       {"skuList", skus},
                       {"selectedSaleAttrInfoList", attributes},
                       {"selectedSaleAttrIdList", QJsonArray{11, 12}},
                       {"skuMap", QJsonObject{{"c1:s1", skus.at(0)}, {"c2:s1", skus.at(1)}}},
                       {"categoryList", QJsonArray{QJsonObject{{"categoryId", 9001}, {"title", "服装"}},
                                                   QJsonObject{{"categoryId", 900101}, {"title", "T恤"}}}},
                       {"selectedGoodsAttrInfoList", QJsonArray{QJsonObject{{"attrId", 1}}}},
                       {"selectedGoodsPropInfoList", QJsonArray()},
                       {"serverOnlyKey", "travels back"}};
}

// The single SKU has an empty skuAttrKey and is filed in skuMap under "singleSku". The cost price
// is a JSON null, not an empty text. There is no goodsDescImageList, so a test that needs a detail
// image has to insert one before loading.
QJsonObject creatSingleDetail()
{
    const QJsonObject sku{{"skuId", 810011}, {"skuAttrKey", ""}, {"salePrice", "12.50"}, {"originalPrice", "20"},
                          {"costPrice", QJsonValue::Null}, {"availableStockNum", 20}};
    return QJsonObject{{"goodsId", 81001},
                       {"title", "纯棉圆领T恤"},
                       {"goodsImageUrl", QJsonArray{"https://img.example.com/tee.png"}},
                       {"isMultiSku", false},
                       {"skuList", QJsonArray{sku}},
                       {"skuMap", QJsonObject{{"singleSku", sku}}},
                       {"categoryList", QJsonArray{QJsonObject{{"categoryId", 9001}, {"title", "服装"}},
                                                   QJsonObject{{"categoryId", "900101"}, {"title", "T恤"}}}}};
}

// The data tables give bare file names; this places them in the goods folder below the runner's
// fixtures directory.
QString creatGolden(const QString &name)
{
    return QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("VAVIrezorir_Goods/") + name);
}

// Goes through the model's setters and its own toJson, so a record has the keys and value types
// the model writes, as in the multi-SKU create case. Values are passed as text, and an empty
// string leaves that field blank.
QVariantMap creatSkuRecord(const QString &customID, const QString &name, const QString &sale, const QString &original,
                           const QString &available, const QString &edit)
{
    ECGSSpecificationsSKUModel record;
    record.setCustomID(customID);
    record.setDisPlayName(name);
    record.setSalePrice(sale);
    record.setOriginalPrice(original);
    record.setAvailableStockNum(available);
    record.setEditStockNum(edit);
    return record.toJson().toVariantMap();
}

// What one save reported. The done flag is separate from the texts so that a reply with an empty
// message can be told from no reply at all.
struct CreatOutcome
{
    bool done = false;
    QString success;
    QString error;
};
} // namespace

// The tests share one gateway but build a fresh view model each time. A typical test installs an
// answer, starts a request, lets the event loop run until a callback fires, then checks the view
// model's fields, the body the gateway received, or both. The price, range, height and image tests
// send no request of their own.
class tst_ECGSCreatGoodsViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir on purpose: members are destroyed in reverse order, so the gateway,
    // which was started with that directory, goes before the directory is deleted.
    std::unique_ptr<SandboxGateway> m_gateway;

    // Loads a detail into the view model through the real request path. True means that an answer
    // arrived, whether success or failure, and false means the wait ran out, so callers still have
    // to check the fields they depend on.
    bool loadDetail(ECGSCreatGoodsViewModel &vm, const QJsonObject &detail)
    {
        m_gateway->setFixture(kCreatDetailApi, creatOk(QJsonObject{{"goods", detail}}));
        // The id is text in one detail and a number in the other; going through QVariant turns
        // both into text, 81001 becoming "81001". It has to be set before the query, which sends
        // it as the goodsId parameter.
        vm.goodsid = detail.value("goodsId").toVariant().toString();
        bool done = false;
        vm.queryGoodsDetailSuccessBlock([&] { done = true; }, [&](const QString &) { done = true; });
        return QTest::qWaitFor([&] { return done; }, QNTestRunner::kPatienceMs);
    }

    // Runs a create or an update and waits for its result. An error is returned in the outcome
    // instead of failing the test, because some tests expect a refusal.
    CreatOutcome save(ECGSCreatGoodsViewModel &vm, bool update)
    {
        CreatOutcome outcome;
        const auto ok = [&](const QString &text) { outcome.success = text; outcome.done = true; };
        const auto failed = [&](const QString &text) { outcome.error = text; outcome.done = true; };
        if (update)
            vm.queryUpdateGoodsSuccessBlock(ok, failed);
        else
            vm.requesetAddGoodsSuccessBlock(ok, failed);
        // On failure the QTRY macro leaves with a bare return, which a function returning a
        // CreatOutcome cannot contain, so it sits in a void lambda. After a timeout the test is
        // marked as failed, but save still returns, with done false and both texts empty.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // Has the same contract as loadDetail: true means answered, not succeeded. Tests that need the
    // delivery block therefore check b2cGoods or the saved body afterwards.
    bool loadDelivery(ECGSCreatGoodsViewModel &vm)
    {
        bool done = false;
        vm.findDeliveryTypeListSuccessBlock([&] { done = true; }, [&](const QString &) { done = true; });
        return QTest::qWaitFor([&] { return done; }, QNTestRunner::kPatienceMs);
    }

    // Takes the goods object out of the latest body sent to the route. A level that is absent
    // turns into an empty object, so a wrongly shaped body shows up as a failed comparison and not
    // as a crash.
    QJsonObject sentGoods(const QString &route) const
    {
        return QNTestRequests::lastBody(*m_gateway, route).value("param").toObject().value("goods").toObject();
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        // The later code uses m_gateway without a null check. A failure in initTestCase keeps
        // QtTest from running the test functions, so they never meet a gateway that did not start.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // QtTest calls this before every test function and again before every data row, so the rows of
    // one table do not see each other's fixtures, requests or stored goods.
    void init()
    {
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        // A refusal installed by one test would otherwise be able to answer a later test's request
        // on the same route.
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        // The rows of createBody save goods with the same title and then expect to find it first
        // in the store. Goods left over from the first row could make the second pass without
        // having stored anything.
        m_gateway->service<SandboxGoods>().reset();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // ---- the detail

    void multiSkuDetailFillsTheDraft()
    {
        ECGSCreatGoodsViewModel vm;
        QVERIFY(loadDetail(vm, creatMultiDetail()));
        // Checks the request as well as the answer: the fixture is returned by route, so a wrong
        // id in the query would not show in the loaded fields.
        QCOMPARE(QNTestRequests::lastBody(*m_gateway, kCreatDetailApi).value("param").toObject().value("goodsId").toString(),
                 QStringLiteral("81002"));
        QCOMPARE(vm.title, QStringLiteral("条纹卫衣"));
        QCOMPARE(vm.coverImages, (QStringList{"https://img.example.com/1.png", "https://img.example.com/2.png"}));
        QCOMPARE(vm.coverIndex, qint64(0));
        QVERIFY(vm.isMultiSku);
        QCOMPARE(vm.curSpecifications.size(), 2);
        QCOMPARE(vm.curSpecifications.at(1).attributeId, qint64(12));
        QCOMPARE(vm.selectedSaleAttrIdList.size(), 2);
        QCOMPARE(vm.curSkuMap.keys(), (QStringList{"c1:s1", "c2:s1"}));
        QVERIFY(vm.showStockPrices);
        QVERIFY(vm.stockPricesModel);
        // The summary is the lowest and highest of the SKUs' prices with two decimals: sale prices
        // "8.5" and 12 give 8.50 and 12.00, and the former prices 10 and "15.5" give 10.00 and
        // 15.50.
        QCOMPARE(vm.stockPricesModel->minPrice(), QStringLiteral("8.50"));
        QCOMPARE(vm.stockPricesModel->maxPrice(), QStringLiteral("12.00"));
        QCOMPARE(vm.stockPricesModel->originalMinPrice(), QStringLiteral("10.00"));
        QCOMPARE(vm.stockPricesModel->originalMaxPrice(), QStringLiteral("15.50"));
        // Two SKUs of two thousand million each: the total needs 64 bits.
        QCOMPARE(vm.stockPricesModel->stockNum(), QStringLiteral("4000000007"));
        // The text joins the titles of both levels with a slash, while the current category is the
        // deeper one, 900101, and its numeric id is held as text.
        QCOMPARE(vm.categoryText, QStringLiteral("服装/T恤"));
        QVERIFY(vm.currentCategoryModel);
        QCOMPARE(vm.currentCategoryModel->categoryId, QStringLiteral("900101"));
        QCOMPARE(vm.detailImages.size(), 1);
        QCOMPARE(vm.detailImages.first()->urlStr, QStringLiteral("https://img.example.com/d1.png"));
    }

    void singleSkuDetail_data()
    {
        QTest::addColumn<QJsonObject>("detail");
        QTest::addColumn<QString>("minPrice");
        QTest::addColumn<QString>("stockNum");
        QTest::addColumn<QString>("categoryText");
        // With one level the category counts as not chosen: the text stays empty and no current
        // category is set, although the server did name 9001.
        QJsonObject oneLevel = creatSingleDetail();
        oneLevel.insert("categoryList", QJsonArray{QJsonObject{{"categoryId", 9001}, {"title", "服装"}}});
        // skuList still holds the SKU at 12.50 here; only skuMap is emptied. The expected zeros
        // show that a single-SKU summary is taken from the "singleSku" entry and not from the
        // list. They read "0", without decimals.
        QJsonObject noSingle = creatSingleDetail();
        noSingle.insert("skuMap", QJsonObject());
        QTest::newRow("stored single SKU") << creatSingleDetail() << "12.50" << "20" << "服装/T恤";
        QTest::newRow("one category level: no category") << oneLevel << "12.50" << "20" << "";
        QTest::newRow("no single SKU: an empty summary") << noSingle << "0" << "0" << "服装/T恤";
    }
    void singleSkuDetail()
    {
        QFETCH(QJsonObject, detail);
        QFETCH(QString, minPrice);
        QFETCH(QString, stockNum);
        QFETCH(QString, categoryText);
        ECGSCreatGoodsViewModel vm;
        QVERIFY(loadDetail(vm, detail));
        QVERIFY(!vm.isMultiSku);
        // Holds for the empty summary too: the stock and prices row is shown once a detail has
        // loaded, even when there is no SKU to summarise.
        QVERIFY(vm.showStockPrices);
        QCOMPARE(vm.stockPricesModel->minPrice(), minPrice);
        QCOMPARE(vm.stockPricesModel->stockNum(), stockNum);
        QCOMPARE(vm.categoryText, categoryText);
        // The category text and the category object must agree, so that the page never shows a
        // category that a save would not find, or the reverse.
        QCOMPARE(bool(vm.currentCategoryModel), !categoryText.isEmpty());
    }

    void failedDetailChangesNothing()
    {
        ECGSCreatGoodsViewModel vm;
        vm.goodsid = QStringLiteral("81001");
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("31001");
        refused.errmsg = QStringLiteral("商品不存在");
        m_gateway->setBehaviour(kCreatDetailApi, refused);
        QString message;
        // The success callback is null because the refusal should take the error path. The
        // server's own message has to arrive there unchanged.
        vm.queryGoodsDetailSuccessBlock(nullptr, [&](const QString &text) { message = text; });
        QTRY_COMPARE_WITH_TIMEOUT(message, QStringLiteral("商品不存在"), QNTestRunner::kPatienceMs);
        QVERIFY(vm.title.isEmpty());
        QVERIFY(!vm.showStockPrices);
    }

    void malformedDetailLosesNothing()
    {
        ECGSCreatGoodsViewModel vm;
        vm.goodsid = QStringLiteral("81002");
        SandboxGateway::Behaviour wrong;
        // The gateway is told to spoil the types of the multi-SKU fixture installed on the next
        // line.
        wrong.wrongTypes = true;
        m_gateway->setFixture(kCreatDetailApi, creatOk(QJsonObject{{"goods", creatMultiDetail()}}));
        m_gateway->setBehaviour(kCreatDetailApi, wrong);
        bool done = false;
        // Either callback counts as an end. The test does not settle whether such an answer is a
        // success or a failure, just that the call comes back.
        vm.queryGoodsDetailSuccessBlock([&] { done = true; }, [&](const QString &) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        // The isEmpty test comes first because first() must not be called on an empty list. What
        // is ruled out is a cover list that starts with an empty address.
        QVERIFY(vm.coverImages.isEmpty() || !vm.coverImages.first().isEmpty());
    }

    // ---- create and update bodies

    void createBody_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("withDetailImages");
        QTest::addColumn<QString>("golden");
        QTest::newRow("single SKU, no detail images") << false << false << "create_single.json";
        QTest::newRow("multi SKU with detail images") << true << true << "create_multi.json";
    }
    void createBody()
    {
        QFETCH(bool, multi);
        QFETCH(bool, withDetailImages);
        QFETCH(QString, golden);
        ECGSCreatGoodsViewModel vm;
        // The spaces at both ends and in the middle are deliberate: the title has to reach the
        // request and the store exactly as typed, without trimming.
        vm.title = QStringLiteral(" 新款 卫衣 ");
        vm.coverImages = {QStringLiteral("https://img.example.com/a.png"), QStringLiteral("https://img.example.com/b.png")};
        vm.currentCategoryModel = std::make_shared<ECGSCategoryModel>();
        vm.currentCategoryModel->categoryId = QStringLiteral("900101");
        // The template is put in place before the delivery types are loaded further down, the same
        // order as in deliveryBlock, where the finished block carries the template's id.
        vm.freightTemplateItemModel = ECGSFreightTemplateItemModel{};
        vm.freightTemplateItemModel->templateId = 7002;
        if (withDetailImages) {
            for (const char *url : {"https://img.example.com/d1.png", "https://img.example.com/d2.png"}) {
                auto picture = std::make_shared<ECGSCreatGoodsDetailPictureModel>();
                picture->urlStr = QString::fromLatin1(url);
                vm.detailImages.append(picture);
            }
        }
        if (multi) {
            ECGSSpecificationsModel colour;
            colour.attributeId = 11;
            colour.name = QStringLiteral("颜色");
            ECGSSpecificationsValueModel red;
            red.key = QStringLiteral("c1");
            red.value = QStringLiteral("红");
            red.isSelect = true;
            // Blue starts as a copy of red, so it is selected as well. One attribute with two
            // selected values is the smallest choice that gives more than one combination.
            ECGSSpecificationsValueModel blue = red;
            blue.key = QStringLiteral("c2");
            blue.value = QStringLiteral("蓝");
            colour.attrValueList = {red, blue};
            vm.curSpecifications = {colour};
            // The combinations are built from a copy, which is then written back as the draft's
            // specifications, so that a change made to the list while building them would also
            // reach the saved body.
            QList<ECGSSpecificationsModel> chosen = vm.curSpecifications;
            for (const ECGSSpecificationsSKUModelPtr &sku : ECGSDescartesSkuViewModel::loadSKUs(chosen)) {
                sku->setSalePrice(QStringLiteral("9.9"));
                sku->setEditStockNum(QStringLiteral("5"));
                vm.skuList.append(sku->toJson().toVariantMap());
            }
            vm.curSpecifications = chosen;
            vm.isMultiSku = true;
            vm.selectedSaleAttrIdList = {11};
        } else {
            // A single SKU has no combination, hence the empty id and name. The goods are new, so
            // there is no available stock yet, just the 30 entered.
            vm.skuList = {creatSkuRecord(QString(), QString(), QStringLiteral("12.5"), QStringLiteral("20"), QString(),
                                         QStringLiteral("30"))};
        }
        QVERIFY(loadDelivery(vm));
        const CreatOutcome outcome = save(vm, false);
        // The error is compared first so that a refused save prints the gateway's message instead
        // of a bare mismatch on the success text.
        QCOMPARE(outcome.error, QString());
        QCOMPARE(outcome.success, QStringLiteral("添加成功"));
        const QJsonObject goods = sentGoods(kCreatCreateApi);
        // Without detail images the key has to be absent from a create body; an empty array would
        // fail here.
        QCOMPARE(goods.contains("goodsDescImageList"), withDetailImages);
        QCOMPARE(goods.value("title").toString(), QStringLiteral(" 新款 卫衣 "));
        QN_COMPARE_GOLDEN(goods, creatGolden(golden));
        // The store now lists it first.
        const QJsonObject first = m_gateway->service<SandboxGoods>().answer(
            QStringLiteral("/ec/goods/queryGoodsList"),
            QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"pageSize", 10}, {"start", 0}, {"queryDrawGoods", true}}}});
        QCOMPARE(first.value("data").toObject().value("pageList").toArray().first().toObject().value("title").toString(),
                 QStringLiteral(" 新款 卫衣 "));
    }

    void createWithoutDataMapStillSucceeds()
    {
        ECGSCreatGoodsViewModel vm;
        // The data is an empty array, so there is no object to read from the answer. The save has
        // to be reported as a success all the same.
        m_gateway->setFixture(kCreatCreateApi, creatOk(QJsonArray()));
        const CreatOutcome outcome = save(vm, false);
        QCOMPARE(outcome.success, QStringLiteral("添加成功"));
    }

    void refusedCreateReportsTheMessage()
    {
        ECGSCreatGoodsViewModel vm;
        // Title, image and category are filled in so that the sale price is what the refusal is
        // about.
        vm.title = QStringLiteral("卫衣");
        vm.coverImages = {QStringLiteral("https://img.example.com/a.png")};
        vm.currentCategoryModel = std::make_shared<ECGSCategoryModel>();
        vm.currentCategoryModel->categoryId = QStringLiteral("900101");
        // A forged price the page's fields would never let through: the gateway refuses it.
        vm.skuList = {creatSkuRecord(QString(), QString(), QStringLiteral("-3"), QString(), QString(), QStringLiteral("1"))};
        const CreatOutcome outcome = save(vm, false);
        QCOMPARE(outcome.error, QStringLiteral("销售价格式错误"));
        QVERIFY(outcome.success.isEmpty());
    }

    // The result column decides whether the test puts SKU records into the draft after loading, as
    // if the stock and prices page had been used. With 0 the draft keeps what loading left in it.
    void updateBody_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("result"); // 0 no stock and prices result, 1 a result
        QTest::addColumn<bool>("removeDetailImages");
        QTest::addColumn<QString>("golden");
        QTest::newRow("multi: a stored SKU and a new combination") << true << 1 << false << "update_multi.json";
        QTest::newRow("multi: saved without the stock and prices page") << true << 0 << false << "update_multi_stored.json";
        QTest::newRow("single: one SKU from the stored one") << false << 1 << false << "update_single.json";
        QTest::newRow("single: every detail image removed") << false << 0 << true << "update_single_no_detail.json";
    }
    void updateBody()
    {
        QFETCH(bool, multi);
        QFETCH(int, result);
        QFETCH(bool, removeDetailImages);
        QFETCH(QString, golden);
        ECGSCreatGoodsViewModel vm;
        // The single-SKU detail has no detail images, so one is added before loading. Otherwise
        // the row that removes them would have nothing to remove.
        QJsonObject detail = multi ? creatMultiDetail() : creatSingleDetail();
        if (!multi)
            detail.insert("goodsDescImageList", QJsonArray{"https://img.example.com/d9.png"});
        QVERIFY(loadDetail(vm, detail));
        if (removeDetailImages)
            vm.detailImages.clear();
        if (result == 1 && multi) {
            // The first key, c1:s1, is in the loaded detail and the second, c3:s1, is not, so one
            // body covers a stored SKU and a new one. The stored c2:s1 is left out of the result.
            // The first record also carries a negative stock edit and a blank former price.
            vm.skuList = {creatSkuRecord(QStringLiteral("c1:s1"), QStringLiteral("红/S"), QStringLiteral("9"),
                                         QString(), QStringLiteral("2000000000"), QStringLiteral("-5")),
                          creatSkuRecord(QStringLiteral("c3:s1"), QStringLiteral("绿/S"), QStringLiteral("11"),
                                         QStringLiteral("12"), QStringLiteral("0"), QString())};
        } else if (result == 1) {
            // Two records are given for goods with one SKU. Their prices, 13 and 99, differ so
            // that the golden file shows which of them was used.
            vm.skuList = {creatSkuRecord(QString(), QString(), QStringLiteral("13"), QStringLiteral("20"),
                                         QStringLiteral("20"), QStringLiteral("4")),
                          creatSkuRecord(QString(), QString(), QStringLiteral("99"), QString(), QString(), QString())};
        }
        // This title is neither the loaded one nor the draft's, so the last check can pass only if
        // the loaded detail was replaced by the answer.
        m_gateway->setFixture(kCreatUpdateApi, creatOk(QJsonObject{{"goods", QJsonObject{{"title", "服务器的"}}}}));
        const CreatOutcome outcome = save(vm, true);
        QCOMPARE(outcome.success, QStringLiteral("编辑成功"));
        QN_COMPARE_GOLDEN(sentGoods(kCreatUpdateApi), creatGolden(golden));
        // The server's answer replaces the loaded detail.
        QCOMPARE(vm.goodsDetail().value("title").toString(), QStringLiteral("服务器的"));
    }

    void failedUpdateCanBeSentAgain()
    {
        ECGSCreatGoodsViewModel vm;
        QVERIFY(loadDetail(vm, creatMultiDetail()));
        vm.skuList = {creatSkuRecord(QStringLiteral("c1:s1"), QStringLiteral("红/S"), QStringLiteral("9"), QString(),
                                     QStringLiteral("2000000000"), QStringLiteral("-5"))};
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("40002");
        refused.errmsg = QStringLiteral("保存失败");
        // Just the first attempt is refused; the second gets through to the fixture installed
        // below.
        refused.times = 1;
        m_gateway->setBehaviour(kCreatUpdateApi, refused);
        QCOMPARE(save(vm, true).error, QStringLiteral("保存失败"));
        // Has to be read before the second save, since sentGoods returns the latest body on the
        // route. If building a body altered the loaded SKUs in place, the second would start from
        // changed records and the two would differ.
        const QJsonObject first = sentGoods(kCreatUpdateApi);
        m_gateway->setFixture(kCreatUpdateApi, creatOk(QJsonObject{{"goods", QJsonObject()}}));
        QCOMPARE(save(vm, true).success, QStringLiteral("编辑成功"));
        // The second attempt starts again from the loaded SKUs: the same body.
        QCOMPARE(sentGoods(kCreatUpdateApi), first);
    }

    // ---- freight and delivery

    void freightTemplateChoice_data()
    {
        QTest::addColumn<QString>("goodsid");
        QTest::addColumn<qint64>("kept");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<qint64>("chosen"); // 0: none
        const QJsonObject a{{"templateId", 1}, {"templateName", "甲"}};
        // This id is text while the other two are numbers; the rows that choose it still expect 2.
        const QJsonObject b{{"templateId", "2"}, {"templateName", "乙"}};
        const QJsonObject c{{"templateId", 3}, {"templateName", "丙"}};
        QTest::newRow("new: the default over the list's first")
            << QString() << qint64(0) << QJsonObject{{"defaultFreightTemplate", b}, {"freightTemplateList", QJsonArray{a, b}}} << qint64(2);
        QTest::newRow("new: no default, the list's first")
            << QString() << qint64(0) << QJsonObject{{"freightTemplateList", QJsonArray{a, b}}} << qint64(1);
        QTest::newRow("new: nothing") << QString() << qint64(0) << QJsonObject{{"freightTemplateList", QJsonArray()}} << qint64(0);
        QTest::newRow("new: keeps the one it has")
            << QString() << qint64(3) << QJsonObject{{"defaultFreightTemplate", b}} << qint64(3);
        QTest::newRow("edited: the goods' own")
            << "81001" << qint64(0) << QJsonObject{{"selectedFreightTemplate", c}, {"defaultFreightTemplate", b}} << qint64(3);
        QTest::newRow("edited: none of its own, even with a default")
            << "81001" << qint64(0) << QJsonObject{{"defaultFreightTemplate", b}, {"freightTemplateList", QJsonArray{a}}} << qint64(0);
        // The goods' own template unreadable: told, and none taken that a save would send in its
        // place.
        QTest::newRow("edited: a template of the wrong type")
            << "81001" << qint64(0) << QJsonObject{{"selectedFreightTemplate", "甲"}} << qint64(-1);
    }
    void freightTemplateChoice()
    {
        QFETCH(QString, goodsid);
        QFETCH(qint64, kept);
        QFETCH(QJsonObject, answer);
        QFETCH(qint64, chosen);
        ECGSCreatGoodsViewModel vm;
        vm.goodsid = goodsid;
        if (kept) {
            vm.freightTemplateItemModel = ECGSFreightTemplateItemModel{};
            vm.freightTemplateItemModel->templateId = kept;
        }
        m_gateway->setFixture(kCreatFreightApi, creatOk(answer));
        bool done = false;
        QString told;
        vm.findFreightTemplateListSuccessBlock([&] { done = true; }, [&](const QString &message) { told = message; });
        // Waits for either result, because the row with an unreadable template ends with a message
        // and never calls the success callback.
        QTRY_VERIFY_WITH_TIMEOUT(done || !told.isEmpty(), QNTestRunner::kPatienceMs);
        if (chosen < 0) {
            QVERIFY(!done);
            QCOMPARE(told, QStringLiteral("运费模板数据有误，请稍后重试"));
            QVERIFY(!vm.freightTemplateItemModel);
            return;
        }
        QVERIFY(done);
        // No template reads as 0, which is how the table writes "none".
        QCOMPARE(vm.freightTemplateItemModel ? vm.freightTemplateItemModel->templateId : 0, chosen);
        const QJsonObject param = QNTestRequests::lastBody(*m_gateway, kCreatFreightApi).value("param").toObject();
        // For new goods the goodsId key has to be absent from the request, not sent empty.
        QCOMPARE(param.contains("goodsId"), !goodsid.isEmpty());
    }

    void deliveryBlock_data()
    {
        QTest::addColumn<QString>("goodsid");
        QTest::addColumn<bool>("city");
        QTest::addColumn<QJsonObject>("block");
        // The sandbox's types: 801 code 1, 802 code 2 selected, 803 code 3 selected.
        QTest::newRow("new goods: code 1 only, whatever is selected")
            << QString() << false
            << QJsonObject{{"deliveryTypeIdList", QJsonArray{"801"}}, {"deliveryTypeList", QJsonArray{1}},
                           {"freightTemplateId", 7002}, {"b2cGoodsType", 0}};
        QTest::newRow("edited goods: the selected ones, whatever their codes")
            << "81001" << true
            << QJsonObject{{"deliveryTypeIdList", QJsonArray{"802", "803"}}, {"deliveryTypeList", QJsonArray{2, 3}},
                           {"freightTemplateId", 7001}, {"cityFreightTemplateId", 7101}, {"b2cGoodsType", 0}};
    }
    void deliveryBlock()
    {
        QFETCH(QString, goodsid);
        QFETCH(bool, city);
        QFETCH(QJsonObject, block);
        ECGSCreatGoodsViewModel vm;
        vm.goodsid = goodsid;
        // A counter and not a flag, because the two template requests may finish in either order
        // and both are needed before going on.
        int done = 0;
        vm.findFreightTemplateListSuccessBlock([&] { ++done; }, nullptr);
        if (city)
            vm.findCityFreightTemplateListSuccessBlock([&] { ++done; }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(done, city ? 2 : 1, QNTestRunner::kPatienceMs);
        // The delivery types come last: the expected block also carries the template ids, so those
        // have to be known by then.
        QVERIFY(loadDelivery(vm));
        QVERIFY(vm.b2cGoods);
        QCOMPARE(QJsonObject::fromVariantMap(*vm.b2cGoods), block);
    }

    void failedDeliveryLeavesNoBlock()
    {
        ECGSCreatGoodsViewModel vm;
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("500");
        refused.errmsg = QStringLiteral("服务繁忙");
        m_gateway->setBehaviour(kCreatDeliveryApi, refused);
        QString message;
        vm.findDeliveryTypeListSuccessBlock(nullptr, [&](const QString &text) { message = text; });
        QTRY_COMPARE_WITH_TIMEOUT(message, QStringLiteral("服务繁忙"), QNTestRunner::kPatienceMs);
        // Without the delivery types no block may be left behind, not even a partly filled one
        // that a later save could send.
        QVERIFY(!vm.b2cGoods);
    }

    // ---- texts

    void priceText_data()
    {
        QTest::addColumn<QString>("minPrice");
        QTest::addColumn<QString>("maxPrice");
        QTest::addColumn<QString>("text");
        QTest::newRow("one price") << "12.5" << "12.5" << "￥12.50";
        QTest::newRow("a range, the sign once") << "9.9" << "120" << "￥9.90 ~ 120.00";
        QTest::newRow("lowest above highest: the lowest alone") << "20" << "10" << "￥20.00";
        // 0.125 is exact in binary, so this is a true tie and rounds to the even digit, 0.12.
        // Rounding halves upwards would give 0.13.
        QTest::newRow("half a cent rounds as C prints it") << "0.125" << "0.125" << "￥0.12";
        QTest::newRow("empty prices read 0") << "" << "" << "￥0.00";
    }
    void priceText()
    {
        QFETCH(QString, minPrice);
        QFETCH(QString, maxPrice);
        QFETCH(QString, text);
        ECGSCreatGoodsViewModel vm;
        vm.stockPricesModel = std::make_shared<ECGSStockPricesModel>();
        vm.stockPricesModel->setMinPrice(minPrice);
        vm.stockPricesModel->setMaxPrice(maxPrice);
        const QNString::AttributedString styled = vm.pricesAttr();
        QCOMPARE(styled.string, text);
        QCOMPARE(styled.colorAt(0), std::optional<QColor>(QNStyleKit::theme("kMain_one")));
        // Position 0 is the sign and position 1 the first digit. Counting from the end works for
        // one price and for a range alike: "￥9.90 ~ 120.00" has 14 characters, so 12 and 13 are
        // the small decimals and 11 is the point in the large size.
        QCOMPARE(styled.fontAt(0)->pointSize, 14.0); // the sign
        QCOMPARE(styled.fontAt(1)->pointSize, 25.0); // whole part of the first price
        // The fraction digits are the final two characters, small.
        QCOMPARE(styled.fontAt(styled.string.size() - 1)->pointSize, 14.0);
        QCOMPARE(styled.fontAt(styled.string.size() - 2)->pointSize, 14.0);
        QCOMPARE(styled.fontAt(styled.string.size() - 3)->pointSize, 25.0); // the point
    }

    void rangesOfSubString_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("locations");
        // A price can repeat its digits: "50" is both the whole part and the fraction of "50.50",
        // so a search that stopped at the first hit would miss the one at 3.
        QTest::newRow("every occurrence, left to right") << "50" << "50.50" << QList<int>{0, 3};
        // The search goes on after the end of a match: from 0 it resumes at 2. Overlapping hits
        // would have given 0, 1 and 2.
        QTest::newRow("not overlapping") << "aa" << "aaaa" << QList<int>{0, 2};
        QTest::newRow("letter case ignored") << "Ab" << "xaBab" << QList<int>{1, 3};
        QTest::newRow("none") << "9" << "12.50" << QList<int>{};
        // An empty text would match at every position without moving forward, so it has to give no
        // ranges.
        QTest::newRow("empty text to find") << "" << "12.50" << QList<int>{};
        QTest::newRow("empty text to search") << "5" << "" << QList<int>{};
    }
    void rangesOfSubString()
    {
        QFETCH(QString, sub);
        QFETCH(QString, text);
        QFETCH(QList<int>, locations);
        QList<int> found;
        for (const QNString::Range &range : ECGSCreatGoodsViewModel::rangesOfSubString(sub, text)) {
            found << int(range.location);
            QCOMPARE(range.length, sub.size());
        }
        QCOMPARE(found, locations);
    }

    void titleHeight()
    {
        const QFont font = QNStyleKit::font(QNStyleKit::Family::Cjk, 17, QNStyleKit::Pixels::Rounded);
        // 48 is the lower bound, returned for a short title and for an empty one. The f suffix is
        // needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(ECGSCreatGoodsViewModel::getTitleHeight(QStringLiteral("卫衣"), font), 48.0f);
        QCOMPARE(ECGSCreatGoodsViewModel::getTitleHeight(QString(), font), 48.0f);
        // Sixty wide characters are enough to push the height above the lower bound; the exact
        // value depends on the font's metrics, so it is not pinned.
        const float three = ECGSCreatGoodsViewModel::getTitleHeight(QString(60, QChar(u'衣')), font);
        QVERIFY(three > 48.0f);
        // Very long text stops at the 200 limit plus 2.
        QCOMPARE(ECGSCreatGoodsViewModel::getTitleHeight(QString(2000, QChar(u'衣')), font), 202.0f);
    }

    // ---- images

    void choiceRoom_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<int>("present");
        QTest::addColumn<quint64>("room");
        QTest::newRow("covers: none yet") << false << 0 << quint64(6);
        QTest::newRow("covers: five") << false << 5 << quint64(1);
        QTest::newRow("details: none yet") << true << 0 << quint64(20);
        QTest::newRow("details: twelve") << true << 12 << quint64(8);
    }
    void choiceRoom()
    {
        QFETCH(bool, detail);
        QFETCH(int, present);
        QFETCH(quint64, room);
        ECGSCreatGoodsViewModel vm;
        for (int i = 0; i < present; ++i) {
            if (detail)
                vm.detailImages.append(std::make_shared<ECGSCreatGoodsDetailPictureModel>());
            else
                vm.coverImages.append(QStringLiteral("https://img.example.com/%1.png").arg(i));
        }
        quint64 asked = 0;
        // The chooser is shared by all uploaders, so the installed one is kept to be put back
        // afterwards.
        const ECGSGoodsImagesUploader::Chooser installed = ECGSGoodsImagesUploader::chooser();
        // Stands in for the picker: it notes how many images it may offer and returns none, which
        // is why the delivery callback must not have run.
        ECGSGoodsImagesUploader::setChooser([&](ECGSGoodsImagesUploader *uploader) { asked = uploader->maxImgsCount; });
        bool delivered = false;
        vm.choosePhoto(detail, [&](const QList<QImage> &) { delivered = true; });
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave a
        // chooser installed that refers to this function's local variables.
        ECGSGoodsImagesUploader::setChooser(installed);
        QCOMPARE(asked, room);
        QVERIFY(!delivered);
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the definition; without it the meta-object would be undefined at link time.
QN_TEST_MAIN(tst_ECGSCreatGoodsViewModel)
#include "tst_ECGSCreatGoodsViewModel.moc"
