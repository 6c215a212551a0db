// Rows and lines of the shared table: a touched row with a grey selection turns grey while the
// finger is on it (and only then), a row without one does not; the table's single-line
// separator, the key-value and address rows' lines and the time picker's lines are one device
// pixel at a device pixel ratio of 2.

#include "QNTestMain.h"
#include "QNCommonCell.h"
#include "QNCommonRowCell.h"
#include "QNNormalMinCell.h"
#include "QNSelectTimerPickerView.h"
#include "QNShippingAddressAddTVCell.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNBaseStyle.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QTest>

#include <memory>

namespace {
// Serves as both data source and delegate for a table of three rows, each 50 high. The style is
// applied each time a row is asked for, but filledContent only when a cell is created, so both
// have to be set before the table loads its rows.
class TouchedRowsSource : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    QNTableViewCell::SelectionStyle style = QNTableViewCell::SelectionStyle::None;
    bool filledContent = true;
    int taps = 0;
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 3; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &) override
    {
        // Null means there is no cell to reuse, and a new one is made under the same identifier.
        QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("touched"));
        if (!cell) {
            cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("touched"));
            // A row that fills its content white, as most rows do, once when it is made.
            if (filledContent) {
                // An opaque content view would cover a grey painted only on the cell behind it, so
                // a touch has to show through this fill as well.
                cell->contentView()->setAutoFillBackground(true);
                QPalette palette = cell->contentView()->palette();
                palette.setColor(QPalette::Window, Qt::white);
                cell->contentView()->setPalette(palette);
            }
        }
        cell->setShowsSeparator(false);
        // Set on reused cells too, since they come back with whatever style they had before.
        cell->setSelectionStyle(style);
        return cell;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 50; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override { ++taps; }
};
} // namespace

// Draws rows and pickers into images and reads colours and line thickness back from the pixels, so
// it tests what is seen and not what the properties say. The theme's colour map is loaded once
// before the first test, and the checks stop there if that fails.
class tst_QNTouchedRowsAndLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    // The style travels as an int and is cast back in the test, which spares registering the enum
    // as a metatype. Grey is expected with a grey selection whether or not the content is filled.
    void touchedRowTurnsGrey_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("filledContent");
        QTest::addColumn<bool>("grey");
        QTest::newRow("grey selection, white content") << int(QNTableViewCell::SelectionStyle::Gray) << true << true;
        QTest::newRow("grey selection, clear content") << int(QNTableViewCell::SelectionStyle::Gray) << false << true;
        QTest::newRow("no selection look") << int(QNTableViewCell::SelectionStyle::None) << true << false;
    }
    void touchedRowTurnsGrey()
    {
        QFETCH(int, style);
        QFETCH(bool, filledContent);
        QFETCH(bool, grey);
        // Declared before the window so that it is destroyed after it: the table in the window
        // points to this source, also when a failed check leaves the test early.
        TouchedRowsSource source;
        source.style = QNTableViewCell::SelectionStyle(style);
        source.filledContent = filledContent;
        QWidget window;
        window.resize(375, 300);
        // Fills the window white whatever palette the platform supplies, so the colour behind the
        // table is known.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        auto *table = new QNTableView(QNTableView::Style::Plain, &window);
        table->setGeometry(0, 0, 375, 300);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->reloadData();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Rows are 50 high, so the second covers y from 50 to 99 and 75 is its middle. The table
        // sits at the window's origin and is not scrolled.
        const QPoint row(100, 75); // the second row
        const QColor touched(0xD9, 0xD9, 0xD9);
        // Draws the window again on each call, so a polled comparison sees the current state. At a
        // ratio of 1 the image's pixels match the window's coordinates.
        auto colourAt = [&] { return QNTestLines::at(QNTestLines::drawn(&window, 1), row); };
        QCOMPARE(colourAt(), QColor(Qt::white));
        // The event goes to the viewport, so the window point is converted into the viewport's
        // coordinates first.
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, table->viewport()->mapFrom(&window, row));
        // Polled, because the highlight may appear some time after the press; the macro keeps the
        // event loop running while it waits.
        QTRY_COMPARE(colourAt(), grey ? touched : QColor(Qt::white));
        // Only the touched row.
        QCOMPARE(QNTestLines::at(QNTestLines::drawn(&window, 1), QPoint(100, 25)), QColor(Qt::white));
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, table->viewport()->mapFrom(&window, row));
        QTRY_COMPARE(colourAt(), QColor(Qt::white));
        // Press and release on the same point make one selection, including for the row without a
        // selection look.
        QCOMPARE(source.taps, 1);
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }

    // The colour is both what the image is searched for and, for the plain separator, what the
    // cell is given. The other kinds have to draw it by themselves.
    void rowLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("table cell separator") << "separator" << QColor(0xEE, 0xEE, 0xEE);
        QTest::newRow("key-value separator") << "key-value" << QColor(0xEE, 0xEE, 0xEE);
        QTest::newRow("compact key-value separator") << "compact" << QColor(0xEE, 0xEE, 0xEE);
        QTest::newRow("plain row line") << "plain row" << QColor(0xEE, 0xEE, 0xEE);
        QTest::newRow("address row line") << "address" << QColor(0xF2, 0xF2, 0xF2);
        QTest::newRow("time picker lines") << "picker" << QColor(0x2A, 0x29, 0x33);
    }
    void rowLines()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        // None of these widgets has a parent, so this pointer owns whichever one the row builds.
        std::unique_ptr<QWidget> widget;
        if (kind == QLatin1String("separator")) {
            auto *cell = new QNTableViewCell;
            cell->setSeparatorColor(colour);
            widget.reset(cell);
        } else if (kind == QLatin1String("key-value")) {
            auto *cell = new QNCommonCell;
            cell->setIsShowSepLine(true);
            widget.reset(cell);
        } else if (kind == QLatin1String("compact")) {
            auto *cell = new QNNormalMinCell;
            auto row = std::make_shared<QNCommonCellModel>();
            row->setKey(QStringLiteral("单号"));
            row->value = QStringLiteral("E1");
            row->showUnderLine = true;
            cell->setModel(row, 1, 3);
            widget.reset(cell);
        } else if (kind == QLatin1String("plain row")) {
            auto *cell = new QNCommonRowCell;
            cell->showLine(true);
            widget.reset(cell);
        } else if (kind == QLatin1String("address")) {
            widget = std::make_unique<QNShippingAddressAddTVCell>();
        } else {
            auto *picker = new QNSelectTimerPickerView;
            // The owner is a member of the test object and so outlives the picker, which is local
            // to the test.
            picker->setDelegate(&m_pickerOwner, nullptr);
            widget.reset(picker);
        }
        // At the delegate's row height of 36, the picker's 216 points show six rows.
        widget->resize(375, kind == QLatin1String("picker") ? 216 : 50);
        if (kind == QLatin1String("picker")) {
            widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        }
        // The picker is filled only once it has its final size and is on screen; the other widgets
        // are drawn without being shown.
        if (kind == QLatin1String("picker"))
            static_cast<QNSelectTimerPickerView *>(widget.get())->reloadDataView();
        const QImage image = QNTestLines::drawn(widget.get(), 2, QColor(0x12, 0x34, 0x56));
        // Thickness is counted in device pixels. At a ratio of 2 a line one point high would
        // measure 2, so 1 means half a point.
        QCOMPARE(QNTestLines::thickness(image, colour), 1);
        if (kind == QLatin1String("picker"))
            static_cast<QNSelectTimerPickerView *>(widget.get())->setDelegate(nullptr, nullptr);
    }

    // The table's separator colour is every row's: a transparent one draws no line under any
    // row, another colour draws the rows' lines in it; a row that chose its own keeps it.
    void tableSeparatorColourReachesItsRows_data()
    {
        // An invalid colour in the last column stands for "no line expected" and selects the other
        // branch of the test.
        QTest::addColumn<QColor>("tableColour");
        QTest::addColumn<bool>("cellOwnColour");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("transparent: no line") << QColor(Qt::transparent) << false << QColor();
        QTest::newRow("red") << QColor(Qt::red) << false << QColor(Qt::red);
        QTest::newRow("a row's own colour wins") << QColor(Qt::transparent) << true << QColor(Qt::blue);
    }
    void tableSeparatorColourReachesItsRows()
    {
        QFETCH(QColor, tableColour);
        QFETCH(bool, cellOwnColour);
        QFETCH(QColor, drawn);
        // Two rows that may carry a colour of their own. It is set once at creation, before the
        // table receives the cell, so the table's colour must not overwrite it.
        struct LinedSource : QNTableViewDataSource, QNTableViewDelegate
        {
            bool own = false;
            int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 2; }
            QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &) override
            {
                QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("lined"));
                if (!cell) {
                    cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("lined"));
                    if (own)
                        cell->setSeparatorColor(Qt::blue);
                }
                return cell;
            }
            double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 50; }
        } source;
        source.own = cellOwnColour;
        auto table = std::make_unique<QNTableView>();
        table->resize(375, 200);
        // Set before there are any rows, so the colour has to reach them as they are made.
        table->setSeparatorColor(tableColour);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->reloadData();
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
        QNTableViewCell *first = nullptr;
        // The assignment is repeated on every try, since the first row's cell may not exist
        // straight after the window is exposed.
        QTRY_VERIFY((first = table->cellForRowAtIndexPath({0, 0})));
        const QImage image = QNTestLines::drawn(first, 2, QColor(0x12, 0x34, 0x56));
        if (drawn.isValid()) {
            QCOMPARE(QNTestLines::thickness(image, drawn), 1);
        } else {
            // Nothing but the row's own fill at its bottom edge: no default grey line.
            const QColor bottom = image.pixelColor(image.width() / 2, image.height() - 1);
            QVERIFY2(bottom != QNBaseStyle::color(QNBaseStyle::kSeparatorColorId), qPrintable(bottom.name()));
            // Searches the image for the default grey as well, because the single pixel above
            // would miss a line drawn slightly higher.
            QCOMPARE(QNTestLines::thickness(image, QNBaseStyle::color(QNBaseStyle::kSeparatorColorId)), 0);
        }
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }

private:
    // Two columns of ten rows, for the picker's lines.
    struct PickerOwner : QNSelectTimerPickerViewDelegate
    {
        int numberOfSections() override { return 2; }
        int numberOfRowsInSection(int) override { return 10; }
        QStringList titlesForPickView(QNSelectTimerPickerView *) override { return {}; }
        double rowHeight() override { return 36; }
        QWidget *viewForRow(int, int) override { return new QWidget; }
        void didselectRow(int, int, const QList<QWidget *> &) override {}
    } m_pickerOwner;
};

QN_TEST_MAIN(tst_QNTouchedRowsAndLines)
#include "tst_QNTouchedRowsAndLines.moc"
