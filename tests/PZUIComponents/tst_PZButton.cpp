#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QLabel>
#include <QTest>

#include "PZButton.h"
#include "PZButtonMetrics.h"
#include "PZImageView.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <memory>

namespace {
using QNTestEvents::settle;

QColor background(QWidget *w)
{
    const auto brush = UIView_PZ::backgroundColor(w);
    return brush ? brush->color() : QColor();
}

struct Tap
{
    int count = 0;
    PZButton *button = nullptr;
    int index = -1;
    PZButton::ActionBlock block()
    {
        return [this](PZButton *b, int i) {
            ++count;
            button = b;
            index = i;
        };
    }
};
} // namespace

class tst_PZButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void plainButtonLook();
    void pressedTintOnlyForFramedButtons();
    void tapCallsActionWithIndexZero();
    void userInteractionDimsAndBlocksTaps();
    void filledButtons_data();
    void filledButtons();
    void outlinedButtons_data();
    void outlinedButtons();
    void arrangementMaths_data();
    void arrangementMaths();
    void arrangementOnButtonIsDeferredAndOnlyWidens();
    void loadingKeepsTitleAndAction();
    void oneButtonBar();
    void twoButtonBarReportsPlaces();
    void panelOnNotchedScreenBelowNavigationBar();

private:
    QWidget *m_window = nullptr;
};

void tst_PZButton::init()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_PZButton::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QNScreen::setBottomSafeAreaInset(0);
    UIScreen_PZ::setStatusBarFrameHeight(20);
}

void tst_PZButton::plainButtonLook()
{
    std::unique_ptr<PZButton> b(PZButton::button(QStringLiteral("确定")));
    QCOMPARE(b->title(), QStringLiteral("确定"));
    QCOMPARE(b->titleColor(UIControlState::normal), std::optional<QColor>(Qt::black));
    QCOMPARE(b->titleColor(UIControlState::highlighted), b->titleColor(UIControlState::normal));
    QCOMPARE(b->titleColor(UIControlState::selected), b->titleColor(UIControlState::normal));
    QCOMPARE(b->titleFont(), UIFont_PZ::barndFont(12));
    QCOMPARE(background(b.get()), QColor(Qt::white));
    QCOMPARE(b->frame(), QRectF());
    // An absent title removes it; absent colour falls back.
    b->update(QString(), std::nullopt, std::nullopt);
    QVERIFY(b->title().isNull());
    QCOMPARE(b->titleSize(), QSizeF(0, 0));
}

void tst_PZButton::pressedTintOnlyForFramedButtons()
{
    PZButton framed(QRectF(0, 0, 80, 30), m_window);
    QCOMPARE(framed.titleFont(), UIFont_PZ::barndFont(14));
    const PZImage pressed = framed.backgroundImage(UIControlState::highlighted);
    QCOMPARE(pressed.size(), QSizeF(80, 30));
    const QColor tint = pressed.image.pixelColor(40, 15);
    QCOMPARE(tint.alpha(), qRound(0.1 * 255));
    QCOMPARE(framed.backgroundImage(UIControlState::disabled).size(), QSizeF(80, 30));
    QCOMPARE(framed.titleColor(UIControlState::highlighted)->alphaF(), UIColor_PZ::shexA("000000", 0.1).alphaF());
    std::unique_ptr<PZButton> made(PZButton::button(QStringLiteral("x")));
    QVERIFY(made->backgroundImage(UIControlState::highlighted).isNull());
    QVERIFY(made->backgroundImage(UIControlState::disabled).isNull());
    PZButton empty(QRectF(0, 0, 0, 30));
    QVERIFY(empty.backgroundImage(UIControlState::highlighted).isNull());
}

void tst_PZButton::tapCallsActionWithIndexZero()
{
    PZButton *b = PZButton::button(QStringLiteral("go"));
    b->setParent(m_window);
    b->setFrame(QRectF(10, 10, 100, 40));
    b->show();
    QN_TAP(b); // no action: nothing happens
    Tap tap;
    b->setActionBlock(tap.block());
    QN_TAP(b);
    QCOMPARE(tap.count, 1);
    QCOMPARE(tap.button, b);
    QCOMPARE(tap.index, 0);
    // Replacing the closure releases the previous one.
    Tap second;
    b->setActionBlock(second.block());
    QN_TAP(b);
    QCOMPARE(tap.count, 1);
    QCOMPARE(second.count, 1);
}

void tst_PZButton::userInteractionDimsAndBlocksTaps()
{
    PZButton *b = PZButton::button(QStringLiteral("go"));
    b->setParent(m_window);
    b->setFrame(QRectF(10, 10, 100, 40));
    b->show();
    Tap tap;
    b->setActionBlock(tap.block());
    b->setUserInteractionEnabled(false);
    QCOMPARE(b->alpha(), 0.5);
    QN_TAP(b);
    QCOMPARE(tap.count, 0);
    b->setUserInteractionEnabled(true);
    QCOMPARE(b->alpha(), 1.0);
    QN_TAP(b);
    QCOMPARE(tap.count, 1);
}

void tst_PZButton::filledButtons_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("title");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("medium");
    QTest::addColumn<double>("alpha");
    QTest::newRow("40 disabled") << 40 << 2 << UIColor_PZ::shex("E0E0E0") << QColor(Qt::white) << 14 << false << 0.5;
    QTest::newRow("24 normal") << 24 << 0 << UIColor_PZ::brandColor() << QColor(Qt::white) << 12 << false << 1.0;
    QTest::newRow("48 light") << 48 << 1 << UIColor_PZ::brandColor(0.1) << UIColor_PZ::brandColor() << 16 << true
                              << 1.0;
    QTest::newRow("28 normal") << 28 << 0 << UIColor_PZ::brandColor() << QColor(Qt::white) << 13 << false << 1.0;
}

void tst_PZButton::filledButtons()
{
    QFETCH(int, height);
    QFETCH(int, type);
    QFETCH(QColor, background);
    QFETCH(QColor, title);
    QFETCH(int, fontSize);
    QFETCH(bool, medium);
    QFETCH(double, alpha);
    const auto h = PZButtonMetrics::buttonHeight(height);
    const auto t = PZButtonMetrics::showType(type);
    QVERIFY(h && t);
    std::unique_ptr<PZButton> b(PZButton::facetButton(*h, QStringLiteral("提交订单"), *t));
    QCOMPARE(b->frame().height(), double(height));
    QCOMPARE(b->frame().topLeft(), QPointF(0, 0));
    QVERIFY(b->frame().width() > 0);
    QCOMPARE(b->frame().width(), b->titleSize().width()); // exactly as wide as its text
    QCOMPARE(::background(b.get()), background);
    QCOMPARE(b->titleColor(UIControlState::normal), std::optional<QColor>(title));
    QCOMPARE(b->titleColor(UIControlState::highlighted), std::optional<QColor>(title));
    QCOMPARE(b->titleFont().pixelSize(), fontSize);
    QCOMPARE(b->titleFont().weight() == QFont::Medium, medium);
    QCOMPARE(b->alpha(), alpha);
    QCOMPARE(b->isUserInteractionEnabled(), alpha == 1.0);
    settle();
    QCOMPARE(UIView_PZ::cornerRadius(b.get()), 4.0);
    QVERIFY(!UIView_PZ::borderColor(b.get()));
}

void tst_PZButton::outlinedButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("title");
    QTest::addColumn<bool>("medium");
    QTest::addColumn<bool>("tappable");
    QTest::newRow("normal") << 0 << UIColor_PZ::brandColor() << UIColor_PZ::brandColor() << false << true;
    QTest::newRow("light") << 1 << UIColor_PZ::shex("C4C4C4") << UIColor_PZ::shex("757575") << true << true;
    QTest::newRow("disabled") << 2 << UIColor_PZ::shex("C4C4C4") << UIColor_PZ::shex("757575") << true << false;
}

void tst_PZButton::outlinedButtons()
{
    QFETCH(int, type);
    QFETCH(QColor, border);
    QFETCH(QColor, title);
    QFETCH(bool, medium);
    QFETCH(bool, tappable);
    std::unique_ptr<PZButton> b(PZButton::linearlyButton(PZButtonHeight::height32, QStringLiteral("去看看"),
                                                         PZButtonShowType(type)));
    settle();
    QCOMPARE(UIView_PZ::borderWidth(b.get()), 1.0);
    QCOMPARE(UIView_PZ::borderColor(b.get()), std::optional<QColor>(border));
    QCOMPARE(UIView_PZ::cornerRadius(b.get()), 4.0);
    QCOMPARE(background(b.get()), QColor(Qt::white));
    QCOMPARE(b->titleColor(UIControlState::normal), std::optional<QColor>(title));
    QCOMPARE(b->titleFont().weight() == QFont::Medium, medium);
    QCOMPARE(b->titleFont().pixelSize(), 13);
    QCOMPARE(b->isUserInteractionEnabled(), tappable);

    std::unique_ptr<PZButton> text(PZButton::textButton(PZButtonHeight::height24, QStringLiteral("更多")));
    settle();
    QCOMPARE(text->frame().height(), 24.0);
    QCOMPARE(UIView_PZ::borderWidth(text.get()), 0.0);
    QCOMPARE(text->titleColor(UIControlState::normal), std::optional<QColor>(UIColor_PZ::brandColor()));
}

void tst_PZButton::arrangementMaths_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("padding");
    QTest::addColumn<PZEdgeInsets>("title");
    QTest::addColumn<PZEdgeInsets>("image");
    QTest::addColumn<double>("width");
    // Image 10 × 12, title 40 × 20.
    QTest::newRow("left") << 0 << 8.0 << 0.0 << PZEdgeInsets{0, 4, 0, -4} << PZEdgeInsets{0, -4, 0, 0} << 58.0;
    QTest::newRow("right") << 1 << 8.5 << 0.0 << PZEdgeInsets{0, -14.25, 0, 14.25}
                           << PZEdgeInsets{0, 44.25, 0, -44.25} << 58.5;
    QTest::newRow("top, padded") << 2 << 6.0 << 5.0 << PZEdgeInsets{15, -10, 0, 0} << PZEdgeInsets{-13, 25, 13, 0}
                                 << 56.0;
    QTest::newRow("bottom") << 3 << 4.0 << 0.0 << PZEdgeInsets{-8, -10, 8, 0} << PZEdgeInsets{22, 20, 0, 0} << 44.0;
}

void tst_PZButton::arrangementMaths()
{
    QFETCH(int, layout);
    QFETCH(double, spacing);
    QFETCH(double, padding);
    QFETCH(PZEdgeInsets, title);
    QFETCH(PZEdgeInsets, image);
    QFETCH(double, width);
    const auto a = PZButtonMetrics::arrange(*PZButtonMetrics::buttonLayout(layout), spacing, padding, QSizeF(10, 12),
                                            QSizeF(40, 20));
    QCOMPARE(a.titleInsets, title);
    QCOMPARE(a.imageInsets, image);
    QCOMPARE(a.neededWidth, width);
    QCOMPARE(a.contentInsets.has_value(), padding > 0);
    QVERIFY(!PZButtonMetrics::buttonLayout(4));
    QVERIFY(!PZButtonMetrics::buttonHeight(30));
    QVERIFY(!PZButtonMetrics::showType(-1));
}

void tst_PZButton::arrangementOnButtonIsDeferredAndOnlyWidens()
{
    std::unique_ptr<PZButton> b(PZButton::button(QStringLiteral("标题文字")));
    QImage icon(10, 10, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    b->setImage(icon);
    const PZEdgeInsets earlier{1, 2, 3, 4};
    b->setContentEdgeInsets(earlier);
    b->setFrame(QRectF(5, 6, 0, 30));
    b->setLayout(ButtonLayout::imageRight, 8.5, 0);
    QCOMPARE(b->frame().width(), 0.0); // queued
    settle();
    const double tw = b->titleSize().width();
    QCOMPARE(b->frame(), QRectF(5, 6, tw + 10 + 8.5, 30));
    QCOMPARE(b->contentEdgeInsets(), earlier);
    QCOMPARE(b->imageEdgeInsets(), (PZEdgeInsets{0, tw + 4.25, 0, -(tw + 4.25)}));
    // The image now sits right of the title.
    QVERIFY(b->imageRect().left() >= b->titleRect().right());
    // Again with other values: insets replace, a wide button is never narrowed.
    b->setFrame(QRectF(0, 0, 300, 30));
    b->setLayout(ButtonLayout::imageTop, 2, 3);
    settle();
    QCOMPARE(b->frame().width(), 300.0);
    QCOMPARE(b->contentEdgeInsets(), (PZEdgeInsets{3, 3, 3, 3}));
    QCOMPARE(b->titleEdgeInsets().top, 10.0 + 1);
}

void tst_PZButton::loadingKeepsTitleAndAction()
{
    PZButton *b = PZButton::button(QStringLiteral("提交"));
    b->setParent(m_window);
    b->setFrame(QRectF(0, 0, 100, 40));
    b->show();
    Tap tap;
    b->setActionBlock(tap.block());
    QImage frame(8, 8, QImage::Format_ARGB32);
    frame.fill(Qt::blue);
    b->showLoading({frame, frame});
    settle();
    QVERIFY(b->imageView()->isAnimating());
    QCOMPARE(b->title(), QStringLiteral("提交"));
    QN_TAP(b);
    QCOMPARE(tap.count, 1);
    b->hideLoading();
    settle();
    QVERIFY(!b->imageView()->isAnimating());
}

void tst_PZButton::oneButtonBar()
{
    Tap tap;
    QWidget *panel = PZButton::bottomButtonView(QStringLiteral("保存"), tap.block());
    panel->setParent(m_window);
    panel->show();
    settle();
    QCOMPARE(PZButton::frameOf(panel), QRectF(0, 812 - 54, 375, 54));
    QCOMPARE(background(panel), QColor(Qt::white));
    const auto buttons = panel->findChildren<PZButton *>();
    QCOMPARE(buttons.size(), 1);
    PZButton *b = buttons.first();
    QCOMPARE(b->frame(), QRectF(14, 7, 347, 40));
    QCOMPARE(b->titleColor(UIControlState::normal), std::optional<QColor>(Qt::white));
    QCOMPARE(b->titleFont().weight(), QFont::Medium);
    // The gradient fill runs from 2589FF on the left to 256BFF on the right.
    const QImage fill = UIView_PZ::backgroundColor(b)->textureImage();
    QCOMPARE(fill.size(), QSize(347, 40));
    QCOMPARE(fill.pixelColor(0, 20), UIColor_PZ::shex("2589FF"));
    QVERIFY(qAbs(fill.pixelColor(346, 20).green() - 0x6B) <= 2);
    // Only the top corners of the panel are rounded.
    QVERIFY(!panel->mask().contains(QPoint(0, 0)));
    QVERIFY(panel->mask().contains(QPoint(0, 53)));
    QN_TAP(b);
    QCOMPARE(tap.count, 1);
    QCOMPARE(tap.index, 0);
    QCOMPARE(tap.button, b);
}

void tst_PZButton::twoButtonBarReportsPlaces()
{
    Tap tap;
    QWidget *panel = PZButton::bottomTooBarView(QStringLiteral("取消"), QStringLiteral("确定"), tap.block());
    panel->setParent(m_window);
    panel->show();
    settle();
    auto *left = panel->findChild<PZButton *>(QStringLiteral("PZBarLeftButton"));
    auto *right = panel->findChild<PZButton *>(QStringLiteral("PZBarRightButton"));
    QVERIFY(left && right);
    QCOMPARE(left->frame(), QRectF(14, 7, 168.5, 40));
    QCOMPARE(right->frame(), QRectF(190.5, 7, 168.5, 40));
    QCOMPARE(left->title(), QStringLiteral("取消"));
    QCOMPARE(background(left), UIColor_PZ::brandColor(0.1));
    QCOMPARE(left->titleColor(UIControlState::normal), std::optional<QColor>(UIColor_PZ::brandColor()));
    QCOMPARE(right->titleColor(UIControlState::normal), std::optional<QColor>(Qt::white));
    QN_TAP(right);
    QCOMPARE(tap.index, 1);
    QCOMPARE(tap.button, right);
    QN_TAP(left);
    QCOMPARE(tap.index, 0);
    // The button's own handler passes 0; the bar still reports the right button as 1.
    right->pz_btnAction();
    QCOMPARE(tap.index, 1);
    QCOMPARE(tap.count, 3);
    // Fewer titles than two do not fail: the missing one is empty.
    std::unique_ptr<QWidget> single(PZButton::bottomTooBarView(QStringList{QStringLiteral("仅一个")}, {}));
    QCOMPARE(single->findChildren<PZButton *>().size(), 2);
}

void tst_PZButton::panelOnNotchedScreenBelowNavigationBar()
{
    QNScreen::setBottomSafeAreaInset(34);
    std::unique_ptr<QWidget> plain(PZButton::bottomTooBarContainerView());
    QCOMPARE(PZButton::frameOf(plain.get()), QRectF(0, 812 - 88, 375, 88));
    // The page on screen starts below the navigation bar.
    m_window->setProperty("edgesForExtendedLayout", 0);
    m_window->activateWindow();
    std::unique_ptr<QWidget> raised(PZButton::bottomTooBarContainerView());
    QCOMPARE(PZButton::frameOf(raised.get()), QRectF(0, 812 - 88 - 64, 375, 88));
    std::unique_ptr<QWidget> top(PZButton::topTooBarContainerView());
    QCOMPARE(PZButton::frameOf(top.get()), QRectF(0, 0, 375, 64));
}

QN_TEST_MAIN(tst_PZButton)
#include "tst_PZButton.moc"
