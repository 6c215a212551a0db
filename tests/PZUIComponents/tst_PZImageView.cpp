// The components' image view on a shown window: a picture is drawn scaled into the view's
// bounds exactly as a painter with smooth scaling draws it there, also after the picture or the
// view's size changed and when the same picture is handed again.

#include "QNTestMain.h"
#include "PZImageView.h"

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
};

QN_TEST_MAIN(tst_PZImageView)
#include "tst_PZImageView.moc"
