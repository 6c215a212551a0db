// The settlement personnel module's rows as each kind of answer builds them: counter billing
// with and without cross-border goods (card known or not), a virtual-goods bill, the consume
// settlement with its guide switch; the guide and customer texts; and the card number masks of
// the module's row and the card list.

#include "QNTestMain.h"
#include "ECCartSession.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementIDCardInfoModel.h"
#include "ECSettlementPersonnelInfoViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds the data object that ECOBSettlementTotalModel::fromData parses. The guide and the two
// delivery types are the same in each answer; the cross-border flag, the card and the buyer's wid
// vary. A buyer of 0 stands for no buyer bound.
QJsonObject prRowsCounterAnswer(bool oversea, const QJsonObject &card, qint64 buyer)
{
    // The second delivery type carries isSelected, not the first, so a delivery row that merely
    // showed the first name would fail the content check.
    QJsonObject biz{{"guideInfo", QJsonObject{{"guiderWid", 6100001}, {"guiderName", "王芳"}, {"jobNumber", "A001"}}},
                    {"hasOverseaGoods", oversea},
                    {"deliveryTypeList", QJsonArray{QJsonObject{{"deliveryType", 1}, {"deliveryTypeName", "商家配送"}},
                                                    QJsonObject{{"deliveryType", 3}, {"deliveryTypeName", "到店自提"},
                                                                {"isSelected", true}}}}};
    // An empty card leaves the idCardInfo key out altogether instead of sending an empty object.
    if (!card.isEmpty())
        biz.insert("idCardInfo", card);
    return {{"buyerInfo", QJsonObject{{"wid", buyer}}}, {"confirmOrderBizInfo", biz}};
}

// Reads the rows by index, so comparing the list checks their number and order as well as their
// cell classes.
QStringList prRowsClasses(const ECSettlementPersonnelInfoViewModel &model)
{
    QStringList classes;
    for (qsizetype i = 0; i < model.dataList().size(); ++i)
        classes << model.rowAt(i)->cellClassName;
    return classes;
}
} // namespace

// Each test parses a JSON answer with fromData, hands the resulting model to a fresh view model
// through setSettlementSubData and reads the finished rows back with rowAt. No page is opened, so
// the expectations concern row data and heights alone.
class tst_ECSettlementPersonnelRows : public QObject
{
    Q_OBJECT

private slots:
    // The heights follow from the rows. Three plain rows make 150, so 50 each; a known card adds
    // another 50 for 200, the no-card row adds 35 for 185, and the virtual-goods delivery row
    // takes 70, giving 50 + 50 + 70 = 170.
    void counterBillingRows_data()
    {
        QTest::addColumn<bool>("oversea");
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<bool>("virtualGoods");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QList<qint64>>("cellTypes");
        QTest::addColumn<double>("height");
        const QString plain = QStringLiteral("ECSettlementPersonnelInfoCell");
        QTest::newRow("no cross-border goods") << false << QJsonObject() << false
                                               << QStringList{plain, plain, plain} << QList<qint64>{0, 1, 2} << 150.0;
        QTest::newRow("cross-border, card known by id")
            << true << QJsonObject{{"idCardId", "110"}, {"idCardName", "张三"}, {"idCardNo", "110101199003074514"}} << false
            << QStringList{plain, plain, "ECSettlementShowIDCardCell", plain} << QList<qint64>{0, 1, 3, 2} << 200.0;
        // A name without id or number is enough for the row that shows a card.
        QTest::newRow("cross-border, card known by name only")
            << true << QJsonObject{{"idCardName", "张三"}} << false
            << QStringList{plain, plain, "ECSettlementShowIDCardCell", plain} << QList<qint64>{0, 1, 3, 2} << 200.0;
        QTest::newRow("cross-border, no card") << true << QJsonObject() << false
                                               << QStringList{plain, plain, "ECSettlementNoIDCardCell", plain}
                                               << QList<qint64>{0, 1, 3, 2} << 185.0;
        // The texts "null" and "(null)" have to be treated like missing values; taken literally
        // they would bring up the card row with the word null as the name.
        QTest::newRow("cross-border, null markers count as no card")
            << true << QJsonObject{{"idCardId", "null"}, {"idCardName", "(null)"}} << false
            << QStringList{plain, plain, "ECSettlementNoIDCardCell", plain} << QList<qint64>{0, 1, 3, 2} << 185.0;
        // The last row has type 3 here, the same value the card row has in the cross-border cases,
        // so the type alone does not identify a row and the class list is compared too.
        QTest::newRow("virtual goods") << false << QJsonObject() << true
                                       << QStringList{plain, plain, "ECVirtualGoodsDeliveryTypeCell"}
                                       << QList<qint64>{0, 1, 3} << 170.0;
    }
    void counterBillingRows()
    {
        QFETCH(bool, oversea);
        QFETCH(QJsonObject, card);
        QFETCH(bool, virtualGoods);
        QFETCH(QStringList, classes);
        QFETCH(QList<qint64>, cellTypes);
        QFETCH(double, height);
        // The view model receives a plain pointer to this answer. Declaring the answer first means
        // it is destroyed after the view model, so the pointer stays valid throughout.
        std::optional<ECOBSettlementTotalModel> answer =
            ECOBSettlementTotalModel::fromData(prRowsCounterAnswer(oversea, card, 5001001));
        QVERIFY(answer);
        ECSettlementPersonnelInfoViewModel model;
        // Whether the goods are virtual comes from the cart session and not from the answer, so
        // the session is in place before setSettlementSubData builds the rows.
        model.cartSession = std::make_shared<ECCartSession>();
        model.cartSession->isVirtualGoods = virtualGoods;
        model.setSettlementSubData(&*answer);
        QCOMPARE(prRowsClasses(model), classes);
        QList<qint64> types;
        for (qsizetype i = 0; i < model.dataList().size(); ++i)
            types << model.rowAt(i)->cellType;
        QCOMPARE(types, cellTypes);
        QCOMPARE(model.viewHeight(), height);
        // The delivery row: the names in order, the selected one shown.
        const auto delivery = model.rowAt(model.dataList().size() - 1);
        QCOMPARE(delivery->title, QStringLiteral("配送方式"));
        QCOMPARE(delivery->deliveryNameList, (QStringList{"商家配送", "到店自提"}));
        QCOMPARE(delivery->content, QStringLiteral("到店自提"));
        // A second answer rebuilds the rows rather than adding to them.
        model.setSettlementSubData(&*answer);
        QCOMPARE(prRowsClasses(model), classes);
    }

    void knownCardRow()
    {
        // Buyer 0 combined with a full card shows that the card row appears without a customer and
        // reports that through hasCustomer.
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(prRowsCounterAnswer(
            true, {{"idCardId", "110"}, {"idCardName", "张三"}, {"idCardNo", "110101199003074514"}}, 0));
        QVERIFY(answer);
        ECSettlementPersonnelInfoViewModel model;
        model.setSettlementSubData(&*answer);
        const auto card = model.rowAt(2);
        QCOMPARE(card->title, QStringLiteral("身份证"));
        QCOMPARE(card->IDName, QStringLiteral("张三"));
        // The first three characters, eleven asterisks and the last four: 3 + 11 + 4 gives 18, the
        // length of the full number.
        QCOMPARE(card->IDNumber, QStringLiteral("110***********4514"));
        QCOMPARE(card->idCardID, QStringLiteral("110"));
        QCOMPARE(card->hasCustomer, false); // no buyer bound
        QCOMPARE(model.rowAt(1)->content, QString()); // no buyer: the customer placeholder
    }

    // Only an explicit false in isOpenGuide removes the guide row. A missing switch, or no guide
    // record at all, leaves both rows, and the height is again 50 for each row shown.
    void consumeRows_data()
    {
        QTest::addColumn<QJsonObject>("guide");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<double>("height");
        QTest::newRow("switch absent") << QJsonObject{{"guiderWid", 7}, {"guiderName", "李娜"}} << QStringList{"导购", "客户"} << 100.0;
        QTest::newRow("switch on") << QJsonObject{{"guiderWid", 7}, {"isOpenGuide", true}} << QStringList{"导购", "客户"} << 100.0;
        QTest::newRow("switch off") << QJsonObject{{"guiderWid", 7}, {"isOpenGuide", false}} << QStringList{"客户"} << 50.0;
        QTest::newRow("no guide record") << QJsonObject() << QStringList{"导购", "客户"} << 100.0;
    }
    void consumeRows()
    {
        QFETCH(QJsonObject, guide);
        QFETCH(QStringList, titles);
        QFETCH(double, height);
        QJsonObject data{{"buyerInfo", QJsonObject{{"wid", 5001001}}}, {"orderAmount", "10"}};
        // With no guide the whole confirmOrderBizInfo object is left out, so the parser also meets
        // an answer without that section.
        if (!guide.isEmpty())
            data.insert("confirmOrderBizInfo", QJsonObject{{"guideInfo", guide}});
        std::optional<ECConsumeSettlementResponseModel> answer = ECConsumeSettlementResponseModel::fromData(data);
        QVERIFY(answer);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5001001;
        customer.setNickname(QStringLiteral("积分会员"));
        // The nickname is not part of the JSON. It is set on the parsed answer, and this must
        // happen before setSettlementSubData or the customer row would be built without it.
        answer->customerInfo = customer;
        ECSettlementPersonnelInfoViewModel model;
        model.setSettlementSubData(&*answer);
        QStringList shown;
        for (qsizetype i = 0; i < model.dataList().size(); ++i)
            shown << model.rowAt(i)->title;
        QCOMPARE(shown, titles);
        QCOMPARE(model.viewHeight(), height);
        // The customer row is index 1 with a guide row and index 0 without one, so it is taken
        // from the end.
        const auto customerRow = model.rowAt(model.dataList().size() - 1);
        QCOMPARE(customerRow->content, QStringLiteral("积分会员"));
        QCOMPARE(customerRow->sourceType, qint64(-1));
        // The type stays 1 even when this is the only row, so cellType marks the kind of row and
        // not its position.
        QCOMPARE(customerRow->cellType, qint64(1));
    }

    // The slash appears only between two present parts: "王芳" with "A001" gives "王芳/A001", either
    // one alone stands without it, and neither gives an empty text that leaves the placeholder to
    // show.
    void guideAndCustomerTexts_data()
    {
        QTest::addColumn<QJsonObject>("guide");
        QTest::addColumn<QString>("content");
        QTest::newRow("name and job number") << QJsonObject{{"guiderName", "王芳"}, {"jobNumber", "A001"}} << "王芳/A001";
        QTest::newRow("name only") << QJsonObject{{"guiderName", "王芳"}} << "王芳";
        QTest::newRow("job number only") << QJsonObject{{"jobNumber", "A001"}} << "A001";
        QTest::newRow("neither") << QJsonObject{{"guiderWid", 5}} << "";
    }
    void guideAndCustomerTexts()
    {
        QFETCH(QJsonObject, guide);
        QFETCH(QString, content);
        QJsonObject data = prRowsCounterAnswer(false, {}, 5001001);
        // toObject returns a copy, so the changed section has to be inserted back into data to
        // take effect.
        QJsonObject biz = data.value("confirmOrderBizInfo").toObject();
        biz.insert("guideInfo", guide);
        data.insert("confirmOrderBizInfo", biz);
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(data);
        QVERIFY(answer);
        ECSettlementSelectCustomerModel nameless;
        nameless.wid = 5001001;
        answer->customerInfo = nameless;
        ECSettlementPersonnelInfoViewModel model;
        model.setSettlementSubData(&*answer);
        QCOMPARE(model.rowAt(0)->content, content);
        QCOMPARE(model.rowAt(0)->placeholder, QStringLiteral("请选择开单导购"));
        // A bound buyer whose chosen customer has no nickname: the placeholder shows.
        QCOMPARE(model.rowAt(1)->content, QString());
        QCOMPARE(model.rowAt(1)->placeholder, QStringLiteral("请选择客户"));
    }

    // The same mask on the module's row and on the card list: first three, eleven asterisks,
    // last four; a number too short for that shows none of its characters.
    void masks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("masked");
        QTest::newRow("18 characters") << "110101199003074514" << "110***********4514";
        QTest::newRow("18 with X") << "44030519900101123X" << "440***********123X";
        // The asterisks are always eleven from seven characters up, so the masked text has 18
        // characters and does not reveal the real length.
        QTest::newRow("15 grows to 18") << "440305900101123" << "440***********1123";
        QTest::newRow("7 characters") << "1234567" << "123***********4567";
        QTest::newRow("6 characters, masked whole") << "123456" << "******";
        QTest::newRow("1 character") << "9" << "*";
        QTest::newRow("empty") << "" << "";
    }
    void masks()
    {
        QFETCH(QString, number);
        QFETCH(QString, masked);
        QCOMPARE(ECSettlementIDCardInfoModel::maskedNumber(number), masked);
        // The name is given so that the row at index 2 is the known-card row even when the number
        // is empty.
        std::optional<ECOBSettlementTotalModel> answer = ECOBSettlementTotalModel::fromData(
            prRowsCounterAnswer(true, {{"idCardName", "张三"}, {"idCardNo", number}}, 5001001));
        QVERIFY(answer);
        ECSettlementPersonnelInfoViewModel model;
        model.setSettlementSubData(&*answer);
        QCOMPARE(model.rowAt(2)->IDNumber, masked);
        // The empty number is excluded because right(1) of it is empty, and contains reports true
        // for an empty text, which would fail the check. From seven characters on, the last one is
        // meant to be visible.
        if (number.size() >= 1 && number.size() < 7)
            QVERIFY(!model.rowAt(2)->IDNumber.contains(number.right(1)));
    }
};

QN_TEST_MAIN(tst_ECSettlementPersonnelRows)
#include "tst_ECSettlementPersonnelRows.moc"
