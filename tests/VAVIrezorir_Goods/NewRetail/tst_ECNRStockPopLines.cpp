// The stock change card's lines as drawn at a device pixel ratio of 2: the unchosen "增加"/"减少"
// toggle's border, the "取消" button's border (CACCD1) and the rule inside the amount field
// (E0E1E6) are half a point, one device pixel.

#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

class tst_ECNRStockPopLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void halfPointLines_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("unchosen toggle border") << 0 << QColor(0xCA, 0xCC, 0xD1);
        QTest::newRow("cancel button border") << 1 << QColor(0xCA, 0xCC, 0xD1);
        QTest::newRow("amount field rule") << 2 << QColor(0xE0, 0xE1, 0xE6);
    }
    void halfPointLines()
    {
        QFETCH(int, part);
        QFETCH(QColor, colour);
        ECNRGoodsModifyInvenPopController page;
        page.resize(375, 812);
        page.bgView()->resize(315, 300);
        QNTestLines::drawn(page.bgView(), 1); // lays the card out
        int thickest = 0;
        if (part == 0) {
            for (QWidget *toggle : {static_cast<QWidget *>(page.addBtn()), static_cast<QWidget *>(page.subBtn())}) {
                toggle->resize(120, 36);
                thickest = std::max(thickest, QNTestLines::thickness(QNTestLines::drawn(toggle, 2), colour));
            }
        } else if (part == 1) {
            page.cancelBtn()->resize(120, 40);
            thickest = QNTestLines::thickness(QNTestLines::drawn(page.cancelBtn(), 2), colour);
        } else {
            const QImage card = QNTestLines::drawn(page.bgView(), 2);
            thickest = QNTestLines::thickness(card, colour);
            // Its bottom 10 above the field's, 10 in from each end: the device row just above.
            const QRect field(page.inputField()->mapTo(page.bgView(), QPoint(0, 0)), page.inputField()->size());
            const int row = (field.bottom() + 1 - 10) * 2 - 1;
            QCOMPARE(card.pixelColor((field.x() + 10) * 2, row), colour);
            QCOMPARE(card.pixelColor((field.right() + 1 - 10) * 2 - 1, row), colour);
            QVERIFY(card.pixelColor(field.center().x() * 2, row + 1) != colour);
            QVERIFY(card.pixelColor((field.x() + 10) * 2 - 1, row) != colour);
        }
        QCOMPARE(thickest, 1);
    }
};

QN_TEST_MAIN(tst_ECNRStockPopLines)
#include "tst_ECNRStockPopLines.moc"
