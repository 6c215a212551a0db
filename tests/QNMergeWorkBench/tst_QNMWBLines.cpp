// The merged workbench's lines as drawn at a device pixel ratio of 2: the imitate entrance's row
// line and its bottom bar's top line (E0E0E1) and the announcement card's line under the time
// (F2F2F2) are half a point, one device pixel.

#include "QNTestMain.h"
#include "QNMWBImitateEntranceCell.h"
#include "QNMWBImitateEntranceController.h"
#include "QNMWBPublicNoticeCell.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QTest>

#include <memory>

class tst_QNMWBLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void halfPointLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("imitate row line") << 0 << QColor(0xE0, 0xE0, 0xE1);
        QTest::newRow("imitate bottom bar top line") << 1 << QColor(0xE0, 0xE0, 0xE1);
        QTest::newRow("announcement line") << 2 << QColor(0xF2, 0xF2, 0xF2);
    }
    void halfPointLines()
    {
        QFETCH(int, kind);
        QFETCH(QColor, colour);
        std::unique_ptr<QWidget> owner;
        QWidget *shown = nullptr;
        if (kind == 0) {
            owner = std::make_unique<QNMWBImitateEntranceCell>();
            owner->resize(375, 83);
        } else if (kind == 1) {
            auto *page = new QNMWBImitateEntranceController;
            owner.reset(page);
            page->resize(375, 812);
            shown = page->bottomView();
            page->resize(375, 800);
        } else {
            auto *cell = new QNMWBPublicNoticeCell(QNTableViewCell::CellStyle::Default, QString());
            owner.reset(cell);
            cell->resize(375, 120);
            cell->lineView()->show();
        }
        if (!shown)
            shown = owner.get();
        QVERIFY(shown->width() > 0);
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(shown, 2), colour), 1);
    }

    // The imitate row's line runs from 15 in on the left to the right edge, along the bottom.
    void imitateRowLineInset()
    {
        QNMWBImitateEntranceCell cell;
        cell.resize(375, 83);
        const QImage image = QNTestLines::drawn(&cell, 2);
        const QColor line(0xE0, 0xE0, 0xE1);
        const int y = image.height() - 1;
        QVERIFY(image.pixelColor(2 * 15 - 1, y) != line);
        QCOMPARE(image.pixelColor(2 * 15 + 1, y), line);
        QCOMPARE(image.pixelColor(image.width() - 1, y), line);
    }
};

QN_TEST_MAIN(tst_QNMWBLines)
#include "tst_QNMWBLines.moc"
