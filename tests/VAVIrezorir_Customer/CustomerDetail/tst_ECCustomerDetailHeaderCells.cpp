// The detail page's header cells on their own: the customer row with and without a phone and
// with null-like texts, the membership row, the trading grid (columns, rows, heights, refills
// replacing the items, an empty row) and the section header's tap rule.

#include "QNTestMain.h"
#include "ECAccountDetailsHeaderItemView.h"
#include "ECCustomerDetailInfoCell.h"
#include "ECCustomerDetailNormalCell.h"
#include "ECCustomerDetailSectionView.h"
#include "ECCustomerDetailTradingNumberCell.h"
#include "ECMyCustomerDetailCellModel.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Only the two texts are set; the row's other fields keep their defaults, so a cell fed with it
// can draw on nothing else.
ECMyCustomerDetailRow hcRow(const QString &lable, const QString &value)
{
    auto row = std::make_shared<ECMyCustomerDetailRowModel>();
    row->lable = lable;
    row->value = value;
    return row;
}
} // namespace

// Each test builds its cell on the stack, fills it by hand and reads the labels and geometry back,
// with no gateway or page behind it. Qt Test runs a slot once per row of the "_data" slot that
// shares its name.
class tst_ECCustomerDetailHeaderCells : public QObject
{
    Q_OBJECT

private slots:
    // The middle column is true exactly where the shown phone is empty: "<null>" and "null" count
    // as no phone, just as "" does.
    void customerRow_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownPhone");
        QTest::addColumn<bool>("middle");
        QTest::newRow("with a phone") << "王芳" << "13900001001" << "王芳" << "13900001001" << false;
        QTest::newRow("without a phone") << "张娜" << "" << "张娜" << "" << true;
        QTest::newRow("null-like texts") << "(null)" << "<null>" << "" << "" << true;
        QTest::newRow("markup as text") << "<b>郭</b>" << "null" << "<b>郭</b>" << "" << true;
    }
    void customerRow()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, phone);
        QFETCH(QString, shownName);
        QFETCH(QString, shownPhone);
        QFETCH(bool, middle);
        ECCustomerDetailInfoCell cell;
        cell.resize(375, 80);
        // Needed for the visibility check below: a child of a window that was never shown reports
        // isVisible() as false.
        cell.show();
        auto row = std::make_shared<ECMyCustomerDetailRowModel>();
        row->nickname = nickname;
        row->phone = phone;
        cell.setBaseModel(row);
        // Both name labels carry the text in either layout; only their visibility depends on the
        // phone.
        QCOMPARE(cell.titleLabel()->text(), shownName);
        QCOMPARE(cell.titleMiddleLabel()->text(), shownName);
        QCOMPARE(cell.phoneBtn()->text(), shownPhone);
        QCOMPARE(cell.titleMiddleLabel()->isVisible(), middle);
        // text() returns the source string even for rich text, so comparing "<b>郭</b>" alone would
        // not prove that the tags are displayed literally. The format does.
        QCOMPARE(cell.titleLabel()->textFormat(), Qt::PlainText);
        int taps = 0;
        cell.onClickPhoneBtnActionBlock = [&taps] { ++taps; };
        // A tap is tried only where a phone is shown, and only after the window is exposed, so
        // that the input reaches a window on screen.
        if (!middle) {
            QVERIFY(QTest::qWaitForWindowExposed(&cell));
            QN_TAP(cell.phoneBtn());
            QCOMPARE(taps, 1);
        }
    }

    void membershipRowShowsNullsAsEmpty()
    {
        ECCustomerDetailNormalCell cell;
        cell.setBaseModel(hcRow(QStringLiteral("会员等级"), QStringLiteral("(null)")));
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("会员等级"));
        QCOMPARE(cell.detailLabel()->text(), QString());
    }

    // Entries sit two to a row, so the height is 10 + 30 × rows: three entries need two rows, 10 +
    // 60 = 70. No entries give 0, without the 10 points of margin.
    void tradingGrid_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 40;
        QTest::newRow("two") << 2 << 40;
        QTest::newRow("three") << 3 << 70;
        QTest::newRow("four") << 4 << 70;
    }
    void tradingGrid()
    {
        QFETCH(int, entries);
        QFETCH(int, height);
        ECCustomerDetailTradingNumberCell cell;
        cell.resize(375, 100);
        QList<ECMyCustomerDetailRow> rows;
        for (int i = 0; i < entries; ++i)
            rows << hcRow(QStringLiteral("项%1").arg(i), QStringLiteral("%1").arg(i * 10));
        auto model = std::make_shared<ECMyCustomerDetailRowModel>();
        model->subSet = rows;
        cell.setBaseModel(model);
        // A refill (reuse, reload) replaces the items.
        cell.setBaseModel(model);
        QCOMPARE(cell.itemViews().size(), entries);
        // Counts the children still in the tree, not just the cell's own list: items of the first
        // fill that stayed parented to the cell would make this twice the number of entries.
        QCOMPARE(cell.findChildren<ECAccountDetailsHeaderItemView *>().size(), entries);
        QCOMPARE(cell.contentHeight(), height);
        // Width (375 − 2 × 15 − 10) / 2 = 167.5; columns at 15 and 192.5, rows 30 apart from 10.
        for (int i = 0; i < entries; ++i) {
            const QRect frame = cell.itemViews().at(i)->geometry();
            // QRect holds whole numbers, so 192.5 is expected as 192 and the width 167.5 as 167.
            // Entry 3 lands at x 192, y 30 × 1 + 10 = 40.
            QCOMPARE(frame.x(), i % 2 == 0 ? 15 : 192);
            QCOMPARE(frame.y(), 30 * (i / 2) + 10);
            QCOMPARE(frame.width(), 167);
            QCOMPARE(frame.height(), 20);
            // The full-width colon comes from the cell; the model's label is "项0" without it.
            QCOMPARE(cell.itemViews().at(i)->titleLabel()->text(), QStringLiteral("项%1：").arg(i));
            QCOMPARE(cell.itemViews().at(i)->detailLabel()->text(), QStringLiteral("%1").arg(i * 10));
            // Both texts grey "#8A8A8F" in the 13-point system font.
            for (QLabel *label : {cell.itemViews().at(i)->titleLabel(), cell.itemViews().at(i)->detailLabel()}) {
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(QStringLiteral("#8A8A8F")));
                // pixelSize() is -1 for a font sized in points, so this also requires the size to
                // be set in pixels.
                QCOMPARE(label->font().pixelSize(), 13);
            }
        }
    }

    void sectionHeaderTapsOnlyWithDetailText_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("calls");
        QTest::newRow("with 明细") << "明细" << 1;
        QTest::newRow("no detail") << "" << 0;
        QTest::newRow("null-like detail") << "(null)" << 0;
    }
    void sectionHeaderTapsOnlyWithDetailText()
    {
        QFETCH(QString, detail);
        QFETCH(int, calls);
        ECCustomerDetailSectionView header;
        QCOMPARE(header.detailLabel()->text(), QString());
        header.resize(375, 40);
        header.show();
        // The text is put straight into the label, with no model before it that could turn
        // "(null)" into an empty text.
        header.detailLabel()->setText(detail);
        header.operationType = QStringLiteral("trade");
        int called = 0;
        QString type;
        header.onClickActionBlock = [&](QObject *, const QString &operationType) {
            ++called;
            type = operationType;
        };
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QN_TAP(&header, QPoint(100, 20));
        // A count rather than a flag, so one tap reported twice fails as well.
        QCOMPARE(called, calls);
        // The type is written only inside the callback, so without a call there is nothing to
        // compare.
        if (calls)
            QCOMPARE(type, QStringLiteral("trade"));
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailHeaderCells)
#include "tst_ECCustomerDetailHeaderCells.moc"
