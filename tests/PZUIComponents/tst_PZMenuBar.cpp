#include "QNTestMain.h"
#include <QTest>

#include "PZMenuBar.h"
#include "QNTestInput.h"

#include <memory>

namespace {
std::unique_ptr<PZMenuBar> makeBar(int mode = 0)
{
    std::unique_ptr<PZMenuBar> bar(PZMenuBar::barWithFrame(QRect(0, 0, 300, 45), mode));
    bar->setSelectedlineSize(QSizeF(20, 4));
    bar->setItemTitleSpace(0);
    bar->show();
    return bar;
}

QPoint centreOf(const PZMenuBar &bar, int index) { return bar.itemRect(index).center().toPoint(); }
} // namespace

class tst_PZMenuBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updateSelectsRequestedItem_data();
    void updateSelectsRequestedItem();
    void tapCallsActionBeforeSelecting();
    void tapOnSelectedItemStillReported();
    void programmaticSelectionIsSilent();
    void emptyListKeepsItemsAndHidesLine();
    void itemWidthModes();
};

void tst_PZMenuBar::updateSelectsRequestedItem_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("past the end falls back to the first") << 5 << 0;
    QTest::newRow("negative falls back to the first") << -1 << 0;
}

void tst_PZMenuBar::updateSelectsRequestedItem()
{
    QFETCH(int, requested);
    QFETCH(int, expected);
    auto bar = makeBar();
    bar->updateWithTitleItems({QStringLiteral("短信登录"), QStringLiteral("密码登录")}, requested);
    QCOMPARE(bar->selectedIndex(), expected);
    // The line sits under the selected item, centred, at the bar's bottom.
    const QRectF line = bar->selectedLineRect();
    QCOMPARE(line.size(), QSizeF(20, 4));
    QCOMPARE(line.center().x(), bar->itemRect(expected).center().x());
    QCOMPARE(line.bottom(), 45.0);
}

void tst_PZMenuBar::tapCallsActionBeforeSelecting()
{
    auto bar = makeBar();
    bar->updateWithTitleItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QList<QPair<int, int>> seen; // (tapped, selected at the time of the call)
    PZMenuBar *raw = bar.get();
    bar->setDidSelectedItemAction([&seen, raw](int index) { seen.append({index, raw->selectedIndex()}); });
    QN_TAP(bar.get(), centreOf(*bar, 2));
    QCOMPARE(seen, (QList<QPair<int, int>>{{2, 0}}));
    QCOMPARE(bar->selectedIndex(), 2);
    // A tap beside every item reports nothing.
    QN_TAP(bar.get(), QPoint(299, 20));
    QCOMPARE(seen.size(), 1);
}

void tst_PZMenuBar::tapOnSelectedItemStillReported()
{
    auto bar = makeBar();
    bar->updateWithTitleItems({QStringLiteral("短信登录"), QStringLiteral("密码登录")}, 1);
    int calls = 0;
    bar->setDidSelectedItemAction([&calls](int index) {
        QCOMPARE(index, 1);
        ++calls;
    });
    QN_TAP(bar.get(), centreOf(*bar, 1));
    QN_TAP(bar.get(), centreOf(*bar, 1));
    QCOMPARE(calls, 2);
    QCOMPARE(bar->selectedIndex(), 1);
}

void tst_PZMenuBar::programmaticSelectionIsSilent()
{
    auto bar = makeBar();
    bar->updateWithTitleItems({QStringLiteral("A"), QStringLiteral("B")});
    int calls = 0;
    bar->setDidSelectedItemAction([&calls](int) { ++calls; });
    bar->didSelectItemAtIndex(1);
    QCOMPARE(bar->selectedIndex(), 1);
    bar->didSelectItemAtIndex(2);
    bar->didSelectItemAtIndex(-1);
    QCOMPARE(bar->selectedIndex(), 1);
    QCOMPARE(calls, 0);
}

void tst_PZMenuBar::emptyListKeepsItemsAndHidesLine()
{
    auto bar = makeBar();
    bar->updateWithTitleItems({QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(!bar->isSelectedLineHidden());
    bar->updateWithTitleItems({});
    QCOMPARE(bar->titleItems(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(bar->isSelectedLineHidden());
    QVERIFY(bar->selectedLineRect().isEmpty());
}

void tst_PZMenuBar::itemWidthModes()
{
    auto byTitle = makeBar(0);
    byTitle->setItemSpace(30);
    byTitle->setItemTitleSpace(5);
    byTitle->updateWithTitleItems({QStringLiteral("短"), QStringLiteral("长长长长")});
    QVERIFY(byTitle->itemRect(1).width() > byTitle->itemRect(0).width());
    // Neighbours are itemSpace minus twice the title space apart.
    QCOMPARE(byTitle->itemRect(1).left() - byTitle->itemRect(0).right(), 20.0);

    auto equal = makeBar(1);
    equal->setMinItemSize(QSizeF(75, 44));
    equal->setItemSpace(0);
    equal->updateWithTitleItems({QStringLiteral("短"), QStringLiteral("长长长长")});
    QCOMPARE(equal->itemRect(0).width(), 150.0);
    QCOMPARE(equal->itemRect(1).width(), 150.0);
    equal->updateWithTitleItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5")});
    QCOMPARE(equal->itemRect(4).width(), 75.0); // 300 / 5 = 60, raised to the minimum
}

QN_TEST_MAIN(tst_PZMenuBar)
#include "tst_PZMenuBar.moc"
