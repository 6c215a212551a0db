// The navigation title views as a user meets them: tabs tapped in the title's tab row with its
// sliding line and count badges, and the two-line title whose arrow turns on each tap.

#include "QNTestMain.h"
#include "QNNavcDoubleDeckTitleView.h"
#include "QNPageNavcTitleView.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// The models are shared pointers, so a test that keeps the returned list still reaches the same
// objects the row was given; reloadingABadgeFollowsItsCount() relies on this to change a count
// behind the row's back.
QNPageNavcTitleView::Items navcTitleItems(const QList<QPair<QString, qint64>> &tabs)
{
    QNPageNavcTitleView::Items items;
    for (const auto &[title, count] : tabs) {
        auto item = std::make_shared<QNPageNavcTitleModel>();
        item->title = title;
        item->count = count;
        items.append(item);
    }
    return items;
}
} // namespace

// Tests run one window at a time: makeRow() or the test itself builds it, with a 375 × 44 bar as
// the parent of the view under test, and cleanup() tears it down. What the row reports is
// collected in m_switches, so a test can compare the whole sequence of selections and not just the
// last one.
class tst_QNNavcTitleViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // A child of m_window and deleted with it, so the pointer is stale after cleanup() until the
    // next test builds a new bar.
    QWidget *m_bar = nullptr;
    QList<qint64> m_switches;

    // Returns null when the window does not get exposed in time, which is why callers check the
    // row with QVERIFY before using it.
    QNPageNavcTitleView *makeRow(qint64 type, const QNPageNavcTitleView::Items &items)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 200);
        m_bar = new QWidget(m_window.get());
        m_bar->setGeometry(0, 0, 375, 44);
        auto *row = new QNPageNavcTitleView(m_bar);
        row->setTitleViewType(type);
        // The block has to be set before the items: setTitleItems() selects the first tab and
        // reports it at once, and set later the block would miss that first 0.
        row->setSwitchBlock([this](qint64 index, const QNPageNavcTitleView::Items &) { m_switches << index; });
        row->setTitleItems(items);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return row;
    }

private slots:
    // Deleting the window takes the bar and the title view with it. The screen size is shared by
    // the whole process, so rowKeepsItsOwnFrame() would otherwise leave its 414 points to the
    // tests that follow.
    void cleanup()
    {
        m_window.reset();
        m_switches.clear();
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }

    void tappingTabsSelectsAndReports()
    {
        QNPageNavcTitleView *row = makeRow(1, navcTitleItems({{"待核销", 0}, {"已核销", 0}, {"全部", 0}}));
        QVERIFY(row);
        // Setting the items selected the first tab and told the owner once.
        QCOMPARE(m_switches, QList<qint64>{0});
        QCOMPARE(row->selectedBtn(), row->titleBtns().at(0));
        QCOMPARE(row->titleBtns().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QPushButton *button = row->titleBtns().at(i);
            QCOMPARE(button->property("tag").toInt(), 100 + i);
            QCOMPARE(button->geometry(), QRect(72 * i, 0, 72, 44)); // 216 / 3 wide
        }
        QPushButton *third = row->titleBtns().at(2);
        QN_TAP(third);
        QCOMPARE(m_switches, (QList<qint64>{0, 2}));
        QCOMPARE(row->selectedBtn(), third);
        QVERIFY(third->font().bold());
        QCOMPARE(third->palette().color(QPalette::ButtonText), QColor(0x25, 0x89, 0xFF));
        QVERIFY(!row->titleBtns().at(0)->font().bold());
        QCOMPARE(row->titleBtns().at(0)->palette().color(QPalette::ButtonText), QColor(Qt::black));
        // The line slides under the tapped title: 20 × 3, centred on it.
        QWidget *line = row->indicatorLine();
        QCOMPARE(line->size(), QSize(20, 3));
        // The line slides, so its centre is polled until it arrives; a plain QCOMPARE right after
        // the tap could catch it on the way.
        QTRY_COMPARE(line->geometry().center().x(), third->geometry().center().x());
        QVERIFY(line->isVisible());
        // The selected tab again: the owner hears it again.
        QN_TAP(third);
        QCOMPARE(m_switches, (QList<qint64>{0, 2, 2}));
    }

    void rowKeepsItsOwnFrame_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<QRect>("frame");
        // The wide row is the screen width less 108 points: 375 gives 267 and 414 gives 306. The
        // compact row is 216 on either screen.
        QTest::newRow("wide row") << qint64(0) << 375.0 << QRect(0, 0, 267, 44);
        QTest::newRow("wide row on a wider screen") << qint64(0) << 414.0 << QRect(0, 0, 306, 44);
        QTest::newRow("compact row") << qint64(1) << 375.0 << QRect(0, 0, 216, 44);
        QTest::newRow("any other type is compact") << qint64(-2) << 414.0 << QRect(0, 0, 216, 44);
    }
    void rowKeepsItsOwnFrame()
    {
        QFETCH(qint64, type);
        QFETCH(double, screenWidth);
        QFETCH(QRect, frame);
        // Set before makeRow(), so that the row already finds this width when it works out its
        // frame.
        QNScreen::setMainScreenSize(QSizeF(screenWidth, 812));
        QNPageNavcTitleView *row = makeRow(type, navcTitleItems({{"A", 0}, {"B", 0}}));
        QVERIFY(row);
        QCOMPARE(row->geometry(), frame);
        row->setFrame(QRect(30, 12, 90, 90));
        QCOMPARE(row->geometry(), frame);
        row->setGeometry(5, 6, 7, 8); // whatever the owner asks
        QCOMPARE(row->geometry(), frame);
        // An odd width shows where the spare point goes: 267 / 2 is 133, so the second tab is
        // expected to start at 267 - 133 = 134 and end flush with the row.
        const int w = frame.width() / 2;
        QCOMPARE(row->titleBtns().at(1)->geometry().x(), frame.width() - w);
    }

    void badges_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 hides") << qint64(0) << false << "";
        QTest::newRow("-3 hides") << qint64(-3) << false << "";
        QTest::newRow("1") << qint64(1) << true << "1";
        QTest::newRow("99") << qint64(99) << true << "99";
        QTest::newRow("100 is capped") << qint64(100) << true << "99+";
        QTest::newRow("5000 is capped") << qint64(5000) << true << "99+";
    }
    void badges()
    {
        QFETCH(qint64, count);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QNPageNavcTitleView *row = makeRow(0, navcTitleItems({{"订单", count}, {"售后", 0}}));
        QVERIFY(row);
        QLabel *badge = row->badgeLabel(0);
        QVERIFY(badge);
        QCOMPARE(badge->isVisible(), visible);
        // A tab with count 0 still has a label, only hidden, so badgeLabel(1) can be used here
        // without a null check.
        QVERIFY(!row->badgeLabel(1)->isVisible());
        if (!visible)
            return;
        QCOMPARE(badge->text(), text);
        QCOMPARE(badge->height(), 15);
        // One digit is a 15-point circle, anything wider a pill.
        if (text.size() == 1)
            QCOMPARE(badge->width(), 15);
        else
            QVERIFY(badge->width() > 15);
        // Straddling the title's top-right corner, inside the tab.
        QPushButton *tab = row->titleBtns().at(0);
        QCOMPARE(badge->parentWidget(), tab);
        QVERIFY(badge->x() > tab->width() / 2);
        QVERIFY(badge->y() < 44 / 2);
        // A child widget is clipped to its parent, so a badge reaching past the tab would be cut
        // off.
        QVERIFY(tab->rect().contains(badge->geometry()));
    }

    void reloadingABadgeFollowsItsCount()
    {
        QNPageNavcTitleView::Items items = navcTitleItems({{"订单", 3}, {"售后", 0}});
        QNPageNavcTitleView *row = makeRow(0, items);
        QVERIFY(row);
        QLabel *badge = row->badgeLabel(0);
        QCOMPARE(badge->text(), QStringLiteral("3"));
        const int narrow = badge->width();
        // The row is not told about this change; the badge is expected to show it after
        // reloadBadgeNumberWithIndex() has read the model again.
        items.at(0)->count = 150;
        row->reloadBadgeNumberWithIndex(0);
        QCOMPARE(badge->text(), QStringLiteral("99+"));
        QVERIFY(badge->width() > narrow);
        items.at(1)->count = 2;
        row->reloadBadgeNumberWithIndex(1);
        QVERIFY(row->badgeLabel(1)->isVisible());
        items.at(0)->count = 0;
        row->reloadBadgeNumberWithIndex(0);
        QVERIFY(!badge->isVisible());
        // Indexes without a tab are ignored.
        row->reloadBadgeNumberWithIndex(2);
        row->reloadBadgeNumberWithIndex(-1);
        // Past the last tab there is no label at all, unlike a count of 0, where the label exists
        // but is hidden.
        QVERIFY(!row->badgeLabel(2));
    }

    void aBadgeDoesNotCatchTheTap()
    {
        QNPageNavcTitleView *row = makeRow(0, navcTitleItems({{"订单", 0}, {"售后", 12}}));
        QVERIFY(row);
        QLabel *badge = row->badgeLabel(1);
        // The badge is a child of the tab, so the centre of its geometry is already in the tab's
        // coordinates and the tap lands right on the badge.
        QN_TAP(row->titleBtns().at(1), badge->geometry().center());
        QCOMPARE(m_switches, (QList<qint64>{0, 1}));
    }

    // The tap block captures taps and seen by reference, while the view lives on until cleanup().
    // It must therefore not be tapped once this function has returned.
    void doubleDeckTitle()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 200);
        m_bar = new QWidget(m_window.get());
        m_bar->setGeometry(0, 0, 375, 44);
        int taps = 0;
        QNNavcDoubleDeckTitleView *seen = nullptr;
        auto *view = QNNavcDoubleDeckTitleView::navcDoubleDeckTitleViewWithTitle(
            QStringLiteral("星光旗舰店"), QStringLiteral("总部"), true, [&](QNNavcDoubleDeckTitleView *titleView) {
                ++taps;
                seen = titleView;
            });
        // The call hands back the view itself; placing it gives 375 - 2 × 100 = 175 points of
        // width.
        QCOMPARE(view->enSureLocationWithView(m_bar), view);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // As high as the bar and 100 points in from each side.
        QCOMPARE(view->geometry(), QRect(100, 0, 175, 44));
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("星光旗舰店"));
        QCOMPARE(view->subTitleLabel()->text(), QStringLiteral("总部"));
        QVERIFY(view->titleLabel()->isVisible());
        QVERIFY(view->subTitleLabel()->geometry().top() >= view->titleLabel()->geometry().bottom());
        QVERIFY(view->isShowArrow());

        view->setTitleColor(Qt::red);
        view->setSubTitle(QStringLiteral("华东区"));
        QCOMPARE(view->titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(view->subTitleLabel()->text(), QStringLiteral("华东区"));

        QN_TAP(view);
        QCOMPARE(taps, 1);
        QCOMPARE(seen, view);
        // Waiting for the full half turn before the second tap means that tap starts from a
        // resting arrow, not from one still turning.
        QTRY_COMPARE(view->shownArrowRotation(), 180.0);
        QN_TAP(view);
        QCOMPARE(taps, 2);
        QTRY_COMPARE(view->shownArrowRotation(), 0.0); // back to its first direction

        // The view follows its bar without being placed again: 414 - 2 × 100 = 214.
        m_bar->resize(414, 44);
        QCOMPARE(view->geometry(), QRect(100, 0, 214, 44));
    }
};

QN_TEST_MAIN(tst_QNNavcTitleViews)
#include "tst_QNNavcTitleViews.moc"
