// The new-retail share information on its own: it claims only the new-retail goods ids (the
// micro-mall's goods keep their own answers), refuses another store, and answers the links, the
// mini-program card and the goods record each goods item is documented with.
#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "SandboxNewRetailShare.h"
#include "SandboxJsonText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// The address put into every request. The picture link in answersPerGoods is expected to begin
// with it, so the two must change together. Nothing has to listen there, as the service is called
// directly.
const QString kNrShareGateway = QStringLiteral("http://127.0.0.1:9");

// Builds the few request fields these tests need, without parsing an HTTP message. The ids stay
// QJsonValue so that rows can send text, a number, null or nothing.
RequestContext nrShareRequest(const QJsonValue &goodsId, const QJsonValue &storeId)
{
    RequestContext request;
    request.routeKey = QString::fromLatin1(SandboxNewRetailShare::ShareApi);
    request.isApi = true;
    QJsonObject param{{"goodsId", goodsId}, {"needPoster", false}};
    // Undefined is the rows' way of saying that the store id is left out; any other value is sent
    // as it is.
    if (!storeId.isUndefined())
        param.insert("storeId", storeId);
    request.json = QJsonObject{{"param", param}};
    request.gatewayAddress = kNrShareGateway;
    return request;
}

// Calls the service without asking claims() first, then parses the body it returns. A body that is
// not a JSON object becomes an empty object here.
QJsonObject nrShareAnswer(SandboxNewRetailShare &share, const QJsonValue &goodsId, const QJsonValue &storeId = QStringLiteral("7006"))
{
    return QJsonDocument::fromJson(share.answer(nrShareRequest(goodsId, storeId)).body).object();
}
} // namespace

// The tests look at the two halves of the service apart: claims(), which decides whether a request
// belongs to it, and answer(), which builds the reply. Each test or row starts with a new service.
class tst_SandboxNewRetailShare : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyNewRetailGoods_data()
    {
        QTest::addColumn<QJsonValue>("goodsId");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("first new-retail goods") << QJsonValue(560001) << true;
        // The claimed ids run from 560001 to 560350, both included; 560351 in a later row is the
        // first one past the end.
        QTest::newRow("last new-retail goods") << QJsonValue(560350) << true;
        // An id sent as text is claimed like a number.
        QTest::newRow("id as text") << QJsonValue("560020") << true;
        QTest::newRow("past the last") << QJsonValue(560351) << false;
        QTest::newRow("micro-mall goods") << QJsonValue(81001) << false;
        // A null id must not be claimed, so such a request is left to the other services.
        QTest::newRow("no id") << QJsonValue() << false;
    }
    void claimsOnlyNewRetailGoods()
    {
        QFETCH(QJsonValue, goodsId);
        QFETCH(bool, claimed);
        SandboxNewRetailShare share;
        QCOMPARE(share.claims(nrShareRequest(goodsId, QStringLiteral("7006"))), claimed);
        // The same goods under another route must be refused, even with an id in the claimed
        // range: route and id both have to match.
        RequestContext other = nrShareRequest(goodsId, QStringLiteral("7006"));
        other.routeKey = QStringLiteral("ZODud.Nav.Ext.getWaterMark");
        QVERIFY(!share.claims(other));
    }

    // Asked before the micro-mall's goods service, so the new-retail ids reach this service.
    void askedBeforeTheMicroMallGoods()
    {
        SandboxGateway gateway;
        const QList<SandboxService *> &services = gateway.services();
        // -1 stands for "not found" and makes the checks below fail for a missing service.
        qsizetype share = -1, goods = -1;
        for (qsizetype i = 0; i < services.size(); ++i) {
            // The list holds base class pointers, so the casts find each service by its concrete
            // type.
            if (dynamic_cast<SandboxNewRetailShare *>(services.at(i)))
                share = i;
            if (dynamic_cast<SandboxGoods *>(services.at(i)))
                goods = i;
        }
        QVERIFY(share >= 0);
        // This also fails when the micro-mall's service is absent, since -1 is never greater than
        // a found position.
        QVERIFY(goods > share);
    }

    void storeIdentity_data()
    {
        QTest::addColumn<QJsonValue>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("the new-retail store") << QJsonValue("7006") << "0";
        QTest::newRow("the store id as a number") << QJsonValue(7006) << "0";
        QTest::newRow("another store") << QJsonValue("7002") << "40302";
        // Leaving out the store is refused with the same code as naming a wrong one.
        QTest::newRow("no store") << QJsonValue(QJsonValue::Undefined) << "40302";
    }
    void storeIdentity()
    {
        QFETCH(QJsonValue, storeId);
        QFETCH(QString, errcode);
        SandboxNewRetailShare share;
        const QJsonObject answer = nrShareAnswer(share, 560001, storeId);
        QCOMPARE(SandboxJsonText::text(answer.value("errcode")), errcode);
        if (errcode != "0") {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            // A refusal must not carry a data object, so no link or goods record goes out with it.
            QVERIFY(!answer.value("data").isObject());
        }
    }

    void answersPerGoods_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("field");  // a field of "data" ("goods.x" for the goods record)
        QTest::addColumn<QString>("value");  // "<present>" any non-empty text
        QTest::newRow("link") << qint64(560001) << "goodsUrl" << "https://retail.example.com/goods/detail?goodsId=560001";
        QTest::newRow("short link") << qint64(560001) << "goodsShortUrl" << "https://s.example.com/r560001";
        QTest::newRow("title") << qint64(560001) << "goods.title" << "鲜榨橙汁 330ml";
        QTest::newRow("goods id") << qint64(560001) << "goods.goodsId" << "560001";
        QTest::newRow("picture from the gateway") << qint64(560001) << "goods.defaultImageUrl"
                                                  << "http://127.0.0.1:9/download/goods_tea.png";
        // Goods without a title of their own get one from the last three digits of the id: 560042
        // gives 042, zeros kept.
        QTest::newRow("generated title") << qint64(560042) << "goods.title" << "新零售商品042";
        // The rows expecting empty text cover goods that lack one part. The answer still succeeds
        // with errcode 0, so a missing card, link or picture does not block sharing.
        QTest::newRow("no mini program") << qint64(560002) << "userName" << "";
        QTest::newRow("no short link") << qint64(560009) << "goodsShortUrl" << "";
        QTest::newRow("no picture") << qint64(560010) << "goods.defaultImageUrl" << "";
        QTest::newRow("extend map") << qint64(560001) << "extendMap.storeId" << "7006";
        QTest::newRow("no extend map") << qint64(560012) << "extendMap.storeId" << "";
    }
    void answersPerGoods()
    {
        QFETCH(qint64, goodsId);
        QFETCH(QString, field);
        QFETCH(QString, value);
        SandboxNewRetailShare share;
        const QJsonObject answer = nrShareAnswer(share, goodsId);
        QCOMPARE(SandboxJsonText::text(answer.value("errcode")), QStringLiteral("0"));
        QJsonObject data = answer.value("data").toObject();
        QString key = field;
        // A dotted field goes one level down: "goods.title" reads "title" inside "goods". If the
        // outer field is not an object, toObject() gives an empty one and the lookup ends in an
        // undefined value.
        if (field.contains('.')) {
            data = data.value(field.section('.', 0, 0)).toObject();
            key = field.section('.', 1);
        }
        QCOMPARE(SandboxJsonText::text(data.value(key)), value);
    }

    void barredGoodsIsNotShared()
    {
        SandboxNewRetailShare share;
        // The id is in the claimed range and the store is the right one, so 31004 comes from the
        // goods itself.
        const QJsonObject answer = nrShareAnswer(share, 560003);
        QCOMPARE(SandboxJsonText::text(answer.value("errcode")), QStringLiteral("31004"));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("该商品暂不支持分享"));
    }

    void catalogueTitleWins()
    {
        SandboxNewRetailShare share;
        share.setGoodsSource([](qint64 id) -> std::optional<QJsonObject> {
            // The source knows a single goods and gives just its title. For 560051 it returns
            // nullopt, and the generated title has to remain, so the hook adds to the service's
            // own data and does not replace it.
            if (id == 560050)
                return QJsonObject{{"title", "有机牛奶 1L"}};
            return std::nullopt;
        });
        QCOMPARE(nrShareAnswer(share, 560050).value("data").toObject().value("goods").toObject().value("title").toString(),
                 QStringLiteral("有机牛奶 1L"));
        QCOMPARE(nrShareAnswer(share, 560051).value("data").toObject().value("goods").toObject().value("title").toString(),
                 QStringLiteral("新零售商品051"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in
// a header.
QN_TEST_MAIN(tst_SandboxNewRetailShare)
#include "tst_SandboxNewRetailShare.moc"
