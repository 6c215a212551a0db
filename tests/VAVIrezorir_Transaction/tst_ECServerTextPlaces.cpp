// Server strings in the transaction pages are text: a coupon's name with a tag shows the tag,
// and the receipt-extension record (the one place that keeps the server's simple markup)
// neither loads nor runs what a string names. The places that compose their own markup around a
// server string (a member-price option, a virtual goods' discount text, a group title, a store
// found by the order search, a promotion's name, a payment code's refresh tip, and the currency
// sign the merchant's setting sends beside an amount) show that string literally too.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECActivitySuitSingleGoodsCell.h"
#include "ECCurrencySetting.h"
#include "ECOBBalanceCheckCollectionViewCell.h"
#include "ECOBCouponListModel.h"
#include "ECOBGoodsClassifyModel.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOrderListFooterView.h"
#include "ECOrderModel.h"
#include "ECPromotionActivityModel.h"
#include "ECPromotionListCell.h"
#include "ECPromotionSuitDetailModel.h"
#include "ECSelectedGoodsModel.h"
#include "ECSettlementOrderModel.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECOrderSearchRetrievalCell.h"
#include "ECOrderSearchRetrievalModel.h"
#include "ECOrderDetailExtendTrackingCell.h"
#include "ECSettlementCouponCell.h"
#include "ECVirtualGoodsDiscountItemCell.h"
#include "QNCommonCellModel.h"
#include "QNHostileMarkup.h"
#include "QNModelMapper.h"
#include "QNSafeTextDocument.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class tst_ECServerTextPlaces : public QObject
{
    Q_OBJECT

    QNHostileMarkup m_hostile;

    static QJsonObject couponNamed(const QString &name)
    {
        return QJsonObject{{"code", "A"},          {"name", name},        {"type", 0},
                           {"cashTicketAmt", 10},  {"cashTicketCondition", 100}, {"isValid", true},
                           {"startDate", 1700049600}, {"expDate", qint64(1700049600000)}, {"activityType", 6}};
    }

    // Shows `place` as a user would see it and says what went wrong with `label`'s text, if anything.
    static QString shownFault(QWidget *place, QLabel *label, int refused, const QString &expected)
    {
        place->show();
        if (!QTest::qWaitForWindowExposed(place))
            return QStringLiteral("the place is not shown");
        return QNHostileMarkup::checkShownLiterally(label, refused, expected);
    }

private slots:
    void initTestCase() { QVERIFY(m_hostile.isValid()); }

    void serverText_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("bold tag") << QStringLiteral("<b>满100减10</b>");
        for (const QNHostileMarkup::Case &c : m_hostile.cases())
            QTest::newRow(qPrintable(c.name)) << c.text;
    }

    void serverText()
    {
        QFETCH(QString, server);
        const int refused = QNSafeTextDocument::refusedLoads();

        // A coupon's name is plain text: its tags are shown, not applied.
        ECSettlementCouponCell coupon;
        coupon.resize(375, 132);
        coupon.setModel(QVariant::fromValue(QNModelMapper::map<ECOBCouponListModel>(couponNamed(server))));
        coupon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&coupon));
        QCOMPARE(coupon.nameLabel()->text(), server);
        QString fault = QNHostileMarkup::checkShownLiterally(coupon.nameLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("coupon name: ") + fault));

        // The record row keeps its colour markup and shows everything else as text.
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QStringLiteral("延长收货"));
        row->value = QStringLiteral("已延长<font color=\"#00AA00\">1</font>次") + server;
        row->style = -22;
        ECOrderDetailExtendTrackingCell record;
        record.resize(375, 120);
        record.setBaseModel(row);
        record.show();
        QVERIFY(QTest::qWaitForWindowExposed(&record));
        const QString expected = server.startsWith(QStringLiteral("<b>")) ? QStringLiteral("满100减10") : server;
        fault = QNHostileMarkup::checkShownLiterally(record.labContent(), refused, expected);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("extension record: ") + fault));
    }

    void composedMarkup_data() { serverText_data(); }

    void composedMarkup()
    {
        QFETCH(QString, server);
        const int refused = QNSafeTextDocument::refusedLoads();
        // Where a place adds its own markup around the string, a tag in the string stays text.
        const QString shown = server;

        ECOpenBillShoppingCartMemberPopCell option;
        option.resize(375, 60);
        ECOpenBillShoppingCartGoodsActivityChooseInfoModel choice;
        choice.text = server;
        choice.price = 12.5;
        option.dataFill(choice);
        option.show();
        QVERIFY(QTest::qWaitForWindowExposed(&option));
        QString fault = QNHostileMarkup::checkShownLiterally(option.leftTitleLabel(), refused, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("member-price option: ") + fault));

        ECVirtualGoodsDiscountItemCell discount;
        discount.resize(375, 120);
        auto item = std::make_shared<QNCommonCellModel>();
        item->setKey(QStringLiteral("优惠"));
        item->value = server;
        discount.dataFillWithItem(item);
        discount.show();
        QVERIFY(QTest::qWaitForWindowExposed(&discount));
        fault = QNHostileMarkup::checkShownLiterally(discount.rightContentLabel(), refused, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("virtual goods discount: ") + fault));

        auto group = ECOBGoodsClassifyModel::fromJson(QJsonObject{{"classifyId", "1"}, {"title", server}});
        group->manualSettingAttributeString();
        ECOBGoodsNavTitleCell title;
        title.resize(375, 44);
        title.setModel(group);
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        fault = QNHostileMarkup::checkShownLiterally(&title, refused, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("group title: ") + fault));

        // The searched key highlighted inside the store's name: both stay text.
        ECOrderSearchRetrievalCell store;
        store.resize(375, 44);
        auto found = std::make_shared<ECOrderSearchRetrievalModel>();
        found->storeName = QStringLiteral("门店") + server;
        store.setKeyStr(QStringLiteral("门店"));
        store.setBaseModel(found);
        store.show();
        QVERIFY(QTest::qWaitForWindowExposed(&store));
        fault = QNHostileMarkup::checkShownLiterally(store.bankNameLabel(), refused, QStringLiteral("门店") + server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("store search row: ") + fault));

        auto activity = std::make_shared<ECPromotionActivityModel>();
        activity->name = server;
        ECPromotionListCell promotion;
        promotion.resize(800, 120);
        promotion.setBaseModel(activity);
        fault = shownFault(&promotion, promotion.titleLabel(), refused, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("promotion title: ") + fault));

        ECOBQrCodeUrlListModel code;
        code.expireFailureText = server;
        code.image = QImage(8, 8, QImage::Format_RGB32);
        code.image.fill(Qt::white);
        ECOBBalanceCheckCollectionViewCell balance;
        balance.resize(800, 400);
        balance.dataFill(code);
        fault = shownFault(&balance, balance.refreshTipLabel(), refused, shown);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("balance code refresh tip: ") + fault));
    }

    void currencySignBesideAmount_data() { serverText_data(); }

    // The merchant's currency sign comes from the server and is set into markup beside a number.
    void currencySignBesideAmount()
    {
        QFETCH(QString, server);
        ECCurrencySetting::sharedmanager().setCurrencySign(server);
        const auto restore = qScopeGuard([] { ECCurrencySetting::sharedmanager().resetForTesting(); });
        const int refused = QNSafeTextDocument::refusedLoads();

        auto goods = std::make_shared<ECSelectedGoodsModel>(
            QNModelMapper::map<ECSelectedGoodsModel>(QJsonObject{{"title", "衬衫"}, {"minSalePrice", 12.5}}));
        ECOpenBillSingleGoodsCell single;
        single.resize(1200, 120);
        single.setBaseModel(goods);
        QString fault = shownFault(&single, single.priceLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("billing goods price: ") + fault));

        auto suitGoods = std::make_shared<ECPromotionSuitDetailGoodsModel>();
        suitGoods->title = QStringLiteral("衬衫");
        suitGoods->lowSalePrice = 12.5;
        ECActivitySuitSingleGoodsCell suit;
        suit.resize(1200, 140);
        suit.setCurrencySign(ECStoreContext::current().currencySign); // as the suit page hands it
        suit.setBaseModel(suitGoods);
        fault = shownFault(&suit, suit.stockLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("suit goods stock: ") + fault));

        auto order = std::make_shared<ECOrderModel>();
        order->paymentAmount = 12.5;
        ECOrderListFooterView footer;
        footer.resize(1200, 120);
        footer.setCurrencySign(ECStoreContext::current().currencySign); // as the list hands it
        footer.setOrderModel(order);
        fault = shownFault(&footer, footer.cellPricelabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("order list amount: ") + fault));
    }
};

QN_TEST_MAIN(tst_ECServerTextPlaces)
#include "tst_ECServerTextPlaces.moc"
