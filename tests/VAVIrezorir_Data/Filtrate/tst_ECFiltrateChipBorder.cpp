// The filter's chosen option chip: its kMain_one border is half a point, one device pixel at a
// device pixel ratio of 2.

#include "QNTestMain.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QLabel>
#include <QTest>

class tst_ECFiltrateChipBorder : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void chosenChipBorder()
    {
        ECStatisticsFiltrateTypeItem item;
        item.setItemTitle(QString()); // no text of the border's colour inside
        item.setIsUse(true);
        item.setIsSelect(true);
        item.resize(100, 30);
        item.itemLabel()->resize(100, 30);
        const QColor chosen = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(item.itemLabel(), 2, Qt::white), chosen), 1);
    }
};

QN_TEST_MAIN(tst_ECFiltrateChipBorder)
#include "tst_ECFiltrateChipBorder.moc"
