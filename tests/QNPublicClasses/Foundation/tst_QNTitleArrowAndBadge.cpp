// The title with its arrow (centred together, cut to a maximum width, tapped) and the count
// badge's cycle of values on an icon (shown, capped, hidden and shown again; dot and pill).

#include "QNTestMain.h"
#include "QNBadgeView.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTitleArrowView.h"

#include <QLabel>
#include <QImage>
#include <QTest>

#include <memory>

// Checks two small views on real, exposed windows by comparing widget geometry, label text and
// drawn pixels with worked-out numbers. The title tests get their view from makeTitle, while the
// badge tests build a 40 × 40 icon in a window of their own and lead one badge through a series of
// values. The current window is kept in m_window and dropped after each test, together with its
// child widgets. The order of steps inside a badge test matters, because each check starts from
// the state the previous value left.
class tst_QNTitleArrowAndBadge : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    // Builds a new window for each call, which also destroys the one held before. It returns null
    // when the window is not exposed in time, because QVERIFY cannot be used in a function that
    // returns a value; callers therefore check the result before using it.
    QNTitleArrowView *makeTitle(double maxWidth, const QString &text)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 200);
        QNTitleArrowView *view = QNTitleArrowView::titleArrowViewWithMaxWidth(maxWidth, m_window.get());
        view->setLabTitleText(text);
        view->setGeometry(0, 0, 375, 44);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return view;
    }

private slots:
    // Runs after every test and every data row. The screen size is global state that the cutting
    // test changes, so it is put back here even when a check failed halfway.
    void cleanup()
    {
        m_window.reset();
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }

    void titleAndArrowStayTogether()
    {
        QNTitleArrowView *view = makeTitle(200, QStringLiteral("门店"));
        QVERIFY(view);
        QLabel *title = view->labTitle();
        QLabel *arrow = view->imgArrow();
        QCOMPARE(title->text(), QStringLiteral("门店"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 18);
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!arrow->pixmap().isNull());
        QVERIFY(title->isVisible() && arrow->isVisible());
        // 8 points between them, the pair centred in the view.
        QCOMPARE(arrow->x() - (title->x() + title->width()), 8);
        // QRectF keeps the halves that QRect::center() would round away. Half a point is allowed
        // because widgets sit on whole points: a 56-point pair in the 375-point view would need x
        // = 159.5.
        const QPointF offset = QRectF(view->container()->geometry()).center() - QRectF(view->rect()).center();
        QVERIFY(qAbs(offset.x()) <= 0.5 && qAbs(offset.y()) <= 0.5);
        QCOMPARE(view->container()->width(), title->width() + 8 + 12);
    }

    // The limit covers title, gap and arrow together. With a maximum of zero or less it is the
    // screen width less 100: 375 gives 275 and 414 gives 314.
    void titleIsCutToTheMaximum_data()
    {
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<int>("groupLimit");
        QTest::newRow("maximum 200, a 12-point arrow") << 200.0 << 375.0 << 200;
        QTest::newRow("maximum 0 on a 375-point screen") << 0.0 << 375.0 << 275;
        QTest::newRow("a negative maximum on a 414-point screen") << -5.0 << 414.0 << 314;
    }
    void titleIsCutToTheMaximum()
    {
        QFETCH(double, maxWidth);
        QFETCH(double, screenWidth);
        QFETCH(int, groupLimit);
        // Set before the view is built, so that a row without a maximum of its own is measured
        // against this screen. The window itself stays 375 points wide.
        QNScreen::setMainScreenSize(QSizeF(screenWidth, 812));
        QNTitleArrowView *view = makeTitle(maxWidth, QString(40, QChar(0x5E97))); // far too long
        QVERIFY(view);
        // What the 8-point gap and the 12-point arrow leave for the title: 200 gives 180, 275
        // gives 255.
        QCOMPARE(view->labTitle()->width(), groupLimit - 8 - 12);
        QCOMPARE(view->container()->width(), groupLimit);
        // Cut at its end with "…", as the platform's label does.
        const QString shown = view->labTitle()->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.startsWith(QChar(0x5E97)), qPrintable(shown));
        QVERIFY(view->imgArrow()->isVisible());
        // The arrow's geometry is relative to the container, so it is shifted by the container's
        // position before it is compared with the view's rectangle.
        QVERIFY(view->rect().contains(view->imgArrow()->geometry().translated(view->container()->pos())));
    }

    void tapCallsTheCallbackWhenSet()
    {
        QNTitleArrowView *view = makeTitle(200, QStringLiteral("全部门店"));
        QVERIFY(view);
        QN_TAP(view); // without a callback: nothing
        int taps = 0;
        view->setTapAction([&] { ++taps; });
        QN_TAP(view);
        // The title's centre is in the container's coordinates and the tap point in the view's,
        // hence the added container position.
        QN_TAP(view, view->labTitle()->geometry().center() + view->container()->pos()); // on the title itself
        // The tap made before the callback was set is not made up for later, so three taps count
        // as two.
        QCOMPARE(taps, 2);
    }

    // ---- badge ---------------------------------------------------------------------------

    void badgeComesBackAfterHiding()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 200);
        auto *icon = new QWidget(m_window.get());
        icon->setGeometry(50, 50, 40, 40);
        QNBadgeView *badge = QNBadgeView::showInView(icon, QNBadgeViewStyleNumber, QNBadgeViewAlignmentTopRight);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Showing the window does not reveal the badge; it stays hidden until it has a value.
        QVERIFY(!badge->isVisible()); // no value yet
        badge->setBadgeValue(QStringLiteral("5"));
        QVERIFY(badge->isVisible());
        // The 18-point badge ends at the right edge of the 40-point icon: 40 − 18 = 22.
        QCOMPARE(badge->geometry(), QRect(22, 0, 18, 18)); // a round badge in the corner
        badge->setBadgeValue(QStringLiteral("100"));
        QCOMPARE(badge->badgeLabel()->text(), QStringLiteral("99+"));
        QVERIFY(badge->width() > 18);
        // QRect::right() is x + width − 1, so 39 is the icon's last column. The wider pill grows
        // to the left and keeps its right edge.
        QCOMPARE(badge->geometry().right(), 39);
        badge->setBadgeValue(QStringLiteral("0"));
        QVERIFY(!badge->isVisible());
        badge->setBadgeValue(QStringLiteral("3"));
        QVERIFY(badge->isVisible());
        QCOMPARE(badge->badgeLabel()->text(), QStringLiteral("3"));
        // After the wide "99+" the label has to shrink back along with the badge, or "3" would sit
        // off centre.
        QCOMPARE(badge->badgeLabel()->geometry(), badge->rect());
        badge->setBadgeValue(std::nullopt);
        QVERIFY(!badge->isVisible());
        // The badge lets taps through to its icon.
        QVERIFY(badge->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A badge made as a dot has no label, and changing its style later does not create one. The
    // test follows one badge from dot to empty pill to a pill with a label.
    void dotMadeAPillLaterIsEmpty()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 200);
        auto *icon = new QWidget(m_window.get());
        icon->setGeometry(50, 50, 40, 40);
        QNBadgeView *badge = QNBadgeView::showInView(icon, QNBadgeViewStyleDot, QNBadgeViewAlignmentTopRight);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        badge->setBadgeValue(QStringLiteral("1234"));
        // 10 × 10, centred on the icon's top-right corner, and shown whole: about 78 of its
        // points are red (a quarter of it, cut to the icon, would be some 19).
        QCOMPARE(QRect(badge->mapTo(m_window.get(), QPoint(0, 0)), badge->size()), QRect(85, 45, 10, 10));
        {
            // A new QImage holds undefined pixels, and DrawChildren leaves out the window's own
            // background, so the white fill is what the dot is seen against.
            QImage drawn(m_window->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::white);
            m_window->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            int red = 0;
            // The scanned square, 80 to 99 by 40 to 59, surrounds the dot with 5 points to spare
            // on each side.
            for (int y = 40; y < 60; ++y) {
                for (int x = 80; x < 100; ++x) {
                    const QColor c = drawn.pixelColor(x, y);
                    // The whole condition belongs to the ternary, so each pixel adds 1 or 0.
                    // Smoothed edge pixels count only while their green and blue stay below 150,
                    // hence the range accepted below instead of an exact number.
                    red += c.red() > 200 && c.green() < 150 && c.blue() < 150 ? 1 : 0;
                }
            }
            QVERIFY2(red >= 60 && red <= 100, qPrintable(QString::number(red)));
        }
        // It follows the icon and hides with it.
        icon->move(60, 50);
        // Read straight after the move, without running the event loop, so the badge has to follow
        // at once.
        QCOMPARE(QRect(badge->mapTo(m_window.get(), QPoint(0, 0)), badge->size()), QRect(95, 45, 10, 10));
        // Qt clips a child widget to its parent, so a dot drawn whole beyond the icon's edge
        // cannot be the icon's plain child. Hiding with the icon is therefore not automatic and
        // needs its own check.
        icon->hide();
        QVERIFY(!badge->isVisible());
        icon->show();
        QVERIFY(badge->isVisible());
        icon->move(50, 50);
        badge->setStyle(QNBadgeViewStyleNumber);
        badge->setBadgeValue(QStringLiteral("1234"));
        QVERIFY(!badge->badgeLabel());
        // the narrowest pill, without text, inside the icon's top-right corner
        QCOMPARE(QRect(badge->mapTo(m_window.get(), QPoint(0, 0)), badge->size()), QRect(50 + 22, 50, 18, 18));
        // A label given later shows the count.
        badge->setBadgeLabel(new QLabel);
        // The badge becomes the label's parent and so deletes it; the test must not.
        QCOMPARE(badge->badgeLabel()->parentWidget(), badge);
        badge->setBadgeValue(QStringLiteral("7"));
        QCOMPARE(badge->badgeLabel()->text(), QStringLiteral("7"));
    }
};

QN_TEST_MAIN(tst_QNTitleArrowAndBadge)
#include "tst_QNTitleArrowAndBadge.moc"
