// The workbench's small views: the quick-entry pop-over (rows, arrow, showing and closing, taps
// inside and outside, a second list), the help guide page's picture height, the help row, the
// "更多" tile and the cards' empty state.

#include "QNTestMain.h"
#include "ECMenuCell.h"
#include "ECMenuView.h"
#include "PZScaleEffect.h"
#include "ECNewManualViewController.h"
#include "ECWorkBenchHelpCell.h"
#include "ECWorkBenchMoreView.h"
#include "ECWorkBenchNoDataView.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
QList<ECMenuModel> ecViewsEntries(int count)
{
    QList<ECMenuModel> entries;
    for (int i = 0; i < count; ++i) {
        ECMenuModel model;
        model.title = QStringLiteral("入口%1").arg(i + 1);
        model.iconName = QStringLiteral("ECHomeMe");
        model.ecMenuType = 10 + i;
        entries << model;
    }
    return entries;
}

QRect ecViewsMenuFrame(int count)
{
    // As the workbench header places it: right edge 10 from the screen's right, top 10 above
    // the navigation bar's bottom.
    return QRect(375 - 10 - 130, 20 + 44 - 10, 130, 50 * count + 5);
}
} // namespace

class tst_ECWorkBenchViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void menuRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void menuRows()
    {
        QFETCH(int, count);
        auto *owner = new QNBaseViewController;
        m_stage.push(owner);
        ECMenuView *menu = ECMenuView::createMenuWithFrame(ecViewsMenuFrame(count), ecViewsEntries(count), owner);
        QCOMPARE(menu->geometry(), ecViewsMenuFrame(count));
        const QList<ECMenuCell *> rows = menu->rows();
        QCOMPARE(rows.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(rows.at(i)->geometry(), QRect(0, 5 + 50 * i, 130, 50));
            QCOMPARE(rows.at(i)->titleLabel()->text(), QStringLiteral("入口%1").arg(i + 1));
            QCOMPARE(rows.at(i)->titleLabel()->geometry(), QRect(44, 17, 70, 16));
            QCOMPARE(rows.at(i)->icon()->geometry(), QRect(15, 14, 22, 22));
            QVERIFY(!rows.at(i)->icon()->pixmap().isNull());
            // Only the last row has no line.
            QCOMPARE(rows.at(i)->lineHidden(), i == count - 1);
            QCOMPARE(rows.at(i)->bottomLine()->isHidden(), i == count - 1);
            if (i == count - 1)
                continue;
            // The line at (10, 49.5, 110, 0.5) in #585859: drawn at twice the points, the one
            // device row 99 from x 20 to 239, nothing above it or past its ends.
            QImage drawn(rows.at(i)->size() * 2, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(2);
            drawn.fill(Qt::transparent);
            rows.at(i)->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
            const QColor line(0x58, 0x58, 0x59);
            QCOMPARE(drawn.pixelColor(20, 99), line);
            QCOMPARE(drawn.pixelColor(239, 99), line);
            QVERIFY(drawn.pixelColor(120, 98) != line);
            QVERIFY(drawn.pixelColor(19, 99) != line);
            QVERIFY(drawn.pixelColor(240, 99) != line);
        }
        QCOMPARE(menu->menuBackgroundView()->geometry(), QRect(0, 5, 130, 50 * count));
        // Shown, the menu draws its arrow at the top right above the dark body.
        QVERIFY(!menu->isShowed());
        menu->showMenu();
        QVERIFY(menu->isShowed());
        QCOMPARE(menu->menuBackView()->parentWidget(), m_stage.window());
        QCOMPARE(menu->menuBackView()->geometry(), m_stage.window()->rect());
        QCOMPARE(menu->geometry(), ecViewsMenuFrame(count));
        const QImage shot = menu->grab().toImage();
        const QColor body = QColor(0x2D, 0x2D, 0x2D);
        const qreal dpr = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(QPoint(int(105 * dpr), int(4 * dpr))).rgb(), body.rgb()); // inside the arrow
        QVERIFY(shot.pixelColor(QPoint(int(60 * dpr), int(2 * dpr))).alpha() < 255 - 50); // beside it: clear
        menu->hiddenMenu();
        QVERIFY(!menu->isShowed());
        QVERIFY(!menu->menuBackView()->parentWidget());
        delete menu;
        QVERIFY(m_stage.popToRoot());
    }

    // showMenu toggles; hiddenMenu on a hidden menu does nothing; a tap outside closes without a
    // report; a tap on a row closes first and then reports its entry.
    void menuTaps()
    {
        auto *owner = new QNBaseViewController;
        m_stage.push(owner);
        ECMenuView *menu = ECMenuView::createMenuWithFrame(ecViewsMenuFrame(2), ecViewsEntries(2), owner);
        QList<qint64> chosen;
        QList<bool> shownWhenReported;
        menu->setMenuItemActionBlock([&](const ECMenuModel &model) {
            chosen << model.ecMenuType;
            shownWhenReported << menu->isShowed();
        });
        menu->hiddenMenu();
        QVERIFY(!menu->isShowed());
        menu->showMenu();
        menu->showMenu();
        QVERIFY(!menu->isShowed());
        QVERIFY(menu->menuBackView()->isHidden());

        menu->showMenu();
        QN_TAP(menu->menuBackView(), QPoint(20, 600));
        QVERIFY(!menu->isShowed());
        QVERIFY(chosen.isEmpty());

        menu->showMenu();
        QN_TAP(menu->rows().at(1));
        QCOMPARE(chosen, QList<qint64>{11});
        QCOMPARE(shownWhenReported, QList<bool>{false});
        QVERIFY(!menu->isShowed());
        delete menu;
        QVERIFY(m_stage.popToRoot());
    }

    // Showing unfolds the menu downwards from its top edge over 0.2 s, easing in and out: it is
    // drawn squashed to 0.01 of its height, content and all, and stretched back (its frame and
    // rows stay where they are); after a hide it also comes back from alpha 0.
    void menuUnfoldsFromItsTopEdge()
    {
        auto *owner = new QNBaseViewController;
        m_stage.push(owner);
        ECMenuView *menu = ECMenuView::createMenuWithFrame(ecViewsMenuFrame(3), ecViewsEntries(3), owner);
        PZAnimationClock::setManual(true);
        auto effect = [menu] { return qobject_cast<PZScaleEffect *>(menu->graphicsEffect()); };
        for (double alpha : {1.0, 0.0}) {
            menu->showMenu();
            QCOMPARE(menu->geometry(), ecViewsMenuFrame(3));
            QVERIFY(effect());
            QCOMPARE(effect()->scaleX(), 1.0);
            QCOMPARE(effect()->scaleY(), 0.01);
            QCOMPARE(effect()->opacity(), alpha);
            PZAnimationClock::advance(0.05);
            QVERIFY2(qAbs(effect()->scaleY() - (0.01 + 0.99 * 0.129)) < 0.01, qPrintable(QString::number(effect()->scaleY())));
            QVERIFY2(qAbs(effect()->opacity() - (alpha + (1 - alpha) * 0.129)) < 0.01,
                     qPrintable(QString::number(effect()->opacity())));
            QCOMPARE(menu->rows().at(2)->geometry(), QRect(0, 5 + 100, 130, 50));
            if (alpha == 1.0) {
                // Drawn from the top edge down: the top of its body shows, its lower part not yet.
                const QImage shot = m_stage.window()->grab().toImage();
                const QPoint origin = menu->mapTo(m_stage.window(), QPoint(0, 0));
                QCOMPARE(shot.pixelColor(origin + QPoint(10, 8)).rgb(), QColor(0x2D, 0x2D, 0x2D).rgb());
                QVERIFY(shot.pixelColor(origin + QPoint(10, 100)).rgb() != QColor(0x2D, 0x2D, 0x2D).rgb());
            }
            PZAnimationClock::advance(0.15);
            QVERIFY(!menu->graphicsEffect());
            menu->hiddenMenu();
        }
        PZAnimationClock::setManual(false);
        delete menu;
        QVERIFY(m_stage.popToRoot());
    }

    // A second list replaces the rows: nothing of the first one stays or answers taps.
    void menuNewDataSourceReplacesRows()
    {
        auto *owner = new QNBaseViewController;
        m_stage.push(owner);
        ECMenuView *menu = ECMenuView::createMenuWithFrame(ecViewsMenuFrame(3), ecViewsEntries(3), owner);
        QList<ECMenuModel> second = ecViewsEntries(1);
        second.first().title = QStringLiteral("新入口");
        second.first().ecMenuType = 99;
        menu->setDataSource(second);
        QCOMPARE(menu->rows().size(), 1);
        QCOMPARE(menu->findChildren<ECMenuCell *>().size(), 1);
        QVERIFY(menu->rows().first()->lineHidden());
        QList<qint64> chosen;
        menu->setMenuItemActionBlock([&](const ECMenuModel &model) { chosen << model.ecMenuType; });
        menu->showMenu();
        QN_TAP(menu->rows().first());
        QCOMPARE(chosen, QList<qint64>{99});
        delete menu;
        QVERIFY(m_stage.popToRoot());
    }

    // The help page's content height is the picture's height at the screen's width; a missing
    // or zero-sized picture gives 0, never a NaN or an infinite height.
    void manualHeight_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<double>("height");
        QTest::newRow("750 x 3000 on 375") << QSizeF(750, 3000) << 375.0 << 1500.0;
        QTest::newRow("same width") << QSizeF(375, 812) << 375.0 << 812.0;
        QTest::newRow("missing picture") << QSizeF() << 375.0 << 0.0;
        QTest::newRow("zero width") << QSizeF(0, 3000) << 375.0 << 0.0;
        QTest::newRow("zero height") << QSizeF(750, 0) << 375.0 << 0.0;
    }
    void manualHeight()
    {
        QFETCH(QSizeF, image);
        QFETCH(double, screenWidth);
        QFETCH(double, height);
        QCOMPARE(ECNewManualViewController::contentHeightForImageSize(image, screenWidth), height);
    }

    void manualPage()
    {
        auto *page = m_stage.push(new ECNewManualViewController);
        QCOMPARE(page->windowTitle(), QStringLiteral("工作台帮助操作指南"));
        // The bundled guide is 250 points wide and 1000 high: at 375 it is 1500 high.
        QCOMPARE(page->imgContentHeight(), 1500.0);
        QCOMPARE(page->imageView()->size(), QSize(375, 1500));
        QVERIFY(!page->imageView()->pixmap().isNull());
        QCOMPARE(page->scrollView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(page->scrollView()->isVisible());
        // The user scrolls down the picture.
        QN_SCROLL(page->scrollView()->viewport(), QPoint(0, -600));
        QTRY_VERIFY(page->scrollView()->verticalScrollBar()->value() > 0);
        QVERIFY(m_stage.popToRoot());
    }

    void smallViews()
    {
        auto *page = new QNBaseViewController;
        auto *help = new ECWorkBenchHelpCell(QNTableViewCell::CellStyle::Default, QString(), page);
        help->setGeometry(0, 0, 375, 90);
        auto *more = new ECWorkBenchMoreView(page);
        more->setGeometry(10, 100, 60, 120);
        auto *empty = new ECWorkBenchNoDataView(page);
        empty->setGeometry(0, 240, 375, 130);
        empty->setTitleStr(QStringLiteral("暂无任务"));
        m_stage.push(page);

        QCOMPARE(help->bgImageView()->geometry(), QRect(10, 5, 355, 80));
        QVERIFY(!help->bgImageView()->pixmap().isNull());

        QCOMPARE(more->titleLabel()->text(), QStringLiteral("更多"));
        QCOMPARE(more->titleLabel()->width(), 15);
        QCOMPARE(more->titleLabel()->height(), 40);
        QCOMPARE(more->titleLabel()->geometry().center().x(), more->rect().center().x());
        // Vertical centre 10 above the tile's; the arrow 5 under the title, centred on it.
        QCOMPARE(more->titleLabel()->geometry().top() + 20, more->height() / 2 - 10);
        QCOMPARE(more->iconImg()->geometry(), QRect(more->titleLabel()->x(), more->titleLabel()->geometry().bottom() + 1 + 5, 15, 15));
        QVERIFY(!more->iconImg()->pixmap().isNull());
        QCOMPARE(more->bgView()->geometry(), more->rect());

        QCOMPARE(empty->contentLabel()->text(), QStringLiteral(" 暂无任务 "));
        QCOMPARE(empty->contentLabel()->height(), 22);
        QVERIFY(qAbs(empty->contentLabel()->geometry().center().x() - empty->rect().center().x()) <= 1);
        QVERIFY(qAbs(empty->contentLabel()->geometry().center().y() - empty->rect().center().y()) <= 1);
        QCOMPARE(empty->lineView()->geometry().left(), 45);
        QCOMPARE(empty->lineView()->geometry().right() + 1, 375 - 45);
        // The message sits on a white gap in the line.
        const QImage shot = empty->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        const int lineY = int(empty->lineView()->y() * dpr);
        QCOMPARE(shot.pixelColor(QPoint(int(60 * dpr), lineY)).rgb(), QColor(0xBB, 0xBB, 0xC0).rgb());
        // Inside the label's leading space the line is covered.
        QCOMPARE(shot.pixelColor(QPoint(int((empty->contentLabel()->x() + 1) * dpr), lineY)).rgb(), QColor(Qt::white).rgb());
        // An empty message still leaves a gap of two spaces.
        empty->setTitleStr(QString());
        QCOMPARE(empty->contentLabel()->text(), QStringLiteral("  "));
        QVERIFY(empty->contentLabel()->width() > 0);
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkBenchViews)
#include "tst_ECWorkBenchViews.moc"
