// The sales-property tab and its price pop-up as a store manager uses them, against the sandbox
// gateway: the SKU rows with their titles, prices and sellable stock; the edit-price button by
// scene and right; the head store's switch asked on the first tap only; the pop-up's range,
// input filter and save state typed on the keyboard; a price inside the range saved (the row
// and a fresh read show it, the pop-up gone) and a refused one kept open with the message; a
// forged out-of-range price refused by the gateway; a save whose answer is lost judged by the
// SKUs read again (changed once, told "网络异常，已刷新最新状态").

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailSellListCell.h"
#include "QNScreen.h"
#include "ECNRGoodsEditPriceController.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxNewRetailPrices.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

namespace {
const QString kTabGateRoute = QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig");
const QString kTabPriceRoute = QStringLiteral("VAVIrezorir.goods.updatePrice");
const char *const kTabAllRights = "zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice";

// A stand-in for the detail's tab container: what the tab reads of it by name.
class NrTabContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    qint64 goodsId = 0;
    int scrolls = 0;
    Q_INVOKABLE void scrollViewHasScroll(QAbstractScrollArea *) { ++scrolls; }
};
} // namespace

class tst_ECNRGoodsDetailListController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    NrTabContainer m_container;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxNewRetailPrices &prices() const { return m_gateway->service<SandboxNewRetailPrices>(); }

    // The tab opened by class name with its container, once its first rows are shown.
    ECNRGoodsDetailListController *openTab(qint64 goodsId)
    {
        m_container.goodsId = goodsId;
        auto *page = qobject_cast<ECNRGoodsDetailListController *>(QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECNRGoodsDetailListController"), false,
            {{QStringLiteral("pageManage"), QVariant::fromValue<QObject *>(&m_container)}}));
        if (!page || !QNTestRunner::waitFor([this, page] {
                return !nav()->isTransitionRunning() && page->tableView()->numberOfSections() > 0
                    && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    static ECNRGoodsDetailSellListCell *row(ECNRGoodsDetailListController *page, int section)
    {
        ECNRGoodsDetailSellListCell *cell = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            cell = page->sellCell(section);
            return cell && cell->isVisible();
        });
        return shown ? cell : nullptr;
    }

    // The pop-up of the page, once it is up with its field focused.
    static ECNRGoodsEditPriceController *popup(ECNRGoodsDetailListController *page)
    {
        ECNRGoodsEditPriceController *shown = nullptr;
        const bool up = QNTestRunner::waitFor([&] {
            shown = page->editPriceController();
            return shown && shown->isVisible() && shown->textField && shown->textField->hasFocus();
        });
        return up ? shown : nullptr;
    }

    int gateRequests() const { return int(QNTestRequests::params(*m_gateway, kTabGateRoute).size()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_GoodsModule::registerModule();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        prices().reset();
        ECTestStore::actAsNewRetailStore(QString::fromLatin1(kTabAllRights));
        QNTestToast::clearAll();
        m_container.scrolls = 0;
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The rows as the sandbox holds the SKUs of 560001: the stock is each SKU's sum over its
    // warehouses; 5600013 is stocked nowhere, so its row keeps its own texts. The wine 560003 is
    // one SKU without property values: no title, the price moves up.
    void rowsShowValuesPricesAndStock_data()
    {
        QTest::addColumn<qint64>("goods");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("offline");
        QTest::addColumn<int>("priceTop");
        QTest::newRow("two values") << qint64(560001) << 0 << "330ml / 原味" << "售价：￥12.50" << "线上可售:165" << "线下可售:112" << 15;
        QTest::newRow("middle value empty") << qint64(560001) << 1 << "330ml / 少糖" << "售价：￥13.00" << "线上可售:70" << "线下可售:30" << 15;
        QTest::newRow("stocked nowhere") << qint64(560001) << 2 << "330ml / 无糖" << "售价：￥15.80" << "线上可售:~" << "线下可售:0" << 15;
        QTest::newRow("no values") << qint64(560003) << 0 << "" << "售价：￥168.00" << "线上可售:120" << "线下可售:70" << 5;
    }
    void rowsShowValuesPricesAndStock()
    {
        QFETCH(qint64, goods);
        QFETCH(int, section);
        QFETCH(QString, title);
        QFETCH(QString, price);
        QFETCH(QString, online);
        QFETCH(QString, offline);
        QFETCH(int, priceTop);
        ECNRGoodsDetailListController *page = openTab(goods);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), goods == 560001 ? 3 : 1);
        QCOMPARE(page->viewModel()->goodsId, goods);
        ECNRGoodsDetailSellListCell *cell = row(page, section);
        QVERIFY(cell);
        QCOMPARE(cell->cellTitleView->text(), title);
        QCOMPARE(cell->cellTitleView->isVisible(), !title.isEmpty());
        QCOMPARE(cell->priceLabel->text(), price);
        QCOMPARE(cell->scellOnLabel->text(), online);
        QCOMPARE(cell->scellOffLabel->text(), offline);
        QCOMPARE(cell->priceTopCon, priceTop);
        QVERIFY(cell->editPriceBtn->isVisible());
    }

    // The values' title wraps at the screen's width less 40, whatever the phone.
    void titleWrapsAtTheScreenWidth_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<int>("wrapWidth");
        QTest::newRow("375 wide") << 375.0 << 335;
        QTest::newRow("414 wide") << 414.0 << 374;
        QTest::newRow("320 wide") << 320.0 << 280;
    }
    void titleWrapsAtTheScreenWidth()
    {
        QFETCH(double, screenWidth);
        QFETCH(int, wrapWidth);
        const QSizeF before = QNScreen::mainScreenSize();
        QNScreen::setMainScreenSize(QSizeF(screenWidth, 812));
        const auto restore = qScopeGuard([before] { QNScreen::setMainScreenSize(before); });
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        ECNRGoodsDetailSellListCell *cell = row(page, 0);
        QVERIFY(cell);
        QCOMPARE(cell->cellTitleView->maximumWidth(), wrapWidth);
    }

    void priceButtonByRightAndScene_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("shown");
        QTest::newRow("right, scene 2") << QString::fromLatin1(kTabAllRights) << "2" << true;
        QTest::newRow("right, scene 1") << QString::fromLatin1(kTabAllRights) << "1" << false;
        QTest::newRow("no price right") << "zoDud#work.newretailgoods;zoDud#work.newretailgoods#all" << "2" << false;
        QTest::newRow("no rights stored") << QString() << "2" << false;
    }
    void priceButtonByRightAndScene()
    {
        QFETCH(QString, rights);
        QFETCH(QString, scene);
        QFETCH(bool, shown);
        ECTestStore::actAsNewRetailStore(rights);
        if (rights.isEmpty())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::setStr(scene, QString::fromLatin1(ECStoreSceneTypeKey));
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        for (int section = 0; section < 3; ++section) {
            ECNRGoodsDetailSellListCell *cell = row(page, section);
            QVERIFY(cell);
            QCOMPARE(cell->editPriceBtn->isVisible(), shown);
        }
    }

    // 25 SKUs come in pages of 10, 10 and 5, dragged up from the table's end.
    void skuPagesLoadWhileScrolling()
    {
        ECNRGoodsDetailListController *page = openTab(560900);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 10);
        for (int expected : {20, 25}) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                [&] {
                    if (page->tableView()->numberOfSections() < expected && QNTestTransfers::running() == 0) {
                        if (!QNTestInput::swipe(page->tableView()->viewport(), QPoint(0, -600)))
                            return false;
                    }
                    return page->tableView()->numberOfSections() == expected;
                }(),
                "the next page never came", 20000);
        }
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->haveMoreDatas());
        QCOMPARE(QNTestRequests::params(*m_gateway, QStringLiteral("VAVIrezorir.goods.querySkuListWithPage")).size(), 3);
        // Each drag told the container, which folds the detail's head.
        QVERIFY(m_container.scrolls > 0);
    }

    // The whole way: gate asked once, the range shown, the price typed, saved and shown.
    void priceInsideTheRangeSaved()
    {
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        ECNRGoodsDetailSellListCell *cell = row(page, 0);
        QVERIFY(cell);
        QN_TAP(cell->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QCOMPARE(gateRequests(), 1);
        QCOMPARE(edit->unifiedPriceLabel->text(), QStringLiteral("￥12.00"));
        QCOMPARE(edit->rangePriceLabel->text(), QStringLiteral("￥10.00 ～ ￥20.00"));
        QCOMPARE(edit->textField->placeholderText(), QStringLiteral("12.50"));
        QVERIFY(!edit->saveBtn->isEnabled());

        QN_TYPE(edit->textField, QStringLiteral("5"), false);
        QVERIFY(!edit->saveBtn->isEnabled());
        QN_TYPE(edit->textField, QStringLiteral("8"), false); // 58: above the range
        QCOMPARE(edit->textField->text(), QStringLiteral("58"));
        QVERIFY(!edit->saveBtn->isEnabled());
        QCOMPARE(edit->rangePriceLabel->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
        QN_TYPE(edit->textField, QStringLiteral("18.8"));
        QCOMPARE(edit->textField->text(), QStringLiteral("18.8"));
        QVERIFY(edit->saveBtn->isEnabled());
        QCOMPARE(edit->rangePriceLabel->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));

        QPointer<ECNRGoodsEditPriceController> guard(edit);
        QN_TAP(edit->saveBtn);
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QTRY_VERIFY(!guard);
        const QJsonObject sent = QNTestRequests::params(*m_gateway, kTabPriceRoute).value(0);
        QCOMPARE(sent.value("goodsId").toInteger(), 560001);
        QCOMPARE(sent.value("updateStorePrice").toInt(), 1);
        const QJsonObject entry = sent.value("skuList").toArray().at(0).toObject();
        QCOMPARE(entry.value("skuId").toInteger(), 5600011);
        QCOMPARE(entry.value("originalPrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(entry.value("salePrice").toString(), QStringLiteral("18.80"));
        QCOMPARE(prices().salePrice(5600011), std::make_optional(QStringLiteral("18.80")));
        QTRY_COMPARE(row(page, 0)->priceLabel->text(), QStringLiteral("售价：￥18.80"));

        // The second tap on the page asks no more; a fresh page reads the new price.
        QN_TAP(row(page, 1)->editPriceBtn);
        ECNRGoodsEditPriceController *second = popup(page);
        QVERIFY(second);
        QCOMPARE(gateRequests(), 1);
        QCOMPARE(second->rangePriceLabel->text(), QStringLiteral("￥10.00 ～ ￥ ∞"));
        QN_TAP(second->cancelBtn);
        QTRY_VERIFY(!page->editPriceController());
        QCOMPARE(QNTestRequests::params(*m_gateway, kTabPriceRoute).size(), 1);

        QVERIFY(m_stage.reset());
        ECNRGoodsDetailListController *fresh = openTab(560001);
        QVERIFY(fresh);
        QCOMPARE(row(fresh, 0)->priceLabel->text(), QStringLiteral("售价：￥18.80"));
    }

    // The answer of a save is lost after the server changed the price: the SKUs are read
    // again, the row shows the new price and the pop-up closes, with "网络异常，已刷新最新状态"
    // and no failure; the price was changed by one request.
    void lostAnswerOfASave_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfASave()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 0)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QN_TYPE(edit->textField, QStringLiteral("16.6"));
        QVERIFY(edit->saveBtn->isEnabled());
        m_gateway->setBehaviour(kTabPriceRoute, ECTestLostAnswer::behaviour(kind));
        QPointer<ECNRGoodsEditPriceController> guard(edit);
        QN_TAP(edit->saveBtn);
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kTabPriceRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!guard);
        QTRY_COMPARE(row(page, 0)->priceLabel->text(), QStringLiteral("售价：￥16.60"));
        QCOMPARE(prices().salePrice(5600011), std::make_optional(QStringLiteral("16.60")));
        QCOMPARE(QNTestRequests::params(*m_gateway, kTabPriceRoute).size(), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // Keystrokes on the real field: each leaves the field with the last accepted text.
    void inputFilterOnTheField_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("saveEnabled");
        QTest::newRow("a zero first") << "0" << "0." << false;
        QTest::newRow("a point first") << "." << "0." << false;
        QTest::newRow("a third decimal") << "12.345" << "12.34" << true;
        QTest::newRow("letters and signs") << "1a-b5" << "15" << true;
        QTest::newRow("a zero after the automatic point") << "00" << "0.0" << false;
        QTest::newRow("nine characters") << "999999.99" << "999999.99" << false;
    }
    void inputFilterOnTheField()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, saveEnabled);
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 0)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QN_TYPE(edit->textField, keys, false);
        QCOMPARE(edit->textField->text(), shown);
        QCOMPARE(edit->saveBtn->isEnabled(), saveEnabled);
    }

    void tenthCharacterRefused()
    {
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 1)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QN_TYPE(edit->textField, QStringLiteral("999999.99"), false);
        QVERIFY(edit->saveBtn->isEnabled()); // only a lower bound of 10
        QN_TYPE(edit->textField, QStringLiteral("9"), false);
        QCOMPARE(edit->textField->text(), QStringLiteral("999999.99"));
        QVERIFY(QNTestToast::appears(QStringLiteral("最多输入999999999")));
    }

    // No advised bound: saving never opens, whatever is typed.
    void noBoundsNeverSave()
    {
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 2)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QCOMPARE(edit->rangePriceLabel->text(), QStringLiteral("无"));
        QN_TYPE(edit->textField, QStringLiteral("15"), false);
        QVERIFY(!edit->saveBtn->isEnabled());
    }

    // The head store refuses: the toast, no pop-up, and later taps toast at once.
    void switchOffRefuses()
    {
        prices().setPriceSwitch(QStringLiteral("7006"), false);
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 0)->editPriceBtn);
        QVERIFY(QNTestToast::appears(QStringLiteral("总店未开启改价")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QN_TAP(row(page, 1)->editPriceBtn);
        QVERIFY(QNTestToast::appears(QStringLiteral("总店未开启改价")));
        QCOMPARE(gateRequests(), 1);
        QVERIFY(!page->editPriceController());
    }

    // A refusal of the save keeps the pop-up with the typed price and the row as it was.
    void refusedSaveStaysOpen()
    {
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 0)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QN_TYPE(edit->textField, QStringLiteral("15"), false);
        // The head store switches price changes off meanwhile.
        prices().setPriceSwitch(QStringLiteral("7006"), false);
        QN_TAP(edit->saveBtn);
        QVERIFY(QNTestToast::appears(QStringLiteral("总店未开启改价")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(page->editPriceController());
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->textField->text(), QStringLiteral("15"));
        QCOMPARE(page->viewModel()->rowAt(0)->salePriceText(), QStringLiteral("12.50"));
        QCOMPARE(row(page, 0)->priceLabel->text(), QStringLiteral("售价：￥12.50"));
        QCOMPARE(prices().salePrice(5600011), std::make_optional(QStringLiteral("12.50")));
    }

    // An answer whose data says the change did not happen is a failure: the pop-up stays and the
    // row keeps its price.
    void answerSayingNotDoneIsAFailure()
    {
        m_gateway->setFixture(kTabPriceRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                          {"data", QJsonObject{{"success", false}, {"failReason", "价格同步失败"}}}});
        ECNRGoodsDetailListController *page = openTab(560001);
        QVERIFY(page);
        QN_TAP(row(page, 0)->editPriceBtn);
        ECNRGoodsEditPriceController *edit = popup(page);
        QVERIFY(edit);
        QN_TYPE(edit->textField, QStringLiteral("15"), false);
        QN_TAP(edit->saveBtn);
        QVERIFY(QNTestToast::appears(QStringLiteral("价格同步失败")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(edit->isVisible());
        QCOMPARE(page->viewModel()->rowAt(0)->salePriceText(), QStringLiteral("12.50"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
    }

    // A request forged past the pop-up's rule (a price above the advised maximum) is refused
    // by the gateway and changes nothing, also from a store without the right.
    void forgedPriceRefused_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        QTest::newRow("above the range") << "7006" << "25.00" << "售价不在建议售价范围内";
        QTest::newRow("below the range") << "7006" << "1.00" << "售价不在建议售价范围内";
        QTest::newRow("store without the right") << "7002" << "15.00" << "当前账号在该门店没有修改商品价格的权限";
    }
    void forgedPriceRefused()
    {
        QFETCH(QString, store);
        QFETCH(QString, price);
        QFETCH(QString, message);
        if (store != QLatin1String("7006"))
            ECTestStore::actAsStoreOf(store, QString::fromLatin1(kTabAllRights));
        ECNRGoodsStockUpdateViewModel model;
        auto row = std::make_shared<ECNRGoodsDetailScellModel>();
        row->goodsId = 560001;
        row->skuId = 5600011;
        row->salePrice = 1250;
        model.setScellModel(row);
        model.editPrice = QNMoney::fromText(price, QNMoney::serverRules())->cents();
        QString failure;
        bool succeeded = false;
        model.saveStockAndPriceSuccessBlock([&succeeded](const QString &) { succeeded = true; },
                                            [&failure](const QString &message) { failure = message; });
        QTRY_VERIFY(!failure.isEmpty() || succeeded);
        QVERIFY(!succeeded);
        QCOMPARE(failure, message);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(row->salePrice, 1250);
        QCOMPARE(prices().salePrice(5600011), std::make_optional(QStringLiteral("12.50")));
    }
};

QN_TEST_MAIN(tst_ECNRGoodsDetailListController)
#include "tst_ECNRGoodsDetailListController.moc"
#include "QNMoney.h"
