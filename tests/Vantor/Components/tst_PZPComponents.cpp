// The container's small components: the dark toasts and loading indicator over a page or the
// window, the loading title of a mini program's page with its spinner, and the photo picker's
// filter title with its arrow.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "QNTestAnimation.h"
#include "PZPFilterTitleView.h"
#include "PZPLoadingTitleView.h"
#include "QNTestInput.h"
#include "PZPToast.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>
#include <QWidget>

class tst_PZPComponents : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

private Q_SLOTS:
    void initTestCase() { PZAnimationClock::setInstant(true); }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
    }
    void cleanup() { m_window.reset(); }

    void hudKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasCustomView");
        QTest::addColumn<int>("minimumSide");
        QTest::newRow("image toast") << 0 << true << 136;
        QTest::newRow("text toast") << 1 << false << 0;
        QTest::newRow("loading indicator") << 2 << true << 136;
    }
    void hudKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasCustomView);
        QFETCH(int, minimumSide);
        QImage large(400, 300, QImage::Format_ARGB32);
        large.fill(Qt::red);
        PZPToastHud *hud = kind == 0 ? PZPToast::showHudAddedTo(m_window.get(), large)
                         : kind == 1 ? PZPToast::showTextHudAddedTo(m_window.get())
                                     : PZPToast::showLoadingHudAddedTo(m_window.get());
        QVERIFY(hud);
        QVERIFY(hud->isVisible());
        QCOMPARE(hud->parentWidget(), m_window.get());
        QCOMPARE(hud->customView() != nullptr, hasCustomView);
        if (hasCustomView)
            QCOMPARE(hud->customView()->size(), QSize(40, 40));
        QVERIFY(hud->bezel()->width() >= minimumSide && hud->bezel()->height() >= minimumSide);
        QVERIFY(hud->bezel()->styleSheet().contains(QLatin1String("#4C4C4C")));
        QVERIFY(hud->bezel()->styleSheet().contains(QLatin1String("border-radius: 10px")));
        QCOMPARE(hud->label()->font().pixelSize(), 16);
        QCOMPARE(hud->isTurning(), kind == 2);
        // It stays until hidden, and goes when hidden.
        QPointer<PZPToastHud> guard(hud);
        hud->hideAfterDelay(0);
        QTRY_VERIFY(!guard);
    }

    // showText goes by itself; two in a row stand together until each one's time is up.
    void textToastsGoByThemselves_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one") << QStringList{QStringLiteral("保存成功")};
        QTest::newRow("empty") << QStringList{QString()};
        QTest::newRow("two stacked") << QStringList{QStringLiteral("第一条"), QStringLiteral("第二条")};
    }
    void textToastsGoByThemselves()
    {
        QFETCH(QStringList, texts);
        QList<QPointer<PZPToastHud>> huds;
        for (const QString &text : texts)
            huds.append(PZPToast::showText(text));
        for (int i = 0; i < huds.size(); ++i) {
            QVERIFY(huds[i]);
            QCOMPARE(huds[i]->parentWidget(), m_window.get());
            QCOMPARE(huds[i]->label()->text(), texts[i]);
        }
        QCOMPARE(m_window->findChildren<PZPToastHud *>().size(), texts.size());
        for (const auto &hud : std::as_const(huds))
            QTRY_VERIFY(!hud);
    }

    // At the animations' own pace: a HUD fades in when shown; showText's fades out before it
    // goes, after its 1.5 s.
    void hudsFade()
    {
        PZAnimationClock::setInstant(false);
        QPointer<PZPToastHud> loading = PZPToast::showLoadingHudAddedTo(m_window.get());
        QPointer<PZPToastHud> text = PZPToast::showText(QStringLiteral("保存成功"));
        QVERIFY(loading->opacity() < 1.0);
        QVERIFY(text->opacity() < 1.0);
        QTRY_COMPARE(loading->opacity(), 1.0);
        QTRY_COMPARE(text->opacity(), 1.0);
        // On its way out the text toast is still there, fading.
        QTRY_VERIFY(!text || (text->opacity() < 1.0 && text->opacity() > 0.0));
        QVERIFY(text);
        QTRY_VERIFY(!text);
        // A caller's hide without animation takes the HUD at once.
        QCOMPARE(loading->opacity(), 1.0);
        loading->hideAfterDelay(0);
        PZAnimationClock::setInstant(true);
        QTRY_VERIFY(!loading);
    }

    // showText's toast stands 1.5 s, then fades out over its 0.3 s.
    void textToastStandsItsTime()
    {
        PZAnimationClock::setInstant(false);
        QPointer<PZPToastHud> text;
        const QString stands = QNTestAnimation::turnsAfter([&] { text = PZPToast::showText(QStringLiteral("保存成功")); },
                                                           [&] { return text ? text->opacity() : 0.0; }, 1.5, 1, 0, 0.35);
        PZAnimationClock::setInstant(true);
        QVERIFY2(stands.isEmpty(), qPrintable(stands));
        QTRY_VERIFY(!text);
    }

    // The spinner turns at its own size: an eighth of a turn on, its picture is no smaller.
    void spinnerKeepsItsSize()
    {
        PZPLoadingTitleView title;
        title.setTitle(QStringLiteral("经营日报"));
        const QImage still = title.iv()->pixmap().toImage();
        QVERIFY(!still.isNull());
        auto drawnWidth = [](const QImage &image) {
            int left = image.width(), right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 64) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            return right - left + 1;
        };
        title.showLoading();
        auto *spin = title.findChild<QVariantAnimation *>();
        QVERIFY(spin);
        spin->pause();
        spin->setCurrentTime(125);
        const QImage turned = title.iv()->pixmap().toImage();
        QCOMPARE(turned.size(), still.size());
        QVERIFY2(drawnWidth(turned) >= drawnWidth(still) - 1,
                 qPrintable(QStringLiteral("%1 < %2").arg(drawnWidth(turned)).arg(drawnWidth(still))));
        title.hideLoading();
    }

    void loadingTitle()
    {
        PZPLoadingTitleView title;
        // No size before the first title: the spinner shows nothing.
        QCOMPARE(title.size(), QSize(0, 0));
        title.hideLoading();
        QVERIFY(!title.isSpinning());
        title.setTitle(QStringLiteral("经营日报"));
        const QLabel *label = title.titleLabel();
        QCOMPARE(label->x(), 20);
        QCOMPARE(title.width(), label->x() + label->width());
        QCOMPARE(title.height(), label->height());
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 16);
        QCOMPARE(title.iv()->size(), QSize(15, 15));
        // Centred: equal room above and below, to the pixel.
        QVERIFY(qAbs(title.iv()->y() - (title.height() - title.iv()->y() - title.iv()->height())) <= 1);

        title.showLoading();
        title.showLoading();
        QVERIFY(title.isSpinning());
        const int before = title.width();
        title.setTitle(QStringLiteral("经营日报与周报汇总"));
        QVERIFY(title.width() > before);
        QVERIFY(title.isSpinning());
        title.hideLoading();
        QVERIFY(!title.isSpinning());
        QVERIFY(title.iv()->isHidden());

        const int width = title.width();
        title.setTitleColor(QColor(0xFF, 0x00, 0x00));
        QCOMPARE(title.titleColor(), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(title.width(), width);
    }

    // The pill sizes itself to its title: 32 high, the title's width + 48 wide, the arrow's
    // circle 10 after the title, which starts at 12.
    void filterTitleLayout_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << "相册";
        QTest::newRow("long") << "最近项目与我的收藏照片";
        QTest::newRow("latin") << "Camera Roll";
    }
    void filterTitleLayout()
    {
        QFETCH(QString, title);
        PZPFilterTitleView view(m_window.get());
        view.setTitle(title);
        const QLabel *label = view.titleLabel();
        QCOMPARE(label->text(), title);
        QCOMPARE(label->x(), 12);
        QCOMPARE(view.height(), 32);
        QCOMPARE(view.width(), label->width() + 48);
        QCOMPARE(view.ivContentView()->geometry(), QRect(label->width() + 22, 6, 20, 20));
        QCOMPARE(view.iv()->geometry(), QRect(5, 5, 10, 10));
        QCOMPARE(view.contentView()->geometry(), view.rect());
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(view.contentView()->styleSheet().contains(QLatin1String("#4A4A4A")));
        QVERIFY(label->styleSheet().contains(QLatin1String("#DBDBDB")));
        QVERIFY(view.ivContentView()->styleSheet().contains(QLatin1String("#A6A6A6")));
    }

    // Made once turned, the first title brings the arrow down; an empty title keeps text and
    // width but still turns it; each tap turns it and reports.
    void filterTitleArrowAndTaps()
    {
        PZPFilterTitleView view(m_window.get());
        QCOMPARE(view.arrowAngle(), 180);
        view.setTitle(QStringLiteral("最近项目"));
        QCOMPARE(view.arrowAngle(), 0);
        const int width = view.width();
        view.setTitle(QString());
        QCOMPARE(view.title(), QStringLiteral("最近项目"));
        QCOMPARE(view.titleLabel()->text(), QStringLiteral("最近项目"));
        QCOMPARE(view.width(), width);
        QCOMPARE(view.arrowAngle(), 180);
        view.setTitle(QStringLiteral("最近项目"));
        view.show();

        // A tap without an action only turns the arrow.
        QN_TAP(&view);
        QCOMPARE(view.arrowAngle(), 180);
        int taps = 0;
        view.tapAction = [&taps] { ++taps; };
        QN_TAP(&view);
        QCOMPARE(taps, 1);
        QCOMPARE(view.arrowAngle(), 0);
        // The arrow's button is part of the same tap area.
        QN_TAP(&view, view.ivContentView()->geometry().center());
        QCOMPARE(taps, 2);
        QCOMPARE(view.arrowAngle(), 180);
    }

    // The arrow fills most of its 10-point square in its round button, pointing down at rest
    // and up after a tap (a picture drawn at a fraction of its size reads as a dot).
    void filterTitleArrowShows()
    {
        PZPFilterTitleView view(m_window.get());
        view.setTitle(QStringLiteral("最近项目"));
        view.move(20, 20);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (bool down : {true, false}) {
            const QImage shot = view.ivContentView()->grab().toImage();
            const double scale = shot.devicePixelRatio();
            // The arrow is white on the button's grey: the bright pixels are its ink.
            QRect ink;
            QList<int> rowWidths(shot.height(), 0);
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    if (qRed(shot.pixel(x, y)) > 0xD8) {
                        ink |= QRect(x, y, 1, 1);
                        ++rowWidths[y];
                    }
                }
            }
            QVERIFY2(ink.width() >= 6 * scale && ink.height() >= 3 * scale,
                     qPrintable(QStringLiteral("ink %1 × %2 px").arg(ink.width()).arg(ink.height())));
            const QRect arrowOnButton = view.iv()->geometry();
            QVERIFY(QRect(arrowOnButton.topLeft() * scale, arrowOnButton.size() * scale).contains(ink));
            // A down arrow is widest at its top, an up arrow at its bottom.
            const int top = rowWidths.at(ink.top()) + rowWidths.at(ink.top() + 1);
            const int bottom = rowWidths.at(ink.bottom()) + rowWidths.at(ink.bottom() - 1);
            QVERIFY2(down ? top > bottom : bottom > top, qPrintable(QStringLiteral("top %1, bottom %2").arg(top).arg(bottom)));
            if (down)
                QN_TAP(&view);
        }
    }
};

QN_TEST_MAIN(tst_PZPComponents)
#include "tst_PZPComponents.moc"
