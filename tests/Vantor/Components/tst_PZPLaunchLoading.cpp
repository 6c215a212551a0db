// The launch loading view over a page: its clear background, the white ring with its border and
// the icon inside, the blue dot running around the ring, the name and the error text below,
// placed against the covered view's centre whatever its size, the icon from the image loader
// with the host app's own icon before it, and its removal.

#include "QNTestMain.h"
#include "PZPLaunchLoading.h"
#include "PZPTestApiStage.h"
#include "QNTestLines.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>

namespace {
// The colour at `at` of the widget as drawn on screen, its parents' backgrounds included.
QColor launchShownColour(QWidget *window, QWidget *widget, QPoint at)
{
    const QImage image = window->grab().toImage();
    const QPoint inWindow = widget->mapTo(window, at) * image.devicePixelRatio();
    return image.pixelColor(inWindow);
}

bool launchNear(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}
} // namespace

class tst_PZPLaunchLoading : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    PZPTestApiStage m_stage;

    QWidget *coveredPage(QSize size)
    {
        m_window = std::make_unique<QWidget>();
        m_window->setObjectName(QStringLiteral("coveredPage"));
        m_window->setStyleSheet(QStringLiteral("#coveredPage { background: #FF0000; }"));
        m_window->setAttribute(Qt::WA_StyledBackground, true);
        m_window->resize(size);
        m_window->show();
        return m_window.get();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_stage.startGateway()); }
    void cleanup() { m_window.reset(); }

    // Ring 100 × 100 centred 120 above the view's centre, icon 74 × 74 at (13, 13), dot 6 × 6 on
    // a path of radius 48 around the ring's centre; name 30 below the ring, error 20 below it.
    void geometryAgainstTheCoveredView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("ring");
        QTest::newRow("400 x 600") << QSize(400, 600) << QRect(150, 130, 100, 100);
        QTest::newRow("320 x 480") << QSize(320, 480) << QRect(110, 70, 100, 100);
        QTest::newRow("376 x 812") << QSize(376, 812) << QRect(138, 236, 100, 100);
    }
    void geometryAgainstTheCoveredView()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, ring);
        QWidget *page = coveredPage(size);
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        QVERIFY(loading);
        QCOMPARE(loading->parentWidget(), page);
        QCOMPARE(loading->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(page->children().last(), loading);
        QCOMPARE(loading->outterCircle()->geometry(), ring);
        QCOMPARE(loading->innerCircle()->parentWidget(), loading->outterCircle());
        QCOMPARE(loading->innerCircle()->geometry(), QRect(13, 13, 74, 74));
        QCOMPARE(loading->dot()->size(), QSize(6, 6));
        QCOMPARE(loading->dot()->parentWidget(), loading);

        loading->setName(QStringLiteral("经营日报"));
        const QLabel *title = loading->titleLabel();
        QCOMPARE(title->text(), QStringLiteral("经营日报"));
        QCOMPARE(title->y(), ring.bottom() + 1 + 30);
        QVERIFY(qAbs(title->x() + title->width() / 2.0 - size.width() / 2.0) <= 1);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 20);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));

        loading->setError(QStringLiteral("小程序加载失败"));
        const QLabel *error = loading->errorLabel();
        QCOMPARE(loading->error(), QStringLiteral("小程序加载失败"));
        QCOMPARE(error->text(), QStringLiteral("小程序加载失败"));
        QCOMPARE(error->y(), title->geometry().bottom() + 1 + 20);
        QVERIFY(qAbs(error->x() + error->width() / 2.0 - size.width() / 2.0) <= 1);
        QVERIFY(error->font().bold());
        QCOMPARE(error->font().pixelSize(), 20);
        QCOMPARE(error->palette().color(QPalette::WindowText), QColor(Qt::black));

        // The dot keeps 48 from the ring's centre wherever it is on its turn.
        const QPointF centre = QRectF(ring).center();
        for (int i = 0; i < 3; ++i) {
            const QPointF dot = QRectF(loading->dot()->geometry()).center();
            QVERIFY2(qAbs(QLineF(centre, dot).length() - 48) <= 1.0, qPrintable(QStringLiteral("%1").arg(QLineF(centre, dot).length())));
            QTest::qWait(20);
        }

        // The covered view grows: the parts follow its centre.
        page->resize(size + QSize(100, 200));
        QTRY_COMPARE(loading->outterCircle()->geometry(), ring.translated(50, 100));
    }

    // A long name stays on one line, centred, however wide it grows.
    void longNameOnOneLine()
    {
        QWidget *page = coveredPage({375, 700});
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        const QString name = QStringLiteral("门店经营数据日报与周报汇总分析小程序");
        loading->setName(name);
        const QLabel *title = loading->titleLabel();
        QVERIFY(!title->wordWrap());
        QCOMPARE(title->height(), title->sizeHint().height());
        QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance(name));
        QVERIFY(qAbs(title->x() + title->width() / 2.0 - 375 / 2.0) <= 1);
        QCOMPARE(title->y(), loading->outterCircle()->geometry().bottom() + 1 + 30);
    }

    // Colours as shown: the page behind through the clear view, the white ring with its EDEDED
    // border, the 2589FF dot.
    void coloursAsShown()
    {
        QWidget *page = coveredPage({400, 600});
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        loading->dotAnimation()->pause();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(launchNear(launchShownColour(page, loading, {5, 5}), QColor(0xFF, 0x00, 0x00)));
        QVERIFY(launchNear(launchShownColour(page, loading, {20, 580}), QColor(0xFF, 0x00, 0x00)));
        QWidget *ring = loading->outterCircle();
        // Between the border and the icon: white; on the border: EDEDED; outside the circle,
        // in the ring's corner: the page.
        QVERIFY(launchNear(launchShownColour(page, ring, {50, 8}), QColor(Qt::white)));
        // The border's middle is drawn whole: exactly EDEDED (a neighbouring grey is not).
        QCOMPARE(launchShownColour(page, ring, {1, 50}).rgb(), QColor(0xED, 0xED, 0xED).rgb());
        QCOMPARE(launchShownColour(page, ring, {98, 50}).rgb(), QColor(0xED, 0xED, 0xED).rgb());
        QVERIFY(launchNear(launchShownColour(page, ring, {1, 1}), QColor(0xFF, 0x00, 0x00)));
        QVERIFY(launchNear(launchShownColour(page, loading->dot(), {3, 3}), QColor(0x25, 0x89, 0xFF)));
    }

    // One turn every 2.5 s, without end, and the dot goes round.
    void dotRunsAroundTheRing()
    {
        QWidget *page = coveredPage({400, 600});
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        QVariantAnimation *round = loading->dotAnimation();
        QVERIFY(round);
        QCOMPARE(round->duration(), 2500);
        QCOMPARE(round->loopCount(), -1);
        QCOMPARE(round->easingCurve().type(), QEasingCurve::Linear);
        QCOMPARE(round->state(), QAbstractAnimation::Running);
        const QPoint first = loading->dot()->pos();
        QTRY_VERIFY(loading->dot()->pos() != first);
    }

    // The host app's own icon first, the loaded picture when it arrives; an empty or failing
    // address keeps the host's icon.
    void iconThroughTheImageLoader()
    {
        QWidget *page = coveredPage({400, 600});
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        const QImage host = PZPLaunchLoading::hostAppIcon();
        QVERIFY(!host.isNull());
        const QImage shown = loading->innerCircle()->pixmap().toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), host.pixelColor(host.width() / 2, host.height() / 2));
        QCOMPARE(shown.pixelColor(shown.width() / 4, shown.height() / 2), host.pixelColor(host.width() / 4, host.height() / 2));

        const QString missing = m_stage.gateway().baseUrl() + QStringLiteral("/download/no_such_icon.png");
        loading->setIcon(missing);
        QCOMPARE(loading->icon(), missing);
        QCOMPARE(UIImageView_QNExtension::currentURLString(loading->innerCircle()), missing);

        const QString address = m_stage.gateway().baseUrl() + QStringLiteral("/download/album_red.png");
        loading->setIcon(address);
        QCOMPARE(loading->icon(), address);
        QTRY_VERIFY(launchNear(loading->innerCircle()->pixmap().toImage().pixelColor(loading->innerCircle()->pixmap().width() / 2,
                                                                                 loading->innerCircle()->pixmap().height() / 2),
                         QColor(0xFF, 0x00, 0x00)));
    }

    // The icon is cut to its circle smoothly at ratio 2 (a platform layer's clip), every side.
    void iconCutSmooth()
    {
        QWidget *page = coveredPage({400, 600});
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(page);
        loading->dotAnimation()->pause();
        loading->setIcon(m_stage.gateway().baseUrl() + QStringLiteral("/download/album_red.png"));
        QLabel *icon = loading->innerCircle();
        QTRY_VERIFY(launchNear(icon->pixmap().toImage().pixelColor(icon->pixmap().width() / 2, icon->pixmap().height() / 2),
                               QColor(0xFF, 0x00, 0x00)));
        const QImage image = QNTestLines::drawn(icon, 2);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_SMOOTH_CORNER(image, icon->rect(), corner, 37, QColor(0x12, 0x34, 0x56), QColor(), 37);
    }

    // hideLoding stops the dot and takes the view away; a second call does nothing.
    void hideTwice()
    {
        QWidget *page = coveredPage({400, 600});
        QPointer<PZPLaunchLoading> loading = PZPLaunchLoading::showLoadingAddTo(page);
        QPointer<QVariantAnimation> round = loading->dotAnimation();
        loading->hideLoding();
        QVERIFY(!round);
        QVERIFY(!page->findChildren<PZPLaunchLoading *>().contains(loading.data()));
        loading->hideLoding();
        QTRY_VERIFY(!loading);
        QVERIFY(!PZPLaunchLoading::showLoadingAddTo(nullptr));
    }
};

QN_TEST_MAIN(tst_PZPLaunchLoading)
#include "tst_PZPLaunchLoading.moc"
