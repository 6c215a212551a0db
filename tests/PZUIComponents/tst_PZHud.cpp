#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QLabel>
#include <QTest>

#include "PZHudLayout.h"
#include "PZImageView.h"
#include "PZLoadingView.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNScreen.h"
#include "UIImageView_PZ.h"
#include "UIView_PZ.h"
#include "UIViewController_PZ.h"

namespace {
using QNTestEvents::flush;

QList<QImage> frames(int count)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i) {
        QImage image(22, 22, QImage::Format_ARGB32);
        image.fill(QColor(i * 10, 0, 0));
        list << image;
    }
    return list;
}
} // namespace

// Loading box, toast and the image view's own animation, on a phone-sized key window.
class tst_PZHud : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void imageViewAnimationStartsAndStopsOnNextTurn();
    void imageViewKeepsRunningFramesAndSkipsMissingOnes();
    void loadingBoxGeometry_data();
    void loadingBoxGeometry();
    void loadingBoxIsScreenCentredWhateverTheViewPosition();
    void loadingFlagIsTestedAtCallTime();
    void hideOnOtherViewClearsFlagOnly();
    void imageViewMessagesRunItsOwnAnimation();
    void toastLayoutNumbers();
    void toastGoesToKeyWindowAndStacks();
    void toastDurationZeroGoesOnNextTurn();
    void serviceSeamCanUseKeyWindowToast();

private:
    QWidget *m_window = nullptr;
    QWidget *m_page = nullptr;
};

void tst_PZHud::init()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_page = new QWidget(m_window);
    m_page->setGeometry(0, 100, 375, 600);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_PZHud::cleanup()
{
    PZLoadingView::hideLoading(m_page);
    PZToastPresenter::setPresenter(nullptr);
    flush();
    delete m_window;
    m_window = nullptr;
    flush();
    QVERIFY(!PZLoadingView::isShowing());
}

void tst_PZHud::imageViewAnimationStartsAndStopsOnNextTurn()
{
    PZImageView view(m_window);
    UIImageView_PZ::showLoading(&view, frames(3));
    QCOMPARE(view.animationImages().size(), 3);
    QCOMPARE(view.animationDuration(), 1.0);
    QVERIFY(!view.isAnimating()); // started on the main queue
    flush();
    QVERIFY(view.isAnimating());
    UIImageView_PZ::hideLoading(&view);
    QVERIFY(view.isAnimating());
    flush();
    QVERIFY(!view.isAnimating());
    QCOMPARE(view.animationImages().size(), 3); // frames stay set
}

void tst_PZHud::imageViewKeepsRunningFramesAndSkipsMissingOnes()
{
    PZImageView view(m_window);
    UIImageView_PZ::showLoading(&view, frames(2));
    flush();
    UIImageView_PZ::showLoading(&view, frames(5));
    QCOMPARE(view.animationImages().size(), 2);
    // Right after a hide the view still animates: the new frames are refused and it stops.
    UIImageView_PZ::hideLoading(&view);
    UIImageView_PZ::showLoading(&view, frames(5));
    flush();
    QVERIFY(!view.isAnimating());
    QCOMPARE(view.animationImages().size(), 2);
    // After the stop has run, new frames play.
    UIImageView_PZ::showLoading(&view, frames(4));
    flush();
    QVERIFY(view.isAnimating());
    QCOMPARE(view.animationImages().size(), 4);

    // 19 names, no frame 14; none is in the assets, so the standard animation has nothing.
    const QStringList names = UIImageView_PZ::loadingFrameNames();
    QCOMPARE(names.size(), 19);
    QCOMPARE(names.first(), QStringLiteral("icon_loading_0"));
    QCOMPARE(names.at(13), QStringLiteral("icon_loading_13"));
    QCOMPARE(names.at(14), QStringLiteral("icon_loading_15"));
    QCOMPARE(names.last(), QStringLiteral("icon_loading_19"));
    PZImageView plain(m_window);
    UIImageView_PZ::showLoading(&plain);
    flush();
    QCOMPARE(plain.isAnimating(), !UIImageView_PZ::loadingFrames().isEmpty());
}

void tst_PZHud::loadingBoxGeometry_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QRectF>("image");
    QTest::addColumn<bool>("label");
    QTest::newRow("no message") << QString() << QRectF(25, 21, 22, 22) << false;
    QTest::newRow("message") << QStringLiteral("加载中") << QRectF(25, 10.5, 22, 22) << true;
    QTest::newRow("empty message is a message") << QStringLiteral("") << QRectF(25, 10.5, 22, 22) << true;
}

void tst_PZHud::loadingBoxGeometry()
{
    QFETCH(QString, message);
    QFETCH(QRectF, image);
    QFETCH(bool, label);
    UIView_PZ::showLoadingWithMessage(m_window, message);
    flush();
    PZLoadingView *loading = PZLoadingView::loadingViewOf(m_window);
    QVERIFY(loading);
    QCOMPARE(UIView_PZ::tag(loading), 19980);
    QCOMPARE(loading->geometry(), m_window->rect());
    QCOMPARE(loading->boxFrame(), QRectF(151.5, 374, 72, 64));
    QCOMPARE(loading->imageFrame(), image);
    QCOMPARE(loading->hasMessageLabel(), label);
    if (label) {
        QCOMPARE(loading->labelFrame(), QRectF(6, 39.5, 60, 15));
        QCOMPARE(loading->message(), message);
    }
    const auto background = UIView_PZ::backgroundColor(loading->box());
    QVERIFY(background);
    QCOMPARE(background->color().rgb(), QColor(0x21, 0x21, 0x21).rgb());
    QCOMPARE(qRound(background->color().alphaF() * 10), 8);
    // The overlay is on top of the view's other children.
    QCOMPARE(m_window->childAt(5, 5), loading);
}

void tst_PZHud::loadingBoxIsScreenCentredWhateverTheViewPosition()
{
    UIView_PZ::showLoading(m_page);
    flush();
    PZLoadingView *loading = PZLoadingView::loadingViewOf(m_page);
    QVERIFY(loading);
    // The page starts 100 points down: the box moves up by as much in its coordinates.
    QCOMPARE(loading->boxFrame(), QRectF(151.5, 274, 72, 64));
    QCOMPARE(loading->geometry(), m_page->rect());
}

void tst_PZHud::loadingFlagIsTestedAtCallTime()
{
    auto *other = new QWidget(m_window);
    other->setGeometry(0, 0, 100, 100);
    // Both calls pass the test before either overlay is added.
    UIView_PZ::showLoading(m_page);
    UIView_PZ::showLoading(other);
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(m_page));
    QVERIFY(PZLoadingView::loadingViewOf(other));
    // While one shows, any further call is ignored.
    auto *third = new QWidget(m_window);
    UIViewController_PZ::showLoadingWithMessage(third, QStringLiteral("x"));
    flush();
    QVERIFY(!PZLoadingView::loadingViewOf(third));
    UIView_PZ::hideLoading(other);
    flush();
    QVERIFY(!PZLoadingView::loadingViewOf(other));
    QVERIFY(PZLoadingView::loadingViewOf(m_page));
}

void tst_PZHud::hideOnOtherViewClearsFlagOnly()
{
    auto *other = new QWidget(m_window);
    UIView_PZ::showLoading(m_page);
    flush();
    UIViewController_PZ::hideLoading(other);
    flush();
    QVERIFY(!PZLoadingView::isShowing());
    QVERIFY(PZLoadingView::loadingViewOf(m_page));
    // A hide on the window finds the overlay below it.
    UIView_PZ::hideLoading(m_window);
    flush();
    QVERIFY(!PZLoadingView::loadingViewOf(m_page));
}

void tst_PZHud::imageViewMessagesRunItsOwnAnimation()
{
    auto *view = new PZImageView(m_page);
    view->setAnimationImages(frames(2));
    UIView_PZ::showLoading(view);
    flush();
    QVERIFY(!PZLoadingView::isShowing());
    QVERIFY(!PZLoadingView::loadingViewOf(view));
    // With a message an image view gets the overlay like any view.
    UIView_PZ::showLoadingWithMessage(view, QStringLiteral("m"));
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(view));
    // hideLoading on an image view stops its animation only; the overlay stays.
    UIView_PZ::hideLoading(view);
    flush();
    QVERIFY(PZLoadingView::loadingViewOf(view));
    QVERIFY(PZLoadingView::isShowing());
    PZLoadingView::hideLoading(view);
}

void tst_PZHud::toastLayoutNumbers()
{
    const QRectF label = PZHudLayout::toastLabelFrame(QSizeF(100, 20));
    QCOMPARE(label, QRectF(24, 0, 100, 47));
    QCOMPARE(PZHudLayout::toastBoxFrame(label), QRectF((375 - 148) / 2.0, (812 - 95) / 2.0, 148, 47));
    QNScreen::setMainScreenSize(QSizeF(414, 896));
    QCOMPARE(PZHudLayout::toastBoxFrame(label).x(), (414 - 148) / 2.0);
    QNScreen::setMainScreenSize(QSizeF(375, 812));
    // Long text wraps within 172 points; more lines make it taller.
    const QSizeF one = PZHudLayout::measureToastText(QStringLiteral("保存成功"));
    const QSizeF many = PZHudLayout::measureToastText(QString(60, QChar(0x6D4B)));
    QVERIFY(one.width() > 0 && one.width() < 172);
    QVERIFY(many.width() <= 172);
    QVERIFY(many.height() > 2 * one.height());
    QCOMPARE(PZHudLayout::measureToastText(QString()), QSizeF(0, 0));

    // Drawn as measured: two lines 6 points apart, 13.5 points of box above the first.
    const QString twoLines(20, QChar(0x6D4B));
    const QSizeF two = PZHudLayout::measureToastText(twoLines);
    const QRectF twoLabel = PZHudLayout::toastLabelFrame(two);
    const QList<double> tops = PZHudLayout::toastLineTops(twoLines, QRectF(QPointF(), twoLabel.size()));
    QCOMPARE(tops.size(), 2);
    QCOMPARE(tops.at(0), 13.5);
    const double lineHeight = (two.height() - 6) / 2;
    QCOMPARE(tops.at(1) - tops.at(0), lineHeight + 6);
}

void tst_PZHud::toastGoesToKeyWindowAndStacks()
{
    UIViewController_PZ::makeToastWithMessage(m_page, QStringLiteral("一"));
    UIViewController_PZ::makeToastWithMessage(nullptr, QStringLiteral("二"), 1);
    UIViewController_PZ::makeToastWithMessage(m_page, QString());
    QVERIFY(PZToastOverlay::overlaysOn(m_window).isEmpty()); // built on the main queue
    flush();
    const auto overlays = PZToastOverlay::overlaysOn(m_window);
    QCOMPARE(overlays.size(), 3);
    QCOMPARE(overlays.at(0)->message(), QStringLiteral("一"));
    QCOMPARE(overlays.at(0)->geometry(), QRect(0, 0, 375, 812));
    QCOMPARE(overlays.at(0)->labelFrame().x(), 24.0);
    QCOMPARE(overlays.at(0)->boxFrame().width(), overlays.at(0)->labelFrame().width() + 48);
    QCOMPARE(overlays.at(0)->boxFrame().height(), overlays.at(0)->labelFrame().height());
    // An empty message still shows a box, with no text.
    QCOMPARE(overlays.at(2)->boxFrame().size(), QSizeF(48, 27));
    QVERIFY(overlays.at(2)->message().isEmpty());
    QCOMPARE(m_page->findChildren<PZToastOverlay *>().size(), 0);
    // Each leaves after its own time: the one-second toast first.
    QTRY_COMPARE(PZToastOverlay::overlaysOn(m_window).size(), 2);
    QVERIFY(!PZToastOverlay::overlaysOn(m_window).contains(overlays.at(1)) || overlays.at(1)->isHidden());
    QTRY_COMPARE(PZToastOverlay::overlaysOn(m_window).size(), 0);
}

void tst_PZHud::toastDurationZeroGoesOnNextTurn()
{
    PZToastOverlay::makeToast(QStringLiteral("x"), 0);
    QCOMPARE(PZToastOverlay::overlaysOn(m_window).size(), 0);
    // Built on one pass, removed on a following one: no waiting involved.
    flush();
    QCOMPARE(PZToastOverlay::overlaysOn(m_window).size(), 0);
    QCOMPARE(m_window->findChildren<PZToastOverlay *>().size(), 0);
}

void tst_PZHud::serviceSeamCanUseKeyWindowToast()
{
    PZToastOverlay::install();
    PZToastPresenter::makeToastWithMessage(QStringLiteral("服务出错，请稍后重试"));
    flush();
    const auto overlays = PZToastOverlay::overlaysOn(m_window);
    QCOMPARE(overlays.size(), 1);
    QCOMPARE(overlays.first()->message(), QStringLiteral("服务出错，请稍后重试"));
}

QN_TEST_MAIN(tst_PZHud)
#include "tst_PZHud.moc"
