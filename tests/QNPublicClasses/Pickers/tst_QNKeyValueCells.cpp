// The key/value cells and the sectioned table page, driven headless: what a row does to the
// cell (and the cell to the row), reuse without leftovers, taps, folding and sizing.

#include "QNTestMain.h"
#include "PZThemeManager.h"
#include "PZAnimationClock.h"
#include "QNBaseReinforceTableViewController.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNCommonFoldSingleCell.h"
#include "QNCommonRowCell.h"
#include "QNCommonSubFoldView.h"
#include "QNNewCommonCell.h"
#include "QNNormalMinCell.h"
#include "QNKeyValueStyle.h"
#include "QNRichTextLabel.h"
#include "QNTestInput.h"
#include "UIView_Copy.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace {
// Fields that are not passed keep the model's own defaults, so a test sets only what it is about.
// The row is shared with the cell, which writes results such as isTop, isFold or textHeight back
// into it, and the test reads them through the same pointer.
QNCommonCellModelPtr makeRow(const QString &key, const QString &value, const QString &type = QString(),
                             qint64 style = 0)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(type);
    row->style = style;
    return row;
}

// One repeated character without spaces, so how often it wraps depends on font and width alone. At
// 15 pixels a glyph is about 15 wide, so 80 of them need roughly 1200 pixels and cannot fit a few
// lines of a 375-wide cell.
QString longText(int chars)
{
    return QString(chars, QChar(0x5B57)); // "字"
}

// calls is kept apart from textType because 0 is both the initial type and the expected type when
// nothing is reported; only the counter tells "not called" from "called with 0".
struct Selection
{
    QString text;
    int textType = 0;
    int calls = 0;
};

// Implements the delegate interfaces of both cells, so one object can be handed to either. The two
// overloads differ only in the cell type and meet in note(), which makes the expectations
// identical for both cells.
class Delegate : public QObject, public QNCommonCellDelegate, public QNCommonCellNewDelegate
{
public:
    Selection selection;
    void commonCell(QNCommonCell *, const QString &text, int textType) override { note(text, textType); }
    void commonCell(QNNewCommonCell *, const QString &text, int textType) override { note(text, textType); }

private:
    // Text and type hold the latest call only, while the counter adds up; a tap delivered twice
    // therefore shows as calls == 2 even when the text is right.
    void note(const QString &text, int textType)
    {
        selection.text = text;
        selection.textType = textType;
        ++selection.calls;
    }
};

// Reads the palette role a label paints its plain text with. A colour that comes from a font tag
// inside the markup does not show up here, which is why the type colouring is checked through
// isColoured() and the label text instead.
QColor textColor(QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

// Each test builds its own cells on the stack. What outlives a test is process-wide: the theme,
// the URL opener, the manual mode of the animation clock and the kept line counts, so a test that
// touches one of these has to set it to a known state or put it back.
class tst_QNKeyValueCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the tests. Expected colours are looked up by theme ID (kMain_one,
    // kMain_three, kMain_four), so a theme must be in place first; if this fails, Qt Test runs
    // none of the test functions.
    void initTestCase()
    {
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    // Qt Test calls this after every test function and data row, also after a failed one. The
    // opener set in telWithoutDelegateDials captures a local list by reference, so it must not
    // stay installed once that function has returned.
    void cleanup() { QNCallManagerVC::setUrlOpener(nullptr); }

    // ---- QNCommonCell -------------------------------------------------------------------

    // ---- Both key/value cells: type codes ---------------------------------------------
    // QNCommonCell reads the codes as substrings (so "copy;tel" is both), QNNewCommonCell only
    // as whole codes; a tap on the value reaches the delegate with the code's text type.

    void typeCodes_data()
    {
        QTest::addColumn<bool>("newCell");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<bool>("copyMenu");
        QTest::addColumn<bool>("tappable");
        QTest::addColumn<int>("textType"); // 0: the delegate is not called
        QTest::newRow("common: plain") << false << QString() << false << false << false << 0;
        QTest::newRow("common: tel") << false << "tel" << true << false << true << 1;
        QTest::newRow("common: click") << false << "click" << false << false << true << 2;
        // Tappable and textType differ on purpose here: a tap handler is attached, but the tap
        // ends without a delegate call, so the expected count is 0.
        QTest::newRow("common: copy reacts to long press only") << false << "copy" << false << true << true << 0;
        QTest::newRow("common: copy and tel joined") << false << "copy;tel" << true << true << true << 1;
        QTest::newRow("new: tel") << true << "tel" << true << false << true << 1;
        QTest::newRow("new: click") << true << "click" << false << false << true << 2;
        QTest::newRow("new: copy: menu, no tap") << true << "copy" << false << true << false << 0;
        QTest::newRow("new: joined codes match none") << true << "copy;tel" << false << false << false << 0;
    }

    // Runs the same checks on either cell, with the differences between the two carried by the
    // data rows and by the newCell conditions.
    void typeCodes()
    {
        QFETCH(bool, newCell);
        QFETCH(QString, type);
        QFETCH(bool, coloured);
        QFETCH(bool, copyMenu);
        QFETCH(bool, tappable);
        QFETCH(int, textType);
        Delegate delegate;
        // A generic lambda, so two different cell classes can share it. A failing QCOMPARE returns
        // from the lambda only, which is enough because nothing follows the call.
        const auto check = [&](auto &cell, int index, int count) {
            cell.resize(375, 60);
            // With a delegate set, a tap on a "tel" value is reported instead of dialled;
            // telWithoutDelegateDials covers the other branch.
            cell.setDelegate(&delegate);
            cell.setModel(makeRow(QStringLiteral("电话"), QStringLiteral("13800001111"), type), index, count);
            QCOMPARE(cell.contentLabel()->isColoured(), coloured);
            if (coloured && !newCell) {
                // The theme returns the hex digits without the leading '#', so it is added before
                // parsing. QColor::name() then gives lower-case #rrggbb, the form the cell's font
                // tag has to use for this match.
                const QColor one(QStringLiteral("#") + PZThemeManager::colorStringWithID(QStringLiteral("kMain_one")));
                QVERIFY(cell.contentLabel()->text().contains(QStringLiteral("<font color='%1'>").arg(one.name())));
            }
            QCOMPARE(UIView_Copy::isShowCopy(cell.contentLabel()), copyMenu);
            if (copyMenu && !newCell)
                QCOMPARE(UIView_Copy::copyString(cell.contentLabel()), QStringLiteral("13800001111"));
            QCOMPARE(cell.isTapAttached(), tappable);
            cell.show();
            QN_TAP(cell.contentLabel());
            // textType doubles as the expected call count: "tel" expects one call with type 1,
            // plain text expects no call and a type still at its initial 0. Comparing with exactly
            // 1 also catches a tap delivered twice.
            QCOMPARE(delegate.selection.calls, textType ? 1 : 0);
            QCOMPARE(delegate.selection.textType, textType);
            if (textType)
                QCOMPARE(delegate.selection.text, QStringLiteral("13800001111")); // plain value, not the markup
        };
        if (newCell) {
            QNNewCommonCell cell;
            check(cell, 1, 3);
        } else {
            QNCommonCell cell;
            check(cell, 0, 1);
        }
    }

    void telWithoutDelegateDials()
    {
        QList<QUrl> opened;
        // Records the URL in place of really opening it, and returns true to report it as handled.
        QNCallManagerVC::setUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QWidget root; // the key window the call is placed from
        root.resize(375, 200);
        root.show();
        // The cell is declared after its parent, so it is destroyed first and leaves the parent's
        // child list. In the opposite order root would delete an object that lives on the stack.
        QNCommonCell cell(QNTableViewCell::CellStyle::Default, QString(), &root);
        cell.setModel(makeRow(QStringLiteral("电话"), QStringLiteral("13800001111"), QStringLiteral("tel")), 0, 1);
        // Calls the tap handler directly, because the subject is what the handler does without a
        // delegate, not how the tap gets there.
        cell.onTapValueGes();
        // Waits with the event loop running, so the call may be placed a few turns after the tap.
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("tel"));

        // "click" without a delegate does nothing.
        cell.setModel(makeRow(QStringLiteral("修改"), QStringLiteral("x"), QStringLiteral("click")), 0, 1);
        cell.onTapValueGes();
        // Gives a postponed open the chance to arrive; without this the count could still be 1
        // merely because the second request had not run yet.
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 1);
    }

    // A value is markup: its simple tags are drawn, in every key/value cell; anything outside
    // the simple tags shows as text and nothing is loaded or linked.
    void valueMarkupIsDrawn_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("drawn");
        // Parts listed here are searched in the lower-cased markup, so they must be written in
        // lower case: the value's #FF5050 is looked for as ff5050.
        QTest::addColumn<QStringList>("markupHas");
        QTest::addColumn<QStringList>("markupHasNot");
        QTest::newRow("bold") << QStringLiteral("<b>加急</b>订单") << QString() << QStringLiteral("加急订单")
                              << QStringList{QStringLiteral("<b>")} << QStringList{};
        QTest::newRow("server colour") << QStringLiteral("<font color='#FF5050'>已退款</font>") << QString()
                                       << QStringLiteral("已退款") << QStringList{QStringLiteral("ff5050")}
                                       << QStringList{};
        // The newline has to turn into a br tag in the markup, yet come back as a line break in
        // the drawn text.
        QTest::newRow("line break") << QStringLiteral("第一行\n第二行") << QString() << QStringLiteral("第一行\n第二行")
                                    << QStringList{QStringLiteral("<br")} << QStringList{};
        // Both tags must be present: the colour for "tel" is put around the value's own markup and
        // must neither replace nor escape the bold tag.
        QTest::newRow("tel colour around a bold value")
            << QStringLiteral("<b>13800001111</b>") << QStringLiteral("tel") << QStringLiteral("13800001111")
            << QStringList{QStringLiteral("<b>"), QStringLiteral("<font")} << QStringList{};
        // The img and a tags are expected back character for character as text, while &amp; is
        // decoded to a single &. So unknown tags are escaped, but an entity already in the value
        // is not escaped a second time.
        QTest::newRow("hostile tags show as text")
            << QStringLiteral("<img src='http://127.0.0.1:1/x.png'><a href='x'>链接</a>&amp;") << QString()
            << QStringLiteral("<img src='http://127.0.0.1:1/x.png'><a href='x'>链接</a>&")
            << QStringList{} << QStringList{QStringLiteral("<img"), QStringLiteral("<a ")};
    }
    // Applies the same row to both cells, so the markup rules cannot drift apart between them.
    void valueMarkupIsDrawn()
    {
        QFETCH(QString, value);
        QFETCH(QString, type);
        QFETCH(QString, drawn);
        QFETCH(QStringList, markupHas);
        QFETCH(QStringList, markupHasNot);
        auto check = [&](QNRichTextLabel *label) {
            for (const QString &part : markupHas)
                QVERIFY2(label->shownMarkup().toLower().contains(part), qPrintable(label->shownMarkup()));
            for (const QString &part : markupHasNot)
                QVERIFY2(!label->shownMarkup().contains(part), qPrintable(label->shownMarkup()));
            QString shown = label->shownText();
            // A text document reports a line break as U+2028 and a paragraph end as U+2029.
            // Mapping both to a newline lets the expected text be written with \n whichever of the
            // two the label used.
            shown.replace(QChar(0x2028), QLatin1Char('\n')).replace(QChar(0x2029), QLatin1Char('\n'));
            QCOMPARE(shown, drawn);
            QCOMPARE(label->plainValue(), drawn); // measured by what it draws
            QVERIFY(!label->openExternalLinks());
        };
        QNCommonCell cell;
        cell.setModel(makeRow(QStringLiteral("备注"), value, type), 0, 1);
        check(cell.contentLabel());
        QNNewCommonCell newCell;
        newCell.setModel(makeRow(QStringLiteral("备注"), value, type), 0, 1);
        check(newCell.contentLabel());
        // The quote in the colour text would end the color attribute and let the rest start a tag
        // of its own. The result is the bare "a", with no font tag around it at all.
        QCOMPARE(QNRichTextLabel::colouredMarkup(QStringLiteral("red'><img src=x>"), QStringLiteral("a")),
                 QStringLiteral("a")); // a colour text that is no hex colour is not embedded
    }

    // Fills one cell with a row that sets nearly every option, then with a plain one. It holds
    // only if setModel writes the defaults back each time, not just when a row brings its own
    // value.
    void reuseLeavesNothingBehind()
    {
        QNCommonCell cell;
        cell.resize(375, 60);
        // The type matches two codes at once, so this row leaves both a copy menu and an attached
        // tap behind for the second row to clear.
        auto special = makeRow(QStringLiteral("复制"), QStringLiteral("v"), QStringLiteral("copy;click"));
        special->contentAlignmentLeft = true;
        special->textColor = Qt::red;
        special->keyColor = Qt::green;
        special->setFontSize(20);
        special->showUnderLine = true;
        cell.setModel(special, 0, 2);
        QCOMPARE(textColor(cell.titleLabel()), QColor(Qt::green));
        QCOMPARE(textColor(cell.contentLabel()), QColor(Qt::red));
        // Tested with & because the alignment value may carry a vertical flag as well as the
        // horizontal one.
        QVERIFY(cell.contentLabel()->alignment() & Qt::AlignLeft);
        QVERIFY(cell.isShowSepLine());

        cell.setModel(makeRow(QStringLiteral("普通"), QStringLiteral("v")), 1, 2);
        QVERIFY(!UIView_Copy::isShowCopy(cell.contentLabel()));
        QVERIFY(cell.contentLabel()->alignment() & Qt::AlignRight);
        QVERIFY(!cell.isTapAttached());
        QVERIFY(!cell.isShowSepLine());
        // These are the defaults for a row without colours or font size of its own: black key,
        // kMain_three value, 15 pixels. Leftovers would be green, red and 20.
        QCOMPARE(textColor(cell.titleLabel()), QColor(Qt::black));
        QCOMPARE(textColor(cell.contentLabel()), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QCOMPARE(cell.contentLabel()->font().pixelSize(), 15);
    }

    void grayColours()
    {
        QNCommonCell cell;
        // Set before the row is applied. The gray mode then replaces both defaults, the black key
        // and the kMain_three value, with the same kMain_four.
        cell.setIsGray(true);
        cell.setModel(makeRow(QStringLiteral("键"), QStringLiteral("值")), 0, 1);
        const QColor four = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QCOMPARE(textColor(cell.titleLabel()), four);
        QCOMPARE(textColor(cell.contentLabel()), four);
    }

    void rowPlacement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("marginTop");
        QTest::addColumn<double>("moreHeight");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("isTop");
        QTest::addColumn<bool>("isBottom");
        // The default top is 12, and the first row adds moreHeight to it: 12 + 10 = 22.
        QTest::newRow("first row with extra") << 0 << 3 << 0.0 << 10.0 << 22 << true << false;
        // moreHeight is 10 here too but the top stays 12, because only the first row of a section
        // gets the extra.
        QTest::newRow("middle row") << 1 << 3 << 0.0 << 10.0 << 12 << false << false;
        // A margin_top above zero replaces the default 12 instead of adding to it, so the text
        // starts at 8.
        QTest::newRow("last row, own margin") << 2 << 3 << 8.0 << 10.0 << 8 << false << true;
        // With a count of 1 the row is first and last at once. Its top is its own margin plus no
        // extra: 5 + 0 = 5.
        QTest::newRow("only row") << 0 << 1 << 5.0 << 0.0 << 5 << true << true;
    }

    // Checks that position flags and geometry both follow from the index and count given to
    // setModel, not from anything the row held before.
    void rowPlacement()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(double, marginTop);
        QFETCH(double, moreHeight);
        QFETCH(int, top);
        QFETCH(bool, isTop);
        QFETCH(bool, isBottom);
        QNCommonCell cell;
        auto row = makeRow(QStringLiteral("订单编号"), QStringLiteral("123"));
        row->margin_top = marginTop;
        row->moreHeight = moreHeight;
        // Starts as the opposite of the expected answer, so a cell that left the field alone would
        // fail.
        row->isTop = !isTop; // overwritten by the cell
        cell.setModel(row, index, count);
        QCOMPARE(row->isTop, isTop);
        QCOMPARE(row->isBottom, isBottom);
        QCOMPARE(cell.titleLabel()->y(), top);
        QCOMPARE(cell.contentLabel()->y(), top);
        QCOMPARE(cell.titleLabel()->x(), 15);
        // Key and value are 15 apart and 15 from the edges. With a keyWidth of 60 the value starts
        // at 90 and is 375 - 60 - 45 = 270 wide, ending at 360. The test never resizes the cell,
        // so the 375 is the width the cell lays out with before it is given a size.
        QCOMPARE(cell.contentLabel()->x(), qRound(15 + row->keyWidth + 15));
        QCOMPARE(cell.contentLabel()->width(), qRound(375 - row->keyWidth - 30 - 15));
    }

    // Follows textHeight through its life: filled on the first setModel, kept on later ones, and
    // measured again only after it has been put back to 0.
    void measuring()
    {
        QNCommonCell cell;
        const double keyLine = QFontMetricsF(cell.titleLabel()->font()).lineSpacing();
        auto oneLine = makeRow(QStringLiteral("键"), QStringLiteral("短"));
        cell.setModel(oneLine, 1, 3);
        // The height is rounded up to whole pixels, so a line spacing of 17.6 is stored as 18. The
        // factor 1.0 turns the int from qCeil into a double, since QCOMPARE wants both sides of
        // one type.
        QCOMPARE(oneLine->textHeight, qCeil(keyLine) * 1.0);
        QCOMPARE(cell.titleLabel()->height(), qRound(oneLine->textHeight)); // centred against the value
        // The fixed 24 is the 12 above the text of a row without its own margin plus the 12 that
        // remain below it. Index 1 of 3 is used so that no first-row extra enters the sum.
        QCOMPARE(oneLine->cellHeight(), oneLine->textHeight + 24);

        auto tall = makeRow(QStringLiteral("键"), longText(80));
        cell.setModel(tall, 1, 3);
        QVERIFY(tall->textHeight >= 2 * keyLine);
        QCOMPARE(cell.titleLabel()->height(), qRound(keyLine)); // stays beside the first line
        QVERIFY(!cell.visibleText().isEmpty());
        // The visible text may stop short of the full value, so it is only required to be a prefix
        // of it.
        QVERIFY(longText(80).startsWith(cell.visibleText()));

        // A changed value keeps the measured height until the page asks for a new one.
        const double measured = tall->textHeight;
        tall->value = QStringLiteral("短");
        cell.setModel(tall, 1, 3);
        QCOMPARE(tall->textHeight, measured);
        // Zero marks the row as not measured. Code that changes the value of a row already shown
        // has to do this, or the old height stays.
        tall->textHeight = 0;
        cell.setModel(tall, 1, 3);
        QCOMPARE(tall->textHeight, qCeil(keyLine) * 1.0);
    }

    void measuredRowsForgetEachOther_data()
    {
        QTest::addColumn<double>("earlierFont");
        QTest::addColumn<QString>("earlierValue");
        QTest::newRow("after a tall row") << 15.0 << longText(80);
        // Thirty characters at 28 pixels need about 840 pixels, so this row leaves both a larger
        // font and several lines behind.
        QTest::newRow("after a large font") << 28.0 << longText(30);
    }
    void measuredRowsForgetEachOther()
    {
        // The page asks for heights of rows no cell has shown yet; a one-line row measures one
        // line of the 15-point font whatever was measured before it.
        QFETCH(double, earlierFont);
        QFETCH(QString, earlierValue);
        // Supplies only the font to compute the expected line height from; no row is ever applied
        // to it.
        QNCommonCell fresh;
        const double keyLine = QFontMetricsF(fresh.titleLabel()->font()).lineSpacing();
        auto earlier = makeRow(QStringLiteral("键"), earlierValue);
        earlier->setFontSize(earlierFont);
        // The returned height is of no interest; the call is made for whatever state it may leave
        // behind for the next measurement.
        QNCommonCell::heightOfRow(earlier, 0, 2);
        auto oneLine = makeRow(QStringLiteral("键"), QStringLiteral("短"));
        // Besides returning the height, the call fills in textHeight, isTop and isBottom on the
        // row, just as setModel does. Index 1 of 2 makes it the last row but not the first.
        const double height = QNCommonCell::heightOfRow(oneLine, 1, 2);
        QCOMPARE(oneLine->textHeight, qCeil(keyLine) * 1.0);
        QCOMPARE(height, oneLine->textHeight + 24);
        QVERIFY(oneLine->isBottom);
        QVERIFY(!oneLine->isTop);
    }

    // ---- QNNewCommonCell: fixed layout ------------------------------------------------

    void newCellLayout()
    {
        // The row asks for a margin of 30, extra height, left alignment and a 20-pixel font, and
        // this cell follows none of it: the text stays at y 12, right-aligned, in 15 pixels. Rows
        // that rely on these fields need QNCommonCell.
        QNNewCommonCell cell;
        cell.resize(375, 60);
        auto row = makeRow(QStringLiteral("开户名"), QStringLiteral("张"));
        row->margin_top = 30;
        row->moreHeight = 10;
        row->contentAlignmentLeft = true;
        row->setFontSize(20);
        cell.setModel(row, 0, 1);
        QVERIFY(row->isTop && row->isBottom);
        QVERIFY(row->textHeight >= 19);
        // The key label is 20 wider than the measured key and has a fixed height of 19, which is
        // also the least textHeight accepted above. With a keyWidth of 45 it covers x 15 to 80.
        QCOMPARE(cell.titleLabel()->geometry(), QRectF(15, 12, row->keyWidth + 20, 19).toRect());
        // With a keyWidth of 45 the value starts at 70 and is 375 - 45 - 45 = 285 wide, ending at
        // 355, so it keeps 20 to the right edge, not the 15 of QNCommonCell.
        QCOMPARE(cell.contentLabel()->geometry(), QRectF(row->keyWidth + 25, 12, 375 - row->keyWidth - 45, row->textHeight).toRect());
        QVERIFY(cell.contentLabel()->alignment() & Qt::AlignRight);
        QCOMPARE(cell.contentLabel()->font().pixelSize(), 15);
    }

    void rowCellArrow()
    {
        QNCommonRowCell cell;
        cell.resize(375, 50);
        cell.leftLabel()->setText(QStringLiteral("会员等级"));
        cell.rightLabel()->setText(QStringLiteral("黄金会员"));
        cell.showRightRowImage(true);
        // QRect::right() is x + width - 1, so 1 is added to get the real edge: the arrow ends at
        // 360 and the value 5 before the arrow starts.
        QCOMPARE(cell.rowImageView()->geometry().right() + 1, 375 - 15);
        QCOMPARE(cell.rightLabel()->geometry().right() + 1, cell.rowImageView()->x() - 5);
        cell.showRightRowImage(false);
        // isVisibleTo(&cell) answers whether the child would show together with the cell. The cell
        // itself is never shown here, so isVisible() would be false for every child and prove
        // nothing.
        QVERIFY(!cell.rowImageView()->isVisibleTo(&cell));
        QCOMPARE(cell.rightLabel()->geometry().right() + 1, 375 - 15);
        // The value may grow to the left only until 20 pixels remain after the key label.
        QVERIFY(cell.rightLabel()->x() >= cell.leftLabel()->geometry().right() + 1 + 20);
        QVERIFY(!cell.cellLine()->isVisibleTo(&cell));
        cell.showLine(true);
        QVERIFY(cell.cellLine()->isVisibleTo(&cell));
    }

    // ---- QNNormalMinCell ----------------------------------------------------------------

    void compactInsets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        // Without a separator the first row starts lower than the others, at 14 instead of 9, and
        // the last one has 15 below it where the others have none.
        QTest::newRow("first of three") << 0 << 3 << false << 14.0 << 0.0;
        QTest::newRow("second of three") << 1 << 3 << false << 9.0 << 0.0;
        QTest::newRow("last of three") << 2 << 3 << false << 9.0 << 15.0;
        // A separator overrides the position: the top is 9 even on the first row, and 10 are kept
        // below for the line.
        QTest::newRow("first with separator") << 0 << 3 << true << 9.0 << 10.0;
        QTest::newRow("middle with separator") << 1 << 3 << true << 9.0 << 10.0;
    }

    void compactInsets()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, underline);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QNNormalMinCell cell;
        cell.resize(375, 40);
        // A last row leaves 9 above and 15 below. The case "second of three" expects 9 and 0
        // afterwards, so a bottom inset that was only ever set and never cleared would show up as
        // 15.
        auto last = makeRow(QStringLiteral("上一"), QStringLiteral("行"));
        cell.setModel(last, 2, 3); // an earlier row's insets must not carry over
        auto row = makeRow(QStringLiteral("备注"), QStringLiteral("值"));
        row->showUnderLine = underline;
        cell.setModel(row, index, count);
        QCOMPARE(cell.contentTopInset(), top);
        QCOMPARE(cell.contentBottomInset(), bottom);
        QCOMPARE(cell.viewLine()->isVisibleTo(&cell), underline);
        QCOMPARE(cell.labContent()->y(), int(top));
        // The key sits one pixel lower than the value.
        QCOMPARE(cell.labTitle()->y(), int(top) + 1);
        // The value gets what is left of 375 after 30 for the margins and the natural width of the
        // key. The insets and the value height are summed first and rounded up once; rounding each
        // part could come out a pixel taller.
        QCOMPARE(cell.heightForWidth(375), qCeil(top + cell.labContent()->optimumHeightForWidth(
                                                          375 - 30 - cell.labTitle()->sizeHint().width()) + bottom));
    }

    // A long value has to wrap inside its own column beside the key, and the font and colour
    // setters have to work on a row that has already been applied.
    void compactWrapsUnderItself()
    {
        QNNormalMinCell cell;
        cell.resize(375, 40);
        auto row = makeRow(QStringLiteral("地址"), longText(100));
        cell.setModel(row, 1, 3);
        // The height of the already wrapped row in its initial font, kept for the last check:
        // after the change to 14 pixels the same row must be taller.
        const int oneLine = cell.heightForWidth(375);
        QVERIFY(cell.labContent()->x() >= cell.labTitle()->x() + cell.labTitle()->width());
        QVERIFY(cell.labContent()->height() > 2 * cell.labContent()->lineHeight());
        cell.setFontSize(14);
        cell.setTextColor(Qt::blue);
        QCOMPARE(cell.labTitle()->font().pixelSize(), 14);
        QCOMPARE(cell.labContent()->font().pixelSize(), 14);
        QCOMPARE(textColor(cell.labTitle()), QColor(Qt::blue));
        QCOMPARE(textColor(cell.labContent()), QColor(Qt::blue));
        QVERIFY(cell.heightForWidth(375) > oneLine);
    }

    // A value is drawn on the lines it was measured with: a word wider than the line breaks
    // within it (the detail row), and the compact row wraps at any character, so its first
    // line is filled after a short word instead of leaving it alone there.
    void valueIsDrawnAsMeasured_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("detail row") << false;
        QTest::newRow("compact row") << true;
    }
    void valueIsDrawnAsMeasured()
    {
        QFETCH(bool, compact);
        // The only place to break at a word is the space after the 1; the run of 80 digits is
        // wider than any line here and must be broken inside.
        const QString value = QStringLiteral("1 ") + QString(80, QLatin1Char('7'));
        // Both cells are declared at function level, although only one is filled, because label
        // points into the chosen one and must stay valid after the if.
        QNCommonCell common;
        QNNormalMinCell min;
        QNRichTextLabel *label = nullptr;
        if (compact) {
            min.resize(375, 40);
            min.setModel(makeRow(QStringLiteral("单号"), value), 1, 3);
            label = min.labContent();
        } else {
            common.resize(375, 40);
            common.setModel(makeRow(QStringLiteral("单号"), value), 1, 3);
            label = common.contentLabel();
        }
        const QTextDocument *drawn = label->document();
        // idealWidth() is the width the laid-out text really takes. The half pixel allows for
        // fractional glyph widths against an integer label width.
        QVERIFY(drawn->idealWidth() <= label->width() + 0.5); // nothing runs past the edge
        // Compares the height of the document being drawn with the measured one, allowing one
        // pixel for rounding. A measurement with another wrap mode would be off by whole lines.
        QVERIFY(qAbs(drawn->size().height() - label->optimumHeightForWidth(label->width())) <= 1);
        const QTextLayout *firstParagraph = drawn->begin().layout();
        QVERIFY(firstParagraph && firstParagraph->lineCount() > 1);
        // Word wrapping leaves "1 " alone on the first line; character wrapping fills it.
        QCOMPARE(firstParagraph->lineAt(0).textLength() > 2, compact);
    }

    // ---- Fold cells ---------------------------------------------------------------------

    void foldCellSubRows()
    {
        // Runs the full fold cycle: tabEvent() flips isFold on the row and calls tapAction, then
        // the row is applied again and the look is checked. The state lives in the row, not in the
        // cell, so it survives reuse.
        QNCommonFoldCell cell;
        cell.resize(375, 200);
        auto row = makeRow(QStringLiteral("优惠"), QStringLiteral("-10"), QString(), 2);
        row->content = {makeRow("a", "1"), makeRow("b", "2"), makeRow("c", "3")};
        cell.reSetModel(row, row->content);
        QVERIFY(cell.imgArrow()->isVisibleTo(&cell));
        QVERIFY(!cell.customContentView()->isVisibleTo(&cell));
        // Kept as the baseline; after expanding and folding again the height must return to
        // exactly this value.
        const int folded = cell.heightForWidth(375);

        int taps = 0;
        cell.tapAction = [&taps](QNCommonFoldCell *) { ++taps; };
        cell.tabEvent();
        QCOMPARE(taps, 1);
        // Despite the name, isFold == true is the expanded state: sub-rows visible and the arrow
        // turned to 180. False is the closed state with the arrow at 0.
        QVERIFY(row->isFold);
        cell.reSetModel(row, row->content); // what the page's reload does
        QCOMPARE(cell.arrowRotation(), 180);
        QVERIFY(cell.customContentView()->isVisibleTo(&cell));
        QList<QNCommonSubFoldView *> views;
        for (int i = 0; i < 3; ++i) {
            // Sub-row views are found by tag, 1000 plus the index in the list, so the third one is
            // 1002.
            QNCommonSubFoldView *view = cell.viewWithTag(1000 + i);
            QVERIFY(view);
            QVERIFY(view->isVisibleTo(&cell));
            QCOMPARE(view->model(), row->content.at(i));
            // The first view starts 5 below the top, each later one 5 below the one before it. For
            // a view at y 5 with height 20, bottom() is 24, and the next starts at 24 + 1 + 5 =
            // 30.
            const int expectedTop = i == 0 ? 5 : views.last()->geometry().bottom() + 1 + 5;
            QCOMPARE(view->y(), expectedTop);
            views << view;
        }
        QVERIFY(cell.heightForWidth(375) > folded);

        cell.tabEvent(); // fold
        cell.reSetModel(row, row->content);
        QCOMPARE(cell.arrowRotation(), 0);
        for (QNCommonSubFoldView *view : views)
            QVERIFY(!view->isVisibleTo(&cell));
        QCOMPARE(cell.heightForWidth(375), folded);

        // Expanding again reuses the views; a shorter list leaves the rest hidden; a null
        // element is skipped and the next row stacks right under the previous one.
        row->isFold = true;
        cell.reSetModel(row, {row->content.at(0), nullptr, row->content.at(2)});
        QCOMPARE(cell.viewWithTag(1000), views.at(0));
        QVERIFY(!cell.viewWithTag(1001)->isVisibleTo(&cell));
        // The tag follows the position in the list, not the number of views drawn: with a null at
        // index 1 the third element still uses 1002, and the view of 1001 is merely hidden.
        QCOMPARE(cell.viewWithTag(1002), views.at(2));
        QCOMPARE(views.at(2)->y(), views.at(0)->geometry().bottom() + 1 + 5);
        cell.reSetModel(row, {row->content.at(0)});
        QVERIFY(!cell.viewWithTag(1002)->isVisibleTo(&cell));
        // Still three views after four different lists, so views are hidden and reused; none is
        // deleted and no second set is created.
        QCOMPARE(cell.customContentView()->findChildren<QNCommonSubFoldView *>().size(), 3);
    }

    // A table fills a new cell before it gives the cell its width.
    void foldCellFollowsItsWidth()
    {
        QNCommonFoldCell cell;
        auto row = makeRow(QStringLiteral("优惠"), QStringLiteral("-12.00"), QString(), 2);
        row->isFold = true;
        row->content = {makeRow(QStringLiteral("满减"), QStringLiteral("-10.00"))};
        // The cell has no width from its table yet, so the sub-row is first laid out against some
        // other width. The resize that follows must lay it out again, or its value would not end
        // at 360.
        cell.reSetModel(row, row->content);
        cell.resize(375, cell.heightForWidth(375));
        cell.show();
        QNCommonSubFoldView *view = cell.viewWithTag(1000);
        QVERIFY(view);
        QCOMPARE(view->width(), 375);
        QCOMPARE(view->labContent()->geometry().right() + 1, 375 - 15);
    }

    // Without sub-rows the cell must not react as foldable: no arrow, no tapAction, and isFold
    // left alone by the tap.
    void foldCellWithoutSubRows()
    {
        QNCommonFoldCell cell;
        cell.resize(375, 60);
        auto row = makeRow(QStringLiteral("优惠"), QStringLiteral("无"), QString(), 2);
        row->showUnderLine = true;
        cell.reSetModel(row, {});
        QVERIFY(!cell.imgArrow()->isVisibleTo(&cell));
        int taps = 0;
        cell.tapAction = [&taps](QNCommonFoldCell *) { ++taps; };
        cell.show();
        QN_TAP(&cell);
        QCOMPARE(taps, 0);
        QVERIFY(!row->isFold);
        // The separator follows a quarter of a second after the row was applied.
        QVERIFY(!cell.lineView()->isVisibleTo(&cell));
        QTRY_VERIFY(cell.lineView()->isVisibleTo(&cell));
        // The clock is switched to manual before the row is applied, so that the delay is
        // scheduled on the clock the test moves itself.
        PZAnimationClock::setManual(true);
        // Applying the row again hides a separator that was already visible and starts the delay
        // afresh; otherwise it would carry over from the row before.
        cell.reSetModel(row, {});
        QVERIFY(!cell.lineView()->isVisibleTo(&cell));
        // Brackets the delay of 0.25 seconds: still hidden at 0.24, visible at 0.24 + 0.02 = 0.26.
        PZAnimationClock::advance(0.24);
        QVERIFY(!cell.lineView()->isVisibleTo(&cell));
        PZAnimationClock::advance(0.02);
        QVERIFY(cell.lineView()->isVisibleTo(&cell));
        // The mode is process-wide; left on, delays in later tests would wait for someone to
        // advance the clock.
        PZAnimationClock::setManual(false);
    }

    void foldCellButtons()
    {
        QNCommonFoldCell cell;
        cell.resize(375, 60);
        cell.reSetModel(makeRow(QStringLiteral("会员价"), QStringLiteral("1")), {});
        // Hiding a button that was never shown must not create it, so code that uses expandBtn()
        // has to be ready for null.
        cell.setIsShowExpandBtn(false);
        QVERIFY(!cell.expandBtn()); // not made until shown
        int expandTaps = 0, tipsTaps = 0;
        // Both callbacks are set while their buttons have not been shown yet, so they must also
        // reach a button that is made afterwards.
        cell.onTapExpandBtnAction = [&expandTaps] { ++expandTaps; };
        cell.onTapTipsBtnAction = [&tipsTaps] { ++tipsTaps; };
        cell.setIsShowExpandBtn(true);
        QVERIFY(cell.expandBtn());
        const double keyWidth = QFontMetricsF(cell.labTitle()->font()).horizontalAdvance(QStringLiteral("会员价"));
        // The button follows the text of the key, 9 pixels after it: a key 45 wide puts it at 15 +
        // 45 + 9 = 69. The width is measured in the label's own font.
        QCOMPARE(cell.expandBtn()->x(), qRound(15 + keyWidth + 9));
        cell.show();
        QN_TAP(cell.expandBtn());
        QCOMPARE(expandTaps, 1);
        cell.setIsShowTipsBtn(true);
        QN_TAP(cell.tipsButton());
        QCOMPARE(tipsTaps, 1);
        cell.setIsShowExpandBtn(false);
        // Once made, the button is only hidden, so the pointer stays valid. isVisible() is
        // meaningful here because the cell itself is on screen.
        QVERIFY(!cell.expandBtn()->isVisible());
    }

    void singleFoldCell_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("foldable");
        // Twenty characters take about 300 pixels at 15 each, which fits in two lines; the 120 of
        // the other case take about 1800 and do not.
        QTest::newRow("short value") << 20 << false;
        QTest::newRow("long value") << 120 << true;
    }

    // The cell cuts a long value to two lines until it is tapped; a value that fits is shown whole
    // and ignores taps.
    void singleFoldCell()
    {
        QFETCH(int, chars);
        QFETCH(bool, foldable);
        QNCommonFoldSingleCell cell;
        cell.resize(375, 60);
        auto row = makeRow(QStringLiteral("说明"), longText(chars), QString(), 3);
        cell.setBaseModel(row);
        QVERIFY(row->lineCount >= 1);
        // Foldable means more than two lines. A value of exactly two is already complete in the
        // closed state, so there is nothing to expand.
        QCOMPARE(row->lineCount > 2, foldable);
        QCOMPARE(cell.imgArrow()->isVisibleTo(&cell), foldable);
        const int lineHeight = qCeil(cell.labContent()->lineHeight());
        int taps = 0;
        cell.tapAction = [&taps](QNCommonFoldSingleCell *) { ++taps; };
        if (!foldable) {
            cell.tabEvent();
            QCOMPARE(taps, 0);
            QVERIFY(!row->isFold);
            return;
        }
        // Closed, the label is limited to two lines. After expanding the limit is 0, which stands
        // for no limit.
        QCOMPARE(cell.labContent()->maximumLines(), 2);
        QCOMPARE(cell.arrowRotation(), 0);
        // 24 for the padding above and below, two lines rounded up, and one pixel of tolerance.
        // The expanded height must exceed this same bound.
        QVERIFY(cell.heightForWidth(375) <= 24 + 2 * lineHeight + 1);
        cell.tabEvent();
        QCOMPARE(taps, 1);
        QVERIFY(row->isFold);
        // The count belongs to the full text and must not change with the fold state; if it were
        // taken from the two lines shown, the row would stop being foldable.
        const qint64 measured = row->lineCount;
        cell.setBaseModel(row);
        QCOMPARE(row->lineCount, measured); // measured once per row
        QCOMPARE(cell.labContent()->maximumLines(), 0);
        QCOMPARE(cell.arrowRotation(), 180);
        QVERIFY(cell.heightForWidth(375) > 24 + 2 * lineHeight + 1);
    }

    // ---- Sectioned page -----------------------------------------------------------------

    void pageSections()
    {
        // Starts with an empty page and then fills it with a flat list that the model splits into
        // sections, checking section sizes, header and footer heights and separators.
        QNBaseReinforceTableViewController page(0);
        page.resize(375, 700);
        page.show();
        QNTableView *table = page.tableView();
        QCOMPARE(table->style(), QNTableView::Style::Grouped); // whatever was asked for
        page.removeHeaderRefresh();
        page.removeFooterRefresh();
        QVERIFY(!table->refreshHeader());
        QVERIFY(!table->refreshFooter());
        table->reloadData();
        QCOMPARE(table->numberOfSections(), 0);

        QList<QNCommonCellModelPtr> rows;
        for (const char *key : {"一", "二", "三"}) {
            auto row = makeRow(QString::fromUtf8(key), QStringLiteral("值"));
            row->showUnderLine = true;
            rows << row;
        }
        auto second = makeRow(QStringLiteral("四"), QStringLiteral("值"));
        // Spacing above a row is what starts a new section here: the three rows before it form
        // section 0 and this one section 1.
        second->upSpacing = 10;
        rows << second;
        page.setSections(QNCommonCellModel::formatArrayWithKeyValues(rows));
        table->reloadData();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        for (int s = 0; s < 2; ++s) {
            QCOMPARE(page.tableViewHeightForHeaderInSection(table, s), 15.0);
            QVERIFY(page.tableViewHeightForFooterInSection(table, s) > 0);
            // The footer height has to be greater than zero yet too small to see; a plain 0 would
            // fail the check above.
            QVERIFY(page.tableViewHeightForFooterInSection(table, s) < 0.001);
            QWidget *header = table->headerViewForSection(s);
            QVERIFY(header);
            QCOMPARE(header->palette().color(QPalette::Window), QColor(QStringLiteral("#F7F7FA")));
        }
        QStringList separators;
        for (int r = 0; r < 3; ++r) {
            auto *cell = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, r}));
            QVERIFY(cell);
            separators << (cell->isShowSepLine() ? "yes" : "no");
            // Visible plain rows answer their complete height.
            QCOMPARE(table->rectForRowAtIndexPath({0, r}).height(), rows.at(r)->storedCellHeight());
            QVERIFY(rows.at(r)->textHeight > 0);
        }
        // The three rows all ask for a separator, but the last of the section goes without.
        QCOMPARE(separators, (QStringList{"yes", "yes", "no"}));
    }

    // Checks which cell class the page picks for a style, then expands one row in place, then
    // reloads with plain rows to see what the reused cells kept.
    void pageCellsByStyle()
    {
        QNBaseReinforceTableViewController page;
        page.resize(375, 700);
        page.show();
        QNTableView *table = page.tableView();
        auto styled = [](qint64 style) { return makeRow(QStringLiteral("键"), QStringLiteral("值"), QString(), style); };
        auto fold = styled(2);
        fold->content = {styled(0), styled(0)};
        // Held in a variable because the test changes its value later, behind the table's back.
        auto first = styled(5);
        // Styles 5 and -8 both use QNCommonCell, and only -8 gets the disclosure indicator. Style
        // 1 is the compact cell, 2 the fold cell and 3 the single fold cell.
        page.setSections({{first, styled(-8), styled(1), fold, styled(3)}});
        table->reloadData();
        auto *five = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(five && !five->hasDisclosureIndicator());
        auto *detail = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(detail && detail->hasDisclosureIndicator());
        QVERIFY(qobject_cast<QNNormalMinCell *>(table->cellForRowAtIndexPath({0, 2})));
        auto *foldCell = qobject_cast<QNCommonFoldCell *>(table->cellForRowAtIndexPath({0, 3}));
        QVERIFY(foldCell);
        QVERIFY(qobject_cast<QNCommonFoldSingleCell *>(table->cellForRowAtIndexPath({0, 4})));
        // A compact row is as tall as its cell needs (its own fields alone would cut it to 24).
        auto *compact = qobject_cast<QNNormalMinCell *>(table->cellForRowAtIndexPath({0, 2}));
        QCOMPARE(table->rectForRowAtIndexPath({0, 2}).height(), double(compact->heightForWidth(compact->width())));
        QVERIFY(table->rectForRowAtIndexPath({0, 2}).height() > 24);
        // The indicator takes the right-hand strip: the value ends before it.
        QVERIFY(detail->contentLabel()->geometry().right() < five->contentLabel()->geometry().right());

        // Expanding the fold row makes it taller; the rows around it keep their heights.
        const double before = table->rectForRowAtIndexPath({0, 3}).height();
        const double above = table->rectForRowAtIndexPath({0, 1}).height();
        // Only the fold row is filled again, at once: a row above it still shows what it
        // showed, though its record has changed since.
        first->value = QStringLiteral("新值");
        // With the clock stopped, no time passes between the tap and the checks, so the new height
        // must be there at once and not at the end of an animation.
        PZAnimationClock::setManual(true);
        // Nothing in the test reloads the table after this; the page itself has to react to the
        // tap and refresh the row.
        foldCell->tabEvent();
        QVERIFY(fold->isFold);
        QVERIFY(table->rectForRowAtIndexPath({0, 3}).height() > before);
        QCOMPARE(table->rectForRowAtIndexPath({0, 1}).height(), above);
        // The record already says otherwise, so a reload of the whole table would show the new
        // text here and fail.
        QCOMPARE(five->contentLabel()->text(), QStringLiteral("值"));
        QCOMPARE(table->cellForRowAtIndexPath({0, 0}), five);
        // No effect, such as a fade, may be left on the refreshed cell.
        QVERIFY(!table->cellForRowAtIndexPath({0, 3})->graphicsEffect());
        PZAnimationClock::setManual(false);

        // The disclosure indicator does not survive reuse for a plain row.
        page.setSections({{styled(0), styled(0)}});
        table->reloadData();
        for (int r = 0; r < 2; ++r) {
            auto *cell = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, r}));
            QVERIFY(cell && !cell->hasDisclosureIndicator());
        }
    }

    // A line count kept for all cells is the count a fresh layout gives, for the same text in
    // another font or at another width too, after both were counted once.
    void keptLineCountsAreFreshOnes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("width");
        QTest::newRow("one line") << QStringLiteral("王小明") << 15 << 260.0;
        QTest::newRow("wraps") << QStringLiteral("浙江省杭州市西湖区文三路 1 号，靠近地铁站出口") << 15 << 120.0;
        QTest::newRow("no spaces, narrow") << QStringLiteral("2026121800000099202612180000009") << 14 << 40.0;
        // The empty paragraph in the middle counts as a line of its own.
        QTest::newRow("paragraphs") << QStringLiteral("第一行\n\n第三行 third line") << 13 << 80.0;
        // The width is not whole, and halved it becomes 48.75, so a count kept under a rounded
        // width could be given out for the wrong one.
        QTest::newRow("fractional width") << QStringLiteral("顺丰速运 SF1000000000") << 15 << 97.5;
        // With width 0 the reference lays out at 1 pixel, so every glyph ends up on its own line.
        QTest::newRow("narrower than a glyph") << QStringLiteral("包裹") << 16 << 0.0;
    }
    // Compares the kept counts with a reference layout for four nearby combinations of text, font
    // and width, twice over.
    void keptLineCountsAreFreshOnes()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(double, width);
        QFont font = QNKeyValueStyle::systemFont(15);
        font.setPixelSize(pixels);
        // What the label's own layout gives, line by line, for each paragraph.
        const auto fresh = [](const QString &t, const QFont &f, double w) {
            int count = 0;
            for (const QString &paragraph : t.split(QLatin1Char('\n'))) {
                QTextLayout layout(paragraph, f);
                // Breaks at word boundaries where it can and inside a word where it must, so the
                // digits without spaces wrap too.
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                int lines = 0;
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    // The width must be set before the next createLine(), because it decides how
                    // much text this line takes and where the next one begins.
                    line.setLineWidth(qMax(1.0, w));
                    ++lines;
                }
                layout.endLayout();
                // An empty paragraph still occupies a line, so each one counts for at least 1.
                count += qMax(1, lines);
            }
            return count;
        };
        // Starts from nothing kept, so the first pass has to count and the second can answer from
        // what was kept.
        QNRichTextLabel::forgetKeptLineCounts();
        QFont larger = font;
        larger.setPixelSize(pixels + 6);
        // Each call differs from the first in just one of font, width and text. If one of them
        // were ignored when looking up a kept count, the second pass would return the number of
        // another combination.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(QNRichTextLabel::lineCount(text, font, width), fresh(text, font, width));
            QCOMPARE(QNRichTextLabel::lineCount(text, larger, width), fresh(text, larger, width));
            QCOMPARE(QNRichTextLabel::lineCount(text, font, width / 2), fresh(text, font, width / 2));
            QCOMPARE(QNRichTextLabel::lineCount(text + text, font, width), fresh(text + text, font, width));
        }
        // Empty text is a case of its own with 0 lines; the reference above would give 1 for it.
        QCOMPARE(QNRichTextLabel::lineCount(QString(), font, width), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included here,
// after the class is complete.
QN_TEST_MAIN(tst_QNKeyValueCells)
#include "tst_QNKeyValueCells.moc"
