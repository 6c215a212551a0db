// The guide home's lines as drawn at a device pixel ratio of 2: the empty state's line half a
// point high, one device pixel in BBBBC0; the cards' E5E9ED borders half a point (the hot goods
// tile, the customer card's empty state), the customer panel's one point.

#include "QNTestMain.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "GCMainNoDataView.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QTest>

class tst_GCMainLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void emptyLine()
    {
        GCMainNoDataView view;
        view.resize(345, 120);
        view.lineView();
        view.resize(345, 121);
        const QImage image = QNTestLines::drawn(&view, 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, QColor(0xBB, 0xBB, 0xC0)), 1);
    }

    void cardBorders_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("devicePixels");
        QTest::newRow("hot goods tile") << 0 << 1;
        QTest::newRow("customer card empty state") << 1 << 1;
        QTest::newRow("customer panel") << 2 << 2;
    }
    void cardBorders()
    {
        QFETCH(int, card);
        QFETCH(int, devicePixels);
        QWidget host;
        host.resize(345, 300);
        QWidget *shown = nullptr;
        if (card == 0) {
            shown = new GCMainHotGoodsItem(QRect(0, 0, 110, 190), &host);
        } else if (card == 1) {
            auto *free = new GCMainMineCustomerFreeView(&host);
            free->resize(345, 200);
            shown = free->findChild<QWidget *>(QStringLiteral("GCMainMineCustomerFreeBg"));
            QVERIFY(shown);
        } else {
            shown = new GCMainMineCustomerItemView(QRect(0, 0, 300, 140), &host);
        }
        const QImage image = QNTestLines::drawn(shown, 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, QColor(0xE5, 0xE9, 0xED)), devicePixels);
    }
};

QN_TEST_MAIN(tst_GCMainLines)
#include "tst_GCMainLines.moc"
