// The price pop-up's rules on their own: the range text by the bounds a SKU gives, the input
// filter keystroke by keystroke, the save state of a typed price, the request it sends, and the
// records of a several-SKU update. Amounts stay exact to the cent.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECNRGoodsStockUpdateModel.h"
#include "ECNRGoodsStockUpdateViewModel.h"
#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "QNModelMapper.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds a SKU row through the same mapper that reads JSON. An Undefined bound leaves its key out,
// while a Null one is inserted as a JSON null, so the cases can tell an absent bound from a null
// one.
ECNRGoodsDetailScellModelPtr nrRow(const QJsonValue &min, const QJsonValue &max, const QString &price = QStringLiteral("12.50"))
{
    QJsonObject json{{"skuId", 5600011}, {"goodsId", 560001}, {"salePrice", price}};
    if (!min.isUndefined())
        json.insert("adviseSalePriceMin", min);
    if (!max.isUndefined())
        json.insert("adviseSalePriceMax", max);
    return std::make_shared<ECNRGoodsDetailScellModel>(QNModelMapper::map<ECNRGoodsDetailScellModel>(json));
}

// Reads the current theme, so it gives the expected colours only after initTestCase() has chosen
// the colour map.
QColor nrTheme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
} // namespace

// No page and no gateway take part: a case builds a fresh view model, hands it a SKU row and reads
// its public fields. Theme, currency sign and toasts are shared by the whole process, which is why
// they are set once or cleared before each case.
class tst_ECNRGoodsStockUpdateViewModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // The expected range texts begin with this sign, so it is fixed here and not left to a
        // stored setting.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }
    // Toasts outlive the view model that raised them. Without this, the limit toast of one
    // inputFilter row would fail the next row that expects none.
    void init() { QNTestToast::clearAll(); }

    void rangeText_data()
    {
        QTest::addColumn<QJsonValue>("min");
        QTest::addColumn<QJsonValue>("max");
        QTest::addColumn<QString>("range");
        QTest::newRow("both") << QJsonValue("10") << QJsonValue("20.5") << QStringLiteral("￥10.00 ～ ￥20.50");
        // A missing upper bound becomes an infinity sign with a blank after the currency sign; an
        // empty text counts as missing.
        QTest::newRow("only a lower bound") << QJsonValue("10.00") << QJsonValue("") << QStringLiteral("￥10.00 ～ ￥ ∞");
        // A missing lower bound reads as a bare 0, without the two decimals a given bound gets.
        QTest::newRow("only an upper bound") << QJsonValue(QJsonValue::Null) << QJsonValue("20.00") << QStringLiteral("￥0 ～ ￥20.00");
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << QStringLiteral("无");
        // These texts are what a null looks like once it has been turned into a string, and they
        // count as no bound.
        QTest::newRow("null-like texts") << QJsonValue("<null>") << QJsonValue("(null)") << QStringLiteral("无");
        // 0.1 and 0.3 have no exact binary form, yet the text must come out at exactly two
        // decimals.
        QTest::newRow("bounds as numbers") << QJsonValue(0.1) << QJsonValue(0.3) << QStringLiteral("￥0.10 ～ ￥0.30");
    }
    void rangeText()
    {
        QFETCH(QJsonValue, min);
        QFETCH(QJsonValue, max);
        QFETCH(QString, range);
        ECNRGoodsStockUpdateViewModel model;
        // The range text is ready as soon as the row is set; no resUIData() call is needed for it.
        model.setScellModel(nrRow(min, max));
        QCOMPARE(model.rangeStr, range);
    }

    // Keystroke by keystroke: what the field holds after each text the field reported.
    void inputFilter_data()
    {
        // The two lists run in parallel: entry i of "shown" is what the model holds after entry i
        // of "texts".
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a zero first") << QStringList{"0"} << QStringList{"0."} << QString();
        // The same text "0" has two meanings. After an empty field it becomes "0."; after "0." it
        // means that the point was deleted, and the field is emptied, since turning it into "0."
        // again would make the zero impossible to delete.
        QTest::newRow("point of 0. deleted") << QStringList{"0", "0"} << QStringList{"0.", ""} << QString();
        QTest::newRow("a point first") << QStringList{"."} << QStringList{"0."} << QString();
        QTest::newRow("two decimals") << QStringList{"1", "1.", "1.2", "1.23"} << QStringList{"1", "1.", "1.2", "1.23"} << QString();
        // A third decimal is dropped without a word, unlike a text that is too long.
        QTest::newRow("third decimal taken back") << QStringList{"1", "1.", "1.2", "1.23", "1.234"}
                                                  << QStringList{"1", "1.", "1.2", "1.23", "1.23"} << QString();
        QTest::newRow("nine characters") << QStringList{"999999.99"} << QStringList{"999999.99"} << QString();
        // "999999.999" has a third decimal too, but it is ten characters long, and the length is
        // what the user is told about.
        QTest::newRow("tenth character") << QStringList{"999999.99", "999999.999"} << QStringList{"999999.99", "999999.99"}
                                         << QStringLiteral("最多输入999999999");
        QTest::newRow("ten digits") << QStringList{"123456789", "1234567890"} << QStringList{"123456789", "123456789"}
                                    << QStringLiteral("最多输入999999999");
        // "00." is refused as a whole, so the field keeps the "0.0" from before it and is not
        // emptied.
        QTest::newRow("two zeros first") << QStringList{"0", "0.0", "00."} << QStringList{"0.", "0.0", "0.0"} << QString();
        QTest::newRow("letters") << QStringList{"1", "1a"} << QStringList{"1", "1"} << QString();
        QTest::newRow("a sign") << QStringList{"-"} << QStringList{""} << QString();
        QTest::newRow("a negative number") << QStringList{"-5"} << QStringList{""} << QString();
        // "1e5" would parse as a number, so a check by conversion alone would let it through; the
        // field keeps "1".
        QTest::newRow("an exponent") << QStringList{"1", "1e", "1e5"} << QStringList{"1", "1", "1"} << QString();
        QTest::newRow("a blank") << QStringList{"1", "1 "} << QStringList{"1", "1"} << QString();
        QTest::newRow("two points") << QStringList{"1.", "1.."} << QStringList{"1.", "1."} << QString();
        QTest::newRow("emptied") << QStringList{"5", ""} << QStringList{"5", ""} << QString();
    }
    void inputFilter()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shown);
        QFETCH(QString, toast);
        ECNRGoodsStockUpdateViewModel model;
        model.setScellModel(nrRow("10", "20"));
        // The current sale price of 12.50 is not put into the field. The filter judges each text
        // against the one held before, and that one is empty here.
        QCOMPARE(model.olrPrice, QString());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // The result is true even when the text is taken back: after "1a" the model still
            // holds "1", but the field shows "1a" and has to be redrawn.
            QVERIFY(model.textValidateChanged(texts.at(i)));
            QCOMPARE(model.olrPrice, shown.at(i));
        }
        // The same text again needs no redraw.
        QVERIFY(!model.textValidateChanged(model.olrPrice));
        // The absence of the toast is looked up once, after all texts have gone through; its
        // presence is waited for.
        if (toast.isEmpty())
            QVERIFY(!QNTestToast::shown(QStringLiteral("最多输入999999999")));
        else
            QVERIFY(QNTestToast::appears(toast));
    }

    void saveState_data()
    {
        QTest::addColumn<QJsonValue>("min");
        QTest::addColumn<QJsonValue>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("state"); // "off", "on" or "marked"
        const QJsonValue none(QJsonValue::Undefined);
        // Too low a price only switches saving off, without marking: someone typing 15 passes
        // through 1, which is below 10 as well.
        QTest::newRow("below the range") << QJsonValue("10.00") << QJsonValue("20.00") << "5" << "off";
        QTest::newRow("inside the range") << QJsonValue("10.00") << QJsonValue("20.00") << "15" << "on";
        QTest::newRow("the lower bound") << QJsonValue("10.00") << QJsonValue("20.00") << "10" << "on";
        QTest::newRow("the upper bound") << QJsonValue("10.00") << QJsonValue("20.00") << "20" << "on";
        // The comparison is exact to the cent: 20.01 is 2001 cents against 2000, so it is already
        // marked, while 20 itself may be saved.
        QTest::newRow("a cent above") << QJsonValue("10.00") << QJsonValue("20.00") << "20.01" << "marked";
        QTest::newRow("above the range") << QJsonValue("10.00") << QJsonValue("20.00") << "25" << "marked";
        QTest::newRow("empty") << QJsonValue("10.00") << QJsonValue("20.00") << "" << "off";
        QTest::newRow("only a lower bound, above it") << QJsonValue("10.00") << none << "999999.99" << "on";
        QTest::newRow("only a lower bound, below it") << QJsonValue("10.00") << none << "9.99" << "off";
        // With no lower bound the range starts at 0, and 0 itself may be saved.
        QTest::newRow("only an upper bound, zero") << none << QJsonValue("20.00") << "0" << "on";
        QTest::newRow("only an upper bound, inside") << none << QJsonValue("20.00") << "20" << "on";
        QTest::newRow("only an upper bound, above") << none << QJsonValue("20.00") << "20.5" << "marked";
        // Without bounds saving stays off for a price that any range could hold, and nothing is
        // marked.
        QTest::newRow("no bounds") << none << none << "15" << "off";
        // Two bounds of 0 act like no bounds: 0 lies between them, yet saving stays off.
        QTest::newRow("bounds 0 and 0") << QJsonValue("0") << QJsonValue("0") << "0" << "off";
    }
    void saveState()
    {
        QFETCH(QJsonValue, min);
        QFETCH(QJsonValue, max);
        QFETCH(QString, typed);
        QFETCH(QString, state);
        ECNRGoodsStockUpdateViewModel model;
        model.setScellModel(nrRow(min, max));
        // The price is set directly, past the input filter, which would turn "0" into "0.". The
        // state is therefore worked out by the explicit resUIData() below, which must come after
        // both the row and the price are set.
        model.olrPrice = typed;
        model.resUIData();
        const QColor disabled = *QNHexColor::colorWithHexString(QStringLiteral("2589FF4D"));
        // "off" and "marked" both disable the button; they differ only in the two text colours
        // below. For 20.01 the button is off with its disabled colour, and the range and the
        // currency sign take the warning colour.
        QCOMPARE(model.saveBtnEnable, state == QLatin1String("on"));
        QCOMPARE(model.saveBtnBGColor, state == QLatin1String("on") ? nrTheme("kMain_one") : disabled);
        QCOMPARE(model.rangePriceColor, state == QLatin1String("marked") ? nrTheme("kAssist_one") : nrTheme("kMain_four"));
        QCOMPARE(model.moneySymbolColor, state == QLatin1String("marked") ? nrTheme("kAssist_one") : QColor(Qt::black));
    }

    void requestParameters()
    {
        ECNRGoodsStockUpdateViewModel model;
        // The price is given with one decimal so that the request's "12.50" shows it being brought
        // to two.
        model.setScellModel(nrRow("10", "20", QStringLiteral("12.5")));
        // editPrice is held in cents: 19.9 becomes 1990 and leaves as "19.90". The request takes
        // its price from here, as the typed text olrPrice is still empty in this case.
        model.editPrice = QNMoney::fromText(QStringLiteral("19.9"), QNMoney::serverRules())->cents();
        const QVariantMap params = model.updatePriceParams();
        QCOMPARE(params.value("goodsId").toLongLong(), 560001);
        QCOMPARE(params.value("updateStorePrice").toInt(), 1);
        const QVariantList list = params.value("skuList").toList();
        QCOMPARE(list.size(), 1);
        const QVariantMap entry = list.at(0).toMap();
        QCOMPARE(entry.value("skuId").toLongLong(), 5600011);
        QCOMPARE(entry.value("originalPrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(entry.value("salePrice").toString(), QStringLiteral("19.90"));
    }

    void severalSkuRecords()
    {
        // The record mixes texts and numbers on purpose: goodsId and availableStockNum come as
        // text, and the sale price once as text and once as a number.
        const ECNRGoodsStockUpdateModel update = QNModelMapper::map<ECNRGoodsStockUpdateModel>(QJsonObject{
            {"goodsId", "560001"}, {"isMultiSku", 1},
            {"skuList", QJsonArray{QJsonObject{{"skuId", 5600011}, {"skuAttrValueNameList", QJsonArray{"330ml"}},
                                               {"salePrice", "12.345"}, {"availableStockNum", "8"}},
                                   QJsonObject{{"skuId", 5600012}, {"salePrice", 0.1 + 0.2}}}}});
        QCOMPARE(update.goodsId, 560001);
        QCOMPARE(update.isMultiSku, 1);
        QCOMPARE(update.skuList.size(), 2);
        // Half a cent is rounded up: 12.345 becomes 12.35.
        QCOMPARE(update.skuList.at(0).salePrice(), QStringLiteral("12.35"));
        QCOMPARE(update.skuList.at(0).availableStockNum, 8);
        QCOMPARE(update.skuList.at(0).skuAttrValueNameList, QStringList{"330ml"});
        // The key is not in the record, so a row starts folded.
        QCOMPARE(update.skuList.at(0).isUnfold, false);
        // 0.1 + 0.2 is 0.30000000000000004 as a double; the tail must not reach the price text.
        QCOMPARE(update.skuList.at(1).salePrice(), QStringLiteral("0.30"));
    }
};

QN_TEST_MAIN(tst_ECNRGoodsStockUpdateViewModel)
#include "tst_ECNRGoodsStockUpdateViewModel.moc"
#include "QNMoney.h"
