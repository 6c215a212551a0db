// The components' image view on a shown window: a picture is drawn scaled into the view's
// bounds exactly as a painter with smooth scaling draws it there, also after the picture or the
// view's size changed and when the same picture is handed again.

#include "QNTestMain.h"
#include "PZImageView.h"
#include "QNTestLines.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace {
// A picture with a gradient, a see-through corner and a hard edge, so scaling shows everywhere.
QImage tstPicture(const QSize &size, bool opaque)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(255, 80, 0, opaque ? 255 : 200));
    gradient.setColorAt(1, QColor(20, 90, 240, opaque ? 255 : 90));
    painter.fillRect(picture.rect(), gradient);
    painter.fillRect(QRect(0, 0, size.width() / 3, size.height() / 3), opaque ? Qt::white : Qt::transparent);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    return picture;
}

const QColor kTstGround(0xF4, 0xF5, 0xF7);
} // namespace

class tst_PZImageView : public QObject
{
    Q_OBJECT

    // What a painter draws: the picture smoothly scaled into `bounds` over the window's ground.
    static QImage drawnByAPainter(const QSize &window, const QRect &bounds, const QImage &picture)
    {
        QImage drawn(window, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(kTstGround);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(bounds), picture);
        painter.end();
        return drawn.convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void drawnAsAPainterDrawsIt_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QSize>("view");
        QTest::newRow("larger, see-through") << QSize(200, 200) << false << QSize(80, 80);
        QTest::newRow("larger, opaque") << QSize(240, 180) << true << QSize(80, 80);
        QTest::newRow("smaller") << QSize(30, 20) << false << QSize(80, 80);
        QTest::newRow("of the view's size") << QSize(80, 80) << false << QSize(80, 80);
        QTest::newRow("into an odd size") << QSize(160, 90) << false << QSize(47, 61);
    }
    void drawnAsAPainterDrawsIt()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, opaque);
        QFETCH(QSize, view);
        QWidget window;
        window.resize(200, 160);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, kTstGround);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *imageView = new PZImageView(&window);
        imageView->setGeometry(QRect(QPoint(13, 21), view));
        const QImage first = tstPicture(picture, opaque);
        const QImage second = tstPicture(picture.transposed(), !opaque);
        imageView->setImage(first);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto shows = [&](const QImage &expected) {
            return window.grab().toImage().convertToFormat(QImage::Format_RGB32)
                   == drawnByAPainter(window.size(), imageView->geometry(), expected);
        };
        QVERIFY(shows(first));
        QVERIFY(shows(first)); // drawn again as it was
        imageView->setImage(first);
        QVERIFY(shows(first));
        imageView->setImage(second);
        QVERIFY(shows(second));
        imageView->resize(view + QSize(9, 4));
        QVERIFY(shows(second));
        imageView->setImage(first);
        QVERIFY(shows(first));
        imageView->setImage(QImage());
        QVERIFY(shows(QImage()));
    }

    // New views of a picture shown before (rows built again) take its scaling made for an
    // earlier view; a picture changed in place, another size or pixel ratio is scaled anew.
    void newViewsOfAPictureShownBefore_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QString>("then");
        QTest::newRow("the same picture") << QSize(60, 60) << "same";
        QTest::newRow("the picture's pixels changed") << QSize(60, 60) << "changed";
        QTest::newRow("another size") << QSize(47, 61) << "resized";
    }
    void newViewsOfAPictureShownBefore()
    {
        QFETCH(QSize, view);
        QFETCH(QString, then);
        PZImageView::forgetKeptScaled();
        QImage picture = tstPicture(QSize(200, 150), false);
        QWidget window;
        window.resize(200, 160);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, kTstGround);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *first = new PZImageView(picture, &window);
        first->setGeometry(QRect(QPoint(13, 21), view));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto shows = [&](const PZImageView *imageView, const QImage &expected) {
            return window.grab().toImage().convertToFormat(QImage::Format_RGB32)
                   == drawnByAPainter(window.size(), imageView->geometry(), expected);
        };
        QVERIFY(shows(first, picture));
        delete first;
        QSize size = view;
        if (then == QLatin1String("changed"))
            picture.setPixelColor(5, 5, QColor(Qt::red)); // a new cache key for new pixels
        else if (then == QLatin1String("resized"))
            size += QSize(9, 4);
        auto *second = new PZImageView(picture, &window);
        second->setGeometry(QRect(QPoint(13, 21), size));
        second->show();
        QVERIFY(shows(second, picture));
    }

    // Filling at the picture's own ratio takes its middle: a wide picture with a green middle
    // third fills a square view with green (stretched, its red sides would show); a tall one
    // likewise upright. Fitting shows it whole, the rest clear.
    void contentModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("expected");
        const QColor green(Qt::green), red(Qt::red), clear(0x12, 0x34, 0x56);
        const int fill = int(PZImageView::ContentMode::ScaleAspectFill);
        const int fit = int(PZImageView::ContentMode::ScaleAspectFit);
        const int stretch = int(PZImageView::ContentMode::ScaleToFill);
        QTest::newRow("fill, wide, left") << fill << QSize(300, 100) << QPoint(5, 50) << green;
        QTest::newRow("fill, wide, right") << fill << QSize(300, 100) << QPoint(95, 50) << green;
        QTest::newRow("fill, tall, top") << fill << QSize(100, 300) << QPoint(50, 5) << green;
        QTest::newRow("stretch, wide, left") << stretch << QSize(300, 100) << QPoint(5, 50) << red;
        QTest::newRow("fit, wide, above") << fit << QSize(300, 100) << QPoint(50, 10) << clear;
        QTest::newRow("fit, wide, middle") << fit << QSize(300, 100) << QPoint(5, 50) << red;
    }
    void contentModes()
    {
        QFETCH(int, mode);
        QFETCH(QSize, picture);
        QFETCH(QPoint, probe);
        QFETCH(QColor, expected);
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        const bool wide = picture.width() > picture.height();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (wide ? (x >= picture.width() / 3 && x < 2 * picture.width() / 3)
                         : (y >= picture.height() / 3 && y < 2 * picture.height() / 3))
                    image.setPixelColor(x, y, Qt::green);
        PZImageView view;
        view.resize(100, 100);
        view.setContentMode(PZImageView::ContentMode(mode));
        view.setImage(image);
        QImage drawn(100, 100, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(QColor(0x12, 0x34, 0x56));
        view.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(drawn.pixelColor(probe), expected);
    }

    // A corner radius cuts the picture: the corner shows what lies behind, through a smooth
    // rim at ratio 2 (painted through a rounded path, not clipped in whole pixels).
    void cornerRadiusCuts()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        PZImageView view;
        view.resize(100, 100);
        view.setCornerRadius(10);
        view.setImage(image);
        QImage drawn(200, 200, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(2);
        drawn.fill(Qt::blue);
        view.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(100, 100), QColor(Qt::red));
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_SMOOTH_CORNER(drawn, view.rect(), corner, 10, QColor(Qt::blue), QColor(Qt::red));
    }

    // A stretchable picture keeps its caps at their size and stretches the point between them.
    void stretchCaps()
    {
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 30; ++x)
                image.setPixelColor(x, y, Qt::red);
            image.setPixelColor(30, y, Qt::green);
        }
        PZImageView view;
        view.resize(300, 60);
        view.setStretchCaps(30, 30);
        view.setImage(image);
        QImage drawn(300, 60, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::black);
        view.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(drawn.pixelColor(15, 10), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(150, 10), QColor(Qt::green));
        QCOMPARE(drawn.pixelColor(290, 10), QColor(Qt::blue));
    }
};

QN_TEST_MAIN(tst_PZImageView)
#include "tst_PZImageView.moc"
