// The shared group-buy pieces without a server: the goods item's stock reason, the picture
// strip's slots and more marker by screen width, and the reminder's note and times.

#include "QNTestMain.h"
#include "ECGroupBuyActivityImages.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyOperationModel.h"
#include "ECGroupBuyShareViewModel.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QUrl>

// Exercises the shared group-buy pieces through direct calls, with no gateway and no navigation.
// Most tests are pairs: the _data slot fills a table, and Qt Test runs the slot of the same name
// once for each row, where QFETCH reads the columns by name. A column and its QFETCH must
// therefore keep the same name and type. The picture strip is built as a bare widget that is never
// shown, so its checks read the widget's own flags and a grabbed image.
class tst_ECGroupBuyBaseRecords : public QObject
{
    Q_OBJECT

private slots:
    void stockReason_data()
    {
        // A QJsonValue column keeps the JSON kind, so the number 2 and the text "2" can both be
        // rows and must lead to the same reason.
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("sold out") << QJsonValue(1) << "已售罄";
        QTest::newRow("snapped up") << QJsonValue(2) << "已抢光";
        QTest::newRow("as text") << QJsonValue(QStringLiteral("2")) << "已抢光";
        QTest::newRow("none") << QJsonValue(0) << "";
        QTest::newRow("unknown") << QJsonValue(7) << "";
    }
    void stockReason()
    {
        QFETCH(QJsonValue, type);
        // The object also brings a noStockTypeDes of its own as a decoy. The reason has to come
        // from noStockType: 1 gives "已售罄", while 0 and the unknown 7 give an empty text and not
        // the one sent.
        const auto goods = QNModelMapper::map<ECGroupBuyActivityListGoodsModel>(
            QJsonObject{{"noStockTypeDes", "旧的说明"}, {"noStockType", type}});
        QTEST(goods.noStockTypeDes(), "reason");
    }

    // On a 375-point screen: five slots without the price column, three with it.
    void stripSlots_data()
    {
        QTest::addColumn<bool>("isPrice");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("marker");
        // Seven addresses exceed the five slots, so the marker takes the fifth and leaves four for
        // pictures. Five addresses fit exactly and must not bring the marker up.
        QTest::newRow("seven, no price: marker in the fifth") << false << 7 << 5 << true;
        QTest::newRow("five, no price: five pictures") << false << 5 << 5 << false;
        QTest::newRow("two, no price") << false << 2 << 2 << false;
        // With the price column the surplus is dropped without a marker: of seven addresses the
        // third slot still shows the third picture.
        QTest::newRow("seven, price: three pictures") << true << 7 << 3 << false;
        QTest::newRow("none") << false << 0 << 0 << false;
    }
    void stripSlots()
    {
        QFETCH(bool, isPrice);
        QFETCH(int, addresses);
        QFETCH(int, shown);
        QFETCH(bool, marker);
        // The count goes by the screen width passed in, 375, and not by the strip's own width,
        // which is 345 here.
        QCOMPARE(ECGroupBuyActivityImages::slotCount(375, isPrice), isPrice ? 3 : 5);
        ECGroupBuyActivityImages strip;
        strip.resize(345, 60);
        strip.setIsPrice(isPrice);
        QStringList urls;
        for (int i = 0; i < addresses; ++i)
            urls << QStringLiteral("http://127.0.0.1:1/goods_%1.png").arg(i);
        strip.setImageUrls(urls);
        // isHidden reads a slot's own flag. isVisible would be false for all the slots, because
        // the strip itself is never shown.
        int visible = 0;
        for (QLabel *slot : strip.imageViews())
            visible += slot->isHidden() ? 0 : 1;
        QCOMPARE(visible, shown);
        // With no addresses there is no last slot, and shown - 1 would be -1 for both slotSource
        // and urls.
        if (shown > 0) {
            const QString last = strip.slotSource(shown - 1);
            QCOMPARE(last == QLatin1String("EC_GroupBuyActivity_GoodsMore"), marker);
            if (!marker)
                QCOMPARE(last, urls.at(shown - 1));
        }
        // The notice and the pictures exclude each other: the notice is hidden as soon as there is
        // one address. Its text is set in either case.
        QCOMPARE(strip.notImageView()->isHidden(), addresses > 0);
        QCOMPARE(strip.notImageView()->text(), QStringLiteral("商家暂未添加活动商品"));
    }

    // A picture wider than its square slot covers it, centred and clipped, not squeezed.
    void stripSlotCoversItsSquare()
    {
        ECGroupBuyActivityImages strip;
        strip.setIsPrice(false);
        strip.setImageUrls({QStringLiteral("https://img.example.invalid/a.png")});
        QLabel *slot = strip.imageViews().value(0);
        QVERIFY(slot);
        QCOMPARE(slot->size(), QSize(60, 60));
        // Three bands across 120 × 60: red, green, blue.
        QImage wide(120, 60, QImage::Format_RGB32);
        // Each band is 40 wide. Centred in a 60-point slot, columns 30 to 89 of the picture show,
        // which puts red at 0 to 9, green at 10 to 49 and blue at 50 to 59. Squeezed to 60, the
        // bands would be 20 wide and point 15 would be red, so the first check below tells the two
        // apart.
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 60; ++y)
                wide.setPixel(x, y, x < 40 ? qRgb(255, 0, 0) : x < 80 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
        slot->setPixmap(QPixmap::fromImage(wide));
        // The sample points are taken from the size of the grabbed image, since on a high-density
        // screen it has more pixels than the slot has points.
        const QImage drawn = slot->grab().toImage();
        // Covered, the slot shows the picture's middle 60 points: 15 points in is green, the
        // edges are the ends of the red and the blue bands.
        QCOMPARE(QColor(drawn.pixel(drawn.width() / 4, drawn.height() / 2)), QColor(0, 255, 0));
        QCOMPARE(QColor(drawn.pixel(1, drawn.height() / 2)), QColor(255, 0, 0));
        QCOMPARE(QColor(drawn.pixel(drawn.width() - 2, drawn.height() / 2)), QColor(0, 0, 255));
    }

    void stripPrice()
    {
        ECGroupBuyActivityImages strip;
        strip.setCurrencySign(QStringLiteral("￥"));
        strip.setIsPrice(true);
        strip.setPrice(QStringLiteral("12.50"));
        QCOMPARE(strip.priceLabel()->text(), QStringLiteral("￥12.50"));
        QCOMPARE(strip.priceTitleLabel()->text(), QStringLiteral("预计收益"));
        ECGroupBuyActivityImages plain;
        plain.setIsPrice(false);
        plain.setPrice(QStringLiteral("12.50"));
        // Without the price column the view is not created at all, even when a price is set, so
        // code that uses priceView() must expect null.
        QVERIFY(!plain.priceView());
    }

    // The note's values are encoded, so the link handler reads each whole, ":" and "&&" included.
    void reminderNote_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "周末鲜果团";
        QTest::newRow("with a colon") << "早餐: 面点团";
        // Left unencoded, this title would split the note into a sixth pair, and the one with a
        // colon would give three parts.
        QTest::newRow("with the separator") << "粮油&&日用团";
        // A bare percent sign matters on the way back: decoding would treat it as the start of an
        // escape, so it has to be encoded too.
        QTest::newRow("with a percent") << "满100减20%团";
    }
    void reminderNote()
    {
        QFETCH(QString, title);
        const QString note = ECGroupBuyEventCalendarViewModel::reminderNote(QStringLiteral("SIGN1"), QStringLiteral("7030"),
                                                                            QStringLiteral("42003"), title);
        // The fixed part is compared as one string, which pins the order and spelling of the keys
        // and keeps the title last.
        QVERIFY(note.startsWith(QStringLiteral("bizSign:SIGN1&&sourceType:community_Activity_remind&&communityID:7030"
                                               "&&activityId:42003&&title:")));
        // The link handler splits at "&&" and ":" and decodes each value.
        QVariantMap params;
        for (const QString &pair : note.split(QStringLiteral("&&"))) {
            const QStringList parts = pair.split(QLatin1Char(':'));
            QCOMPARE(parts.size(), 2);
            params.insert(parts.at(0), QUrl::fromPercentEncoding(parts.at(1).toUtf8()));
        }
        // The five are bizSign, sourceType, communityID, activityId and title. A lost or doubled
        // key would change the count, as the map keeps one entry for a key.
        QCOMPARE(params.size(), 5);
        QCOMPARE(params.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(params.value(QStringLiteral("activityId")).toString(), QStringLiteral("42003"));
        QCOMPARE(params.value(QStringLiteral("communityID")).toString(), QStringLiteral("7030"));
    }

    void shareItems_data()
    {
        QTest::addColumn<qint64>("qr");
        QTest::addColumn<qint64>("wa");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("no codes") << qint64(0) << qint64(0) << QStringList{"微信好友", "朋友圈", "复制链接", "多图分享"};
        QTest::newRow("QR code") << qint64(1) << qint64(0) << QStringList{"微信好友", "朋友圈", "复制链接", "二维码海报", "多图分享"};
        // The second code is 3 and not 1, so a test for exactly 1 would lose its item. The poster
        // items sit between the link and the multi-image share.
        QTest::newRow("both codes") << qint64(1) << qint64(3)
                                    << QStringList{"微信好友", "朋友圈", "复制链接", "二维码海报", "小程序海报", "多图分享"};
    }
    void shareItems()
    {
        QFETCH(qint64, qr);
        QFETCH(qint64, wa);
        ECGroupBuyShareModel info;
        info.isValidQrCode = qr;
        info.isValidWACode = wa;
        QStringList titles;
        QList<quint64> types;
        for (const QNShareItemModel &item : ECGroupBuyShareViewModel::shareItems(info)) {
            titles << item.title;
            types << item.shareType;
        }
        QTEST(titles, "titles");
        // The ends of the list are pinned by type as well as by title, whichever posters come
        // between them.
        QCOMPARE(types.first(), quint64(0));
        QCOMPARE(types.last(), quint64(6));
        info.shareTitle = QStringLiteral("周末鲜果团");
        info.shareUrl = QStringLiteral("https://h5.example.test/a/42001");
        info.shareImageUrl = QStringLiteral("https://img.example.test/cover.png");
        // The title directly followed by the link; the multi-image share by the cover's address.
        QCOMPARE(ECGroupBuyShareViewModel::copiedLink(info), QStringLiteral("周末鲜果团https://h5.example.test/a/42001"));
        QCOMPARE(ECGroupBuyShareViewModel::copiedForImages(info), QStringLiteral("周末鲜果团https://img.example.test/cover.png"));
    }

    // 11 or more digits are milliseconds, fewer seconds.
    void reminderTimes_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("milliseconds") << "1767000000000" << qint64(1767000000000);
        QTest::newRow("seconds") << "1767000000" << qint64(1767000000000);
        // This is the shortest length read as milliseconds. Taken as seconds, it would come out a
        // thousand times larger.
        QTest::newRow("eleven digits") << "10000000000" << qint64(10000000000);
        QTest::newRow("not a number") << "soon" << qint64(-1);
    }
    void reminderTimes()
    {
        QFETCH(QString, stamp);
        QFETCH(qint64, ms);
        const QDateTime time = ECGroupBuyEventCalendarViewModel::timeOf(stamp);
        // An invalid time is turned into -1, so the row "soon" can share the number column with
        // the real times.
        QCOMPARE(time.isValid() ? time.toMSecsSinceEpoch() : qint64(-1), ms);
    }
};

QN_TEST_MAIN(tst_ECGroupBuyBaseRecords)
#include "tst_ECGroupBuyBaseRecords.moc"
