#include "QNTestMain.h"
#include "QNActivityIndicatorView.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNTestInput.h"
#include "UIBarButtonItem_Extension.h"
#include "UIButton_Block.h"
#include "UIButton_CountDown.h"
#include "UIButton_Layout.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
QImage solidImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// A button with an image and a title, laid out at a known size.
std::unique_ptr<QNButton> imageTitleButton(int w, int h, QSize imageSize, const QString &title = "Title")
{
    auto b = std::make_unique<QNButton>();
    b->setImage(solidImage(imageSize.width(), imageSize.height()));
    b->setTitle(title);
    b->resize(w, h);
    return b;
}
} // namespace

class tst_QNButtons : public QObject
{
    Q_OBJECT
private slots:
    // --- actions, background, busy state, attached object
    void latestActionRunsWithSender()
    {
        QNButton button;
        int first = 0, second = 0;
        QAbstractButton *seen = nullptr;
        UIButton_Block::setActionBlock(&button, [&](QAbstractButton *) { ++first; });
        UIButton_Block::setActionBlock(&button, [&](QAbstractButton *s) { ++second; seen = s; });
        button.resize(40, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QN_TAP(&button, QPoint(20, 20));
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        QCOMPARE(seen, &button);
        QVERIFY(UIButton_Block::actionBlock(&button));
    }

    void backgroundColourPerState()
    {
        QNButton button;
        const QImage one = UIButton_Block::imageWithColor(Qt::blue);
        QCOMPARE(one.size(), QSize(1, 1));
        QCOMPARE(one.pixelColor(0, 0), QColor(Qt::blue));
        UIButton_Block::setBackgroundColor(&button, Qt::green, QNControlState::Normal);
        UIButton_Block::setBackgroundColor(&button, Qt::red, QNControlState::Highlighted);
        QCOMPARE(button.backgroundImageForState(QNControlState::Normal).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(button.backgroundImageForState(QNControlState::Highlighted).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(button.currentBackgroundImage().pixelColor(0, 0), QColor(Qt::green));
        button.setDown(true);
        QCOMPARE(button.currentBackgroundImage().pixelColor(0, 0), QColor(Qt::red));
    }

    void workingKeepsOneSpinner()
    {
        QNButton button;
        QVERIFY(!UIButton_Block::isWorking(&button));
        QVERIFY(!UIButton_Block::activityIndicator(&button));
        UIButton_Block::setWorking(&button, true);
        QNActivityIndicatorView *spinner = UIButton_Block::activityIndicator(&button);
        UIButton_Block::setWorking(&button, true);
        QCOMPARE(button.findChildren<QNActivityIndicatorView *>().size(), 1);
        QCOMPARE(UIButton_Block::activityIndicator(&button), spinner);
        QVERIFY(spinner->isAnimating());
        QVERIFY(!button.isEnabled());
        QVERIFY(UIButton_Block::isWorking(&button));
        UIButton_Block::setWorking(&button, false);
        QVERIFY(button.isEnabled());
        QVERIFY(!spinner->isAnimating());
        QVERIFY(spinner->isHidden());
    }

    void associatedObject()
    {
        QNButton button;
        QVERIFY(!UIButton_Block::associatedObject(&button).isValid());
        UIButton_Block::setAssociatedObject(&button, QVariantMap{{"row", 3}});
        QCOMPARE(UIButton_Block::associatedObject(&button).toMap().value("row").toInt(), 3);
    }

    // --- touch area: real clicks delivered to whatever lies under the point
    void touchArea_data()
    {
        QTest::addColumn<QList<double>>("margins"); // top, right, bottom, left; empty = never set
        QTest::addColumn<QPoint>("point");          // in the button's coordinates
        QTest::addColumn<bool>("clicked");
        const QList<double> ten{10, 10, 10, 10};
        QTest::newRow("9 outside left, margins 10") << ten << QPoint(-9, 10) << true;
        QTest::newRow("11 outside left, margins 10") << ten << QPoint(-11, 10) << false;
        QTest::newRow("9 below, margins 10") << ten << QPoint(10, 28) << true;
        QTest::newRow("mixed margins: 5 right reaches 4") << QList<double>{10, 5, 10, 10} << QPoint(23, 10) << true;
        QTest::newRow("mixed margins: 5 right misses 7") << QList<double>{10, 5, 10, 10} << QPoint(26, 10) << false;
        QTest::newRow("zero margins: standard, outside") << QList<double>{0, 0, 0, 0} << QPoint(-2, 10) << false;
        QTest::newRow("zero margins: standard, inside") << QList<double>{0, 0, 0, 0} << QPoint(10, 10) << true;
        QTest::newRow("never set: inside") << QList<double>{} << QPoint(10, 10) << true;
        QTest::newRow("negative margins shrink: edge") << QList<double>{-5, -5, -5, -5} << QPoint(2, 10) << false;
        QTest::newRow("negative margins shrink: centre") << QList<double>{-5, -5, -5, -5} << QPoint(10, 10) << true;
    }
    void touchArea()
    {
        QFETCH(QList<double>, margins);
        QFETCH(QPoint, point);
        QFETCH(bool, clicked);
        QWidget page;
        page.resize(200, 200);
        auto *behind = new QLabel(&page); // something else lies around the button
        behind->setGeometry(0, 0, 200, 200);
        auto *button = new QNButton(&page);
        button->setGeometry(50, 50, 20, 20);
        if (margins.size() == 4)
            UIButton_Block::setEnlargeEdgeWithTop(button, margins[0], margins[1], margins[2], margins[3]);
        int clicks = 0;
        UIButton_Block::setActionBlock(button, [&](QAbstractButton *) { ++clicks; });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QPoint inPage = button->mapTo(&page, point);
        QWidget *receiver = page.childAt(inPage);
        QVERIFY(receiver);
        QN_TAP(receiver, receiver->mapFrom(&page, inPage));
        QCOMPARE(clicks, clicked ? 1 : 0);
    }

    // A tap is one click, and only for the frontmost widget under the finger: a pop-up over the
    // button or its margin takes the tap, whether it has a button there or only its ground.
    void touchAreaUnderPopup_data()
    {
        QTest::addColumn<int>("cover");     // 0 none, 1 a pop-up button, 2 a pop-up's bare ground
        QTest::addColumn<QRect>("coverAt"); // in the page
        QTest::addColumn<QPoint>("point");  // in the button's coordinates
        QTest::addColumn<int>("buttonClicks");
        QTest::addColumn<int>("popupClicks");
        QTest::newRow("on the button") << 0 << QRect() << QPoint(10, 10) << 1 << 0;
        QTest::newRow("in the enlarged margin") << 0 << QRect() << QPoint(-8, 10) << 1 << 0;
        QTest::newRow("beyond the margin") << 0 << QRect() << QPoint(-12, 10) << 0 << 0;
        QTest::newRow("pop-up button over the margin") << 1 << QRect(30, 40, 25, 40) << QPoint(-5, 10) << 0 << 1;
        QTest::newRow("pop-up button over the button") << 1 << QRect(40, 40, 40, 40) << QPoint(10, 10) << 0 << 1;
        QTest::newRow("pop-up ground over the margin") << 2 << QRect(30, 40, 25, 40) << QPoint(-5, 10) << 0 << 0;
        QTest::newRow("pop-up ground over the button") << 2 << QRect(40, 40, 40, 40) << QPoint(10, 10) << 0 << 0;
        QTest::newRow("margin beside a pop-up") << 2 << QRect(30, 40, 15, 40) << QPoint(-2, 10) << 1 << 0;
    }
    void touchAreaUnderPopup()
    {
        QFETCH(int, cover);
        QFETCH(QRect, coverAt);
        QFETCH(QPoint, point);
        QWidget page;
        page.resize(200, 200);
        auto *behind = new QLabel(&page);
        behind->setGeometry(0, 0, 200, 200);
        auto *button = new QNButton(&page);
        button->setGeometry(50, 50, 20, 20);
        UIButton_Block::setEnlargeEdgeWithTop(button, 10, 10, 10, 10);
        // A neighbour with a touch area of its own, whose margin does not reach the point.
        auto *neighbour = new QNButton(&page);
        neighbour->setGeometry(110, 50, 20, 20);
        UIButton_Block::setEnlargeEdgeWithTop(neighbour, 10, 10, 10, 10);
        int buttonClicks = 0, popupClicks = 0, neighbourClicks = 0;
        UIButton_Block::setActionBlock(button, [&](QAbstractButton *) { ++buttonClicks; });
        UIButton_Block::setActionBlock(neighbour, [&](QAbstractButton *) { ++neighbourClicks; });
        if (cover != 0) {
            auto *popup = new QWidget(&page); // created last: drawn above the buttons
            popup->setGeometry(coverAt);
            if (cover == 1) {
                auto *popupButton = new QNButton(popup);
                popupButton->setGeometry(popup->rect());
                UIButton_Block::setActionBlock(popupButton, [&](QAbstractButton *) { ++popupClicks; });
            }
        }
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QPoint inPage = button->mapTo(&page, point);
        QWidget *receiver = page.childAt(inPage);
        QVERIFY(receiver);
        QN_TAP(receiver, receiver->mapFrom(&page, inPage));
        QTEST(buttonClicks, "buttonClicks");
        QTEST(popupClicks, "popupClicks");
        QCOMPARE(neighbourClicks, 0);
    }

    void enlargedRectAndHitTest()
    {
        QNButton button;
        button.resize(20, 20);
        QCOMPARE(UIButton_Block::enlargedRect(&button), QRectF(0, 0, 20, 20));
        UIButton_Block::setEnlargeEdgeWithTop(&button, 10, 5, 10, 10);
        QCOMPARE(UIButton_Block::enlargedRect(&button), QRectF(-10, -10, 35, 40));
        QCOMPARE(UIButton_Block::hitTest(&button, QPointF(-9, 0)), &button);
        QCOMPARE(UIButton_Block::hitTest(&button, QPointF(-11, 0)), nullptr);
    }

    // --- image and title layout
    void layoutStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("s");
        QTest::newRow("0 image left of title") << 0 << 6.0;
        QTest::newRow("0 spacing 0 leaves zero insets") << 0 << 0.0;
        QTest::newRow("1 platform default") << 1 << 6.0;
        QTest::newRow("2 title left of image") << 2 << 4.0;
        QTest::newRow("3 image above title") << 3 << 6.0;
        QTest::newRow("4 title above image") << 4 << 6.0;
        QTest::newRow("5 title below top edge") << 5 << 6.0;
        QTest::newRow("6 title above bottom edge") << 6 << 6.0;
        QTest::newRow("7 title above image") << 7 << 6.0;
        QTest::newRow("8 title below image") << 8 << 6.0;
        QTest::newRow("9 resets") << 9 << 6.0;
        QTest::newRow("-1 resets") << -1 << 6.0;
    }
    void layoutStyles()
    {
        QFETCH(int, style);
        QFETCH(double, s);
        auto b = imageTitleButton(60, 80, QSize(24, 24), "Go");
        b->setTitleEdgeInsets({3, 3, 3, 3}); // stale insets are reset first
        UIButton_Layout::setButtonImageTitleStyle(b.get(), style, s);
        const QRectF img = b->imageFrame();
        const QRectF ttl = b->titleFrame();
        const double th = b->titleNaturalSize().height();
        const double T = (80 - (24 + s + th)) / 2;
        auto centredImage = [&] { QCOMPARE(img.center().x(), 30.0); QCOMPARE(ttl.left(), 0.0); QCOMPARE(ttl.width(), 60.0); };
        switch (style) {
        case 0:
            QCOMPARE(img.right() + s, ttl.left());
            if (s == 0) {
                QCOMPARE(b->titleEdgeInsets(), QNEdgeInsets{});
                QCOMPARE(b->imageEdgeInsets(), QNEdgeInsets{});
            }
            break;
        case 2: QCOMPARE(ttl.right() + s, img.left()); break;
        case 3: centredImage(); QCOMPARE(img.top(), T); QCOMPARE(ttl.top(), T + 24 + s); break;
        case 4: centredImage(); QCOMPARE(ttl.top(), T); QCOMPARE(img.top(), T + th + s); break;
        case 5: centredImage(); QCOMPARE(ttl.top(), s); break;
        case 6: centredImage(); QCOMPARE(ttl.bottom(), 80 - s); break;
        case 7: centredImage(); QCOMPARE(ttl.bottom() + s, img.top()); break;
        case 8: centredImage(); QCOMPARE(ttl.top(), img.bottom() + s); break;
        default:
            QCOMPARE(b->titleEdgeInsets(), QNEdgeInsets{});
            QCOMPARE(b->imageEdgeInsets(), QNEdgeInsets{});
        }
    }

    void styleTwoMatchesTheDropDownArrowCase()
    {
        // Insets depend only on the parts' sizes: an 8-wide arrow and spacing 4.
        auto b = imageTitleButton(100, 30, QSize(8, 8), "Status");
        const double tw = b->titleNaturalSize().width();
        UIButton_Layout::setButtonImageTitleStyle(b.get(), 2, 4);
        QCOMPARE(b->titleEdgeInsets(), (QNEdgeInsets{0, -10, 0, 10}));
        QCOMPARE(b->imageEdgeInsets(), (QNEdgeInsets{0, tw + 2, 0, -(tw + 2)}));
    }

    void otherArrangements_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("auto horizontal") << 0;
        QTest::newRow("auto vertical") << 1;
        QTest::newRow("reversal") << 2;
        QTest::newRow("reversal, title fixed") << 3;
    }
    void otherArrangements()
    {
        QFETCH(int, kind);
        const double s = 6;
        auto b = imageTitleButton(120, 80, QSize(20, 20), "Title");
        const QRectF titleBefore = b->titleFrame();
        switch (kind) {
        case 0:
            UIButton_Layout::autoLayoutImageAndTitle(b.get(), s, true);
            QCOMPARE(b->imageFrame().right() + s, b->titleFrame().left());
            break;
        case 1:
            UIButton_Layout::autoLayoutImageAndTitle(b.get(), s, false);
            QCOMPARE(b->imageFrame().bottom() + s, b->titleFrame().top());
            QCOMPARE(b->imageFrame().center().x(), 60.0);
            QCOMPARE(b->titleFrame().center().x(), 60.0);
            break;
        case 2:
            UIButton_Layout::reversalAutoLayoutImageAndTitle(b.get(), s);
            QCOMPARE(b->titleFrame().right() + s, b->imageFrame().left());
            break;
        case 3:
            UIButton_Layout::reversalAutoLayoutImageAndTitle(b.get(), s, true);
            QCOMPARE(b->titleFrame().left(), titleBefore.left() - s / 2);
            QCOMPARE(b->titleFrame().right() + s, b->imageFrame().left());
            break;
        }
    }

    void layoutLeavesHalfButtonsAlone()
    {
        QNButton noTitle;
        noTitle.setImage(solidImage(10, 10));
        noTitle.resize(50, 50);
        const QNEdgeInsets marker{1, 2, 3, 4};
        noTitle.setTitleEdgeInsets(marker);
        noTitle.setImageEdgeInsets(marker);
        UIButton_Layout::setButtonImageTitleStyle(&noTitle, 3, 6);
        UIButton_Layout::autoLayoutImageAndTitle(&noTitle, 6, true);
        UIButton_Layout::reversalAutoLayoutImageAndTitle(&noTitle, 6, true);
        QCOMPARE(noTitle.titleEdgeInsets(), marker);
        QCOMPARE(noTitle.imageEdgeInsets(), marker);
    }

    // --- countdown, ticked by hand
    void countdown_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("completionForm");
        QTest::addColumn<QStringList>("titles"); // the title after the start, then after each tick
        QTest::newRow("59 seconds") << qint64(59) << false << QStringList{"59S", "58S"};
        QTest::newRow("60 wraps to 00") << qint64(60) << false << QStringList{"00S", "59S"};
        QTest::newRow("0 ends at once") << qint64(0) << false << QStringList{"重新发送"};
        QTest::newRow("completion form 60 shows 60") << qint64(60) << true << QStringList{"60S", "59S"};
        QTest::newRow("completion form 65 is modulo 61") << qint64(65) << true
                                                         << QStringList{"4S", "3S", "2S", "1S", "0S", "60S", "59S"};
        QTest::newRow("completion form 2") << qint64(2) << true << QStringList{"2S", "1S", "重新发送"};
    }
    void countdown()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, completionForm);
        QFETCH(QStringList, titles);
        UIButton_CountDown::setManualTicksForTesting(true);
        QNButton button;
        button.setTitle("获取验证码");
        int completions = 0;
        if (completionForm)
            UIButton_CountDown::startTime(&button, seconds, "重新发送", "S", [&] { ++completions; });
        else
            UIButton_CountDown::startTime(&button, seconds, "重新发送", "S");
        for (int i = 0; i < titles.size(); ++i) {
            if (i > 0)
                UIButton_CountDown::tickAllForTesting();
            QCOMPARE(button.titleForState(QNControlState::Normal), titles.at(i));
            const bool ended = titles.at(i) == QStringLiteral("重新发送");
            QCOMPARE(button.testAttribute(Qt::WA_TransparentForMouseEvents), !ended);
            QVERIFY(button.isEnabled());
            if (ended)
                QCOMPARE(completions, completionForm ? 1 : 0);
        }
        while (UIButton_CountDown::runningCountdowns() > 0)
            UIButton_CountDown::tickAllForTesting();
        QCOMPARE(button.titleForState(QNControlState::Normal), QString("重新发送"));
        QCOMPARE(completions, completionForm ? 1 : 0);
    }

    void fiftyNineSecondsEndOnTime()
    {
        UIButton_CountDown::setManualTicksForTesting(true);
        QNButton button;
        UIButton_CountDown::startTime(&button, 59, "重新发送", "S");
        for (int i = 0; i < 58; ++i)
            UIButton_CountDown::tickAllForTesting();
        QCOMPARE(button.titleForState(QNControlState::Normal), QString("01S"));
        UIButton_CountDown::tickAllForTesting();
        QCOMPARE(button.titleForState(QNControlState::Normal), QString("重新发送"));
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 0);
    }

    void countdownStopsWithItsButton()
    {
        UIButton_CountDown::setManualTicksForTesting(true);
        auto *button = new QNButton;
        bool completed = false;
        UIButton_CountDown::startTime(button, 10, "t", "S", [&] { completed = true; });
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 1);
        delete button;
        UIButton_CountDown::tickAllForTesting();
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 0);
        QVERIFY(!completed);
    }

    // --- bar button items
    void imageItemSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("item");
        QTest::newRow("24x24 -> 40x40") << QSize(24, 24) << QSize(40, 40);
        QTest::newRow("30x20 -> 60x40") << QSize(30, 20) << QSize(60, 40);
        QTest::newRow("50x60 -> 40x48") << QSize(50, 60) << QSize(40, 48);
        QTest::newRow("60x30 kept") << QSize(60, 30) << QSize(60, 30);
        QTest::newRow("no image: fixed square") << QSize() << QSize(40, 40);
    }
    void imageItemSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, item);
        const QImage img = image.isValid() ? solidImage(image.width(), image.height()) : QImage();
        std::unique_ptr<QNBarButtonItem> it(UIBarButtonItem_Extension::itemWithActionBlock({}, img, {}, {}, {}));
        QVERIFY(it->customView());
        QCOMPARE(it->customView()->size(), item);
    }

    // A text item keeps 8 points of air on each side of its title, so it never meets the edge.
    void textItemsKeepAir()
    {
        QNBarButtonItem item(QStringLiteral("取消"));
        auto *button = qobject_cast<QNButton *>(item.customView());
        QVERIFY(button);
        QCOMPARE(button->width(), button->intrinsicContentSize().width() + 16);
        QVERIFY(button->minimumWidth() >= button->width());
        QCOMPARE(button->titleFrame().left(), 8.0);
    }

    void missingImageNameGivesEmptyButton()
    {
        int clicks = 0;
        std::unique_ptr<QNBarButtonItem> it(UIBarButtonItem_Extension::itemWithImageName(
            "no_such_image", "", [&](QAbstractButton *) { ++clicks; }));
        auto *button = qobject_cast<QNButton *>(it->customView());
        QVERIFY(button);
        QVERIFY(button->currentImage().isNull());
        // Empty, yet a target a user can tap.
        button->resize(44, 44);
        button->show();
        QVERIFY(QTest::qWaitForWindowExposed(button));
        QN_TAP(button);
        QCOMPARE(clicks, 1);
    }

    void titleItem_data()
    {
        QTest::addColumn<bool>("withColourArgument");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("plain form is black") << false << QColor() << QColor(Qt::black);
        QTest::newRow("given colour") << true << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("no colour keeps the default") << true << QColor() << QColor(Qt::white);
    }
    void titleItem()
    {
        QFETCH(bool, withColourArgument);
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);
        std::unique_ptr<QNBarButtonItem> it(withColourArgument
                                                ? UIBarButtonItem_Extension::itemWithTitle("完成", colour, {})
                                                : UIBarButtonItem_Extension::itemWithTitle("完成", {}));
        auto *button = qobject_cast<QNButton *>(it->customView());
        QVERIFY(button);
        QFont f;
        f.setPixelSize(15);
        QCOMPARE(button->width(), int(std::ceil(QFontMetricsF(f).horizontalAdvance("完成") + 14)));
        QCOMPARE(button->titleColorForState(QNControlState::Normal), expected);
    }

    void backItemTitle()
    {
        std::unique_ptr<QNBarButtonItem> it(UIBarButtonItem_Extension::itemWithActionBlock({}, solidImage(12, 20), {}, {}, {}));
        auto *button = qobject_cast<QNButton *>(it->customView());
        UIBarButtonItem_Extension::setBackItemTitle(it.get(), "返回");
        QCOMPARE(button->titleForState(QNControlState::Normal), QString("返回"));
        QCOMPARE(button->titleForState(QNControlState::Selected), QString("返回"));
        QCOMPARE(button->imageFrame().right() + 8, button->titleFrame().left());

        QNBarButtonItem labelItem(new QLabel("x"));
        QWidget *view = labelItem.customView();
        UIBarButtonItem_Extension::setBackItemTitle(&labelItem, "返回");
        UIBarButtonItem_Extension::resetItemCustomButtonViewImage(&labelItem, "x");
        QCOMPARE(labelItem.customView(), view);
        QCOMPARE(static_cast<QLabel *>(view)->text(), QString("x"));
    }
};

QN_TEST_MAIN(tst_QNButtons)
#include "tst_QNButtons.moc"
