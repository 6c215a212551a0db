// The ranking pages' borders, pictures and faces: the own line's and the rank box's borders, the
// "活动规则" tab's and the material share's cancel button's borders are half a point (one device
// pixel at a device pixel ratio of 2), the group activity's head picture fills its area at its own ratio with no placeholder, the place
// number is set in DIN Alternate, the shop cover is rounded 5, and the coupon form's fields draw
// their caret in 6769D9.

#include "QNTestMain.h"
#include "ECActivityCell.h"
#include "ECActivityHeaderView.h"
#include "ECActivityRankListFooterView.h"
#include "ECContentMaterialShareIndicatorView.h"
#include "ECCouponsInputTextView.h"
#include "ECPlaceholderTextView.h"
#include "ECContentMaterialSharePopController.h"
#include "ECGroupActivityDetailHeaderView.h"
#include "ECGuiderRankCell.h"
#include "ECShopPageCell.h"
#include "ECActivitySubjectCell.h"
#include "ECUpdateCouponsTimeView.h"
#include "PZImageView.h"
#include "QNCaret.h"
#include "QNScreen.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class tst_ECMarketLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void halfPointBorders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("own line") << 0 << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("rank box") << 1 << QColor(0xD4, 0xD6, 0xDD);
        QTest::newRow("group activity rule tab") << 2 << QColor(0xAF, 0x9C, 0xFF);
        QTest::newRow("material share cancel button") << 3 << QColor(0xCA, 0xCC, 0xD1);
    }
    void halfPointBorders()
    {
        QFETCH(int, kind);
        QFETCH(QColor, colour);
        std::unique_ptr<QWidget> owner;
        QWidget *shown = nullptr;
        if (kind < 2) {
            auto *footer = new ECActivityRankListFooterView;
            footer->resize(345, 70);
            footer->rankLabel()->resize(40, 24);
            owner.reset(footer);
            shown = kind == 0 ? static_cast<QWidget *>(footer) : footer->rankLabel();
        } else if (kind == 3) {
            auto *pop = new ECContentMaterialSharePopController(std::make_shared<ECMContentMaterialShareInfoModel>());
            pop->resize(375, 812);
            owner.reset(pop);
            pop->loadViewIfNeeded();
            pop->cancelBtn()->setText(QString());
            shown = pop->cancelBtn();
            shown->resize(160, 40);
        } else {
            auto *header = new ECGroupActivityDetailHeaderView;
            header->resize(375, 225);
            header->activityRuleBtn()->resize(22, 60);
            owner.reset(header);
            shown = header->activityRuleBtn();
        }
        const QImage image = QNTestLines::drawn(shown, 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, colour), 1);
    }

    void headPictureFillsWithoutPlaceholder()
    {
        ECGroupActivityDetailHeaderView header;
        QCOMPARE(header.headerImgView()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
        header.setActivityModel({});
        // No address: nothing shows, not the shared placeholder.
        QVERIFY(header.headerImgView()->image().isNull());
    }

    // The activity's banner fills its full-width, 3/5-high area at the picture's ratio.
    void activityBannerFills()
    {
        ECActivityHeaderView header;
        header.resize(375, 400);
        header.show();
        PZImageView *banner = header.headerImgView();
        QTRY_VERIFY(banner->width() > 0 && banner->height() > 0);
        QVERIFY(QNTestLines::fillsAtPictureRatio(banner, [banner](const QImage &picture) { banner->setImage(picture); }));
    }

    // An activity card's picture fills its area at the picture's ratio (aspect fill, clipped).
    void activityCardPictureFills()
    {
        QWidget host;
        host.resize(375, 320);
        auto *cell = new ECActivityCell(QNTableViewCell::CellStyle::Default, QString(), &host);
        cell->setGeometry(0, 0, 375, int(ECActivityCell::rowHeight()));
        host.show();
        PZImageView *picture = cell->contentImg();
        QTRY_VERIFY(picture->width() > 0 && picture->height() > 0);
        QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &image) { picture->setImage(image); }));
    }

    void placeNumberFace()
    {
        ECGuiderRankCell cell;
        QCOMPARE(cell.sortLabel()->font().families().value(0), QStringLiteral("DINAlternate-Bold"));
        QCOMPARE(cell.sortLabel()->font().pixelSize(), 14);
    }

    void shopCoverRounded()
    {
        ECShopPageCell cell;
        QCOMPARE(cell.icon()->cornerRadius(), 5.0);
    }

    // Material cards: the title in "PingFangSC-Semibold" 14, the description or group line in
    // "PingFangSC-Regular" 12, on the activity cards and the shop page cards alike.
    void materialCardFaces()
    {
        ECActivitySubjectCell activity;
        ECShopPageCell shop;
        for (QLabel *title : {activity.title(), shop.title()}) {
            QCOMPARE(title->font().families().value(0), QStringLiteral("PingFangSC-Semibold"));
            QCOMPARE(title->font().pixelSize(), 14);
        }
        for (QLabel *line : {activity.subTitle(), shop.subTitle()}) {
            QCOMPARE(line->font().families().value(0), QStringLiteral("PingFangSC-Regular"));
            QCOMPARE(line->font().pixelSize(), 12);
        }
    }

    // The shop page's description wraps at the screen width less 150 points, whatever the
    // window's width.
    void shopDescriptionWrapWidth_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<int>("wrapWidth");
        QTest::newRow("phone") << 375.0 << 225;
        QTest::newRow("wide window") << 430.0 << 280;
    }

    void shopDescriptionWrapWidth()
    {
        QFETCH(double, screenWidth);
        QFETCH(int, wrapWidth);
        const QSizeF before = QNScreen::mainScreenSize();
        QNScreen::setMainScreenSize(QSizeF(screenWidth, 812));
        ECShopPageCell cell;
        QNScreen::setMainScreenSize(before);
        QCOMPARE(cell.subTitle()->maximumWidth(), wrapWidth);
        QVERIFY(cell.subTitle()->wordWrap());
    }

    void couponFieldCaret()
    {
        std::unique_ptr<ECUpdateCouponsTimeView> view(QNBaseXIbMoldView::create<ECUpdateCouponsTimeView>());
        const QList<QLineEdit *> fields = view->findChildren<QLineEdit *>();
        // The two day fields.
        int tinted = 0;
        for (QLineEdit *field : fields)
            tinted += QNCaret::color(field) == QColor(0x67, 0x69, 0xD9) ? 1 : 0;
        QCOMPARE(tinted, 2);
        // The coupon text page's box draws its cursor in the same colour.
        ECCouponsInputTextView input;
        auto *area = input.findChild<QPlainTextEdit *>(QStringLiteral("couponsInputField"));
        QVERIFY(area);
        QCOMPARE(QNCaret::color(area), QColor(0x67, 0x69, 0xD9));
    }
};

QN_TEST_MAIN(tst_ECMarketLines)
#include "tst_ECMarketLines.moc"
