// The guide home's empty state line as drawn at a device pixel ratio of 2: half a point high, one
// device pixel in BBBBC0.

#include "QNTestMain.h"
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
};

QN_TEST_MAIN(tst_GCMainLines)
#include "tst_GCMainLines.moc"
