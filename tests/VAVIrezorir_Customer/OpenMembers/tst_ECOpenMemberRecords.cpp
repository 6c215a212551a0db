// The membership card records as the server's JSON fills them: the way of getting a card with
// its validity choice, price and pay text; the field records' derived input form, check and
// keyboard whatever order key and kind arrive in; option titles; deep copies of units; the card
// offers with their gift summary and coupons; malformed answers that lose nothing and never
// crash; and the quick-bind body built from the dictionary payment collection hands on.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECOMQucikBindCardRequestModel.h"
#include "ECOpenMemberResponseModel.h"
#include "ECOpenMemeberCardGroupListModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Fixture JSON is written with single quotes, so it reads without escapes.
QByteArray omRecordsBytes(const char *text)
{
    // Turns {'type':1} into {"type":1}. Every single quote is replaced, so a fixture text cannot
    // contain an apostrophe.
    return QByteArray(text).replace('\'', '"');
}

QJsonObject omRecordsJson(const char *text)
{
    // Text that is no valid JSON gives an empty object without any error, and the record mapped
    // from it would just hold its defaults. Keep that in mind when a fixture is edited.
    return QJsonDocument::fromJson(omRecordsBytes(text)).object();
}
} // namespace

// No stage and no gateway are needed: the cases map JSON into records with QNModelMapper, or set
// fields directly, and read back what the records derive from it.
class tst_ECOpenMemberRecords : public QObject
{
    Q_OBJECT

private slots:
    // The currency setting is one shared object and the pay texts are compared with their sign, so
    // every row starts from its initial state.
    void init() { ECCurrencySetting::sharedmanager().resetForTesting(); }

    // An index of -1 means that no validity is chosen. Type 2 chooses the first one as soon as
    // there is a list, and the price is then that of the validity. The pay text names a payment or
    // a recharge for type 2 and stays without a price for other types.
    void wayPriceAndPayText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("typeDesc");
        QTest::newRow("free way") << omRecordsBytes("{'type':1,'amount':0}") << qint64(-1) << 0.0 << QStringLiteral("立即开通");
        // The validity costs 20, but a free way does not choose one, so the amount stays 0.
        QTest::newRow("free way with validities holds no choice")
            << omRecordsBytes("{'type':1,'expDayList':[{'levelId':3,'validName':'一年','originPrice':20}]}")
            << qint64(-1) << 0.0 << QStringLiteral("立即开通");
        QTest::newRow("paid way without validities keeps its amount")
            << omRecordsBytes("{'type':2,'payOrRecharge':1,'amount':99}") << qint64(-1) << 99.0
            << QStringLiteral("付费￥99.00，立即开通");
        // The way's own amount of 5 gives way to the 199 of the first validity.
        QTest::newRow("paid way chooses its first validity")
            << omRecordsBytes("{'type':2,'payOrRecharge':1,'amount':5,'expDayList':[{'levelId':3,'validName':'一年','originPrice':199},{'levelId':4,'validName':'两年','originPrice':299}]}")
            << qint64(0) << 199.0 << QStringLiteral("付费￥199.00，立即开通");
        // The amount arrives as text and is read as the number 500. The value 2 for payOrRecharge
        // changes the first word of the pay text.
        QTest::newRow("recharge way")
            << omRecordsBytes("{'type':2,'payOrRecharge':2,'amount':'500'}") << qint64(-1) << 500.0
            << QStringLiteral("充值￥500.00，立即开通");
        // The type comes as text and payOrRecharge is absent, which reads as a payment. The amount
        // stays 0.125 while the text shows 0.12: the value lies exactly halfway between two cents
        // and goes to the even digit.
        QTest::newRow("list before type still chooses")
            << omRecordsBytes("{'expDayList':[{'levelId':7,'validName':'半年','originPrice':0.125}],'type':'2'}")
            << qint64(0) << 0.125 << QStringLiteral("付费￥0.12，立即开通");
        // The amount of 30 is kept, but for a type other than 2 the pay text does not mention it.
        QTest::newRow("other type reads like free") << omRecordsBytes("{'type':5,'amount':30}") << qint64(-1) << 30.0
                                                    << QStringLiteral("立即开通");
        // An array, an object and a text stand where a number, a number and a list belong. Each
        // field falls back to its default on its own.
        QTest::newRow("wrong kinds keep defaults")
            << omRecordsBytes("{'type':[1],'amount':{'x':1},'expDayList':'none'}") << qint64(-1) << 0.0
            << QStringLiteral("立即开通");
    }
    // All three results are read from one mapped record, as the chosen index decides the amount
    // and the amount goes into the text.
    void wayPriceAndPayText()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, index);
        QFETCH(double, amount);
        QFETCH(QString, typeDesc);
        const auto way = QNModelMapper::map<ECOpenMemeberCartTypeModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(way.selectExpDayIndex(), index);
        QCOMPARE(way.amount(), amount);
        QCOMPARE(way.typeDesc(), typeDesc);
    }

    void choosingAnotherValidityChangesThePrice()
    {
        auto way = QNModelMapper::map<ECOpenMemeberCartTypeModel>(omRecordsJson(
            "{'type':2,'expDayList':[{'levelId':3,'validName':'一年','originPrice':199},{'levelId':4,'validName':'两年','originPrice':299}]}"));
        // Index 1 is the second validity, so the price goes from 199, chosen by the mapping, to
        // 299.
        way.selectExpDayAt(1);
        QCOMPARE(way.selectExpDayIndex(), 1);
        QCOMPARE(way.amount(), 299.0);
        QCOMPARE(way.typeDesc(), QStringLiteral("付费￥299.00，立即开通"));
        // A sign given as an argument replaces the currency sign in this one text, the amount and
        // the wording stay the same.
        QCOMPARE(way.typeDesc(QStringLiteral("$")), QStringLiteral("付费$299.00，立即开通"));
        // The chosen validity survives the trip through its JSON form.
        const auto back = QNModelMapper::map<ECOpenMemeberCartTypeModel>(QNModelMapper::toJson(way));
        // Mapping a way of type 2 chooses the first validity by itself. The index therefore has to
        // be part of the JSON form and be applied after that, or 0 would come back here.
        QCOMPARE(back.selectExpDayIndex(), 1);
        QCOMPARE(back.selectExpDayModel()->levelId, 4);
    }

    // keyType is the input form: 1 for a choice, 2 for an image, 3 for an address, 4 for a date,
    // otherwise 0. verifyType depends on the key, with 1, 2 and 3 for phone, idCard and mail.
    // keyboardType may come from the key or from the kind.
    void fieldDerivation_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("keyType");
        QTest::addColumn<qint64>("verifyType");
        QTest::addColumn<qint64>("keyboardType");
        // The keyboard 4 belongs to the key. The kind "text" must not put it back to 0.
        QTest::newRow("phone") << omRecordsBytes("{'key':'phone','optionType':'text'}") << qint64(0) << qint64(1) << qint64(4);
        QTest::newRow("idCard") << omRecordsBytes("{'key':'idCard','optionType':'text'}") << qint64(0) << qint64(2) << qint64(0);
        QTest::newRow("mail") << omRecordsBytes("{'key':'mail','optionType':'text'}") << qint64(0) << qint64(3) << qint64(7);
        // The key "address" outweighs the kind "text", which alone would give 0. The next row
        // writes the two the other way round and expects the same.
        QTest::newRow("address, text") << omRecordsBytes("{'key':'address','optionType':'text'}") << qint64(3) << qint64(0) << qint64(0);
        QTest::newRow("text, address") << omRecordsBytes("{'optionType':'text','key':'address'}") << qint64(3) << qint64(0) << qint64(0);
        QTest::newRow("birthday date") << omRecordsBytes("{'key':'birthday','optionType':'date'}") << qint64(4) << qint64(0) << qint64(0);
        QTest::newRow("hobby checkbox") << omRecordsBytes("{'key':'hobby','optionType':'checkbox'}") << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("sex select") << omRecordsBytes("{'key':'sex','optionType':'select'}") << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("own image") << omRecordsBytes("{'key':'photo','optionType':'image'}") << qint64(2) << qint64(0) << qint64(0);
        // The key is not a known one, so the keyboard 8 comes from the kind alone.
        QTest::newRow("own number") << omRecordsBytes("{'key':'height','optionType':'number'}") << qint64(0) << qint64(0) << qint64(8);
        QTest::newRow("unknown kind") << omRecordsBytes("{'key':'name','optionType':'slider'}") << qint64(0) << qint64(0) << qint64(0);
        // An unknown kind gives the plain form 0, but the address key still decides for 3.
        QTest::newRow("unknown kind, address") << omRecordsBytes("{'key':'address','optionType':'slider'}") << qint64(3) << qint64(0) << qint64(0);
        // Neither an object as key nor a number as kind is usable, so all three derived values
        // stay at 0.
        QTest::newRow("malformed") << omRecordsBytes("{'key':{'a':1},'optionType':7,'required':'yes'}") << qint64(0) << qint64(0) << qint64(0);
    }
    // The derived values are plain members filled while the record is mapped, so reading them
    // right afterwards shows what the setters made of key and kind together.
    void fieldDerivation()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, keyType);
        QFETCH(qint64, verifyType);
        QFETCH(qint64, keyboardType);
        const auto field = QNModelMapper::map<ECOpenMemeberCardFieldsModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(field.keyType, keyType);
        QCOMPARE(field.verifyType, verifyType);
        QCOMPARE(field.keyboardType, keyboardType);
    }

    // The word "number" has a meaning both as key and as kind, with different keyboards: 4 for the
    // key, 8 for the kind. Whichever setter runs last decides. The setters are called directly
    // here, because the order of the calls is the point.
    void numberKeyboardFollowsTheLastSetter()
    {
        ECOpenMemeberCardFieldsModel kindLast;
        kindLast.setKey(QStringLiteral("number"));
        kindLast.setOptionType(QStringLiteral("number"));
        QCOMPARE(kindLast.keyboardType, 8);
        ECOpenMemeberCardFieldsModel keyLast;
        keyLast.setOptionType(QStringLiteral("number"));
        keyLast.setKey(QStringLiteral("number"));
        QCOMPARE(keyLast.keyboardType, 4);
    }

    void optionTitlesAndRule()
    {
        // The ID and the end time are given as text and the other numbers as numbers, since the
        // answers may hold either. The titles of the options are collected into optionDescList in
        // their order.
        const auto field = QNModelMapper::map<ECOpenMemeberCardFieldsModel>(omRecordsJson(
            "{'ID':'41','key':'hobby','optionType':'checkbox','optionList':[{'title':'A'},{'title':'B'},{'title':'C'}],'maxLen':2," "'fieldRule':{'startTime':1000,'endTime':'0','minNumber':1.5,'maxNumber':9}}"));
        QCOMPARE(field.ID, 41);
        QCOMPARE(field.optionDescList, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // Checked before the arrow is used below, as an optional without a value must not be read
        // through it.
        QVERIFY(field.fieldRule().has_value());
        QCOMPARE(field.fieldRule()->startTime, 1000);
        QCOMPARE(field.fieldRule()->maxNumber, 9.0);
        // A rule of null leaves the optional empty. A rule filled with zeros would be something
        // else: limits that exist.
        const auto noRule = QNModelMapper::map<ECOpenMemeberCardFieldsModel>(omRecordsJson("{'key':'name','fieldRule':null}"));
        QVERIFY(!noRule.fieldRule().has_value());
        // A record read back from its own JSON form equals it, the derived fields included.
        QCOMPARE(QNModelMapper::map<ECOpenMemeberCardFieldsModel>(QNModelMapper::toJson(field)), field);
        // Copied once with a rule and once without, so both states of the optional are covered.
        QCOMPARE(field.copy(), field);
        QCOMPARE(noRule.copy(), noRule);
    }

    // Compares a copied unit with its source first and then empties the copy. The source must keep
    // its values on both levels, in the entries and in the card fields inside them.
    void copiedUnitIsIndependent()
    {
        const auto group = QNModelMapper::map<ECOpenMemeberCardGroupListModel>(omRecordsJson(
            "{'groupId':7,'isFieldRepeat':1,'maxLimitGroup':3,'groupName':'孩子'," "'groupValue':{'unitId':70,'unitName':'孩子','unitValue':[{'fieldInfo':[" "{'fieldId':701,'fieldName':'姓名','fieldValue':'小明','cardFields':{'key':'childName','optionType':'text','value':'小明'}}," "{'fieldName':'生日','fieldValue':'2020-01-02','cardFields':{'key':'birthday','optionType':'date','value':'2020-01-02'}}]}]}}"));
        QVERIFY(group.isRepeatable());
        QCOMPARE(group.groupValue.unitValue.size(), 1);
        // A reference into the group, not a copy. It shows changes made through shared data, and
        // it is valid only while the group is left alone.
        const ECOpenMemeberGroupUnitValueModel &source = group.groupValue.unitValue.first();
        QCOMPARE(source.fieldInfo.size(), 2);
        QCOMPARE(source.fieldInfo.at(0).fieldId.toLongLong(), 701);
        // The second entry was sent without an ID. Both an invalid and a null variant are accepted
        // as "no ID".
        QVERIFY(!source.fieldInfo.at(1).fieldId.isValid() || source.fieldInfo.at(1).fieldId.isNull());
        // The derivation from key and kind also runs for records nested this deep: a date gives 4.
        QCOMPARE(source.fieldInfo.at(1).cardFields.keyType, 4);

        ECOpenMemeberGroupUnitValueModel copy = source.copy();
        // Equality is checked before anything is changed, so a copy that loses a field is found
        // here.
        QCOMPARE(copy, source);
        for (ECOpenMemeberGroupUnitValueFieldInfoModel &entry : copy.fieldInfo) {
            entry.fieldValue.clear();
            entry.cardFields.value.clear();
        }
        // The first entry is checked on the outer value and the second on the inner one, so each
        // level is covered once.
        QCOMPARE(source.fieldInfo.at(0).fieldValue, QStringLiteral("小明"));
        QCOMPARE(source.fieldInfo.at(1).cardFields.value, QStringLiteral("2020-01-02"));
    }

    void offers()
    {
        const auto response = QNModelMapper::map<ECOpenMemberResponseModel>(omRecordsJson("{" "'guideFlag':true,'guiderInfo':{'guiderName':'小王','guiderWid':'501','jobNumber':'A1'}," "'cardInfoList':[" "{'selected':false,'cardType':1,'qrCodeInfo':{'qrcodeUrl':'https://x/q.png'},'traceId':'t1'," "'userInfo':{'wid':1006,'nickName':'杨丽','payAmount':'99.5','payOrRecharge':2}," "'cardTemplateInfo':{'membershipCardTemplateId':93002,'cardTemplateName':'金卡','offlineCardWay':{'type':2,'amount':99}}," "'activityInfo':{'score':10,'balance':5,'growth':20,'growthName':'成长值','activityDesc':'服务器的','coupons':[" "{'coupon':'满减券','couponType':1,'cashTicketCondition':100,'applyScope':'全店','validateDate':'30天'}," "{'coupon':'现金券','type':0,'couponType':1,'cashTicketConditionDesc':'无门槛','storeAndGoodsType':'部分'}]}}," "{'cardType':2,'cardTemplateInfo':{'membershipCardTemplateId':93001}}," "'not an offer']}"));
        QVERIFY(response.guideFlag);
        QCOMPARE(response.guiderInfo.guideWid(), 501);
        // The list was sent with three entries. The last one is a text and is left out without
        // disturbing the two before it.
        QCOMPARE(response.cardInfoList.size(), 2);
        const ECOpenMemberSingleCardModel &paid = response.cardInfoList.at(0);
        QCOMPARE(paid.cardTypeDesc, QStringLiteral("单等级卡"));
        QCOMPARE(response.cardInfoList.at(1).cardTypeDesc, QStringLiteral("多等级卡"));
        // The address was sent inside qrCodeInfo and is lifted to the offer itself. The pay amount
        // and payOrRecharge below come out of userInfo in the same way, the amount converted from
        // the text "99.5".
        QCOMPARE(paid.qrcodeUrl, QStringLiteral("https://x/q.png"));
        QCOMPARE(paid.payAmount, 99.5);
        QCOMPARE(paid.payOrRecharge, 2);
        QVERIFY(paid.userInfo().has_value());
        QCOMPARE(paid.userInfo()->wid, 1006);
        QCOMPARE(paid.userInfo()->nickname(), QStringLiteral("杨丽"));
        // An offer without userInfo has an empty optional, not a customer with wid 0.
        QVERIFY(!response.cardInfoList.at(1).userInfo().has_value());
        QCOMPARE(paid.cardTemplateInfo.offlineCardWay.typeDesc(), QStringLiteral("付费￥99.00，立即开通"));
        const ECOpenMemberActivityModel &gifts = paid.activityInfo;
        // The text sent as activityDesc is not used. The summary is put together from 10 points, a
        // balance of 5 with two decimals, 20 under the given growth name and the number of
        // coupons.
        QCOMPARE(gifts.activityDesc(), QStringLiteral("10积分，5.00余额，20成长值，优惠券2张"));
        QVERIFY(gifts.enableShowCouponList());
        // The first coupon has couponType only, and its type is taken from there.
        QCOMPARE(gifts.coupons.at(0).type, 1);
        // Here type 0 was sent along with couponType 1. The 0 counts as a given value and is not
        // replaced.
        QCOMPARE(gifts.coupons.at(1).type, 0);
        // Without a text of its own the condition is built from the amount of 100. The second
        // coupon was sent with a text, which is used as it is.
        QCOMPARE(gifts.coupons.at(0).cashTicketConditionDesc(), QStringLiteral("满100.00可用"));
        QCOMPARE(gifts.coupons.at(1).cashTicketConditionDesc(), QStringLiteral("无门槛"));
        // The scope fills in for the absent storeAndGoodsType. The second coupon has its own value
        // and keeps it.
        QCOMPARE(gifts.coupons.at(0).storeAndGoodsType, QStringLiteral("全店"));
        QCOMPARE(gifts.coupons.at(1).storeAndGoodsType, QStringLiteral("部分"));
        QCOMPARE(gifts.coupons.at(0).applyDate, QStringLiteral("30天"));
    }

    // A part appears in the summary when its value is above zero, so zero and negative values
    // leave no trace, not even a separator. The coupon list is offered as soon as there is one
    // coupon.
    void giftSummary_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("couponList");
        QTest::newRow("nothing") << omRecordsBytes("{'score':0,'balance':0}") << QString() << false;
        QTest::newRow("points only") << omRecordsBytes("{'score':8}") << QStringLiteral("8积分") << false;
        // The same halfway case as with the pay text: 0.125 is written as 0.12.
        QTest::newRow("balance rounds the C way") << omRecordsBytes("{'balance':0.125}") << QStringLiteral("0.12余额") << false;
        QTest::newRow("coupons only") << omRecordsBytes("{'coupons':[{'coupon':'a'}]}") << QStringLiteral("优惠券1张") << true;
        // The growth name was sent, but a name alone adds nothing when the value is -1.
        QTest::newRow("negative values left out") << omRecordsBytes("{'score':-3,'growth':-1,'growthName':'成长'}") << QString() << false;
    }
    // The text and the coupon flag are read from the same record, since the number of coupons
    // feeds both.
    void giftSummary()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, desc);
        QFETCH(bool, couponList);
        const auto gifts = QNModelMapper::map<ECOpenMemberActivityModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(gifts.activityDesc(), desc);
        QCOMPARE(gifts.enableShowCouponList(), couponList);
    }

    // Puts wrong kinds into the places of whole objects and lists. Each wrong piece falls back to
    // empty or zero, while the readable pieces beside it are still there.
    void malformedAnswersLoseNothing()
    {
        const auto response = QNModelMapper::map<ECOpenMemberResponseModel>(
            omRecordsJson("{'guideFlag':'x','guiderInfo':[1],'cardInfoList':{'a':1}}"));
        QVERIFY(!response.guideFlag);
        // An object in the place of the list is not taken as a list with one entry.
        QVERIFY(response.cardInfoList.isEmpty());
        const auto offer = QNModelMapper::map<ECOpenMemberSingleCardModel>(
            omRecordsJson("{'userInfo':'1006','cardTemplateInfo':{'membershipCardTemplateId':'abc','cardGroupList':[1,{'groupName':'基本'}]}}"));
        QVERIFY(!offer.userInfo().has_value());
        QCOMPARE(offer.cardTemplateInfo.membershipCardTemplateId, 0);
        // The number 1 is dropped from the group list and the group after it moves up to be the
        // first.
        QCOMPARE(offer.cardTemplateInfo.cardGroupList.size(), 1);
        QCOMPARE(offer.cardTemplateInfo.cardGroupList.first().groupName, QStringLiteral("基本"));
    }

    // The bind body the add-data form sends, from the dictionary the open-membership flow built
    // and payment collection completed with "orderNo".
    void quickBindBody_data()
    {
        // The expected bodies are written flat. guideWid, wayType and wayAmount are names of this
        // test only, and quickBindBody compares them with the nested objects of the real body.
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("expected");
        // Plain numbers in a map, the form in which a way is handed on between the pages.
        const QVariantMap way{{QStringLiteral("type"), 2}, {QStringLiteral("payOrRecharge"), 1}, {QStringLiteral("amount"), 99}};
        // The order number arrives as text and leaves as a number. Its sixteen digits stay below 2
        // to the power of 53, so it is exact even where JSON numbers are held as doubles. The flag
        // 0 becomes false.
        QTest::newRow("paid, committed")
            << QVariantMap{{QStringLiteral("regionCode"), QStringLiteral("86")},
                           {QStringLiteral("phone"), QStringLiteral("13900001006")},
                           {QStringLiteral("checkCode"), QStringLiteral("123456")},
                           {QStringLiteral("membershipCardTemplateId"), 93002},
                           {QStringLiteral("customerWid"), 1006},
                           {QStringLiteral("orderNo"), QStringLiteral("2026122000000001")},
                           {QStringLiteral("guiderInfo"), QVariantMap{{QStringLiteral("guiderWid"), 501}}},
                           {QStringLiteral("offlineCardWay"), way},
                           {QStringLiteral("isPaySuccess"), false},
                           {QStringLiteral("isQuickBindCard"), 0}}
            << omRecordsBytes("{'regionCode':'86','phone':'13900001006','checkCode':'123456','membershipCardTemplateId':93002," "'customerWid':1006,'orderNo':2026122000000001,'guideWid':501,'wayType':2,'wayAmount':99," "'isPaySuccess':false,'isQuickBindCard':false}");
        // Absent keys become an empty text or 0, so the body still has an area code, an order
        // number and a guide. The flag 1 becomes true.
        QTest::newRow("free, no area code, no order")
            << QVariantMap{{QStringLiteral("phone"), QStringLiteral("13900001006")},
                           {QStringLiteral("checkCode"), QStringLiteral("123456")},
                           {QStringLiteral("membershipCardTemplateId"), 93001},
                           {QStringLiteral("customerWid"), 0},
                           {QStringLiteral("offlineCardWay"), QVariantMap{{QStringLiteral("type"), 1}}},
                           {QStringLiteral("isPaySuccess"), false},
                           {QStringLiteral("isQuickBindCard"), 1}}
            << omRecordsBytes("{'regionCode':'','phone':'13900001006','checkCode':'123456','membershipCardTemplateId':93001," "'customerWid':0,'orderNo':0,'guideWid':0,'wayType':1,'wayAmount':0," "'isPaySuccess':false,'isQuickBindCard':true}");
        // A list, a word and a text stand where a text, a number and a map belong, and each gives
        // its default. The word "true" is accepted for the flag, though.
        QTest::newRow("wrong kinds keep defaults")
            << QVariantMap{{QStringLiteral("phone"), QVariantList{1}},
                           {QStringLiteral("membershipCardTemplateId"), QStringLiteral("x")},
                           {QStringLiteral("offlineCardWay"), QStringLiteral("free")},
                           {QStringLiteral("isQuickBindCard"), QStringLiteral("true")}}
            << omRecordsBytes("{'regionCode':'','phone':'','checkCode':'','membershipCardTemplateId':0," "'customerWid':0,'orderNo':0,'guideWid':0,'wayType':0,'wayAmount':0," "'isPaySuccess':false,'isQuickBindCard':true}");
    }
    // Builds the request from the dictionary, turns it into JSON and compares it in three parts:
    // the plain fields as text, the guide, and the way of getting the card.
    void quickBindBody()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, expected);
        const QJsonObject body = QNModelMapper::toJson(ECOMQucikBindCardRequestModel::fromParams(params));
        const QJsonObject want = QJsonDocument::fromJson(expected).object();
        // A typing error in an expected text would parse to an empty object, and its missing
        // values would be compared as empty ones. This stops such a row at once.
        QVERIFY(!want.isEmpty());
        // Compared as text, so one loop serves strings, numbers and flags alike.
        for (const QString &key : {QStringLiteral("regionCode"), QStringLiteral("phone"), QStringLiteral("checkCode"),
                                   QStringLiteral("membershipCardTemplateId"), QStringLiteral("customerWid"),
                                   QStringLiteral("orderNo"), QStringLiteral("isPaySuccess"), QStringLiteral("isQuickBindCard")})
            QCOMPARE(body.value(key).toVariant().toString(), want.value(key).toVariant().toString());
        const QJsonObject guide = body.value(QStringLiteral("guiderInfo")).toObject();
        // A missing guide object reads as an empty one and its wid as 0, which is what the rows
        // without a guide expect.
        QCOMPARE(guide.value(QStringLiteral("guiderWid")).toVariant().toLongLong(), want.value(QStringLiteral("guideWid")).toVariant().toLongLong());
        const QJsonObject way = body.value(QStringLiteral("offlineCardWay")).toObject();
        QCOMPARE(way.value(QStringLiteral("type")).toInt(), want.value(QStringLiteral("wayType")).toInt());
        QCOMPARE(way.value(QStringLiteral("amount")).toDouble(), want.value(QStringLiteral("wayAmount")).toDouble());
        // The list of validities is part of the body even though none of the rows gives one.
        QVERIFY(way.contains(QStringLiteral("expDayList")));
    }
};

QN_TEST_MAIN(tst_ECOpenMemberRecords)
#include "tst_ECOpenMemberRecords.moc"
