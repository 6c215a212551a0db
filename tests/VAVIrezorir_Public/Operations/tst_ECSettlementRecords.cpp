// The records a counter transaction hands between pages (customer, guide, buyer, operator,
// payment result) read from and written back to server JSON, and the result pages' status row.

#include "QNTestMain.h"
#include "ECGuideMerchantInfoModel.h"
#include "ECSettlementBuyerInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementResultStatusIconCell.h"
#include "ECSettlementSelectCustomerModel.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "UIImageView_QNExtension.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Text that does not parse gives an empty object, not an error. A typing mistake in a literal
// therefore shows up as default field values in the mapped record.
QJsonObject ecRecordsJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

// The record tests map JSON text to a model and compare fields, often writing it back as well; the
// row tests drive a result cell directly. All of them run on one harness, started once.
class tst_ECSettlementRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed before that directory is
    // removed.
    QNPageHarness m_stage;

private slots:
    // The theme is set here because the status row test looks up its expected colour by theme
    // name.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each data row too, not just once per test function, so no row sees the harness
    // state left by the previous one.
    void init() { QVERIFY(m_stage.reset()); }

    void customerNamesAndDescription_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("desc");
        QTest::newRow("other spellings") << QByteArray(R"({"nickName":"A","phone":"138"})") << "A" << "138" << "A / 138";
        // With both spellings present, "nickname" beats "nickName" and "mobileNo" beats "phone": N
        // and 139 are kept, A and 138 are dropped, and the description is "N / 139".
        QTest::newRow("first spelling wins")
            << QByteArray(R"({"nickname":"N","nickName":"A","mobileNo":"139","phone":"138"})") << "N" << "139" << "N / 139";
        QTest::newRow("name stands in") << QByteArray(R"({"userName":"B"})") << "B" << "" << "B";
        // The blank mobile is kept exactly as received; just the description treats it as missing
        // and drops the separator with it.
        QTest::newRow("blank mobile") << QByteArray(R"({"nickname":"C","mobileNo":" \n"})") << "C" << " \n" << "C";
        // The description is computed from name and mobile, so a value sent under its own key has
        // no effect.
        QTest::newRow("written desc is not answered")
            << QByteArray(R"({"nickname":"D","customerDesc":"forged"})") << "D" << "" << "D";
    }
    void customerNamesAndDescription()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, nickname);
        QFETCH(QString, mobile);
        QFETCH(QString, desc);
        const auto customer = QNModelMapper::map<ECSettlementSelectCustomerModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(customer.nickname(), nickname);
        QCOMPARE(customer.mobileNo, mobile);
        QCOMPARE(customer.customerDesc(), desc);
    }

    // The input mixes types on purpose: numbers arrive as strings and a flag as 1. Each has to end
    // up in its typed field, and the record must equal itself after being written out and read
    // again.
    void customerFieldsRoundTrip()
    {
        const auto customer = QNModelMapper::map<ECSettlementSelectCustomerModel>(ecRecordsJson(
            R"({"wid":"9007199254740993","headImgUrl":"h","bindGuide":1,"guideName":"G","guideWid":7,)"
            R"("currentPoint":"120","currentBalance":"12.50","enableUse":true,"unableUseDesc":"u","sourceType":3})"));
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A detour
        // through a double would turn it into 9007199254740992, so the id has to stay an integer
        // or text all the way.
        QCOMPARE(customer.wid, 9007199254740993LL);
        QCOMPARE(customer.headurl, QStringLiteral("h"));
        QVERIFY(customer.bindGuide);
        QCOMPARE(customer.guideWid, 7);
        QCOMPARE(customer.currentPoint, 120);
        QCOMPARE(customer.currentBalance, 12.5);
        QVERIFY(customer.enableUse);
        QCOMPARE(customer.sourceType, 3);
        const QJsonObject back = QNModelMapper::toJson(customer);
        // The picture address came in as "headImgUrl" but is written as "headurl". The comparison
        // below holds only if the reader accepts that second key as well.
        QCOMPARE(back.value(QStringLiteral("headurl")).toString(), QStringLiteral("h"));
        QCOMPARE(QNModelMapper::textOf(back.value(QStringLiteral("wid"))), QStringLiteral("9007199254740993"));
        QCOMPARE(QNModelMapper::map<ECSettlementSelectCustomerModel>(back), customer);
    }

    void guideSpellingsStayTogether_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        // QTest checks each value against its column's type, so the ids in the rows need the
        // explicit qint64 casts; a plain int would be rejected.
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("desc");
        QTest::newRow("guider spelling") << QByteArray(R"({"guiderName":"C","guiderWid":7})") << "C" << qint64(7) << "C";
        QTest::newRow("with job number") << QByteArray(R"({"guideName":"C","guideWid":"8","jobNumber":"01"})") << "C"
                                         << qint64(8) << "C / 01";
        QTest::newRow("blank job number") << QByteArray(R"({"guideName":"C","jobNumber":"  "})") << "C" << qint64(0) << "C";
        QTest::newRow("no name") << QByteArray(R"({"jobNumber":"01"})") << "" << qint64(0) << "";
        // A blank name is kept as received but counts as no name in the description. Without a
        // name the job number is not shown on its own either, so the result is empty and not " /
        // 01".
        QTest::newRow("blank name") << QByteArray(R"({"guideName":" ","jobNumber":"01"})") << " " << qint64(0) << "";
    }
    void guideSpellingsStayTogether()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(qint64, wid);
        QFETCH(QString, desc);
        const auto guide = QNModelMapper::map<ECSettlementGuideInfoModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(guide.guideName(), name);
        // Either spelling in the input must feed both accessors. A record read from "guiderName"
        // can then be used by code that asks for the guide name, and the other way round.
        QCOMPARE(guide.guiderName(), name);
        QCOMPARE(guide.guideWid(), wid);
        QCOMPARE(guide.guiderWid(), wid);
        QCOMPARE(guide.guideDesc(), desc);
        const QJsonObject back = QNModelMapper::toJson(guide);
        // Both spellings are written out, so a reader that knows just one of them still finds the
        // name. The id is compared as text and is "0" where the input had none.
        QCOMPARE(back.value(QStringLiteral("guideName")).toString(), name);
        QCOMPARE(back.value(QStringLiteral("guiderName")).toString(), name);
        QCOMPARE(QNModelMapper::textOf(back.value(QStringLiteral("guiderWid"))), QString::number(wid));
    }

    // The flag is a variant so that "not sent" and "sent as false" stay apart. toBool() gives
    // false for both, so callers have to check isValid() first.
    void guideFlagKeepsAbsence()
    {
        QVERIFY(!QNModelMapper::map<ECSettlementGuideInfoModel>(ecRecordsJson("{}")).isOpenGuide.isValid());
        const auto open = QNModelMapper::map<ECSettlementGuideInfoModel>(ecRecordsJson(R"({"isOpenGuide":false})"));
        QVERIFY(open.isOpenGuide.isValid());
        QCOMPARE(open.isOpenGuide.toBool(), false);
    }

    void buyerAndOperator()
    {
        const auto buyer = QNModelMapper::map<ECSettlementBuyerInfoModel>(
            ecRecordsJson(R"({"wid":5,"nickname":"B","memberLevelName":"金卡","phone":"1"})"));
        QCOMPARE(buyer.nickName, QStringLiteral("B"));
        QCOMPARE(buyer.memberLevelName, QStringLiteral("金卡"));
        QCOMPARE(QNModelMapper::map<ECSettlementBuyerInfoModel>(ecRecordsJson(R"({"nickName":"X"})")).nickName,
                 QStringLiteral("X"));

        // With both keys present, operatorId wins: 5 is kept and 9 is dropped. Writing the record
        // puts that 5 under "operatorWid", so the key does not carry back the value it arrived
        // with.
        const auto op = QNModelMapper::map<ECGuideMerchantInfoModel>(ecRecordsJson(R"({"operatorId":5,"operatorWid":9})"));
        QCOMPARE(op.operatorWid(), 5);
        QCOMPARE(QNModelMapper::toJson(op).value(QStringLiteral("operatorWid")).toInteger(), 5);
    }

    // Results are 0 for success, 2 for failure and 1 for still open. Unknown or empty payment text
    // counts as open, not as failed. The trade status has its own numbering: trade 0 becomes
    // result 1, and trade 2 becomes result 0, so the numbers must not be passed through unchanged.
    void payResultStatus_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("status");
        QTest::newRow("success") << QByteArray(R"({"paymentStatus":"SUCCESS"})") << qint64(0);
        QTest::newRow("failure") << QByteArray(R"({"paymentStatus":"FAILURE"})") << qint64(2);
        QTest::newRow("other text") << QByteArray(R"({"paymentStatus":"PAYING"})") << qint64(1);
        QTest::newRow("empty text") << QByteArray(R"({"paymentStatus":""})") << qint64(1);
        QTest::newRow("trade waiting") << QByteArray(R"({"tradeStatus":0})") << qint64(1);
        QTest::newRow("trade done") << QByteArray(R"({"tradeStatus":2})") << qint64(0);
        QTest::newRow("given directly") << QByteArray(R"({"payResultStatus":2})") << qint64(2);
    }
    void payResultStatus()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, status);
        QCOMPARE(QNModelMapper::map<ECSettlementPayResultModel>(QJsonDocument::fromJson(json).object()).payResultStatus,
                 status);
    }

    void payResultFields()
    {
        const auto result = QNModelMapper::map<ECSettlementPayResultModel>(ecRecordsJson(
            R"({"parentOrderNo":"12345678901234567","tradeId":"T1","orderList":[{"orderNo":1}],"qrCodeUrl":"q","failReason":"r"})"));
        // This order number is above 2^53 and arrives as a string, so it too must be parsed as an
        // integer to keep its last digits.
        QCOMPARE(result.parentOrderNo, 12345678901234567LL);
        QCOMPARE(result.tradeId, QStringLiteral("T1"));
        QCOMPARE(result.orderList.size(), 1);
        QCOMPARE(result.qrCodeUrl, QStringLiteral("q"));
        ECSettlementPayResultModel set;
        set.setPaymentStatus(QStringLiteral("FAILURE"));
        QCOMPARE(set.payResultStatus, 2);
        // The setter derives the status on every call. A null text moves the record from 2 back to
        // 1 and does not leave the earlier failure standing.
        set.setPaymentStatus(QString());
        QCOMPARE(set.payResultStatus, 1);
    }

    // Kind 0 is a payment, 1 a recharge and 2 a membership card; status 0 is success, 1 waiting,
    // and the other values used here are failures. The icon is 90 wide at 25 from the top, except
    // for an opened card, where it is 155 wide at 30 to make room for the code.
    void statusRow_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("virtualGoods");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("top");
        // A theme colour name, unlike the "#" values in the other rows; the test body tells the
        // two apart by the first character.
        const QString main = QStringLiteral("kMain_one");
        QTest::newRow("paid") << qint64(0) << qint64(0) << false << "收款成功" << main << "" << "collect_success_icon" << 90 << 25;
        QTest::newRow("paid virtual") << qint64(0) << qint64(0) << true << "收款成功" << main
                                      << "优惠券将自动发放至客户个人账户" << "collect_success_icon" << 90 << 25;
        QTest::newRow("recharged") << qint64(1) << qint64(0) << false << "充值成功" << main << "" << "collect_success_icon"
                                   << 90 << 25;
        QTest::newRow("card opened") << qint64(2) << qint64(0) << false << "开通会员成功" << main
                                     << "客户微信扫一扫，查看会员卡" << "qn_public_image_placehoder" << 155 << 30;
        // The virtual goods text takes the place of the card's scan hint, while the icon and its
        // larger geometry stay those of an opened card.
        QTest::newRow("card opened virtual") << qint64(2) << qint64(0) << true << "开通会员成功" << main
                                             << "优惠券将自动发放至客户个人账户" << "qn_public_image_placehoder" << 155 << 30;
        QTest::newRow("payment waiting") << qint64(0) << qint64(1) << false << "已发起支付请求，请手动查询收款状态"
                                         << "#FFB025" << "也可在订单详情页查询" << "EC_ob_waitingpay" << 90 << 25;
        // The virtual goods flag is set but the waiting text is expected: the flag changes the
        // description on success, not while payment is open. The icon is back to 90 wide, as there
        // is no card to scan yet.
        QTest::newRow("card waiting") << qint64(2) << qint64(1) << true << "开通会员未完成" << "#FFB025"
                                      << "支付待确认，请手动查询支付状态或重新支付" << "EC_ob_waitingpay" << 90 << 25;
        QTest::newRow("payment failed") << qint64(0) << qint64(2) << false << "收款失败" << "#FF5050" << ""
                                        << "collect_fail_icon" << 90 << 25;
        // A status outside 0 to 2 is shown as a failure, so an unexpected number never reads as
        // money received.
        QTest::newRow("status 5 fails") << qint64(1) << qint64(5) << false << "充值失败" << "#FF5050" << ""
                                        << "collect_fail_icon" << 90 << 25;
        QTest::newRow("card failed") << qint64(2) << qint64(2) << false << "开通会员未完成" << "#FF5050" << ""
                                     << "collect_fail_icon" << 90 << 25;
    }
    void statusRow()
    {
        QFETCH(qint64, kind);
        QFETCH(qint64, status);
        QFETCH(bool, virtualGoods);
        QFETCH(QString, text);
        QFETCH(QString, color);
        QFETCH(QString, desc);
        QFETCH(QString, icon);
        QFETCH(int, width);
        QFETCH(int, top);
        ECSettlementResultStatusIconCell cell;
        cell.resize(375, 260);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        // Kind and flag are set before the status calls, because the texts, icon and geometry
        // chosen there depend on them.
        cell.cellType = kind;
        cell.isVirtualGoods = virtualGoods;
        // A row reused after a membership card keeps no geometry of it.
        cell.changeUIWithStatus(0);
        // For a card, the success call before this one leaves the icon at 155 and 30. A waiting or
        // failed status must bring it back to 90 and 25 and also replace the success text.
        cell.changeUIWithStatus(status);
        QCOMPARE(cell.statusLabel()->text(), text);
        QCOMPARE(cell.descLabel()->text(), desc);
        const QColor expected = color.startsWith(QLatin1Char('#')) ? QColor(color) : PZThemeManager::tm_colorWithID(color);
        QCOMPARE(cell.statusLabel()->palette().color(QPalette::WindowText), expected);
        QCOMPARE(cell.iconName(), icon);
        QVERIFY(!cell.icon()->image().isNull());
        QCOMPARE(cell.icon()->geometry().width(), width);
        QCOMPARE(cell.icon()->geometry().top(), top);
        // One pixel of slack covers integer rounding. In a 375 wide view the middle is 187, while
        // a 90 wide icon at x 142 has its centre at 186.
        QVERIFY(qAbs(cell.icon()->geometry().center().x() - cell.contentView()->width() / 2) <= 1);
        QVERIFY(cell.statusLabel()->isVisible());
    }

    // A membership card's QR address, written after the status, replaces the placeholder icon
    // with the picture's thumbnail.
    void qrAddressReplacesTheIcon()
    {
        ECSettlementResultStatusIconCell cell;
        cell.resize(375, 260);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        cell.cellType = ECSettlementResultStatusIconCell::OpenCard;
        cell.changeUIWithStatus(0);
        // Taken before the address is set, since it is what the loaded picture is compared with
        // later.
        const QImage placeholder = cell.icon()->image();
        // The picture comes from the harness's own gateway, so the download does not depend on an
        // outside server.
        const QString address = m_stage.gateway()->baseUrl() + QStringLiteral("/download/img_sample.png");
        cell.setQrCodeUrl(address);
        // Only the start is compared, because a thumbnail request may add its parameters after the
        // address.
        QVERIFY(UIImageView_QNExtension::currentURLString(cell.icon()).startsWith(address));
        // The picture arrives later, so the test waits for it. The null check matters: an icon
        // cleared during loading would also differ from the placeholder and end the wait too
        // early.
        QTRY_VERIFY_WITH_TIMEOUT(!cell.icon()->image().isNull() && cell.icon()->image() != placeholder,
                                 QNTestRunner::kPatienceMs);
        // The loaded picture must fit the card geometry; its own size may not resize the icon.
        QCOMPARE(cell.icon()->geometry().width(), 155);
    }

    void blankQrAddressKeepsIcon()
    {
        ECSettlementResultStatusIconCell cell;
        cell.cellType = ECSettlementResultStatusIconCell::OpenCard;
        cell.changeUIWithStatus(0);
        const QImage before = cell.icon()->image();
        // Two spaces are not an empty string, so a plain isEmpty() test would let them through as
        // an address. The setter has to treat blank text as no address and leave the placeholder
        // in place.
        cell.setQrCodeUrl(QStringLiteral("  "));
        QCOMPARE(cell.icon()->image(), before);
    }
};

QN_TEST_MAIN(tst_ECSettlementRecords)
#include "tst_ECSettlementRecords.moc"
