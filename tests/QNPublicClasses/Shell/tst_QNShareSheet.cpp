// The share sheet and its grid against the messaging-platform double: cell defaults, grid
// columns and rows, the separator, sheet heights, targets left out without the messaging app,
// and a user tapping a target, the cancel control and the dimmed page.

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareController.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QList<QNShareItemModel> shareSheetItems(int count)
{
    QList<QNShareItemModel> items;
    for (int k = 0; k < count; ++k)
        items << QNShareItemModel::addItem(QStringLiteral("目标%1").arg(k), QStringLiteral("pzui_icon_share_poster"),
                                           quint64(10 + k));
    return items;
}

QList<QNShareItemModel> shareSheetChatMomentsLink()
{
    return {QNShareItemModel::addItem(QStringLiteral("微信好友"), QStringLiteral("pzui_icon_share_wechat"), 0),
            QNShareItemModel::addItem(QStringLiteral("朋友圈"), QStringLiteral("pzui_icon_share_timeline"), 1),
            QNShareItemModel::addItem(QStringLiteral("复制链接"), QStringLiteral("pzui_icon_share_copylink"), 3)};
}
} // namespace

class tst_QNShareSheet : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase()
    {
        QNScreen::setBottomSafeAreaInset(0);
        platform::MessagingPlatform::setInstance(nullptr);
        m_harness.finish();
    }

    void init()
    {
        QVERIFY(m_harness.reset());
        QNScreen::setBottomSafeAreaInset(0);
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
    }

    // Zero sizes, no colour and no top space: a 50 × 50 icon 20 from the top, centred, and a
    // 12-high title in 8A8A8F 10 below it.
    void cellDefaults()
    {
        std::unique_ptr<QNShareItemView> cell(QNShareItemView::loadView(
            QRectF(0, 0, 80, 100), QNShareItemModel::addItem(QStringLiteral("复制链接"), QString(), 3), 0, 0, QColor(), 0));
        QCOMPARE(cell->itemImageView()->geometry(), QRect(15, 20, 50, 50));
        QCOMPARE(cell->itemTitleLabel()->geometry(), QRect(0, 80, 80, 12));
        QCOMPARE(cell->itemTitleLabel()->palette().color(QPalette::WindowText), QColor(0x8A, 0x8A, 0x8F));
        QCOMPARE(cell->itemTitleLabel()->text(), QStringLiteral("复制链接"));
        QCOMPARE(cell->itemButton()->geometry(), QRect(0, 0, 80, 100));
    }

    // Column width = panel width / per row (0 per row means 5), rows of 85 when no height is set.
    void gridPlacesCells_data()
    {
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("0 per row is 5") << 0 << 7 << 6 << QRect(8 + 100, 85, 100, 85);
        QTest::newRow("4 per row, last") << 4 << 7 << 6 << QRect(8 + 250, 85, 125, 85);
        QTest::newRow("first") << 2 << 4 << 0 << QRect(8, 0, 250, 85);
    }
    void gridPlacesCells()
    {
        QFETCH(int, perRow);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QRect, frame);
        QNShareBgView panel;
        panel.shareViewFrame = QRectF(0, 0, 500, 300);
        panel.line_SidesSpace = 8;
        panel.loadShareItems(shareSheetItems(count), perRow);
        QCOMPARE(panel.itemViews().size(), count);
        QCOMPARE(panel.itemViews().at(index)->geometry(), frame);
        QVERIFY(panel.halvingLines().isEmpty());
    }

    // A refill replaces the cells and separators of the earlier list.
    void refillReplacesTheCells()
    {
        QNShareBgView panel;
        panel.shareViewFrame = QRectF(0, 0, 500, 300);
        panel.needHalvingLine = true;
        panel.loadShareItems(shareSheetItems(6), 3);
        panel.loadShareItems(shareSheetItems(2), 3);
        QTest::qWait(0);
        QCOMPARE(panel.itemViews().size(), 2);
        QVERIFY(panel.halvingLines().isEmpty());
    }

    // Six items, three per row, with the separator on: one line under the first row, across
    // the whole panel.
    void separatorUnderTheFirstRow()
    {
        QNShareBgView panel;
        panel.shareViewFrame = QRectF(0, 0, 300, 170);
        panel.needHalvingLine = true;
        panel.loadShareItems(shareSheetItems(6), 3);
        QCOMPARE(panel.halvingLines().size(), 1);
        const QRect line = panel.halvingLines().first()->geometry();
        QCOMPARE(line.top(), 85);
        QCOMPARE(line.width(), 300);
        QVERIFY(line.height() <= 1);
        // "CCCCCC", half a point high: one device pixel at a ratio of 2.
        panel.resize(300, 170);
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(&panel), QColor(0xCC, 0xCC, 0xCC)), 1);

        QNShareBgView single;
        single.shareViewFrame = QRectF(0, 0, 300, 85);
        single.needHalvingLine = true;
        single.loadShareItems(shareSheetItems(3), 3);
        QVERIFY(single.halvingLines().isEmpty());
    }

    // Sheet height: rows × 85, plus 125 with the top and bottom areas, plus 34 on a notched
    // screen; chat and moments drop out without the messaging app.
    void sheetHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("showType");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("cells");
        QTest::newRow("7 items") << 7 << true << 0.0 << 1 << 295.0 << 7;
        QTest::newRow("7 items, notched") << 7 << true << 34.0 << 1 << 329.0 << 7;
        QTest::newRow("7 items, no areas") << 7 << true << 0.0 << 0 << 170.0 << 7;
        QTest::newRow("empty") << 0 << true << 0.0 << 1 << 125.0 << 0;
        QTest::newRow("chat, moments, link; no app") << -1 << false << 0.0 << 1 << 210.0 << 1;
        QTest::newRow("chat, moments, link") << -1 << true << 0.0 << 1 << 210.0 << 3;
    }
    void sheetHeight()
    {
        QFETCH(int, count);
        QFETCH(bool, installed);
        QFETCH(double, inset);
        QFETCH(int, showType);
        QFETCH(double, height);
        QFETCH(int, cells);
        m_messaging->installed = installed;
        QNScreen::setBottomSafeAreaInset(inset);
        QNShareController page;
        page.resize(375, 812);
        page.setShareItemViewUI(count < 0 ? shareSheetChatMomentsLink() : shareSheetItems(count), showType);
        QCOMPARE(page.shareHeight, float(height));
        QCOMPARE(page.contentViewHeight(), height);
        QCOMPARE(page.shareBGView()->itemViews().size(), cells);
        QCOMPARE(page.topView()->isVisibleTo(&page), showType == 1);
        QCOMPARE(page.bottomView()->isVisibleTo(&page), showType == 1);
        if (showType == 1)
            QCOMPARE(page.bottomViewBottom(), inset);
    }

    // Show type 1's top area, 50 high, is the sheet's title bar: no band left empty above the grid.
    void topAreaCarriesItsTitle()
    {
        QNShareController page;
        page.resize(375, 812);
        page.setShareItemViewUI(shareSheetItems(3), 1);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.topView()->height(), 50);
        QLabel *title = page.titleLabel();
        QVERIFY(title && title->isVisible());
        QVERIFY(!title->text().isEmpty());
        QCOMPARE(title->geometry(), page.topView()->rect());
        page.setShareItemViewUI(shareSheetItems(3), 0);
        QVERIFY(!title->isVisible());
    }

    // With the messaging app missing the per-row count still comes from the whole list: the
    // copy-link cell sits in the first third.
    void remainingTargetKeepsItsColumnWidth()
    {
        m_messaging->installed = false;
        QNShareController page;
        page.resize(375, 812);
        page.setShareItemViewUI(shareSheetChatMomentsLink(), 1);
        const QList<QNShareItemView *> cells = page.shareBGView()->itemViews();
        QCOMPARE(cells.size(), 1);
        QCOMPARE(cells.first()->itemModel().title, QStringLiteral("复制链接"));
        QVERIFY(cells.first()->geometry().right() < page.width() / 3 + 8);
    }

    // With rounded corners on, the sheet's top corners are cut away and its bottom ones kept.
    void roundedTopCorners_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::newRow("rounded") << true;
        QTest::newRow("square") << false;
    }
    void roundedTopCorners()
    {
        QFETCH(bool, rounded);
        QNShareController page;
        page.resize(375, 812);
        page.isShowCornerRadiaus = rounded;
        page.setShareItemViewUI(shareSheetItems(3), 1);
        const QRegion mask = page.contentView()->mask();
        QCOMPARE(mask.isEmpty(), !rounded);
        if (!rounded)
            return;
        const QRect sheet = page.contentView()->rect();
        QVERIFY(!mask.contains(sheet.topLeft()));
        QVERIFY(!mask.contains(sheet.topRight()));
        QVERIFY(mask.contains(QPoint(sheet.center().x(), 0)));
        QVERIFY(mask.contains(QPoint(0, 10)));
        QVERIFY(mask.contains(QPoint(1, sheet.height() - 2)));
    }

    // The user sees the sheet slide up, taps a target and the page learns which one.
    void tappedTargetIsReported()
    {
        QPointer<QNShareController> page = new QNShareController;
        QList<QNShareItemModel> tapped;
        page->shareBGView()->shareSelectItemback = [&](const QNShareItemModel &item) { tapped << item; };
        page->show();
        page->setShareItemViewUI(shareSheetChatMomentsLink(), 1);
        QNShareItemView *link = page->shareBGView()->itemViews().at(2);
        QN_SETTLE(link->itemButton());
        QTRY_COMPARE(page->contentView()->geometry().bottom() + 1, page->height());
        QN_TAP(link->itemButton());
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().shareType, quint64(3));
        QCOMPARE(tapped.first().title, QStringLiteral("复制链接"));
        page->showAnimate(false);
        QTRY_VERIFY(page.isNull());
    }

    // The sheet slides over 0.25 s easing in and out: a quarter of the way in time it has covered
    // about 13 % of its height (linear: 25 %); sliding out closes the page at the end.
    void sheetSlidesEasingInAndOut()
    {
        QPointer<QNShareController> page = new QNShareController;
        page->show();
        page->setShareItemViewUI(shareSheetItems(3), 1);
        QTRY_COMPARE(page->contentViewBottom(), 0.0);
        const double height = page->shareHeight;
        QVERIFY(height > 0);
        PZAnimationClock::setManual(true);
        page->showAnimate(false);
        PZAnimationClock::advance(0.0625);
        const double covered = -page->contentViewBottom() / height;
        PZAnimationClock::advance(0.3);
        PZAnimationClock::setManual(false);
        QVERIFY2(covered > 0.05 && covered < 0.2, qPrintable(QString::number(covered)));
        QTRY_VERIFY(page.isNull());
    }

    // "取消" and a tap on the dimmed page both slide the sheet away and close the page.
    void cancelAndOutsideTapClose_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("cancel") << false;
        QTest::newRow("outside") << true;
    }
    void cancelAndOutsideTapClose()
    {
        QFETCH(bool, outside);
        QPointer<QNShareController> page = new QNShareController;
        int taps = 0;
        page->shareBGView()->shareSelectItemback = [&](const QNShareItemModel &) { ++taps; };
        page->show();
        page->setShareItemViewUI(shareSheetItems(3), 1);
        QN_SETTLE(page->cancelButton());
        if (outside)
            QN_TAP(page.data(), QPoint(page->width() / 2, 40));
        else
            QN_TAP(page->cancelButton());
        QTRY_VERIFY(page.isNull());
        QCOMPARE(taps, 0);
    }
};

QN_TEST_MAIN(tst_QNShareSheet)
#include "tst_QNShareSheet.moc"
