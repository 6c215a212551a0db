#include "QNTestMain.h"

#include "QNButton.h"
#include "QNCaret.h"
#include "QNLine.h"
#include "QNRoundedBox.h"
#include "QNTestLines.h"

#include <QApplication>
#include <QImage>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The house's lines, borders, rounded boxes and caret, drawn into pictures at device pixel ratios
// 1 and 2 and counted in device pixels: a half-point line is one device pixel, a 1.5-point line
// three at ratio 2, a rounded box leaves its corner to the backdrop and cuts its children there,
// and a field's caret has the caret's colour, not the text's.
class tst_QNLineAndBox : public QObject
{
    Q_OBJECT

    // `widget` painted whole into a picture of device pixel ratio `ratio` over `backdrop`.
    static QImage drawn(QWidget *widget, qreal ratio, const QColor &backdrop = Qt::white)
    {
        QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(backdrop);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // How many device pixels of column `x` (device pixels) have the colour `colour`.
    static int runDown(const QImage &image, int x, const QColor &colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }
    static int runAcross(const QImage &image, int y, const QColor &colour)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }

private slots:
    void lineWidths_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("logical");
        QTest::newRow("0.5 at 2: one device pixel") << 0.5 << 2.0 << 0.5;
        QTest::newRow("0.5 at 3: one device pixel") << 0.5 << 3.0 << 1.0 / 3;
        QTest::newRow("0.5 at 1: one pixel") << 0.5 << 1.0 << 1.0;
        QTest::newRow("1.5 at 2") << 1.5 << 2.0 << 1.5;
        QTest::newRow("1 at 2") << 1.0 << 2.0 << 1.0;
    }
    void lineWidths()
    {
        QFETCH(double, points);
        QFETCH(double, ratio);
        QFETCH(double, logical);
        QCOMPARE(QNLine::width(points, ratio), logical);
    }

    // A line view at the bottom or top of its one-pixel box, a vertical one, and lines through the
    // middle of their box, in device pixels.
    void lineViewDevicePixels_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("row"); // the first device row (column for a vertical line) drawn
        QTest::addColumn<bool>("centred");
        QTest::newRow("0.5 bottom at 2") << 2.0 << 0.5 << int(Qt::BottomEdge) << 1 << 1 << false;
        QTest::newRow("0.5 top at 2") << 2.0 << 0.5 << int(Qt::TopEdge) << 1 << 0 << false;
        QTest::newRow("0.5 left at 2") << 2.0 << 0.5 << int(Qt::LeftEdge) << 1 << 0 << false;
        QTest::newRow("0.5 at 1") << 1.0 << 0.5 << int(Qt::BottomEdge) << 1 << 0 << false;
        QTest::newRow("1.5 at 2") << 2.0 << 1.5 << int(Qt::TopEdge) << 3 << 0 << false;
        // Through the middle of a 2-point box: a point-wide line from 0.5 to 1.5.
        QTest::newRow("1 centred upright at 2") << 2.0 << 1.0 << int(Qt::LeftEdge) << 2 << 1 << true;
        QTest::newRow("0.5 centred level at 2") << 2.0 << 0.5 << int(Qt::TopEdge) << 1 << 1 << true;
    }
    void lineViewDevicePixels()
    {
        QFETCH(double, ratio);
        QFETCH(double, points);
        QFETCH(int, edge);
        QFETCH(int, pixels);
        QFETCH(int, row);
        QFETCH(bool, centred);
        const QColor colour(0xE1, 0xE0, 0xE6);
        const bool vertical = edge == int(Qt::LeftEdge);
        QNLineView line(colour, nullptr, points);
        line.setEdge(Qt::Edge(edge));
        line.setCentred(centred);
        line.resize(vertical ? QSize(2, 20) : QSize(20, 2));
        const QImage image = drawn(&line, ratio);
        const int drawnPixels = vertical ? runAcross(image, 10, colour) : runDown(image, 10, colour);
        QCOMPARE(drawnPixels, pixels);
        const int first = [&] {
            for (int i = 0; i < (vertical ? image.width() : image.height()); ++i)
                if ((vertical ? image.pixelColor(i, 10) : image.pixelColor(10, i)) == colour)
                    return i;
            return -1;
        }();
        if (edge == int(Qt::BottomEdge))
            QCOMPARE(first, int(2 * ratio) - pixels);
        else
            QCOMPARE(first, row);
    }

    // A bordered box, a button with a border and a rounded, clipped card with a child that fills it:
    // the border is one device pixel at ratio 2 (1.5 points: three), the corner is the backdrop.
    void boxBorderAndCorner_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("border");
        QTest::addColumn<int>("pixels");
        QTest::newRow("box 0.5") << "box" << 0.5 << 1;
        QTest::newRow("box 1.5") << "box" << 1.5 << 3;
        QTest::newRow("button 0.5") << "button" << 0.5 << 1;
        QTest::newRow("button 1.5") << "button" << 1.5 << 3;
    }
    void boxBorderAndCorner()
    {
        QFETCH(QString, kind);
        QFETCH(double, border);
        QFETCH(int, pixels);
        const QColor edge(0xE5, 0xE9, 0xED);
        const QColor backdrop(0x11, 0x22, 0x33);
        std::unique_ptr<QWidget> widget;
        if (kind == QLatin1String("box")) {
            widget = std::make_unique<QWidget>();
            widget->resize(100, 60);
            // A child that fills the box, as a picture at the top of a tile does.
            auto *child = new QWidget(widget.get());
            child->setAutoFillBackground(true);
            QPalette palette = child->palette();
            palette.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x00));
            child->setPalette(palette);
            child->setGeometry(0, 0, 100, 60);
            QNRoundedBox::apply(widget.get(), {10, Qt::white, border, edge, true});
        } else {
            auto *button = new QNButton;
            button->resize(100, 60);
            button->setCornerRadius(10);
            button->setBorder(border, edge);
            widget.reset(button);
        }
        QApplication::processEvents(); // the border is lifted over a child added before it
        const QImage image = drawn(widget.get(), 2, backdrop);
        // Down the middle: the border at the top and at the bottom, `pixels` device pixels each.
        QCOMPARE(runDown(image, 100, edge), 2 * pixels);
        QCOMPARE(image.pixelColor(0, 0), backdrop);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), backdrop);
    }

    // A rounded card cuts a child's picture at its corners; without clipping it does not.
    void boxClipsChildren_data()
    {
        QTest::addColumn<bool>("clip");
        QTest::newRow("clipped") << true;
        QTest::newRow("not clipped") << false;
    }
    void boxClipsChildren()
    {
        QFETCH(bool, clip);
        QWidget card;
        card.resize(80, 80);
        auto *picture = new QLabel(&card);
        QImage red(80, 80, QImage::Format_RGB32);
        red.fill(Qt::red);
        picture->setPixmap(QPixmap::fromImage(red));
        picture->setGeometry(0, 0, 80, 80);
        QNRoundedBox::apply(&card, {10, QColor(), 0, QColor(), clip});
        const QImage image = drawn(&card, 2, Qt::blue);
        QCOMPARE(image.pixelColor(0, 0), clip ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(image.pixelColor(80, 80), QColor(Qt::red));
    }

    // A clipped box takes touches on every point of its rounded shape and on none outside it:
    // its mask has no hole a tap would fall through to what lies beneath (a pop-up's panel, a
    // pill button), and nothing past the rounded corners. A pixel whose corners all lie half a
    // pixel inside the shape is in the mask; one with a corner outside the shape is not.
    void boxMaskIsWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("radius");
        QTest::newRow("pop-up panel 375 x 421, radius 10") << QSize(375, 421) << 10.0;
        QTest::newRow("pill button 157 x 40, radius 20") << QSize(157, 40) << 20.0;
        QTest::newRow("card 345 x 124, radius 10") << QSize(345, 124) << 10.0;
        QTest::newRow("tall list 375 x 812, radius 8") << QSize(375, 812) << 8.0;
    }
    void boxMaskIsWhole()
    {
        QFETCH(QSize, size);
        QFETCH(double, radius);
        QWidget box;
        box.resize(size);
        QNRoundedBox::apply(&box, {radius, QColor(), 0, QColor(), true});
        const QRegion mask = box.mask();
        QVERIFY(!mask.isEmpty());
        // How far the point lies inside the rounded rectangle (negative: outside).
        const auto depth = [&](double x, double y) {
            const double w = size.width();
            const double h = size.height();
            const double inside = std::min({x, y, w - x, h - y});
            const double cx = std::clamp(x, radius, w - radius);
            const double cy = std::clamp(y, radius, h - radius);
            if (cx == x || cy == y)
                return inside;
            return radius - std::hypot(x - cx, y - cy);
        };
        int holes = 0;
        int outside = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const double least = std::min({depth(x, y), depth(x + 1, y), depth(x, y + 1), depth(x + 1, y + 1)});
                const bool in = mask.contains(QPoint(x, y));
                if (least >= 0.5 && !in)
                    ++holes;
                if (least < 0 && in)
                    ++outside;
            }
        }
        QCOMPARE(holes, 0);
        QCOMPARE(outside, 0);
    }

    // A palette-filled card with a radius paints its fill rounded (a style-sheet radius paints nothing).
    void boxFillsRounded()
    {
        QWidget card;
        card.resize(60, 40);
        QNRoundedBox::apply(&card, {10, Qt::white, 0, QColor(), false});
        const QImage image = drawn(&card, 2, Qt::black);
        QCOMPARE(image.pixelColor(60, 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    }

    // The tests' corner reader tells a radius from its neighbours, on a filled box and on a
    // clipped picture, every corner; a square corner reads 0.
    void cornerReader_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("clippedPicture");
        for (double radius : {0.0, 2.0, 3.0, 4.0, 5.0, 8.0, 10.0, 12.0}) {
            QTest::addRow("filled %g", radius) << radius << false;
            QTest::addRow("clipped picture %g", radius) << radius << true;
        }
    }
    void cornerReader()
    {
        QFETCH(double, radius);
        QFETCH(bool, clippedPicture);
        QWidget card;
        card.resize(60, 40);
        if (clippedPicture) {
            auto *picture = new QLabel(&card);
            QImage red(60, 40, QImage::Format_RGB32);
            red.fill(Qt::red);
            picture->setPixmap(QPixmap::fromImage(red));
            picture->setGeometry(card.rect());
        }
        QNRoundedBox::apply(&card, {radius, clippedPicture ? QColor() : QColor(Qt::white), 0, QColor(), clippedPicture});
        const QImage image = QNTestLines::drawn(&card, 2);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
            const double read = QNTestLines::cornerRadius(image, QRectF(card.rect()), corner);
            // A clip is cut antialiased as a fill is drawn: within half a point.
            QVERIFY2(qAbs(read - radius) <= 0.5, qPrintable(QStringLiteral("corner %1 read %2").arg(int(corner)).arg(read)));
        }
    }

    // A clipped box's rim is smooth at ratio 2, every corner, on a picture that fills it and on
    // a circle: the rim blends picture into backdrop as a layer's clip does. A cut by a widget
    // mask alone reads stepped, so the reader tells the two apart.
    void boxClipIsSmooth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("maskOnly");
        QTest::addColumn<bool>("faded");
        QTest::newRow("card 10") << QSize(80, 60) << 10.0 << false << false;
        QTest::newRow("tab 5") << QSize(40, 20) << 5.0 << false << false;
        QTest::newRow("circle 40") << QSize(40, 40) << 20.0 << false << false;
        QTest::newRow("mask only, card 10") << QSize(80, 60) << 10.0 << true << false;
        QTest::newRow("mask only, circle 40") << QSize(40, 40) << 20.0 << true << false;
        QTest::newRow("card 10 after a fade") << QSize(80, 60) << 10.0 << false << true;
    }
    void boxClipIsSmooth()
    {
        QFETCH(QSize, size);
        QFETCH(double, radius);
        QFETCH(bool, maskOnly);
        QFETCH(bool, faded);
        QWidget card;
        card.resize(size);
        auto *picture = new QLabel(&card);
        QImage red(size, QImage::Format_RGB32);
        red.fill(Qt::red);
        picture->setPixmap(QPixmap::fromImage(red));
        picture->setGeometry(card.rect());
        if (maskOnly) {
            // As a page cuts by hand: a mask of the rounded outline.
            QPainterPath path;
            path.addRoundedRect(QRectF(card.rect()), radius, radius);
            card.setMask(QRegion(path.toFillPolygon().toPolygon()));
        }
        else
            QNRoundedBox::apply(&card, {radius, QColor(), 0, QColor(), true});
        if (faded) {
            // Faded in through an effect of its own, as pages fade views, which then goes.
            auto *fade = new QGraphicsOpacityEffect(&card);
            fade->setOpacity(0.5);
            card.setGraphicsEffect(fade);
            card.setGraphicsEffect(nullptr);
            QCoreApplication::processEvents();
        }
        const QImage image = QNTestLines::drawn(&card, 2);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
            if (maskOnly) {
                const double blend = QNTestLines::rimBlend(image, QRectF(card.rect()), corner, radius);
                QVERIFY2(blend < 0.1, qPrintable(QStringLiteral("corner %1 blends %2").arg(int(corner)).arg(blend)));
            } else {
                QN_COMPARE_SMOOTH_CORNER(image, card.rect(), corner, radius);
            }
        }
        // Inside the shape the picture is whole.
        QCOMPARE(QNTestLines::at(image, QPointF(size.width() / 2.0, size.height() / 2.0)), QColor(Qt::red));
    }

    // The drawn-alpha reader: what a half-clear fill puts on screen, whatever the widget says.
    void alphaReader_data()
    {
        QTest::addColumn<double>("alpha");
        QTest::newRow("0.3") << 0.3;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("0.6") << 0.6;
        QTest::newRow("0.8") << 0.8;
    }
    void alphaReader()
    {
        QFETCH(double, alpha);
        QWidget dim;
        dim.resize(40, 40);
        QColor black(Qt::black);
        black.setAlphaF(float(alpha));
        QNRoundedBox::apply(&dim, {0.001, black, 0, QColor(), false});
        const QNTestLines::Drawn read = QNTestLines::drawnAt(&dim, {20, 20});
        QVERIFY2(qAbs(read.alpha - alpha) < 0.01, qPrintable(QString::number(read.alpha)));
        QCOMPARE(read.colour, QColor(Qt::black));
        QCOMPARE(QNTestLines::drawnAt(&dim, {0, 0}).alpha == 0, false);
    }

    // The caret of a focused field or text area in the caret's colour; the text stays in its own
    // colour. A style sheet set after the caret's colour keeps it.
    void caretColour_data()
    {
        QTest::addColumn<bool>("area");
        QTest::addColumn<bool>("sheetAfter");
        QTest::newRow("field, palette only") << false << false;
        QTest::newRow("field, style sheet set after") << false << true;
        QTest::newRow("text area, palette only") << true << false;
        QTest::newRow("text area, style sheet set after") << true << true;
    }
    void caretColour()
    {
        QFETCH(bool, area);
        QFETCH(bool, sheetAfter);
        const QColor caret(0x67, 0x69, 0xD9);
        const QColor text(0xE6, 0xE6, 0xE6);
        QWidget window;
        window.resize(200, 60);
        QWidget *editor = nullptr;
        if (area) {
            auto *textArea = new QPlainTextEdit(&window);
            editor = textArea;
        } else {
            editor = new QLineEdit(&window);
        }
        editor->setGeometry(10, 10, 180, 40);
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Base, Qt::black);
        editor->setPalette(palette);
        if (area)
            QNCaret::setColor(static_cast<QPlainTextEdit *>(editor), caret);
        else
            QNCaret::setColor(static_cast<QLineEdit *>(editor), caret);
        if (sheetAfter)
            editor->setStyleSheet(QStringLiteral("QLineEdit, QPlainTextEdit {border:none;background:black;color:#E6E6E6;}"));
        QCOMPARE(area ? QNCaret::color(static_cast<QPlainTextEdit *>(editor)) : QNCaret::color(static_cast<QLineEdit *>(editor)),
                 caret);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("12"));
        auto countOf = [&](const QColor &colour) {
            const QImage image = editor->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == colour ? 1 : 0;
            return count;
        };
        // The caret blinks: wait for a picture with it.
        QTRY_VERIFY(countOf(caret) >= 10);
        // Under it the editor draws no caret of its own, which would blink in the text colour.
        if (area)
            QCOMPARE(static_cast<QPlainTextEdit *>(editor)->cursorWidth(), 0);
        else
            QCOMPARE(editor->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, editor), 0);
    }
};

QN_TEST_MAIN(tst_QNLineAndBox)
#include "tst_QNLineAndBox.moc"
