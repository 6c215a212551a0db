// The views of a customer's records on their own: the account block (columns, wrapping, an empty
// refill keeping the items, missing texts, the tap's code), the ledger's summary panel (frames,
// heights, "0" for a missing figure) and its rows (signed amounts and colours per ledger, the
// promoter record's kinds), the ledger page's opening parameters in either order and an unknown
// style, the coupon values, the transaction rows per tab and the promoter rows' formats.

#include "QNTestMain.h"
#include "ECAccountDetailCell.h"
#include "ECAccountDetailsHeaderItemView.h"
#include "ECAccountDetailsHeaderView.h"
#include "ECAccountDetailsViewController.h"
#include "ECCurrencySetting.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAccoutManageItem.h"
#include "ECMyCustomerCouponsDetailCell.h"
#include "ECMyCustomerDetailCellModel.h"
#include "ECSprovinDetailCell.h"
#include "ECSprovinDetailHeaderView.h"
#include "ECTransactionDetailsCell.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTest>

namespace {
// `lable` ends up in the item view's detailLabel and `value` in its titleLabel, so the captions
// and figures the tests expect look swapped against the names here. `operation` comes back as the
// view's operationType and as the code a tap reports.
ECMyCustomerDetailRow arvItem(const QString &lable, const QString &value, quint64 operation)
{
    auto row = std::make_shared<ECMyCustomerDetailRowModel>();
    row->lable = lable;
    row->value = value;
    row->accoutManageItemOperation = operation;
    return row;
}

// Item i is captioned 项i, worth i * 10 and coded i, so a view in the wrong place shows itself by
// text and by code. With 0 items the row has an empty subSet, which the refill test uses.
ECMyCustomerDetailRow arvBlock(int items)
{
    auto row = std::make_shared<ECMyCustomerDetailRowModel>();
    for (int i = 0; i < items; ++i)
        row->subSet.append(arvItem(QStringLiteral("项%1").arg(i), QString::number(i * 10), quint64(i)));
    return row;
}

// `cell` filled with a block of `items` items, as tall as its lines of four.
void arvFill(ECCustomerDetailAccoutManageCell &cell, int items)
{
    // (items + 3) / 4 rounds up to whole lines: 3 items give 75, 5 give 150 and 9 give 225. The
    // width of 375 is the one the expected frames are computed from.
    cell.resize(375, 75 * ((items + 3) / 4));
    cell.setBaseModel(arvBlock(items));
}
} // namespace

// The views are built on the stack and filled with models made by hand, so these tests ask nothing
// of a gateway. A slot ending in _data feeds the slot of the same name, once per row.
class tst_ECAccountRecordViews : public QObject
{
    Q_OBJECT

private slots:
    // The sign is held by a shared object and outlives a test. Without this reset the amounts
    // expected in ￥ would come out with the "$" that ledgerFiguresCarryTheCurrencySign sets. It
    // runs before every test row.
    void init() { ECCurrencySetting::sharedmanager().setCurrencySign(QString()); }

    // Only the block of three is split in thirds; from four items on there are four columns and
    // the fifth item starts a new line at the left edge.
    void accountBlockLaysOutItsItems_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("columns");
        QTest::newRow("not a promoter: thirds") << 3 << 3;
        QTest::newRow("a promoter: quarters") << 4 << 4;
        QTest::newRow("five wrap into a second line") << 5 << 4;
        QTest::newRow("nine: three lines") << 9 << 4;
    }
    void accountBlockLaysOutItsItems()
    {
        QFETCH(int, items);
        QFETCH(int, columns);
        ECCustomerDetailAccoutManageCell cell;
        arvFill(cell, items);
        QCOMPARE(cell.bgView()->accessibleName(), QStringLiteral("bgView"));
        const auto views = cell.itemViews();
        QCOMPARE(views.size(), items);
        // Position and width are truncated separately from the fraction. With four columns the
        // width is 93.75, so the items start at 0, 93, 187 and 281 and each is 93 wide. Truncating
        // the width first would give 186 and 279 instead.
        const double width = 375.0 / columns;
        for (int i = 0; i < items; ++i) {
            QCOMPARE(views.at(i)->parentWidget(), cell.bgView());
            QCOMPARE(views.at(i)->geometry(), QRect(int(width * (i % columns)), 75 * (i / columns), int(width), 75));
            QCOMPARE(views.at(i)->titleLabel()->text(), QString::number(i * 10));
            QCOMPARE(views.at(i)->detailLabel()->text(), QStringLiteral("项%1").arg(i));
            QCOMPARE(views.at(i)->operationType(), quint64(i));
        }
    }

    // Starts from three items so that the empty refill has something to keep, then fills with two
    // to show that a list with items replaces the earlier views and does not add to them.
    void accountBlockEmptyRefillAndMissingTexts()
    {
        ECCustomerDetailAccoutManageCell cell;
        arvFill(cell, 3);
        // An empty list changes nothing.
        cell.setBaseModel(arvBlock(0));
        QCOMPARE(cell.itemViews().size(), 3);
        auto row = std::make_shared<ECMyCustomerDetailRowModel>();
        // The first item lacks a caption and has the literal text "(null)" as its value, which
        // must show as nothing; the second lacks only its value. Neither may drop its item from
        // the block.
        row->subSet = {arvItem(QString(), QStringLiteral("(null)"), 2), arvItem(QStringLiteral("积分"), QString(), 3)};
        cell.setBaseModel(row);
        QCOMPARE(cell.itemViews().size(), 2);
        QCOMPARE(cell.itemViews().at(0)->titleLabel()->text(), QString());
        QCOMPARE(cell.itemViews().at(0)->detailLabel()->text(), QString());
        QCOMPARE(cell.itemViews().at(1)->titleLabel()->text(), QString());
    }

    // Tapping the last item first and then the one before it gives {3, 2}. That fixes both which
    // item a code belongs to and that one tap makes one report.
    void accountBlockTapReportsTheCode()
    {
        ECCustomerDetailAccoutManageCell cell;
        arvFill(cell, 4);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        QList<quint64> codes;
        cell.onClickTapActionBlock = [&codes](ECCustomerDetailAccoutManageItem *, quint64 code) { codes << code; };
        QN_TAP(cell.itemViews().at(3));
        QN_TAP(cell.itemViews().at(2));
        QCOMPARE(codes, QList<quint64>({3, 2}));
    }

    // Two figures share a line, so three need as many lines as four. A further line adds 33, an 18
    // high item and a gap of 15, which takes 81 to 114.
    void ledgerPanelFrames_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<double>("height");
        QTest::newRow("none") << 0 << 15.0;
        QTest::newRow("points: one row") << 2 << 81.0;
        QTest::newRow("promoter: two rows") << 3 << 114.0;
        QTest::newRow("stored value: two rows") << 4 << 114.0;
    }
    void ledgerPanelFrames()
    {
        QFETCH(int, items);
        QFETCH(double, height);
        QList<ECAccountDetailsheaderItemModel> list;
        // The detail is left null on purpose: every item view filled from this list must then read
        // "0".
        for (int i = 0; i < items; ++i)
            list.append({QStringLiteral("t%1").arg(i), QString()});
        QCOMPARE(ECAccountDetailsHeaderView::viewHeight(list), height);
        // Items (375 − 30 − 10) / 2 = 167.5 wide.
        QCOMPARE(ECAccountDetailsHeaderView::frameWithIndex(0), QRectF(15, 15, 167.5, 18));
        // The second column starts at 15 + 167.5 + 10 = 192.5. Index 3 is the second item of the
        // second line, at 15 + 18 + 15 = 48 from the top.
        QCOMPARE(ECAccountDetailsHeaderView::frameWithIndex(1), QRectF(192.5, 15, 167.5, 18));
        QCOMPARE(ECAccountDetailsHeaderView::frameWithIndex(3), QRectF(192.5, 48, 167.5, 18));
        ECAccountDetailsHeaderView view;
        view.resize(375, 96);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.dataFill(list);
        QCOMPARE(view.itemViews().size(), items);
        // The background follows the height of the view, 96 less 15, and not the number of items:
        // it is 81 for an empty list as well.
        QCOMPARE(view.bgView()->height(), 81);
        for (auto *item : view.itemViews())
            QCOMPARE(item->detailLabel()->text(), QStringLiteral("0"));
    }

    void ledgerFiguresCarryTheCurrencySign()
    {
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("$"));
        ECAccountDetailsDataModel data;
        // Only these two figures are filled. The promoter ledger (style 1) takes its first one
        // from cash and the stored-value ledger (style 0) takes its first from currentBalance, so
        // each style has a figure to read and the rest are missing.
        data.cash = QStringLiteral("1.5");
        data.currentBalance = QStringLiteral("9");
        const auto promoter = ECAccountDetailsViewModel::headerItems(data, 1, ECCurrencySetting::sharedmanager().currencySign());
        QCOMPARE(promoter.at(0).detail, QStringLiteral("$1.5"));
        // A promoter figure the server leaves out reads 0 after the sign.
        QCOMPARE(promoter.at(1).detail, QStringLiteral("$0"));
        // Stored-value figures come as the server sends them.
        QCOMPARE(ECAccountDetailsViewModel::headerItems(data, 0, QStringLiteral("$")).at(0).detail, QStringLiteral("9"));
    }

    // Zero counts as a gain: plus sign and black. Points carry no currency sign and show decimals
    // only when they have a fraction, so 12.5 reads +12.50 while 100 stays +100 with its zeros.
    // 0.125 lies exactly halfway and goes to the even 0.12.
    void ledgerRowAmounts_data()
    {
        // QTest checks that a streamed value has the type of its column, which is why the rows
        // write quint64(0) and 100.0 and not plain integers. String literals are turned into
        // QString by QTest itself.
        QTest::addColumn<quint64>("style");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("stored value gain") << quint64(0) << 100.0 << "+￥100.00" << "#000000";
        QTest::newRow("stored value loss") << quint64(0) << -20.5 << "-￥20.50" << "#ff5050";
        QTest::newRow("stored value nothing") << quint64(0) << 0.0 << "+￥0.00" << "#000000";
        QTest::newRow("stored value rounds as C does") << quint64(0) << 0.125 << "+￥0.12" << "#000000";
        QTest::newRow("points loss") << quint64(2) << -5.0 << "-5" << "#ff5050";
        QTest::newRow("points fraction") << quint64(2) << 2.5 << "+2.50" << "#000000";
        QTest::newRow("points nothing") << quint64(2) << 0.0 << "+0" << "#000000";
        QTest::newRow("points hundred") << quint64(2) << 100.0 << "+100" << "#000000";
        QTest::newRow("points twelve and a half") << quint64(2) << 12.5 << "+12.50" << "#000000";
    }
    void ledgerRowAmounts()
    {
        QFETCH(quint64, style);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        ECAccountDetailCell cell;
        // The style is given before the record because the texts are made while the record is set,
        // and the same changeValue is written differently from one ledger to the next.
        cell.cellStyle = style;
        auto record = std::make_shared<ECAccountDetailsPageListModel>();
        record->changeValue = value;
        cell.setBaseModel(record);
        QCOMPARE(cell.moneyLabel()->text(), text);
        // QColor::name() writes lower-case #rrggbb, so the colours in the data rows have to be
        // lower case too.
        QCOMPARE(cell.moneyLabel()->palette().color(QPalette::WindowText).name(), colour);
        QCOMPARE(cell.titleLabel()->text(), QString());
        // The record has neither a title nor a note. The stored-value ledger still shows its 备注：
        // prefix with nothing after it, while the points ledger shows an empty label.
        QCOMPARE(cell.noteLabel()->text(), style == 0 ? QStringLiteral("备注：") : QString());
    }

    // Kinds 2 and 3 have captions of their own. Whatever other kind is tried here, below or above
    // them, falls back to the caption of kind 1, so the order number is still shown.
    void promoterRecordKinds_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("order") << qint64(1) << "订单号：77";
        QTest::newRow("online split order") << qint64(2) << "线上分账订单号：77";
        QTest::newRow("settlement") << qint64(3) << "结算单号：77";
        QTest::newRow("kind 0") << qint64(0) << "订单号：77";
        QTest::newRow("kind 4") << qint64(4) << "订单号：77";
    }
    void promoterRecordKinds()
    {
        QFETCH(qint64, kind);
        QFETCH(QString, title);
        ECAccountDetailCell cell;
        cell.cellStyle = 1;
        auto record = std::make_shared<ECAccountDetailsPageListModel>();
        record->changeTypeCode = kind;
        record->orderNo = 77;
        // A promoter row takes its amount from balanceChange and not from changeValue. The minus
        // belongs to the number and so stands after the currency sign, where the stored-value
        // ledger writes it in front, as in -￥20.50.
        record->balanceChange = -3.456;
        cell.setBaseModel(record);
        QCOMPARE(cell.titleLabel()->text(), title);
        // No sign added, two decimals.
        QCOMPARE(cell.moneyLabel()->text(), QStringLiteral("￥-3.46"));
        QCOMPARE(ECAccountDetailCell::cellHeightWithStyle(1), 73.5);
        QCOMPARE(ECAccountDetailCell::cellHeightWithStyle(2), 97.0);
    }

    // A style outside the known ones leaves the title empty and the view model at style 0, yet the
    // page still takes the customer's queryWid.
    void ledgerOpeningParameters_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("title");
        QTest::addColumn<quint64>("style");
        QTest::newRow("style first") << QVariantMap{{"cellStyle", 2}, {"queryWid", 1001}} << "积分明细" << quint64(2);
        QTest::newRow("promoter") << QVariantMap{{"queryWid", 1001}, {"cellStyle", 1}} << "荐友账户明细" << quint64(1);
        QTest::newRow("unknown style: no title, style 0") << QVariantMap{{"queryWid", 1001}, {"cellStyle", 7}} << ""
                                                          << quint64(0);
    }
    void ledgerOpeningParameters()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, title);
        QFETCH(quint64, style);
        ECAccountDetailsViewController page;
        // A dotted key must not reach into the view model. It sorts after queryWid in the map, so
        // if it were followed as a path it would leave 5 there in place of the expected 1001.
        params.insert(QStringLiteral("viewModel.queryWid"), 5);
        QNJumpVCViewModel::applyParameters(&page, params);
        QCOMPARE(page.windowTitle(), title);
        QCOMPARE(page.viewModel()->style, style);
        QCOMPARE(page.viewModel()->queryWid, qint64(1001));
        // The path comes without a leading slash or gateway prefix; whoever compares it with a
        // full request path has to put that in front.
        QCOMPARE(ECAccountDetailsViewModel::pathForStyle(2), QStringLiteral("ec/guideCustomer/queryCustomerPointList"));
    }

    // The kind picks the unit, 元 for 0 and 折 for 1, and a kind without a value gives an empty
    // text. Whole amounts lose their decimals, so 10.0 reads "10". `number` is the part of the
    // text drawn in the large font.
    void couponValues_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::newRow("cash 10") << qint64(0) << 10.0 << "10 元" << "10";
        QTest::newRow("cash 10.5") << qint64(0) << 10.5 << "10.5 元" << "10.5";
        QTest::newRow("discount 8.5") << qint64(1) << 8.5 << "8.5 折" << "8.5";
        QTest::newRow("discount 9") << qint64(1) << 9.0 << "9 折" << "9";
        QTest::newRow("unknown kind: no value") << qint64(5) << 3.0 << "" << "";
    }
    void couponValues()
    {
        QFETCH(qint64, type);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, number);
        ECMyCustomerCouponsDetailCell cell;
        cell.cellStyle = 2;
        auto coupon = std::make_shared<MyCustomerCouponsDetailPageListModel>();
        coupon->type = type;
        // Both amount fields get the same value, so a row's result depends on its kind alone and
        // not on which field happens to be filled.
        coupon->cashTicketAmt = value;
        coupon->discount = value;
        coupon->name = QStringLiteral("<b>券</b>");
        cell.setBaseModel(coupon);
        QCOMPARE(cell.disCountText().string, text);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("<b>券</b>"));
        QCOMPARE(cell.titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(cell.timeLabel()->text(), QString());
        QVERIFY(cell.disCountBtn()->isEnabled());
        // The button only displays the value. It stays enabled, but the mouse passes through it,
        // so a click on the value goes to the cell below.
        QVERIFY(cell.disCountBtn()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // An unknown kind has no characters to ask about, and text.size() - 1 would be -1.
        if (!text.isEmpty()) {
            // The number larger than the rest, all grey on a used coupon.
            QCOMPARE(cell.disCountText().colorAt(0), std::optional<QColor>(QColor(0xA5, 0xA5, 0xAD)));
            QVERIFY(cell.disCountText().fontAt(0)->pointSize > cell.disCountText().fontAt(text.size() - 1)->pointSize);
            // The last character of the number still has the large font. For "8.5 折" that is index
            // 2, the digit 5, while the last index, 4, is the unit in the small font. Cash uses 20
            // points and a discount 30.
            QCOMPARE(cell.disCountText().fontAt(number.size() - 1)->pointSize, type == 0 ? 20.0 : 30.0);
            // The number in DIN Alternate, asked for by name.
            QCOMPARE(cell.disCountText().fontAt(0)->family, QStringLiteral("DINAlternate-Bold"));
            QCOMPARE(cell.disCountText().fontAt(text.size() - 1)->family, QString());
        }
    }

    // A picture coupon whose picture cannot be had shows its tab's placeholder, whole in the
    // 50-point square: "ECSendCoupons_coupons" on "未使用", the failure one on the other tabs.
    void couponPicturePlaceholders_data()
    {
        QTest::addColumn<quint64>("tab");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("未使用") << quint64(1) << "ECSendCoupons_coupons";
        QTest::newRow("已使用") << quint64(2) << "ECSendCoupons_coupons_failure";
        QTest::newRow("已过期") << quint64(3) << "ECSendCoupons_coupons_failure";
    }
    void couponPicturePlaceholders()
    {
        QFETCH(quint64, tab);
        QFETCH(QString, placeholder);
        ECMyCustomerCouponsDetailCell cell;
        cell.cellStyle = tab;
        auto coupon = std::make_shared<MyCustomerCouponsDetailPageListModel>();
        // Kind 2 is the picture coupon. No picture address is set on it, so only the placeholder
        // can be drawn.
        coupon->type = 2;
        cell.setBaseModel(coupon);
        const QPixmap shown = cell.disCountImageView()->pixmap();
        QVERIFY(!shown.isNull());
        // The size is compared in device independent units: on a screen with ratio 2 the pixmap
        // holds 100 by 100 pixels and still counts as 50 by 50.
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(50, 50));
        // The tab's own picture: both brought to one small size, they differ by little (the
        // two placeholders differ by much).
        auto small = [](const QImage &image) {
            // One pixel format and one size make the two images comparable pixel by pixel,
            // whatever scale each was drawn at. Smooth scaling evens out small differences at the
            // edges.
            QImage made = image.convertToFormat(QImage::Format_ARGB32)
                              .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            made.setDevicePixelRatio(1);
            return made;
        };
        const QImage drawn = small(shown.toImage());
        const QImage expected = small(QNImageAsset::imageNamed(placeholder, QSize(50, 50)));
        qint64 difference = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue())
                              + qAbs(a.alpha() - b.alpha());
            }
        // The sum covers four channels of 400 pixels, so this is the mean difference per pixel,
        // out of at most 1020. The division drops the remainder: a sum of 3199 gives 7 and passes,
        // 3200 gives 8 and fails.
        QVERIFY2(difference / 400 < 8, qPrintable(QString::number(difference / 400)));
    }

    // Goods orders name the channel they came from and consume orders their type. The record below
    // has only a channel, so a consume row shows its caption with nothing after it.
    void transactionRowsPerTab_data()
    {
        QTest::addColumn<quint64>("style");
        QTest::addColumn<QString>("typeOrFrom");
        QTest::newRow("goods orders") << quint64(0) << "来源：门店";
        QTest::newRow("consume orders") << quint64(1) << "交易类型：";
        QTest::newRow("another style leaves the label") << quint64(2) << "";
    }
    void transactionRowsPerTab()
    {
        QFETCH(quint64, style);
        QFETCH(QString, typeOrFrom);
        ECTransactionDetailsCell cell;
        cell.cellStyle = style;
        auto record = std::make_shared<ECTransactionDetailsPageListModel>();
        record->channelTypeName = QStringLiteral("门店");
        record->paymentAmount = 1999;
        // The number needs 64 bits, so an order number cut to an int anywhere on the way to the
        // label would show here.
        record->orderNo = 2026121800200000;
        cell.setBaseModel(record);
        QCOMPARE(cell.typeOrFromLabel()->text(), typeOrFrom);
        QCOMPARE(cell.moneyLabel()->text(), QStringLiteral("实付:￥1999"));
        QCOMPARE(cell.orderNOLabel()->text(), QStringLiteral("交易单号：2026121800200000"));
    }

    // Contributed points as "%.0f" writes them: to the nearest whole number, an exact half to the
    // even one.
    void promoterPointsRounded_data()
    {
        // 0.5 and 2.5 are exact in binary and therefore true halves. They tell this rounding from
        // qRound, which would give 1 and 3; 3.5 gives 4 either way.
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7.6") << 7.6 << QStringLiteral("贡献积分：8");
        QTest::newRow("7.4") << 7.4 << QStringLiteral("贡献积分：7");
        QTest::newRow("a half to zero") << 0.5 << QStringLiteral("贡献积分：0");
        QTest::newRow("2.5 to 2") << 2.5 << QStringLiteral("贡献积分：2");
        QTest::newRow("3.5 to 4") << 3.5 << QStringLiteral("贡献积分：4");
        QTest::newRow("none") << 0.0 << QStringLiteral("贡献积分：0");
    }
    void promoterPointsRounded()
    {
        QFETCH(double, points);
        QFETCH(QString, shown);
        auto promoter = std::make_shared<ECSprovinDetailPageListModel>();
        promoter->confirmAwardPoints = points;
        ECSprovinDetailCell cell;
        cell.setBaseModel(promoter);
        QCOMPARE(cell.integralLabel()->text(), shown);
    }

    void promoterFigures()
    {
        auto promoter = std::make_shared<ECSprovinDetailPageListModel>();
        promoter->confirmAwardAmount = 12.5;
        promoter->confirmAwardPoints = 7.6;
        // 0.125 is an exact half at two decimals and goes to the even 0.12, not 0.13.
        promoter->confirmAwardMembercard = 0.125;
        promoter->payVisitorNum = 3;
        ECSprovinDetailHeaderView header;
        header.dataFill(promoter);
        QCOMPARE(header.moneyLabel()->text(), QStringLiteral("12.50"));
        QCOMPARE(header.nameLabel()->text(), QString());
        QCOMPARE(header.phoneLabel()->text(), QString());
        QCOMPARE(header.arrowImageName(), QStringLiteral("ECC_Filiter_More_down"));
        QList<bool> reported;
        // The flag is not the state the tap asks for: the first tap on a folded header, its arrow
        // pointing down, passes false. A receiver that took it as the new state would leave the
        // section folded.
        header.onClickTapActionBlock = [&reported](bool isShow) { reported << isShow; };
        header.onClickTapAction();
        QCOMPARE(reported, QList<bool>{false});
        ECSprovinDetailCell cell;
        cell.setBaseModel(promoter);
        QCOMPARE(cell.integralLabel()->text(), QStringLiteral("贡献积分：8"));
        QCOMPARE(cell.balanceLabel()->text(), QStringLiteral("贡献余额：0.12"));
        QCOMPARE(cell.payVisitorsLabel()->text(), QStringLiteral("支付访客量：3"));
    }
};

// The test class is declared in this .cpp, so the moc output has to be included here, after the
// class, for its slots and meta object to be built.
QN_TEST_MAIN(tst_ECAccountRecordViews)
#include "tst_ECAccountRecordViews.moc"
