// The after-sale half of the operation dispatcher on its own, against the sandbox gateway where
// it speaks HTTP: the confirmation texts of every operation and case, what the preparation does
// per operation and case (the return-address toast, the page it opens with its parameters, the
// question it asks with the order's notice), the one request each confirmed operation sends,
// and what the list is told to do with its row afterwards (replace, drop, reload), with failures
// that keep the row and give the server's message.

#include "ECCurrencySetting.h"
#include "ECStoreContext.h"
#include "ECRightsAskedQuestion.h"
#include "ECRightsOperationViewModel.h"
#include "ECTestOrders.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What each test starts with. preparation adds a further code to it after a semicolon when its
// data row names one.
const QString kRdpRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
// The order whose notice the sandbox answers.
constexpr qint64 kRdpNoticeOrder = 2026121800000004;
// The dispatcher puts this on a new line after the operation's own message. If that message is
// empty, the text starts with the line break, as the rows for operation 1 and code 42 expect.
const QString kRdpNotice = QStringLiteral("该订单有商品正在售后中，核销后将自动取消售后");
const QString kRdpAddressToast = QStringLiteral("您未设置退货收货地址,请在pc后台设置后处理");

QString rdpRoute(const char *path)
{
    return QStringLiteral("/zodud/") + QLatin1String(path);
}

// A text that does not parse gives an empty object and no error. A typing mistake in a fixture
// therefore shows up as an answer without errcode or data, not as a message from here.
QJsonObject rdpJson(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// List rows and the detail record as the list and detail view models answer them.
class RdpModel : public ECRightsOperationViewModel
{
public:
    // Both are filled by the test itself. A call with location 0 is served from rows and one with
    // location 1 from detail, so a test that fills both can tell which of them was used.
    QList<ECRightsModel> rows;
    std::optional<ECRightsDetailModel> detail;
    std::optional<ECRightsModel> rightsRowAt(const QNIndexPath &at) override
    {
        // The section is not looked at. A row outside the list, negative or past the end, gives no
        // record, which preparationWithoutRow uses to stand for a list that changed in the
        // meantime.
        if (at.row < 0 || at.row >= rows.size())
            return std::nullopt;
        return rows.at(at.row);
    }
    std::optional<ECRightsDetailModel> rightsDetailRecord() const override { return detail; }
};

// The defaults describe a case with nothing to refund, refund method 0, no suit and a return
// address set. Each data row changes only the fields its case turns on, so a new default here
// would move many expected texts at once.
struct RdpCase
{
    qint64 rightsType = 2;
    qint64 refundMethod = 0;
    double refundAmount = 0;
    double refundBalance = 0;
    qint64 refundPoints = 0;
    QString failCode;
    bool suit = false;
    qint64 actualRightsStatus = 0;
    QString typeLabel = QStringLiteral("仅退款");
    qint64 defaultAddressType = 1;
    qint64 orderRightsSource = 0;
};

// The case's own fields, which a list row and the detail record carry alike, and the status
// each of them is in.
template<class Record>
Record rdpRecord(const RdpCase &c, qint64 status)
{
    // A template, because the two record types share these field names but the code treats them as
    // separate types. Filling both through one function makes any difference between list and
    // detail come from the dispatcher and not from the test data.
    Record record;
    record.rightsId = 9301;
    record.orderNo = kRdpNoticeOrder;
    record.rightsType = c.rightsType;
    record.refundMethod = c.refundMethod;
    record.refundAmount = c.refundAmount;
    record.refundBalance = c.refundBalance;
    record.refundPoints = c.refundPoints;
    record.amountReturnFailCode = c.failCode;
    record.actualRightsStatus = c.actualRightsStatus;
    record.rightsTypeLabel = c.typeLabel;
    record.defaultAddressType = c.defaultAddressType;
    record.orderRightsSource = c.orderRightsSource;
    record.rightsStatus = status;
    return record;
}

ECOrderGoodsBizInfoModel rdpKind(const RdpCase &c)
{
    ECOrderGoodsBizInfoModel kind;
    // bizType 32 makes the case a suit, and 1 does not. The expected isSuit and the choice between
    // the agree page and a question hang on this one value.
    kind.bizType = c.suit ? 32 : 1;
    return kind;
}

ECRightsModel rdpRow(const RdpCase &c)
{
    // A row is in status 1 and the detail record in status 4. The offline refund sends the status
    // along, so 1 in execution and 4 in executionOnDetail show which record the request was built
    // from.
    ECRightsModel row = rdpRecord<ECRightsModel>(c, 1);
    row.setBizInfoList({rdpKind(c)});
    return row;
}

ECRightsDetailModel rdpDetail(const RdpCase &c)
{
    ECRightsDetailModel detail = rdpRecord<ECRightsDetailModel>(c, 4);
    detail.bizInfoList = {rdpKind(c)};
    return detail;
}
} // namespace

// QTest keeps data columns in QVariant, which needs RdpCase as a registered metatype. The macro
// specialises a template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RdpCase)

class tst_ECRightsDispatcher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory and so destroyed before it: the stage started in m_dir is gone
    // by the time the directory is removed.
    QNPageHarness m_stage;
    // Taken from the stage once it has started, and valid only until the stage is finished.
    SandboxGateway *m_gateway = nullptr;
    // Empty until the dispatcher asks something, then holds the question with its texts and the
    // means to answer it. Tests read has_value() as "a question was asked".
    std::optional<ECRightsAskedQuestion> m_asked;

    void useRights(const QString &rights)
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, rights));
        // Set after every reset of the stage, because the expected texts are written with 元 in the
        // refund title and ¥ in the goods-arrived hint.
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase()
    {
        // Listening ends before the stage does, since the listener writes into a member of this
        // object.
        ECRightsAskedQuestion::stop();
        ECCurrencySetting::sharedmanager().resetForTesting();
        m_stage.finish();
    }

    void init()
    {
        // A transfer still running from the test before could deliver its answer after the reset
        // and be taken for one of the next test's, so the stage is touched only when all is quiet.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        useRights(kRdpRights);
        m_gateway->service<SandboxRights>().reset();
        // Fixtures and behaviours outlive a test unless cleared. A fixed answer or a refusal left
        // on agreeRights would stand in for the sandbox's own service, on which the onTheSandbox
        // rows depend.
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        // Listening starts last, so that nothing the resets close or dismiss can count as a
        // question of the new test.
        ECRightsAskedQuestion::listen(m_asked);
    }

    // ---- The question texts.

    void confirmationTexts_data()
    {
        QTest::addColumn<qint64>("operation");
        QTest::addColumn<RdpCase>("rights");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("confirm");
        // An amount above 0 is written with two decimals, 12.5 as 12.50, while 0 is written as a
        // bare 0 and not 0.00. Points are whole numbers and get no decimals.
        RdpCase c;
        c.refundAmount = 12.5;
        c.refundPoints = 100;
        QTest::newRow("1 automatic refund") << qint64(1) << c
                                            << QStringLiteral("确认退款后, 12.50元现金 / 0元余额 / 100积分 将会退返至买家账户")
                                            << QString() << QStringLiteral("确认退款");
        RdpCase zero;
        QTest::newRow("1 nothing to refund lists all three") << qint64(1) << zero
                                                             << QStringLiteral("确认退款后, 0元现金 / 0元余额 / 0积分 将会退返至买家账户")
                                                             << QString() << QStringLiteral("确认退款");
        RdpCase balance;
        // 0.125 is exact in binary, so it lies precisely between 0.12 and 0.13. printf rounds such
        // a tie to the even digit and gives 0.12; rounding half up would give 0.13.
        balance.refundAmount = 0.125;
        balance.refundBalance = 3;
        QTest::newRow("1 cash rounds as printf, balance") << qint64(1) << balance
                                                          << QStringLiteral("确认退款后, 0.12元现金 / 3.00元余额 / 0积分 将会退返至买家账户")
                                                          << QString() << QStringLiteral("确认退款");
        RdpCase other;
        other.refundMethod = 1;
        QTest::newRow("1 other channels") << qint64(1) << other
                                          << QStringLiteral("确认退款后请及时通过其他渠道退款给买家，以免引起买家投诉")
                                          << QString() << QStringLiteral("确认退款");
        RdpCase unknown;
        // Refund method 0 is the automatic refund and 1 the other channels. Any further value has
        // no sentence of its own: operation 1 is left with an empty title, operation 3 with an
        // empty hint, and both keep their confirm button's text.
        unknown.refundMethod = 7;
        QTest::newRow("1 another method") << qint64(1) << unknown << QString() << QString() << QStringLiteral("确认退款");
        RdpCase exchange;
        // rightsType 5 selects the exchange wording in operations 2, 3 and 5. For operation 3 it
        // also moves the sentence from the title to the message.
        exchange.rightsType = 5;
        QTest::newRow("2 exchange") << qint64(2) << exchange << QStringLiteral("确认同意买家的\"退换货\"申请？") << QString()
                                    << QStringLiteral("确认");
        QTest::newRow("2 return") << qint64(2) << zero << QStringLiteral("确认同意买家的退货退款申请？") << QString()
                                  << QStringLiteral("确认");
        QTest::newRow("3 exchange") << qint64(3) << exchange << QString()
                                    << QStringLiteral("确认收货后，请前往换货单列表进行发货") << QStringLiteral("确认");
        RdpCase cash;
        // Here the amount comes with the currency sign in front, ¥8.00, and only the cash part is
        // named; balance and points do not appear in this hint.
        cash.refundAmount = 8;
        QTest::newRow("3 automatic refund") << qint64(3) << cash << QStringLiteral("确认已经收到用户的退货？")
                                            << QStringLiteral("提示：点击确认后(¥8.00现金）将会自动退返至买家账户。")
                                            << QStringLiteral("确认收货");
        QTest::newRow("3 automatic, no cash") << qint64(3) << zero << QStringLiteral("确认已经收到用户的退货？")
                                              << QStringLiteral("提示：点击确认后(¥0现金）将会自动退返至买家账户。")
                                              << QStringLiteral("确认收货");
        QTest::newRow("3 other channels") << qint64(3) << other << QStringLiteral("确认已经收到用户的退货？")
                                          << QStringLiteral("提示：确认收货后请及时通过其他渠道退款给买家。")
                                          << QStringLiteral("确认收货");
        QTest::newRow("3 another method") << qint64(3) << unknown << QStringLiteral("确认已经收到用户的退货？") << QString()
                                          << QStringLiteral("确认收货");
        QTest::newRow("4") << qint64(4) << zero << QStringLiteral("确认已经通过其他渠道退款给用户？")
                           << QStringLiteral("提示：操作前请确保已打款，以免造成投诉。") << QStringLiteral("确认已打款");
        QTest::newRow("5 exchange") << qint64(5) << exchange << QStringLiteral("买家已换货，确定拒绝收货吗？")
                                    << QStringLiteral("提示：请提前和用户协商确认，以免造成投诉。") << QStringLiteral("确认拒绝");
        QTest::newRow("5 refund") << qint64(5) << zero << QStringLiteral("买家已发货，确定拒绝退款吗？")
                                  << QStringLiteral("提示：请提前和用户协商确认，以免造成投诉。") << QStringLiteral("确认拒绝");
        // Three failure codes have a hint of their own. A code outside them and no code at all
        // both leave the hint out and keep the title and the button.
        const QList<std::pair<const char *, QString>> codes{
            {"NOTENOUGH", QStringLiteral("提示：请确保微信支付账户余额满足退款要求，否则将退款失败")},
            {"FAIL", QStringLiteral("提示：请确保已在微信支付商户后台完成配置，否则将退款失败")},
            {"USER_ACCOUNT_ABNORMAL", QStringLiteral("提示：请确保用户支付账户已正常，否则将退款失败")},
            {"OTHER", QString()},
            {"", QString()}};
        for (const auto &[code, message] : codes) {
            RdpCase failed;
            failed.failCode = QString::fromLatin1(code);
            QTest::addRow("6 code '%s'", code) << qint64(6) << failed << QStringLiteral("确认重新退款给用户？") << message
                                               << QStringLiteral("确认");
        }
        QTest::newRow("7") << qint64(7) << zero << QStringLiteral("确认通过线下转账的方式退款给用户？")
                           << QStringLiteral("提示：用户填写退款账号后，需要通过线下打款的方式退款到指定账户。")
                           << QStringLiteral("确认");
        // Operation 10 and codes without texts still get the cancel text, which the test checks
        // for every row; title, message and confirm stay empty.
        QTest::newRow("10") << qint64(10) << zero << QString() << QString() << QString();
        QTest::newRow("another code") << qint64(42) << zero << QString() << QString() << QString();
    }

    void confirmationTexts()
    {
        QFETCH(qint64, operation);
        QFETCH(RdpCase, rights);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, confirm);
        // The function is static and takes the record and the store context, so no view model and
        // no request is involved. A key that is not in the map reads as an empty text here, so the
        // test does not tell an absent title from an empty one.
        const QVariantMap texts = ECRightsOperationViewModel::confirmationTexts(operation, rdpRow(rights), ECStoreContext::current());
        QCOMPARE(texts.value("title").toString(), title);
        QCOMPARE(texts.value("message").toString(), message);
        QCOMPARE(texts.value("cancel").toString(), QStringLiteral("取消"));
        QCOMPARE(texts.value("confirm").toString(), confirm);
    }

    // The info of a list row and of the detail record: same texts, the list also keeps its row.
    void operationInfo_data()
    {
        QTest::addColumn<qint64>("location");
        QTest::newRow("list") << qint64(0);
        QTest::newRow("detail") << qint64(1);
    }

    void operationInfo()
    {
        QFETCH(qint64, location);
        RdpCase c;
        c.suit = true;
        c.actualRightsStatus = 1;
        c.refundAmount = 6.5;
        c.typeLabel = QStringLiteral("退货退款");
        RdpModel model;
        model.status = 1;
        model.types = 0;
        // The row asked for is the second one, and the first is a plain case with the same id. A
        // dispatcher that ignored the index would give itself away by isSuit 0 and a refundString
        // other than 6.50.
        model.rows = {rdpRow({}), rdpRow(c)};
        model.detail = rdpDetail(c);
        // The same index goes along with both locations. For the detail it has no meaning, and the
        // info must then not carry it on.
        const QVariantMap info = model.getOperationInfoWithLocationType(location, 5, {0, 1});
        QCOMPARE(info.value("status").toInt(), 1);
        QCOMPARE(info.value("types").toInt(), 0);
        QCOMPARE(info.value("orderNo").toLongLong(), kRdpNoticeOrder);
        QCOMPARE(info.value("rightsId").toLongLong(), qint64(9301));
        QCOMPARE(info.value("isSuit").toInt(), 1);
        QCOMPARE(info.value("actualRightsStatus").toInt(), 1);
        QCOMPARE(info.value("statusString").toString(), QStringLiteral("退货退款"));
        QCOMPARE(info.value("refundString").toString(), QStringLiteral("6.50"));
        QCOMPARE(info.value("title").toString(), QStringLiteral("买家已发货，确定拒绝退款吗？"));
        // The detail record is handed on as a list model too, so whoever reads the info finds the
        // same type under this key in both cases.
        QCOMPARE(info.value("rightsModel").value<ECRightsModel>().rightsId, qint64(9301));
        if (location == 0)
            QCOMPARE(info.value("indexPath").value<QNIndexPath>(), (QNIndexPath{0, 1}));
        else
            QVERIFY(!info.contains("indexPath"));
        // Other operations carry no suit or refuse keys.
        const QVariantMap agree = model.getOperationInfoWithLocationType(location, 3, {0, 1});
        QVERIFY(!agree.contains("isSuit"));
        QVERIFY(!agree.contains("statusString"));
    }

    // ---- Preparation.

    void preparation_data()
    {
        QTest::addColumn<qint64>("location");
        QTest::addColumn<qint64>("operation");
        QTest::addColumn<RdpCase>("rights");
        QTest::addColumn<QString>("extraRight");
        // A toast ends the operation with nothing answered. A page answers port 1 at once with its
        // name and parameters. A question answers port 0, and only after it is confirmed.
        QTest::addColumn<QString>("outcome"); // "toast", "page", "ask"
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("keys"); // the page's parameters, sorted
        // Used by outcome: for a question it is the question's title, for the agree page the
        // agreeTitle parameter, for operation 10 the title parameter. For the refuse pages it is
        // empty and not compared.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        // A refusal started on the list passes its row along as rightsModel, one started on the
        // detail page does not. The names are in sorted order because the test sorts the keys it
        // received before comparing.
        const QStringList refuseKeys{"orderNo", "refundString", "rightsId", "statusString"};
        const QStringList refuseKeysRow{"orderNo", "refundString", "rightsId", "rightsModel", "statusString"};
        // The toast takes four things together: a return (rightsType 1), no default address, order
        // source 0 and no right that switches the check off. Each of the three rows after the
        // toasts changes one of them and gets the question instead.
        RdpCase noAddress;
        noAddress.rightsType = 1;
        noAddress.defaultAddressType = 0;
        QTest::newRow("2 return without address: toast") << qint64(0) << qint64(2) << noAddress << QString()
                                                         << "toast" << QString() << QStringList() << QString() << QString();
        QTest::newRow("2 detail without address: toast") << qint64(1) << qint64(2) << noAddress << QString()
                                                         << "toast" << QString() << QStringList() << QString() << QString();
        QTest::newRow("2 without address, check switched off: asked")
            << qint64(0) << qint64(2) << noAddress << QStringLiteral("zoDud#work.right#agreescheckaddress") << "ask"
            << QString() << QStringList() << QStringLiteral("确认同意买家的退货退款申请？") << QString();
        RdpCase exchangeNoAddress = noAddress;
        exchangeNoAddress.rightsType = 5;
        QTest::newRow("2 exchange without address: no check")
            << qint64(0) << qint64(2) << exchangeNoAddress << QString() << "ask" << QString() << QStringList()
            << QStringLiteral("确认同意买家的\"退换货\"申请？") << QString();
        RdpCase otherSource = noAddress;
        otherSource.orderRightsSource = 1;
        QTest::newRow("2 merchant's own case without address: no check")
            << qint64(0) << qint64(2) << otherSource << QString() << "ask" << QString() << QStringList()
            << QStringLiteral("确认同意买家的退货退款申请？") << QString();
        // For operation 1 the suit makes the difference: a suit opens the agree page with the
        // sentence as its agreeTitle, while a plain case with the same amount is asked about with
        // that sentence as the title.
        RdpCase suit;
        suit.suit = true;
        suit.refundAmount = 12.5;
        QTest::newRow("1 suit on the list: agree page")
            << qint64(0) << qint64(1) << suit << QString() << "page" << QStringLiteral("ECRightsStatusViewController")
            << QStringList{"agreeTitle", "orderNo", "rightsId", "rightsModel", "rightsStatus"}
            << QStringLiteral("确认退款后, 12.50元现金 / 0元余额 / 0积分 将会退返至买家账户") << QString();
        QTest::newRow("1 suit on the detail: agree page without the row")
            << qint64(1) << qint64(1) << suit << QString() << "page" << QStringLiteral("ECRightsStatusViewController")
            << QStringList{"agreeTitle", "orderNo", "rightsId", "rightsStatus"}
            << QStringLiteral("确认退款后, 12.50元现金 / 0元余额 / 0积分 将会退返至买家账户") << QString();
        RdpCase plain;
        plain.refundAmount = 12.5;
        QTest::newRow("1 plain: notice question") << qint64(0) << qint64(1) << plain << QString() << "ask" << QString()
                                                  << QStringList()
                                                  << QStringLiteral("确认退款后, 12.50元现金 / 0元余额 / 0积分 将会退返至买家账户")
                                                  << QStringLiteral("\n") + kRdpNotice;
        // The reason page needs actual status 1 and a type name. The two rows that take one of
        // them away fall back to the question, and a suit goes to the status page instead.
        RdpCase refuse;
        refuse.actualRightsStatus = 1;
        refuse.refundAmount = 3;
        QTest::newRow("5 reason page") << qint64(0) << qint64(5) << refuse << QString() << "page"
                                       << QStringLiteral("ECRightsRefuseViewController") << refuseKeysRow << QString()
                                       << QString();
        QTest::newRow("5 reason page from the detail") << qint64(1) << qint64(5) << refuse << QString() << "page"
                                                       << QStringLiteral("ECRightsRefuseViewController") << refuseKeys
                                                       << QString() << QString();
        RdpCase suitRefuse = refuse;
        suitRefuse.suit = true;
        QTest::newRow("5 suit: refuse page") << qint64(0) << qint64(5) << suitRefuse << QString() << "page"
                                             << QStringLiteral("ECRightsStatusViewController")
                                             << QStringList{"orderNo", "refundString", "rightsId", "rightsModel",
                                                            "rightsStatus", "statusString"}
                                             << QString() << QString();
        RdpCase otherStatus = refuse;
        otherStatus.actualRightsStatus = 2;
        QTest::newRow("5 another status: notice question")
            << qint64(0) << qint64(5) << otherStatus << QString() << "ask" << QString() << QStringList()
            << QStringLiteral("买家已发货，确定拒绝退款吗？") << QStringLiteral("提示：请提前和用户协商确认，以免造成投诉。\n") + kRdpNotice;
        RdpCase noLabel = refuse;
        noLabel.typeLabel.clear();
        QTest::newRow("5 no type name: notice question")
            << qint64(0) << qint64(5) << noLabel << QString() << "ask" << QString() << QStringList()
            << QStringLiteral("买家已发货，确定拒绝退款吗？") << QStringLiteral("提示：请提前和用户协商确认，以免造成投诉。\n") + kRdpNotice;
        RdpCase failed;
        failed.failCode = QStringLiteral("FAIL");
        QTest::newRow("6 notice question") << qint64(0) << qint64(6) << failed << QString() << "ask" << QString()
                                           << QStringList() << QStringLiteral("确认重新退款给用户？")
                                           << QStringLiteral("提示：请确保已在微信支付商户后台完成配置，否则将退款失败\n") + kRdpNotice;
        // confirmationTexts has no title for operation 10, so 填写退货物流 is added during the
        // preparation. The page gets the whole operation info and the freight insurance key on
        // top, rightsModel included, although the call comes from the detail.
        QTest::newRow("10 return logistics page")
            << qint64(1) << qint64(10) << RdpCase() << QString() << "page"
            << QStringLiteral("ECRightsDetailInputLogisticsViewController")
            << QStringList{"cancel", "confirm", "isShowFreightInsuranceInfo", "message", "orderNo", "rightsId",
                           "rightsModel", "status", "title", "types"}
            << QStringLiteral("填写退货物流") << QString();
        // The preparation does not stop at a code it has no text for: the question still appears,
        // with the notice as its only content. Execution is what ignores such a code.
        QTest::newRow("another code: empty question") << qint64(0) << qint64(42) << RdpCase() << QString() << "ask"
                                                      << QString() << QStringList() << QString()
                                                      << QStringLiteral("\n") + kRdpNotice;
    }

    void preparation()
    {
        QFETCH(qint64, location);
        QFETCH(qint64, operation);
        QFETCH(RdpCase, rights);
        QFETCH(QString, extraRight);
        QFETCH(QString, outcome);
        QFETCH(QString, page);
        QFETCH(QStringList, keys);
        QFETCH(QString, title);
        QFETCH(QString, message);
        // Done before the operation is called, since the address check reads the user's rights at
        // that time. The joined text is the base rights and the extra code.
        if (!extraRight.isEmpty())
            useRights(kRdpRights + QLatin1Char(';') + extraRight);
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        model->status = 1;
        model->types = 0;
        model->rows = {rdpRow(rights)};
        model->detail = rdpDetail(rights);
        int answers = 0;
        // Neither of the two ports is 99, so a port that was never set cannot pass for an answer.
        quint64 port = 99;
        QString name;
        QVariantMap params;
        model->operationActionWithLocationType(location, operation, QNIndexPath{0, 0},
                                               [&](quint64 p, const QString &n, const QVariantMap &m) {
                                                   ++answers;
                                                   port = p;
                                                   name = n;
                                                   params = m;
                                               });
        if (outcome == QLatin1String("toast")) {
            QVERIFY(QNTestToast::appears(kRdpAddressToast));
            QVERIFY(!m_asked);
            // No answer means the caller neither opens a page nor sends a request: the toast is
            // the whole outcome.
            QCOMPARE(answers, 0);
            return;
        }
        if (outcome == QLatin1String("page")) {
            // Checked without waiting, so the page has to be answered within the call itself, with
            // no request for the notice before it.
            QCOMPARE(answers, 1);
            QCOMPARE(port, quint64(1));
            QCOMPARE(name, page);
            QStringList got = params.keys();
            got.sort();
            QCOMPARE(got, keys);
            QCOMPARE(params.value("rightsId").toLongLong(), qint64(9301));
            QCOMPARE(params.value("orderNo").toLongLong(), kRdpNoticeOrder);
            if (params.contains("agreeTitle"))
                QCOMPARE(params.value("agreeTitle").toString(), title);
            // The agree and the refuse page are one controller, told apart by this parameter: 1 to
            // agree, 2 to refuse.
            if (page == QLatin1String("ECRightsStatusViewController"))
                QCOMPARE(params.value("rightsStatus").toInt(), operation == 1 ? 1 : 2);
            if (params.contains("statusString")) {
                QCOMPARE(params.value("statusString").toString(), rights.typeLabel);
                // Each data row whose page gets a statusString is made from the refuse case with
                // an amount of 3, hence the fixed 3.00. A new row with another amount needs this
                // line changed.
                QCOMPARE(params.value("refundString").toString(), QStringLiteral("3.00"));
            }
            if (operation == 10)
                QCOMPARE(params.value("title").toString(), title);
            QVERIFY(!m_asked);
            QVERIFY(!QNTestToast::shown(kRdpAddressToast));
            return;
        }
        // The question comes later than the call because the order's notice is fetched first and
        // becomes the end of its message.
        QTRY_VERIFY_WITH_TIMEOUT(m_asked.has_value(), ECTestOrders::kPatienceMs);
        QCOMPARE(m_asked->title, title);
        QCOMPARE(m_asked->message, message);
        QCOMPARE(m_asked->cancel, QStringLiteral("取消"));
        // Cancel is kept apart from the buttons, so confirm is the only entry here and is answered
        // as 1, cancel as 0.
        QCOMPARE(m_asked->buttons.size(), 1);
        // Cancel answers nothing; confirm answers the request port with nothing.
        m_asked->answer(0);
        QCOMPARE(answers, 0);
        m_asked->answer(1);
        QCOMPARE(answers, 1);
        QCOMPARE(port, quint64(0));
        QVERIFY(name.isEmpty());
        QVERIFY(params.isEmpty());
    }

    // No row at the index (the list changed meanwhile): nothing answered, nothing asked.
    void preparationWithoutRow()
    {
        RdpModel model;
        int answers = 0;
        // The model has no rows, so index 3 finds nothing. The second call uses location 7, which
        // is neither the list nor the detail, and has to end just as quietly.
        model.operationActionWithLocationType(0, 4, QNIndexPath{0, 3},
                                              [&](quint64, const QString &, const QVariantMap &) { ++answers; });
        model.operationActionWithLocationType(7, 4, QNIndexPath{0, 0},
                                              [&](quint64, const QString &, const QVariantMap &) { ++answers; });
        QCOMPARE(answers, 0);
        QVERIFY(!m_asked);
    }

    // ---- Execution.

    void execution_data()
    {
        QTest::addColumn<qint64>("operation");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("body"); // the operation's keys of the param sent
        // Operations 1 and 2 send the same request and differ only in their texts. rightsType 2 is
        // the default of RdpCase, and the rightsStatus 1 of operation 4 is the status that rdpRow
        // sets.
        QTest::newRow("1 agree") << qint64(1) << rdpRoute("ec/rights/agreeRights")
                                 << QByteArray(R"({"id":9301,"rightsType":2})");
        QTest::newRow("2 agree to the return") << qint64(2) << rdpRoute("ec/rights/agreeRights")
                                               << QByteArray(R"({"id":9301,"rightsType":2})");
        QTest::newRow("3 goods arrived") << qint64(3) << rdpRoute("ec/rights/rightsConfirmDeliveryGoods")
                                         << QByteArray(R"({"id":9301})");
        QTest::newRow("4 offline refund") << qint64(4) << rdpRoute("ec/rights/offlineRefund")
                                          << QByteArray(R"({"id":9301,"rightsStatus":1})");
        QTest::newRow("5 refuse without reason") << qint64(5) << rdpRoute("ec/rights/refuseRights")
                                                 << QByteArray(R"({"cancelType":2,"id":9301})");
        // Operations 6 and 7 name the case as rightsId, the others as id. The re-read after each
        // of them uses id again.
        QTest::newRow("6 refund again") << qint64(6) << rdpRoute("ec/rights/rightsRefundAgain")
                                        << QByteArray(R"({"rightsId":9301})");
        QTest::newRow("7 offline transfer") << qint64(7) << rdpRoute("ec/rights/changeToRefundOffline")
                                            << QByteArray(R"({"rightsId":9301})");
    }

    // Each operation sends its one request; the list then reads the case again and is told to
    // replace the row (the case is still of the tab's status) or drop it.
    void execution()
    {
        QFETCH(qint64, operation);
        QFETCH(QString, route);
        QFETCH(QByteArray, body);
        const QString info = rdpRoute("ec/rights/rightsInfo");
        m_gateway->setFixture(route, rdpJson(R"({"errcode":"0","errmsg":"ok","data":true})"));
        // The case comes back in status 3 whatever the operation was, so the tab alone decides
        // what becomes of the row. Its two operations are there for the filter check at the end of
        // the loop.
        m_gateway->setFixture(info, rdpJson(R"({"errcode":"0","errmsg":"ok","data":{"id":9301,"rightsStatus":3,
            "operationList":[{"name":"确认收货","operationType":3},{"name":"物流","operationType":10}]}})"));
        // Status 3 against tab 3 is a match and replaces the row; against tab 1 it is not and
        // drops it. Tab -100 holds all statuses and replaces without a match.
        for (const qint64 tab : {qint64(3), qint64(1), qint64(-100)}) {
            auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
            model->status = tab;
            std::optional<ECRightsOperationViewModel::OperationResult> result;
            QStringList failures;
            // The loop sends the operation three times in one test, so the record of requests is
            // emptied each time to keep the expected count at 1.
            m_gateway->clearReceived();
            model->operationActionWithLocationType(
                0, operation, std::optional<ECRightsModel>(rdpRow({})),
                [&](const ECRightsOperationViewModel::OperationResult &r) { result = r; },
                [&](const QString &text) { failures << text; });
            // Waits for either block, so an unexpected failure ends the wait at once and is
            // reported by the next line instead of by a timeout.
            QTRY_VERIFY_WITH_TIMEOUT(result || !failures.isEmpty(), ECTestOrders::kPatienceMs);
            QVERIFY(failures.isEmpty());
            QCOMPARE(m_gateway->count(route), 1);
            // The operation's own keys, beside the context every request carries.
            const QJsonObject sent = m_gateway->lastParam(route);
            const QJsonObject expected = rdpJson(body);
            // Only the operation's own keys are compared, as the request carries more. Going
            // through QVariant makes an id sent as text equal to the same id sent as a number.
            for (auto it = expected.begin(); it != expected.end(); ++it)
                QCOMPARE(sent.value(it.key()).toVariant().toLongLong(), it.value().toVariant().toLongLong());
            // Without a reason the key is left out altogether. That differs from an empty reason,
            // which refuseWithReason expects to be sent.
            QVERIFY(!sent.contains("refusedReason"));
            QCOMPARE(m_gateway->lastParam(info).value("id").toVariant().toLongLong(), qint64(9301));
            // Tab 3 keeps the case; tab 1 loses it; the tab of all statuses keeps every case.
            QCOMPARE(result->change, tab == 1 ? ECRightsOperationViewModel::RowChange::Drop
                                              : ECRightsOperationViewModel::RowChange::Replace);
            // The record that was read again is given even when the row is to be dropped, so the
            // receiver can see the status the case moved to.
            QVERIFY(result->rightsModel);
            QCOMPARE(result->rightsModel->rightsStatus, qint64(3));
            // The re-read record is filtered as a row: the detail-only entry is gone.
            QCOMPARE(result->rightsModel->operationList().size(), 1);
        }
    }

    // On a detail page the detail's case is sent, whatever the page passed, and nothing is read again.
    void executionOnDetail()
    {
        const QString route = rdpRoute("ec/rights/offlineRefund");
        m_gateway->setFixture(route, rdpJson(R"({"errcode":"0","errmsg":"ok","data":true})"));
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        // The status 4 of this record is what the request must carry. No row is passed at all, so
        // the value can only come from the detail.
        model->detail = rdpDetail({});
        std::optional<ECRightsOperationViewModel::OperationResult> result;
        m_gateway->clearReceived();
        model->operationActionWithLocationType(
            1, 4, std::nullopt, [&](const ECRightsOperationViewModel::OperationResult &r) { result = r; },
            [](const QString &) { QFAIL("no failure expected"); });
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), ECTestOrders::kPatienceMs);
        // Keep is the answer for a page without rows: no record comes with it, and the detail page
        // has to read its case again by itself.
        QCOMPARE(result->change, ECRightsOperationViewModel::RowChange::Keep);
        QVERIFY(!result->rightsModel);
        QCOMPARE(m_gateway->lastParam(route).value("rightsStatus").toInt(), 4);
        QCOMPARE(m_gateway->count(rdpRoute("ec/rights/rightsInfo")), 0);
    }

    // Codes outside 1 to 7 send nothing and call neither block.
    void executionOfOtherCodes()
    {
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        int calls = 0;
        m_gateway->clearReceived();
        // 0 and 8 lie directly outside the range. 10 and 42 do get a page or a question in the
        // preparation, yet sending them must do nothing.
        for (const qint64 code : {qint64(0), qint64(8), qint64(10), qint64(42)})
            model->operationActionWithLocationType(
                0, code, std::optional<ECRightsModel>(rdpRow({})),
                [&](const ECRightsOperationViewModel::OperationResult &) { ++calls; }, [&](const QString &) { ++calls; });
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(calls, 0);
        QVERIFY(m_gateway->received().isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("failing"); // which route fails
        QTest::addColumn<QByteArray>("answer"); // empty: refused with an error code
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("change"); // -1: the error block
        const QString agree = rdpRoute("ec/rights/agreeRights");
        const QString info = rdpRoute("ec/rights/rightsInfo");
        QTest::newRow("operation refused") << agree << QByteArray() << QStringLiteral("售后单状态已变更") << -1;
        // The envelope says success here and the refusal is inside data. It has to count as a
        // failure all the same, with failReason as the message.
        QTest::newRow("operation answers success false")
            << agree << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false,"failReason":"退款处理中"}})")
            << QStringLiteral("退款处理中") << -1;
        QTest::newRow("re-read refused: reload") << info << QByteArray() << QStringLiteral("售后单状态已变更")
                                                 << int(ECRightsOperationViewModel::RowChange::Reload);
        // Here the operation itself went through. The error block would tell the user the
        // opposite, so the result block is called with Reload and the message.
        QTest::newRow("re-read without data: reload") << info << QByteArray(R"({"errcode":"0","errmsg":"ok"})")
                                                      << QStringLiteral("售后单数据有误，请稍后重试")
                                                      << int(ECRightsOperationViewModel::RowChange::Reload);
        QTest::newRow("re-read with a list as data: reload")
            << info << QByteArray(R"({"errcode":"0","errmsg":"ok","data":[1,2]})")
            << QStringLiteral("售后单数据有误，请稍后重试") << int(ECRightsOperationViewModel::RowChange::Reload);
    }

    // A refused operation gives the server's message and reads nothing; an operation that went
    // through but whose case cannot be read again tells the list to reload.
    void failures()
    {
        QFETCH(QString, failing);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(int, change);
        const QString agree = rdpRoute("ec/rights/agreeRights");
        const QString info = rdpRoute("ec/rights/rightsInfo");
        // Both routes get a good answer first and the failing one is replaced afterwards, so each
        // data row has exactly one fault.
        m_gateway->setFixture(agree, rdpJson(R"({"errcode":"0","errmsg":"ok","data":true})"));
        m_gateway->setFixture(info, rdpJson(R"({"errcode":"0","errmsg":"ok","data":{"id":9301,"rightsStatus":3}})"));
        // An empty answer column means a refusal by the gateway with an error code and the
        // expected message; otherwise the column is the whole answer of the failing route.
        if (answer.isEmpty()) {
            SandboxGateway::Behaviour refusal;
            refusal.errcode = QStringLiteral("30021");
            refusal.errmsg = message;
            m_gateway->setBehaviour(failing, refusal);
        } else {
            m_gateway->setFixture(failing, rdpJson(answer));
        }
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        model->status = 1;
        std::optional<ECRightsOperationViewModel::OperationResult> result;
        QStringList failures;
        m_gateway->clearReceived();
        model->operationActionWithLocationType(
            0, 1, std::optional<ECRightsModel>(rdpRow({})),
            [&](const ECRightsOperationViewModel::OperationResult &r) { result = r; },
            [&](const QString &text) { failures << text; });
        QTRY_VERIFY_WITH_TIMEOUT(result || !failures.isEmpty(), ECTestOrders::kPatienceMs);
        // The message appears as a toast in both outcomes, whether the operation failed or only
        // the reading after it.
        QVERIFY(QNTestToast::appears(message));
        if (change < 0) {
            QCOMPARE(failures, QStringList{message});
            QVERIFY(!result);
            // A refused operation must not read the case, since nothing about it has changed.
            QCOMPARE(m_gateway->count(info), 0);
            return;
        }
        QVERIFY(failures.isEmpty());
        QCOMPARE(int(result->change), change);
        QCOMPARE(result->message, message);
        QVERIFY(!result->rightsModel);
    }

    // The sandbox's cases: each operation moves its case, and the list is told whether the row
    // stays in its tab.
    void onTheSandbox_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("operation");
        QTest::addColumn<qint64>("tab");
        QTest::addColumn<int>("change");
        QTest::addColumn<qint64>("status");
        const int drop = int(ECRightsOperationViewModel::RowChange::Drop);
        const int replace = int(ECRightsOperationViewModel::RowChange::Replace);
        // The last column is the status after the operation, and the change follows from comparing
        // it with the tab. Case 9201 agreed ends in 7, so it leaves tab 1 and stays in the tab of
        // all statuses.
        QTest::newRow("9201 agreed leaves 待商家处理") << qint64(9201) << qint64(1) << qint64(1) << drop << qint64(7);
        QTest::newRow("9201 agreed stays in 全部") << qint64(9201) << qint64(1) << qint64(-100) << replace << qint64(7);
        // The case was not in tab 7 before the operation. The row shows that the new status is the
        // one compared with the tab, not the old one.
        QTest::newRow("9201 agreed stays in 退款成功") << qint64(9201) << qint64(1) << qint64(7) << replace << qint64(7);
        QTest::newRow("9203 return agreed") << qint64(9203) << qint64(2) << qint64(1) << drop << qint64(2);
        QTest::newRow("9201 refused") << qint64(9201) << qint64(5) << qint64(1) << drop << qint64(8);
        QTest::newRow("9222 goods arrived") << qint64(9222) << qint64(3) << qint64(3) << drop << qint64(7);
        QTest::newRow("9235 paid offline") << qint64(9235) << qint64(4) << qint64(6) << drop << qint64(7);
        QTest::newRow("9230 refunded again") << qint64(9230) << qint64(6) << qint64(5) << drop << qint64(7);
        QTest::newRow("9231 offline transfer") << qint64(9231) << qint64(7) << qint64(5) << drop << qint64(6);
    }

    void onTheSandbox()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, operation);
        QFETCH(qint64, tab);
        QFETCH(int, change);
        QFETCH(qint64, status);
        // No fixtures are set in this test: the sandbox's own service answers, so the operation
        // has to be one that the case offers in its present status.
        const std::optional<QJsonObject> record = m_gateway->service<SandboxRights>().listRecord(id);
        QVERIFY(record);
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        model->status = tab;
        model->types = 0;
        std::optional<ECRightsOperationViewModel::OperationResult> result;
        QStringList failures;
        model->operationActionWithLocationType(
            0, operation, std::optional<ECRightsModel>(QNModelMapper::map<ECRightsModel>(*record)),
            [&](const ECRightsOperationViewModel::OperationResult &r) { result = r; },
            [&](const QString &text) { failures << text; });
        QTRY_VERIFY_WITH_TIMEOUT(result || !failures.isEmpty(), ECTestOrders::kPatienceMs);
        QCOMPARE(failures, QStringList());
        QCOMPARE(int(result->change), change);
        QVERIFY(result->rightsModel);
        QCOMPARE(result->rightsModel->rightsId, id);
        QCOMPARE(result->rightsModel->rightsStatus, status);
        // The store is asked again after the operation, so the status is known to have moved in
        // the sandbox and not just in the record handed to the list.
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(id)->value("rightsStatus").toVariant().toLongLong(),
                 status);
    }

    // An operation the case no longer offers is refused by the server: its message, the row kept.
    void staleOperationOnTheSandbox()
    {
        // Case 9241 is already in status 7 and no longer offers operation 1. The same status at
        // the end shows that the refusal changed nothing.
        const std::optional<QJsonObject> record = m_gateway->service<SandboxRights>().listRecord(9241);
        QVERIFY(record);
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        model->status = 7;
        std::optional<ECRightsOperationViewModel::OperationResult> result;
        QStringList failures;
        model->operationActionWithLocationType(
            0, 1, std::optional<ECRightsModel>(QNModelMapper::map<ECRightsModel>(*record)),
            [&](const ECRightsOperationViewModel::OperationResult &r) { result = r; },
            [&](const QString &text) { failures << text; });
        QTRY_VERIFY_WITH_TIMEOUT(result || !failures.isEmpty(), ECTestOrders::kPatienceMs);
        QVERIFY(!result);
        QCOMPARE(failures.size(), 1);
        // The wording belongs to the sandbox and is not fixed here. What matters is that there is
        // a message and that the toast and the error block carry the same one.
        QVERIFY(!failures.first().isEmpty());
        QVERIFY(QNTestToast::appears(failures.first()));
        QCOMPARE(m_gateway->count(rdpRoute("ec/rights/rightsInfo")), 0);
        QCOMPARE(m_gateway->service<SandboxRights>().listRecord(9241)->value("rightsStatus").toInt(), 7);
    }

    // The view model gone before the answer: nothing is called.
    void answerAfterTheViewModelWent()
    {
        const QString agree = rdpRoute("ec/rights/agreeRights");
        m_gateway->setFixture(agree, rdpJson(R"({"errcode":"0","errmsg":"ok","data":true})"));
        SandboxGateway::Behaviour hold;
        // The gateway keeps the answer back until release(), which leaves time to remove the view
        // model while its request is on the way.
        hold.hold = true;
        m_gateway->setBehaviour(agree, hold);
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        int calls = 0;
        model->operationActionWithLocationType(
            0, 1, std::optional<ECRightsModel>(rdpRow({})),
            [&](const ECRightsOperationViewModel::OperationResult &) { ++calls; }, [&](const QString &) { ++calls; });
        // The request has to have reached the gateway before the model goes; otherwise the test
        // would cover a request that was never sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(agree), 1, ECTestOrders::kPatienceMs);
        model.reset();
        m_gateway->release(agree);
        // The count of calls means something only after the answer has been delivered, so the
        // transfer is awaited to its end first.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QCOMPARE(calls, 0);
    }

    // Refusing with a reason sends it; an empty given reason is sent as an empty text.
    void refuseWithReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("reason") << QStringLiteral("商品已影响二次销售");
        // A null text, not merely an empty one: the request must turn it into an empty text
        // instead of a JSON null or no key at all.
        QTest::newRow("empty") << QString();
    }

    void refuseWithReason()
    {
        QFETCH(QString, reason);
        const QString route = rdpRoute("ec/rights/refuseRights");
        m_gateway->setFixture(route, rdpJson(R"({"errcode":"0","errmsg":"ok","data":true})"));
        auto model = QNBaseViewModel::viewModelWithVC<RdpModel>(this);
        bool done = false;
        // There is no error block in this call, so a failure would show as the wait for done
        // running out.
        model->refuseRightsWithRightsId(9301, reason, [&] { done = true; }, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(done, ECTestOrders::kPatienceMs);
        const QJsonObject sent = m_gateway->lastParam(route);
        // This line does the real check for the empty reason. toString() gives an empty text for
        // null or an absent key as well, so the comparison below could not tell them apart.
        QVERIFY(sent.value("refusedReason").isString());
        QCOMPARE(sent.value("refusedReason").toString(), reason.isNull() ? QStringLiteral("") : reason);
        QCOMPARE(sent.value("cancelType").toInt(), 2);
    }
};

QN_TEST_MAIN(tst_ECRightsDispatcher)
#include "tst_ECRightsDispatcher.moc"
