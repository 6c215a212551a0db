// The SKU list's view model and the price-edit gate against the sandbox gateway: the button's
// scene and right rule, the head store's answer asked once per view model (allowed and refused
// answers kept, a failed one not), the SKU pages of 10 with the rows' titles, stock texts and
// exact prices, and a late page answer dropped.

#include "QNTestMain.h"
#include "ECNRGoodsDetailScellViewModel.h"
#include "ECStoreContext.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxNewRetailPrices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Counting, fixtures and held answers all go by these route names, so they must match what the
// view model sends. A name that differs would leave gateRequests() at 0 and the fixtures unused.
const QString kVmGateRoute = QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig");
const QString kVmSkuRoute = QStringLiteral("VAVIrezorir.goods.querySkuListWithPage");
// Codes are joined by semicolons. The last one alone decides hasEditPriceAuth(): the row "without
// the right" keeps the first two and expects false.
const char *const kVmAllRights = "zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice";
} // namespace

// Drives the view model without a page. The tests pass `this` to viewModelWithVC() in the page's
// place, so what they see comes from the model's callbacks, its fields, the requests recorded by
// the gateway and the toasts.
class tst_ECNRGoodsDetailScellViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage once it has started, and not deleted here. It is null until
    // initTestCase() has run.
    SandboxGateway *m_gateway = nullptr;

    // The tests compare this with exact totals such as 1 or 2, so the record must be empty when a
    // test begins; init() resets the stage for that.
    int gateRequests() const { return int(QNTestRequests::params(*m_gateway, kVmGateRoute).size()); }

    // One tap through the gate; answers whether it went on, with the loading shown and hidden.
    struct Tap
    {
        // Stays false unless the gate calls its second callback, so a refusal and an unanswered
        // question look the same here. The `loading` list tells them apart.
        bool passed = false;
        // Each value the gate reported, in order: {true, false} for a question asked and answered,
        // empty for a kept answer.
        QList<bool> loading;
    };
    Tap tap(ECNRGoodsDetailScellViewModel &model)
    {
        // The callbacks share ownership of this state by value. If the wait below times out, the
        // model may still hold them after tap() has returned, and a reference to a local would
        // then dangle.
        auto tapState = std::make_shared<Tap>();
        // The check below reads `loading` right after this call, so the gate has to report the
        // loading before it returns. If it did so later, tap() would take the tap for a kept
        // answer and not wait.
        model.editPriceGate([tapState](bool show) { tapState->loading.append(show); },
                            [tapState] { tapState->passed = true; });
        // A question on its way ends with the loading hidden again; a kept answer asks nothing.
        if (!tapState->loading.isEmpty() && !QNTestRunner::waitFor([&] { return tapState->loading.size() == 2; }))
            qWarning("the gate's question never ended");
        // A copy of the state at this moment. A go-ahead given only after the loading was hidden
        // could be missed here, so the gate must not call back later than that.
        return *tapState;
    }

private slots:
    // The order matters: the stage needs a valid directory, the gateway exists only after the
    // start, and the theme must be set before rowTitle() looks up a colour by its name.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Brings back the price service's own state, so the switch turned off in
        // gateRefusedBySandboxSwitch() does not refuse the taps of later tests.
        m_gateway->service<SandboxNewRetailPrices>().reset();
        ECTestStore::actAsNewRetailStore(QString::fromLatin1(kVmAllRights));
        QNTestToast::clearAll();
        // Requests left over from the test before must end first, or their answers and toasts
        // could fall into the next one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The right and the scene are separate conditions. On scene 1 a store that has the right still
    // gets hasAuth true, but the button is not shown.
    void buttonShownByRightAndScene_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("storeRights");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("hasAuth");
        QTest::addColumn<bool>("shown");
        QTest::newRow("right on scene 2") << QString::fromLatin1(kVmAllRights) << true << "2" << true << true;
        // The code is found between other entries too, so neither its place in the list nor the
        // entries around it matter.
        QTest::newRow("right among others") << "App#work;zoDud#work.nrgoodsupprice;x" << true << "2" << true << true;
        QTest::newRow("right on scene 1") << QString::fromLatin1(kVmAllRights) << true << "1" << true << false;
        QTest::newRow("without the right") << "zoDud#work.newretailgoods;zoDud#work.newretailgoods#all" << true << "2" << false << false;
        // Here the stored key is removed altogether, which differs from storing an empty text; the
        // empty rights in this row only fill the column.
        QTest::newRow("no rights stored") << QString() << false << "2" << false << false;
        QTest::newRow("no rights on scene 1") << QString() << false << "1" << false << false;
    }
    void buttonShownByRightAndScene()
    {
        QFETCH(QString, rights);
        QFETCH(bool, storeRights);
        QFETCH(QString, scene);
        QFETCH(bool, hasAuth);
        QFETCH(bool, shown);
        ECTestStore::actAsNewRetailStore(rights);
        // Acting as the store writes the rights first, so the key can be removed only after that
        // call.
        if (!storeRights)
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        // Stored after the store has been set up, so the row's scene is the one in force when the
        // context is read below.
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        QCOMPARE(ECNRGoodsDetailScellViewModel::hasEditPriceAuth(), hasAuth);
        QCOMPARE(ECNRGoodsDetailScellViewModel::showsEditPriceButton(ECStoreContext::current().sceneType), shown);
    }

    // The head store's answer, asked on the first tap and then kept for the view model's life.
    void gateStates_data()
    {
        QTest::addColumn<QJsonObject>("answer"); // run-time answer; empty: the sandbox's own
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("kept"); // a second tap asks no more
        QTest::newRow("allowed") << QJsonObject() << true << QString() << true;
        QTest::newRow("refused")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"storeGoodsPriceConfig", false}}}}
            << false << QStringLiteral("总店未开启改价") << true;
        // An answer that succeeds without the switch counts as a refusal, and it is kept like one.
        QTest::newRow("switch missing")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
            << false << QStringLiteral("总店未开启改价") << true;
        // Only a real true lets the tap pass. A text in the switch's place is a refusal, not an
        // error.
        QTest::newRow("switch as text")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"storeGoodsPriceConfig", "no"}}}}
            << false << QStringLiteral("总店未开启改价") << true;
        // A failed request says nothing about the right: the server's text is toasted, and the
        // next tap asks again, which makes two requests in all.
        QTest::newRow("request failed")
            << QJsonObject{{"errcode", "50001"}, {"errmsg", "门店配置查询失败"}}
            << false << QStringLiteral("门店配置查询失败") << false;
    }
    void gateStates()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, passed);
        QFETCH(QString, toast);
        QFETCH(bool, kept);
        if (!answer.isEmpty())
            m_gateway->setFixture(kVmGateRoute, answer);
        // Made after the fixture is set, so the first question already gets the row's answer.
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);

        const Tap first = tap(*model);
        QCOMPARE(first.loading, (QList<bool>{true, false}));
        QCOMPARE(first.passed, passed);
        QCOMPARE(gateRequests(), 1);
        // The first flag tells whether an answer was received, the second what it was. After a
        // failed request both are false, after a refusal only the second.
        QCOMPARE(model->hasLoadEditPricePermissions, kept);
        QCOMPARE(model->hasEditPricePermissions, passed);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        // Without this the first tap's toast could satisfy the check after the second tap. A kept
        // refusal has to toast again although it sends nothing.
        QNTestToast::clearAll();

        const Tap second = tap(*model);
        QCOMPARE(second.passed, passed);
        // Worked through: "refused" stays at 1 request with no loading shown, while "request
        // failed" goes to 2 and shows the loading once more.
        QCOMPARE(gateRequests(), kept ? 1 : 2);
        QCOMPARE(second.loading, kept ? QList<bool>() : (QList<bool>{true, false}));
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));

        // Another page's view model asks again.
        auto other = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(&first);
        // The flag alone is checked, with no further tap: a model made for another owner starts
        // without an answer although the first one may have kept its own.
        QCOMPARE(other->hasLoadEditPricePermissions, false);
    }

    // A store the sandbox's head store does not allow: the real answer refuses.
    void gateRefusedBySandboxSwitch()
    {
        // The id has to be that of the store init() acts as. With any other, the gate would still
        // be allowed, as in the row "allowed" of gateStates().
        m_gateway->service<SandboxNewRetailPrices>().setPriceSwitch(QStringLiteral("7006"), false);
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
        QCOMPARE(tap(*model).passed, false);
        QVERIFY(QNTestToast::appears(QStringLiteral("总店未开启改价")));
    }

    // A tap while the question is on its way sends no second one.
    void tapWhileAskingIsIgnored()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kVmGateRoute, hold);
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
        int passes = 0;
        model->editPriceGate(nullptr, [&passes] { ++passes; });
        // The second tap must come while the first question is really waiting at the gateway, so
        // its arrival is awaited first.
        QTRY_COMPARE(m_gateway->heldCount(kVmGateRoute), 1);
        model->editPriceGate(nullptr, [&passes] { ++passes; });
        QVERIFY(model->isAskingEditPricePermissions());
        m_gateway->release(kVmGateRoute);
        // One go-ahead for two taps: the second tap's callback is dropped, not queued for the
        // answer.
        QTRY_COMPARE(passes, 1);
        // The count is taken after all transfers have ended, so a second request would have had
        // its chance to show up in it.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateRequests(), 1);
    }

    void skuPagesOfTen()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
        // These goods have 25 SKUs, which gives pages of 10, 10 and 5 and so covers full pages as
        // well as a short last one.
        model->goodsId = 560900;
        QList<bool> more;
        for (bool isHeader : {true, false, false}) {
            // Each page is awaited before the next is asked for. Overlapping loads would not add
            // up, since a later request makes the model drop the earlier answer.
            const qsizetype before = more.size();
            model->loadDatas(isHeader, [&more](bool haveMore) { more.append(haveMore); }, [] { QFAIL("page failed"); });
            QTRY_COMPARE(more.size(), before + 1);
        }
        // The third page brings 5 rows, fewer than the 10 asked for, and ends the list.
        QCOMPARE(more, (QList<bool>{true, true, false}));
        QCOMPARE(model->dataList().size(), 25);
        const QList<QJsonObject> sent = QNTestRequests::params(*m_gateway, kVmSkuRoute);
        QCOMPARE(sent.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sent.at(i).value("pageSize").toInt(), 10);
            QCOMPARE(sent.at(i).value("pageIndex").toInt(), i + 1);
            QCOMPARE(sent.at(i).value("queryParameter").toObject().value("goodsId").toInteger(), 560900);
        }
        // A refresh starts again from page 1 with only its rows.
        bool refreshed = false;
        model->loadDatas(true, [&refreshed](bool) { refreshed = true; }, nullptr);
        QTRY_VERIFY(refreshed);
        // The 25 rows loaded before are replaced, not added to: 10, not 35.
        QCOMPARE(model->dataList().size(), 10);
    }

    void failedPageKeepsRows()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
        model->goodsId = 560001;
        bool done = false;
        model->loadDatas(true, [&done](bool) { done = true; }, nullptr);
        QTRY_VERIFY(done);
        QCOMPARE(model->dataList().size(), 3);
        // Set only after the first load has filled the list, so the failure meets a model that
        // already holds 3 rows.
        m_gateway->setFixture(kVmSkuRoute, QJsonObject{{"errcode", "50001"}, {"errmsg", "查询失败"}});
        bool failed = false;
        // A refresh is the case at risk: if the model emptied its list when the request starts
        // instead of when the answer arrives, the failure would leave no rows.
        model->loadDatas(true, nullptr, [&failed] { failed = true; });
        QTRY_VERIFY(failed);
        QCOMPARE(model->dataList().size(), 3);
        QVERIFY(QNTestToast::appears(QStringLiteral("查询失败")));
    }

    // An earlier page's answer that arrives after a later request is dropped.
    void lateAnswerDropped()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kVmSkuRoute, hold);
        auto model = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
        model->goodsId = 560900;
        // Counts both outcomes, because a dropped answer may call neither the success nor the
        // failure callback.
        int firstCalls = 0;
        model->loadDatas(true, [&firstCalls](bool) { ++firstCalls; }, [&firstCalls] { ++firstCalls; });
        // The request has to be held before the behaviours are cleared; arriving later it would be
        // answered at once and not be late at all.
        QTRY_COMPARE(m_gateway->heldCount(kVmSkuRoute), 1);
        m_gateway->clearBehaviours();
        // The same model now asks for other goods. The row counts differ, 3 here against a first
        // page of 10 before, so the list shows whose answer was used.
        model->goodsId = 560001;
        bool second = false;
        model->loadDatas(true, [&second](bool) { second = true; }, nullptr);
        QTRY_VERIFY(second);
        m_gateway->releaseAll();
        // The released answer must have been delivered before the checks, or they would pass
        // merely because it had not arrived yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(model->dataList().size(), 3);
    }

    // Titles: the non-empty values joined by one separator, each in its own look.
    void rowTitle_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("title"); // empty: no title
        QTest::newRow("two values") << QStringList{"330ml", "原味"} << QStringLiteral("330ml / 原味");
        // An empty value takes its separator with it: one " / " remains between the outer two, not
        // two in a row.
        QTest::newRow("middle one empty") << QStringList{"330ml", "", "少糖"} << QStringLiteral("330ml / 少糖");
        QTest::newRow("first one empty") << QStringList{"", "少糖"} << QStringLiteral("少糖");
        QTest::newRow("one value") << QStringList{"500g"} << QStringLiteral("500g");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("only empty texts") << QStringList{"", ""} << QString();
    }
    void rowTitle()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, title);
        ECNRGoodsDetailScellModel row = QNModelMapper::map<ECNRGoodsDetailScellModel>(
            QJsonObject{{"skuInfoList", QJsonArray::fromStringList(values)}});
        // True is expected for the rows without a title as well, so having no title does not make
        // a SKU invalid.
        QVERIFY(row.initData());
        QCOMPARE(row.attributedTitle.has_value(), !title.isEmpty());
        // There is nothing to look at without a title, and the optional must not be dereferenced
        // below.
        if (title.isEmpty())
            return;
        QCOMPARE(row.attributedTitle->string, title);
        const QColor valueColour = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QCOMPARE(row.attributedTitle->colorAt(0), std::make_optional(valueColour));
        QCOMPARE(row.attributedTitle->fontAt(0)->pointSize, 15.0);
        QCOMPARE(row.attributedTitle->fontAt(0)->bold, false);
        // Finds the leading space of the separator. For "330ml / 原味" that is index 5, so the slash
        // is at 6 and the last character at 9.
        const qsizetype separator = title.indexOf(QStringLiteral(" / "));
        if (separator >= 0) {
            // The slash has a fixed colour and is bold, while the values follow the theme and are
            // not. The last character is checked too, to see that the look changes back after the
            // separator.
            QCOMPARE(row.attributedTitle->colorAt(separator + 1), QNHexColor::colorWithHexString(QStringLiteral("E1E0E6")));
            QCOMPARE(row.attributedTitle->fontAt(separator + 1)->bold, true);
            QCOMPARE(row.attributedTitle->colorAt(title.size() - 1), std::make_optional(valueColour));
        }
    }

    // Prices are exact cents, stock texts "~" when empty or null-like.
    void rowFields_data()
    {
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QJsonValue>("stock");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("stockText");
        QTest::newRow("text price") << QJsonValue("12.5") << QJsonValue("120") << "12.50" << "120";
        // The sum is 0.30000000000000004 as a double, and the row must still show 0.30.
        QTest::newRow("number price") << QJsonValue(0.1 + 0.2) << QJsonValue(8) << "0.30" << "8";
        // 0.125 is exact in binary, so formatting it with ties to even would give 0.12; the half
        // cent has to go up to 0.13. A stock of "0" is a real amount and does not become "~".
        QTest::newRow("half a cent") << QJsonValue("0.125") << QJsonValue("0") << "0.13" << "0";
        QTest::newRow("large") << QJsonValue("999999.99") << QJsonValue("") << "999999.99" << "~";
        QTest::newRow("null stock") << QJsonValue("1") << QJsonValue(QJsonValue::Null) << "1.00" << "~";
        QTest::newRow("null-like stock") << QJsonValue("1") << QJsonValue("<null>") << "1.00" << "~";
        // Undefined stands for a key that is left out of the JSON, which rowFields() does below.
        QTest::newRow("no price") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << "0.00" << "~";
        QTest::newRow("price no number") << QJsonValue("abc") << QJsonValue("5") << "0.00" << "5";
    }
    void rowFields()
    {
        QFETCH(QJsonValue, price);
        QFETCH(QJsonValue, stock);
        QFETCH(QString, priceText);
        QFETCH(QString, stockText);
        // The SKU id comes as text and the goods id as a number; both have to end up as integers.
        QJsonObject json{{"skuId", "5600011"}, {"goodsId", 560001}};
        if (!price.isUndefined())
            json.insert("salePrice", price);
        if (!stock.isUndefined()) {
            json.insert("onlineStockNum", stock);
            json.insert("offlineStockNum", stock);
        }
        // Both stock fields were given the same value, so one expected text checks that they
        // follow the same rule.
        const ECNRGoodsDetailScellModel row = QNModelMapper::map<ECNRGoodsDetailScellModel>(json);
        QCOMPARE(row.skuId, 5600011);
        QCOMPARE(row.goodsId, 560001);
        QCOMPARE(row.salePriceText(), priceText);
        QCOMPARE(row.onlineStockNum(), stockText);
        QCOMPARE(row.offlineStockNum(), stockText);
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this .cpp; without it
// the class's meta-object would be missing at link time.
QN_TEST_MAIN(tst_ECNRGoodsDetailScellViewModel)
#include "tst_ECNRGoodsDetailScellViewModel.moc"
