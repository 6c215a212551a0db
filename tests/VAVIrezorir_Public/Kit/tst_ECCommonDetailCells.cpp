// The shared e-commerce detail cells: the code-built base built once per cell and reused, the
// key/value row (first/last marks, "tel" colour markup, measuring once, the copy menu following
// the row), the arrow rows filled from key/value rows, their spacing and arrow switches, and the
// button row handing its value to the page.

#include "QNTestMain.h"
#include "ECBaseTableViewCell.h"
#include "ECNewCommonCell.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRichTextLabel.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNMarkupLabel.h"
#include "QN_Title_Detail_Arrows.h"
#include "QN_Title_Detail_btn.h"
#include "UIView_Copy.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A minimal subclass that fills the base cell's content hook. The label stays null until the hook
// runs, so a test can tell whether the content was built. The inherited constructors let the base
// class create it with its usual arguments.
class ECCommonDetailCellsBuiltCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    using ECBaseTableViewCell::ECBaseTableViewCell;
    QLabel *label = nullptr;

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override { label = new QLabel(contentView); }
};

// Serves identical cells through the base class's reuse helper. Three rows of 44 take 132 of the
// table's 400, so all of them are visible at once and no scrolling is involved.
class ECCommonDetailCellsTable : public QNTableViewDataSource
{
public:
    int rows = 3;
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return rows; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &) override
    {
        return ECBaseTableViewCell::cellFromTableView<ECCommonDetailCellsBuiltCell>(tableView);
    }
};

// Most tests build a cell on the stack, feed it a model and read back its labels, geometry and the
// fields it wrote into the model. Only the button row is pushed as part of a page, because it is
// tapped. The harness runs without a session, and init() resets it before each test.
class tst_ECCommonDetailCells : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Builds a key/value row with a fixed keyWidth of 80, on which the expected label positions
    // depend. The text height is left unset, so the first setModel() measures it. The model is
    // shared with the cell, which lets a test see what the cell stores in it.
    static QNCommonCellModelPtr row(const QString &key, const QString &value, const QString &type = QString())
    {
        auto model = std::make_shared<QNCommonCellModel>();
        model->setKey(key);
        model->value = value;
        model->setType(type);
        model->keyWidth = 80;
        return model;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The theme is loaded before any cell exists, since the expected colours are looked up in
        // it by name.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void baseCellBuiltOnceAndReused()
    {
        // Declared before the table so that it is destroyed after it: the table keeps using its
        // data source through a pointer.
        ECCommonDetailCellsTable source;
        QNTableView table;
        table.setRowHeight(44);
        table.setDataSource(&source);
        table.resize(375, 400);
        table.reloadData();
        const QList<QNTableViewCell *> first = table.visibleCells();
        QCOMPARE(first.size(), 3);
        table.reloadData();
        const QList<QNTableViewCell *> second = table.visibleCells();
        // Still three after the second reload, so the old cells were taken again and no spare ones
        // were made.
        QCOMPARE(table.cellCount(), 3);
        for (QNTableViewCell *cell : second) {
            auto *built = qobject_cast<ECCommonDetailCellsBuiltCell *>(cell);
            QVERIFY(built);
            // Tests membership and not position, because reuse may hand the same cells out in
            // another order.
            QVERIFY(first.contains(cell));
            // Two reloads but one build: a second build would stack another label on the same
            // content view.
            QCOMPARE(built->contentBuildCount(), 1);
            QVERIFY(built->label);
            // The class name serves as the reuse identifier, which keeps cells of different
            // classes from being mixed up in one table.
            QCOMPARE(built->reuseIdentifier(), QStringLiteral("ECCommonDetailCellsBuiltCell"));
            QCOMPARE(built->separatorInset(), QMargins(15, 0, 15, 0));
            QCOMPARE(built->contentView()->palette().color(QPalette::Window), QColor(Qt::white));
        }
    }

    void keyValueRowMarks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        // The first row is marked top and the last one bottom. With index 0 of 1 a row is both;
        // with index 1 of 3 it is neither.
        QTest::newRow("only row") << 0 << 1 << true << true;
        QTest::newRow("first of three") << 0 << 3 << true << false;
        QTest::newRow("middle") << 1 << 3 << false << false;
        QTest::newRow("last of three") << 2 << 3 << false << true;
    }

    void keyValueRowMarks()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        ECNewCommonCell cell;
        const auto model = row(QStringLiteral("订单编号"), QStringLiteral("E20231201"));
        // Set before setModel(), which reads it. The line is expected on the last row as well, so
        // being last does not hide it.
        model->showUnderLine = true;
        cell.setModel(model, index, count);
        QCOMPARE(model->isTop, top);
        QCOMPARE(model->isBottom, bottom);
        // The cell is never shown, so isVisible() would be false whatever the model says.
        // isHidden() reports whether the line itself was hidden.
        QVERIFY(!cell.sepLine()->isHidden());
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("订单编号"));
        QCOMPARE(cell.titleLabel()->geometry(), QRect(15, 8, 100, 19));
        // The separator: half a point (one device pixel at ratio 2) along the bottom, 15 in.
        cell.resize(375, 44);
        const QColor lineColour = PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven"));
        const QImage drawn = QNTestLines::drawn(&cell, 2);
        QCOMPARE(QNTestLines::thickness(drawn, lineColour), 1);
        // At ratio 2 the line fills the strip from 43.5 to 44, and 0.25 above the edge is its
        // middle. x 187 lies mid-row; x 10 lies before the inset of 15 and must show the
        // background.
        QCOMPARE(QNTestLines::at(drawn, QPointF(187, 44 - 0.25)), lineColour);
        QVERIFY(QNTestLines::at(drawn, QPointF(10, 44 - 0.25)) != lineColour);
    }

    void keyValueRowValues()
    {
        ECNewCommonCell cell;
        // The value label's width is derived from the cell's width, so the size has to be set
        // before the model.
        cell.resize(375, 40);
        // A phone number in the main colour: the label holds the colour markup.
        const auto tel = row(QStringLiteral("联系电话"), QStringLiteral("13800000001"), QStringLiteral("tel"));
        cell.setModel(tel, 0, 2);
        QVERIFY(cell.contentLabel()->isColoured());
        // Takes the colour from the theme, so a changed palette does not break the test. The
        // comparison ignores case because hex digits may be written either way.
        const QString main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name();
        QVERIFY(cell.contentLabel()->text().contains(QStringLiteral("<font color=")));
        QVERIFY(cell.contentLabel()->text().contains(main, Qt::CaseInsensitive));
        QVERIFY(!UIView_Copy::isShowCopy(cell.contentLabel()));
        // A server value inside the colour markup stays text: its own tags are not read.
        const auto forged = row(QStringLiteral("联系电话"), QStringLiteral("138<img src='/etc/hostname'></font><b>x"),
                                QStringLiteral("tel"));
        cell.setModel(forged, 0, 2);
        QVERIFY(!cell.contentLabel()->text().contains(QStringLiteral("<img")));
        QVERIFY(cell.contentLabel()->text().contains(QStringLiteral("138&lt;img")));
        // The same cell goes back to the phone row, so the checks that follow also show that
        // nothing of the previous value remains.
        cell.setModel(tel, 0, 2);
        // One short line measures 19 and is kept in the row.
        QCOMPARE(tel->textHeight, 19.0);
        // With a keyWidth of 80 the value starts at 105 and is 375 - 80 - 45 = 250 wide; its
        // height is the measured 19.
        QCOMPARE(cell.contentLabel()->geometry(), QRect(105, 8, 375 - 80 - 45, 19));
        // A measured row is not measured again.
        const auto measured = row(QStringLiteral("备注"), QStringLiteral("短"));
        // One short word would measure a single line, 19. Finding 40 afterwards in both the model
        // and the label shows that the stored height was used.
        measured->textHeight = 40;
        cell.setModel(measured, 1, 2);
        QCOMPARE(measured->textHeight, 40.0);
        QCOMPARE(cell.contentLabel()->height(), 40);
        // The copy menu follows the row shown.
        const auto copy = row(QStringLiteral("物流单号"), QStringLiteral("SF1234567890"), QStringLiteral("copy"));
        cell.setModel(copy, 0, 1);
        QVERIFY(UIView_Copy::isShowCopy(cell.contentLabel()));
        QCOMPARE(UIView_Copy::copyString(cell.contentLabel()), QStringLiteral("SF1234567890"));
        // The cell is reused for a row without "copy". If the menu stayed, it would offer the
        // number of the row shown before.
        cell.setModel(tel, 0, 1);
        QVERIFY(!UIView_Copy::isShowCopy(cell.contentLabel()));
        // Grey look.
        cell.setIsGray(true);
        const QColor grey = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QCOMPARE(cell.titleLabel()->palette().color(QPalette::WindowText), grey);
        QCOMPARE(cell.contentLabel()->palette().color(QPalette::WindowText), grey);
        // Switching grey off must restore the title's normal black, since a reused cell may have
        // been grey for its previous row.
        cell.setIsGray(false);
        QCOMPARE(cell.titleLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void arrowRowFromKeyValueRow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("copyMenu");
        QTest::newRow("copy") << "copy" << true;
        // The type can hold several marks joined by ";", so "copy" must be found inside the text
        // and not only as the whole of it.
        QTest::newRow("tel and copy") << "tel;copy" << true;
        QTest::newRow("click") << "click" << false;
    }

    void arrowRowFromKeyValueRow()
    {
        QFETCH(QString, type);
        QFETCH(bool, copyMenu);
        QN_Title_H5Detail_Arrows rich;
        QN_Title_Detail_Arrows plain;
        // The cast gives both pointers the base type that the brace list needs. The rich and the
        // plain row must behave alike when filled from a model.
        for (QN_Title_Detail_Arrows *cell : {static_cast<QN_Title_Detail_Arrows *>(&rich), &plain}) {
            const auto model = row(QStringLiteral("收货人"), QStringLiteral("张三"), type);
            model->showUnderLine = true;
            cell->setBaseModel(model);
            QCOMPARE(cell->cellTitleLabel()->text(), QStringLiteral("收货人"));
            QCOMPARE(cell->cellDetaillabel()->text(), QStringLiteral("张三"));
            QVERIFY(!cell->cellBottomLine()->isHidden());
            QCOMPARE(UIView_Copy::isShowCopy(cell->cellDetaillabel()), copyMenu);
            // Any other model leaves the row as it was.
            cell->setBaseModel(std::make_shared<QNBaseModel>());
            QCOMPARE(cell->cellDetail(), QStringLiteral("张三"));
        }
        auto *markup = qobject_cast<QNMarkupLabel *>(rich.cellDetaillabel());
        QVERIFY(markup);
        // Markup colours the value; a picture tag shows as text and reads no file.
        rich.setCellDetail(QStringLiteral("<font color='red'>已付款</font><img src='/etc/hostname'>"));
        // Three views of one value: the markup as shown keeps the font tag and escapes the picture
        // tag, the visible text has the picture tag as plain characters, and cellDetail() returns
        // the string exactly as it was set.
        QCOMPARE(markup->shownMarkup(), QStringLiteral("<font color=\"red\">已付款</font>&lt;img src='/etc/hostname'&gt;"));
        QCOMPARE(markup->shownText(), QStringLiteral("已付款<img src='/etc/hostname'>"));
        QCOMPARE(rich.cellDetail(), QStringLiteral("<font color='red'>已付款</font><img src='/etc/hostname'>"));
        // The plain row's label is fixed to plain text, so Qt does not guess the format and a
        // value with tags is shown literally.
        QCOMPARE(plain.cellDetaillabel()->textFormat(), Qt::PlainText);
    }

    void arrowRowSwitches()
    {
        QN_Title_Detail_Arrows cell;
        cell.resize(375, 50);
        cell.setShowArrows(true);
        // The value ends 40 from the right edge while arrows are on, leaving room for the picture,
        // and 15 from it when they are off.
        QCOMPARE(cell.cellDetaillabelRightCon(), 40);
        QVERIFY(!cell.cellArrowsImageview()->isHidden());
        // Hiding the picture alone keeps the value where it was.
        cell.setHiddenArrowsImage(true);
        QVERIFY(cell.cellArrowsImageview()->isHidden());
        QCOMPARE(cell.cellDetaillabelRightCon(), 40);
        // Shows the picture again first, so that finding it hidden afterwards is due to
        // setShowArrows(false) alone.
        cell.setHiddenArrowsImage(false);
        cell.setShowArrows(false);
        QVERIFY(cell.cellArrowsImageview()->isHidden());
        QCOMPARE(cell.cellDetaillabelRightCon(), 15);
        QCOMPARE(cell.cellTopCon(), 16);
        cell.setIsFirst(true);
        cell.setIsLast(true);
        // Being first or last adds 10 to the normal 16 on its own side. Clearing the first mark
        // brings the top back to 16.
        QCOMPARE(cell.cellTopCon(), 26);
        QCOMPARE(cell.cellBottomCon(), 26);
        cell.setIsFirst(false);
        QCOMPARE(cell.cellTopCon(), 16);
        QVERIFY(cell.cellMustLabel()->isHidden());
        cell.setIsMust(true);
        QVERIFY(!cell.cellMustLabel()->isHidden());
        cell.setTitleWidth(200);
        QCOMPARE(cell.cellTitleLabel()->width(), 200);
    }

    void buttonRowHandsOverItsValue()
    {
        auto *page = new QNBaseViewController;
        // The cell is a child of the page, so it is deleted along with it.
        auto *cell = new QN_Title_Detail_btn(QNTableViewCell::CellStyle::Default, QString(), page);
        cell->setGeometry(0, 100, 375, 50);
        cell->setCellTitle(QStringLiteral("物流单号"));
        cell->setCellDetail(QStringLiteral("SF1234567890"));
        cell->setBtnTitle(QStringLiteral("查看物流"));
        cell->setBtnWidth(80);
        // The value keeps clear of the button: its width of 80 plus 20 gives 100.
        QCOMPARE(cell->cellDetaillabelRightCon(), 100);
        QCOMPARE(cell->cellCopyWidthCon(), 80);
        // Pushed before the taps, because the button must be on screen to receive them.
        m_stage.push(page);
        QCOMPARE(cell->cellCopyButton()->text(), QStringLiteral("查看物流"));
        QCOMPARE(cell->cellCopyButton()->width(), 80);
        // Without a callback the tap does nothing.
        QN_TAP(cell->cellCopyButton());
        QStringList handed;
        // The callback refers to the local list, so it must not run after this function returns.
        cell->setBtnActionBlock([&handed](const QString &value) { handed << value; });
        QN_TAP(cell->cellCopyButton());
        // One entry from two taps: the tap made before the callback was set is not replayed.
        QCOMPARE(handed, QStringList{QStringLiteral("SF1234567890")});
        QVERIFY(m_stage.popToRoot());
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so their moc output has to be included at
// the end, after the definitions.
QN_TEST_MAIN(tst_ECCommonDetailCells)
#include "tst_ECCommonDetailCells.moc"
