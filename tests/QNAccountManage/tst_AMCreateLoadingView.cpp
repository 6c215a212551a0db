// The store creation's loading overlay: its animated drawing plays while the overlay is on
// screen, asking for its own frames; on a machine without the SVG plugin the overlay stays a
// plain white area.

#include "QNTestMain.h"
#include "AMCreateLoadingView.h"
#include "HeavyModules.h"

#include <QEvent>
#include <QPixmap>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

namespace {
// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QSet<QRgb> loadingColours(const QImage &image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y) & 0xFFFFFF);
    }
    return colours;
}
} // namespace

class tst_AMCreateLoadingView : public QObject
{
    Q_OBJECT

private slots:
    void drawingPlaysOnlyWithThePlugin_data()
    {
        QTest::addColumn<bool>("withheld");
        // In this order: once loaded, the plugin stays in use.
        QTest::newRow("without the SVG plugin") << true;
        QTest::newRow("with it") << false;
    }

    void drawingPlaysOnlyWithThePlugin()
    {
        QFETCH(bool, withheld);
        using platform::HeavyModules;
        if (withheld)
            QVERIFY2(!HeavyModules::isLoaded(HeavyModules::Family::Svg), "an earlier case drew an SVG picture");
        HeavyModules::setWithheld(HeavyModules::Family::Svg, withheld);
        const auto release = qScopeGuard([] { HeavyModules::setWithheld(HeavyModules::Family::Svg, false); });

        QWidget host;
        host.resize(375, 812);
        auto *overlay = new AMCreateLoadingView(&host);
        overlay->setGeometry(host.rect());
        host.show();
        overlay->show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The creation image: 135 by 180 points, centred in the overlay.
        QWidget *picture = nullptr;
        for (QWidget *child : overlay->findChildren<QWidget *>()) {
            if (child->isVisible() && child->size() == QSize(135, 180))
                picture = child;
        }
        QVERIFY(picture);
        QCOMPARE(picture->geometry().center(), overlay->rect().center());

        const QImage first = overlay->grab(picture->geometry()).toImage();
        const QSet<QRgb> colours = loadingColours(first);
        if (withheld) {
            QCOMPARE(colours, QSet<QRgb>{0xFFFFFF});
            QVERIFY(!HeavyModules::isLoaded(HeavyModules::Family::Svg));
            return;
        }
        // The drawing in its own colours (the brand blue of its awning and spinner) over the white.
        QVERIFY(colours.contains(0xFFFFFF));
        QVERIFY(colours.contains(0x1D72FF));
        // Its frames come by themselves while it is on screen, and the spinner turns.
        PaintCounter counter;
        picture->installEventFilter(&counter);
        QTRY_VERIFY(counter.paints >= 3);
        QTRY_VERIFY(overlay->grab(picture->geometry()).toImage() != first);
        picture->removeEventFilter(&counter);
    }
};

QN_TEST_MAIN(tst_AMCreateLoadingView)
#include "tst_AMCreateLoadingView.moc"
