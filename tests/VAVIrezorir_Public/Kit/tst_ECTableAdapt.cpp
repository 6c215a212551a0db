// A table described as data: sections and rows from their models, heights, header and footer
// views (a render callback over a fixed view), the display and tap callbacks as a user taps a
// row, and lookups past the end.

#include "QNTestMain.h"
#include "ECTableViewAdaptFactory.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Builds one row for the tests. The text is captured by value, but the two lists are captured as
// pointers, so they must outlive any table that can still call the row. A null list leaves its
// block unset, which is how a test gets a row without that callback.
std::shared_ptr<ECTableViewAdaptCellModel> ecTableAdaptRow(const QString &text, double height,
                                                           QList<QNIndexPath> *displayed, QList<QNIndexPath> *tapped)
{
    auto row = std::make_shared<ECTableViewAdaptCellModel>();
    row->height = height;
    // A dequeued cell may still show the text of the row it served before, so the text is set on
    // both paths, not just on a new cell. Both uses of the identifier must match, or a finished
    // cell would not be found again.
    row->renderBlock = [text](const QNIndexPath &, QNTableView *table) {
        QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("ECTableAdaptRow"));
        if (!cell)
            cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECTableAdaptRow"));
        cell->textLabel()->setText(text);
        return cell;
    };
    if (displayed)
        row->willDisplayBlock = [displayed](QNTableViewCell *, const QNIndexPath &indexPath, QNTableView *) {
            *displayed << indexPath;
        };
    if (tapped)
        row->selectionBlock = [tapped](const QNIndexPath &indexPath, QNTableView *) { *tapped << indexPath; };
    return row;
}
} // namespace

// The first test asks the factory directly, without a table; the second lets a real table ask it,
// so layout, display and taps run through the same models.
class tst_ECTableAdapt : public QObject
{
    Q_OBJECT

private slots:
    // The table argument is null throughout, so the factory has to answer these lookups from its
    // models alone. A missing section or row gives a null model, a height of 0 or a count of 0.
    void defaultsAndLookups()
    {
        ECTableViewAdaptCellModel row;
        QCOMPARE(row.height, ECTableViewAutomaticDimension);
        ECTableViewAdaptSectionModel section;
        QCOMPARE(section.headerHeight, ECTableViewAutomaticDimension);
        QCOMPARE(section.footerHeight, ECTableViewAutomaticDimension);
        QVERIFY(section.cellModelArray.isEmpty());

        ECTableViewAdaptFactory factory;
        QVERIFY(factory.sectionModelArray.isEmpty());
        auto first = std::make_shared<ECTableViewAdaptSectionModel>();
        first->cellModelArray << ecTableAdaptRow("a", 44, nullptr, nullptr);
        factory.sectionModelArray << first;
        // Comparing shared pointers checks identity: the lookup returns the very section that was
        // added, not an equal copy.
        QCOMPARE(factory.sectionModelAtSection(0), first);
        QVERIFY(!factory.sectionModelAtSection(1));
        QVERIFY(!factory.sectionModelAtSection(-1));
        QVERIFY(factory.cellModelAtIndexPath({0, 0}));
        QVERIFY(!factory.cellModelAtIndexPath({0, 1}));
        QVERIFY(!factory.cellModelAtIndexPath({2, 0}));
        // Section 0 exists but holds one row, so row 1 is past its end. The answer is 0, not the
        // automatic dimension that a fresh row model starts with.
        QCOMPARE(factory.tableViewHeightForRowAtIndexPath(nullptr, {0, 1}), 0.0);
        QCOMPARE(factory.tableViewNumberOfRowsInSection(nullptr, 3), 0);
        QCOMPARE(factory.tableViewHeightForHeaderInSection(nullptr, 3), 0.0);
        // A tap on a row past the end does nothing.
        factory.tableViewDidSelectRowAtIndexPath(nullptr, {0, 5});
    }

    void tableFromModels()
    {
        QList<QNIndexPath> displayed;
        QList<QNIndexPath> tapped;
        ECTableViewAdaptFactory factory;

        auto quick = std::make_shared<ECTableViewAdaptSectionModel>();
        quick->headerHeight = 30;
        auto *fixedHeader = new QLabel(QStringLiteral("固定"));
        quick->setHeaderView(fixedHeader);
        // The argument is the section index, so section 0 gives "区0". The text differs from the
        // fixed label's, which lets the test tell which of the two views was used.
        quick->headerViewRenderBlock = [](int section, QNTableView *) {
            return new QLabel(QStringLiteral("区%1").arg(section));
        };
        quick->footerHeight = 0;
        // The three rows share one display list, while the second row gets no tap list. A tap on
        // it must therefore leave no entry.
        quick->cellModelArray << ecTableAdaptRow("快捷选择", 50, &displayed, &tapped)
                              << ecTableAdaptRow("无回调", 40, &displayed, nullptr);
        auto info = std::make_shared<ECTableViewAdaptSectionModel>();
        info->headerHeight = 20;
        auto *infoHeader = new QLabel(QStringLiteral("会员信息"));
        info->setHeaderView(infoHeader);
        info->footerHeight = 10;
        info->cellModelArray << ecTableAdaptRow("客户信息", 60, &displayed, &tapped);
        factory.sectionModelArray << quick << info;

        QWidget window;
        window.resize(375, 812);
        // The window is the table's parent and both are on the stack. The table is declared later
        // and so destroyed first; the other way round, the window would delete a stack object. The
        // factory and the lists come earlier still and outlive both.
        QNTableView table(QNTableView::Style::Plain, &window);
        table.setGeometry(window.rect());
        table.setDataSource(&factory);
        table.setDelegate(&factory);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        table.reloadData();

        QCOMPARE(table.numberOfSections(), 2);
        QCOMPARE(table.numberOfRowsInSection(0), 2);
        QCOMPARE(table.numberOfRowsInSection(1), 1);
        QCOMPARE(table.rectForRowAtIndexPath({0, 0}).height(), 50.0);
        QCOMPARE(table.rectForRowAtIndexPath({1, 0}).height(), 60.0);
        QTRY_VERIFY(table.cellForRowAtIndexPath({1, 0}));
        // Headers, rows and footers add up to 30+50+40+0+20+60+10 = 210, well within the 812 high
        // table. All three rows appear without scrolling, and a larger count would mean a row was
        // announced twice.
        QCOMPARE(displayed.size(), 3);

        // The render callback wins over the fixed view; the fixed one shows where no callback is.
        auto *header0 = qobject_cast<QLabel *>(table.headerViewForSection(0));
        QVERIFY(header0);
        QCOMPARE(header0->text(), QStringLiteral("区0"));
        QVERIFY(!fixedHeader->isVisible());
        QTRY_VERIFY(infoHeader->isVisible());
        // Section 1 has a footer height of 10 but neither a footer view nor a callback; the height
        // alone creates no view.
        QVERIFY(table.footerViewForSection(1) == nullptr);

        QN_TAP(table.cellForRowAtIndexPath({1, 0}));
        QN_TAP(table.cellForRowAtIndexPath({0, 1})); // no selection callback: nothing
        QN_TAP(table.cellForRowAtIndexPath({0, 0}));
        // The taps go to section 1 before section 0, so the expected order is that of the taps and
        // not of the table.
        const QList<QNIndexPath> expectedTaps{{1, 0}, {0, 0}};
        QCOMPARE(tapped, expectedTaps);

        // A reload hands the fixed view out again; it survives the table dropping its holder.
        table.reloadData();
        QTRY_VERIFY(infoHeader->isVisible());
        QCOMPARE(infoHeader->text(), QStringLiteral("会员信息"));
        table.setDataSource(nullptr);
        table.setDelegate(nullptr);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after the
// class.
QN_TEST_MAIN(tst_ECTableAdapt)
#include "tst_ECTableAdapt.moc"
