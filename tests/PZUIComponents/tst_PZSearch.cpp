/*
 * Drives a search bar, the wider view that sets it between buttons, and the layout functions
 * behind both, using simulated keys and taps as well as direct calls. Page wires the bar's
 * callback into a list of text and option pairs, and the interaction tests compare that list with
 * the exact sequence they expect. Moving the focus can add entries of its own, so tests that look
 * at later input clear the list just before it. The table-driven tests take their rows from the
 * slot of the same name ending in _data.
 */
#include "QNTestMain.h"
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "PZButton.h"
#include "PZImageView.h"
#include "PZSearchBar.h"
#include "PZSearchLayout.h"
#include "PZSearchView.h"
#include "QNTestInput.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <memory>

namespace {
using Report = QPair<QString, int>;

// Solid and non-null, so it counts as a real image wherever a null one means "no button". QImage
// compares by content, so a test can call this again to check what a button holds.
QImage icon()
{
    QImage image(28, 28, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// A window with a search bar and another focusable widget to leave it for.
struct Page
{
    // Parent of both widgets below and therefore their owner: the raw pointers stay valid as long
    // as the Page does.
    QWidget window;
    PZSearchBar *bar = nullptr;
    QLineEdit *other = nullptr;
    // Every callback in order of arrival. The numbers the tests expect are 0 for an edit, 2 for
    // the search key, 3 for clearing, 4 when editing begins and 5 when it ends.
    QList<Report> reports;

    Page()
    {
        window.resize(375, 200);
        // Made first, so it takes the focus when the window is activated.
        other = new QLineEdit(&window);
        // Covers y 120 to 149 while the bar ends at y 45, which leaves bare window for the outside
        // tap at (350, 180).
        other->setGeometry(10, 120, 200, 30);
        bar = new PZSearchBar(QRectF(10, 10, 300, 36), QStringLiteral("搜索"), &window);
        // The callback captures this, so the Page must stay where it was built; its QWidget member
        // already rules out copying.
        bar->setSearchActionBlock([this](const QString &text, PZSearchBarOption option) {
            reports.append({text, int(option)});
        });
    }
    QLineEdit *field() const { return bar->searchTextFiled(); }
    // Focus changes reach a widget only while its window is active, so this waits for activation
    // and returns false if it times out. Callers check the result before they send input.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};
} // namespace

// Each slot builds its own widgets, so no state passes from one test to the next.
class tst_PZSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barIsBuiltStyled();
    void typingReportsTextWithoutSpaces();
    void editAppliedAtTheEditedRange_data();
    void editAppliedAtTheEditedRange();
    void searchKeyReportsOnceWithSpaces();
    void clearButtonReportsEmptyText();
    void beginAndEndReportTheShownText();
    void editingAfterClearReportsNothing();
    void rightIconHidesWhileEditing();
    void nothingWithoutCallback();
    void barPlacement_data();
    void barPlacement();
    void searchViewPlacement_data();
    void searchViewPlacement();
    void searchViewIsAlways54High();
    void searchViewButtons_data();
    void searchViewButtons();
    void buttonTapsReportTheirPlace();
};

void tst_PZSearch::barIsBuiltStyled()
{
    PZSearchBar bar(QRectF(0, 0, 300, 36), QStringLiteral("手机号"));
    QCOMPARE(bar.searchTextFiled()->placeholderText(), QStringLiteral("手机号"));
    QCOMPARE(bar.searchTextFiled()->font().pixelSize(), 14);
    QCOMPARE(bar.searchTextFiled()->palette().color(QPalette::Text), UIColor_PZ::shex(QStringLiteral("212121")));
    QCOMPARE(UIView_PZ::backgroundColor(&bar)->color(), UIColor_PZ::shex(QStringLiteral("F2F2F2")));
    QVERIFY(!bar.searchIcon()->image().isNull()); // the bundled magnifier
    // The bar is never shown here, so isVisible() would be false for every child. isHidden() reads
    // the button's own flag instead.
    QVERIFY(bar.rightIconBtn()->isHidden());
    QCOMPARE(bar.searchOption(), PZSearchBarOption::none);
    QCOMPARE(bar.searchTitle(), QStringLiteral(""));
    // Field, magnifier, then the button on top.
    const auto children = bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Sibling order is stacking order in Qt: a later child is painted over an earlier one and gets
    // the mouse first. It matters because the field's rectangle runs on beneath the right button.
    QCOMPARE(children.indexOf(bar.searchTextFiled()) < children.indexOf(bar.searchIcon()), true);
    QCOMPARE(children.indexOf(bar.searchIcon()) < children.indexOf(bar.rightIconBtn()), true);

    PZSearchBar plain;
    QVERIFY(plain.searchTextFiled()->placeholderText().isEmpty());
}

void tst_PZSearch::typingReportsTextWithoutSpaces()
{
    Page page;
    QVERIFY(page.show());
    page.field()->setFocus();
    // Drops the report that taking the focus has just made, leaving only those caused by keys.
    page.reports.clear();
    QN_TYPE(page.field(), QStringLiteral("a b"), false);
    // One report per key, with spaces taken out of the text. The space turns "a" into "a ", which
    // is reported as "a" again rather than skipped, while the field itself keeps what was typed.
    QCOMPARE(page.reports, (QList<Report>{{"a", 0}, {"a", 0}, {"ab", 0}}));
    QCOMPARE(page.field()->text(), QStringLiteral("a b"));
    // Leaves "a " in the field, so the report is "a".
    QN_KEY(page.field(), Qt::Key_Backspace);
    QCOMPARE(page.reports.last(), (Report{"a", 0}));
}

// Location and length give the range of the shown text that is replaced; the last column is the
// result with its spaces removed.
void tst_PZSearch::editAppliedAtTheEditedRange_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qsizetype>("location");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("reported");
    // Length 0 replaces nothing: "abc" becomes "ax ybc", reported as "axybc".
    QTest::newRow("insert in the middle") << "abc" << qsizetype(1) << qsizetype(0) << "x y" << "axybc";
    QTest::newRow("replace a selection") << "hello world" << qsizetype(6) << qsizetype(5) << "there" << "hellothere";
    QTest::newRow("delete at the end") << "ab c" << qsizetype(3) << qsizetype(1) << "" << "ab";
    // Only one character follows position 1, so a length of 9 is cut to 1: "b" gives way to "z".
    QTest::newRow("range past the end") << "ab" << qsizetype(1) << qsizetype(9) << "z" << "az";
}

void tst_PZSearch::editAppliedAtTheEditedRange()
{
    QFETCH(QString, shown);
    QFETCH(qsizetype, location);
    QFETCH(qsizetype, length);
    QFETCH(QString, replacement);
    QFETCH(QString, reported);
    Page page;
    page.field()->setText(shown);
    // The single expected entry also shows that setText reports nothing. The call must leave the
    // field's text alone, because the same edit is repeated on it below: had "abc" already become
    // "ax ybc", the second insertion would report "axyxybc".
    QVERIFY(page.bar->textField(page.field(), QNString::Range{location, length}, replacement));
    QCOMPARE(page.reports, (QList<Report>{{reported, 0}}));

    // The same edit made by the user in the field.
    QVERIFY(page.show());
    page.field()->setFocus();
    page.reports.clear();
    // Cuts the length to what is left of the text, so 9 from position 1 of "ab" becomes 1. With
    // length 0 this only places the cursor.
    page.field()->setSelection(int(location), int(qMin<qsizetype>(length, shown.size() - location)));
    // An empty replacement has no keys to type, so Delete removes the selection.
    if (replacement.isEmpty())
        QN_KEY(page.field(), Qt::Key_Delete);
    else
        QN_TYPE(page.field(), replacement, false);
    // Typing reports after every key, five times for "there", so only the last entry can match the
    // finished edit.
    QCOMPARE(page.reports.last(), (Report{reported, 0}));
}

void tst_PZSearch::searchKeyReportsOnceWithSpaces()
{
    Page page;
    QVERIFY(page.show());
    QN_TYPE(page.field(), QStringLiteral("red shoes"), false);
    page.reports.clear();
    QN_KEY(page.field(), Qt::Key_Return);
    // The search key reports the text with its space kept. The field loses the focus as well, yet
    // no end report (5) joins the list and the option stays at search.
    QCOMPARE(page.reports, (QList<Report>{{"red shoes", 2}}));
    QVERIFY(!page.field()->hasFocus());
    QCOMPARE(page.bar->searchOption(), PZSearchBarOption::search);
}

void tst_PZSearch::clearButtonReportsEmptyText()
{
    Page page;
    QVERIFY(page.show());
    QN_TYPE(page.field(), QStringLiteral("abc"), false);
    QVERIFY(page.bar->clearAction()->isVisible());
    page.reports.clear();
    page.bar->clearAction()->trigger();
    // Emptying the field through the action gives one clear report and no edit report (0) beside
    // it.
    QCOMPARE(page.reports, (QList<Report>{{"", 3}}));
    QVERIFY(page.field()->text().isEmpty());
    QVERIFY(!page.bar->clearAction()->isVisible());
}

void tst_PZSearch::beginAndEndReportTheShownText()
{
    Page page;
    page.field()->setText(QStringLiteral("a b"));
    QVERIFY(page.show());
    page.field()->setFocus();
    // The list was not cleared, so this also shows that neither setText nor showing the window
    // reported anything. Begin and end reports keep the space.
    QCOMPARE(page.reports, (QList<Report>{{"a b", 4}}));
    // A press outside the bar gives up the field, as does moving to another field.
    QN_TAP(&page.window, QPoint(350, 180));
    QVERIFY(!page.field()->hasFocus());
    QCOMPARE(page.reports, (QList<Report>{{"a b", 4}, {"a b", 5}}));

    page.field()->setFocus();
    page.other->setFocus();
    // Two begin and end pairs: one ended by the tap, one by moving to the other field.
    QCOMPARE(page.reports.size(), 4);
    QCOMPARE(page.reports.last(), (Report{"a b", 5}));

    // A press inside the bar keeps the field.
    page.field()->setFocus();
    // Hits the 14 x 14 magnifier at (14, 11), not the field, which starts at x 36.
    QN_TAP(page.bar, QPoint(20, 18));
    QVERIFY(page.field()->hasFocus());
}

void tst_PZSearch::editingAfterClearReportsNothing()
{
    Page page;
    QVERIFY(page.show());
    // Called directly, without focus, so that the bar's last action is a clear when editing
    // begins.
    page.bar->textFieldShouldClear(page.field());
    page.reports.clear();
    page.field()->setFocus();
    // After a clear, the next begin is swallowed and the option stays at clear. The first key
    // typed brings reports back.
    QVERIFY(page.reports.isEmpty());
    QCOMPARE(page.bar->searchOption(), PZSearchBarOption::clear);
    QN_TYPE(page.field(), QStringLiteral("k"), false);
    QCOMPARE(page.reports, (QList<Report>{{"k", 0}}));
}

void tst_PZSearch::rightIconHidesWhileEditing()
{
    Page page;
    QVERIFY(page.show());
    int taps = 0;
    // Starts at -1 because 0 is the index a tap should deliver.
    int index = -1;
    page.bar->setRightIconWithIconImage(icon(), [&](PZButton *, int i) {
        ++taps;
        index = i;
    });
    QVERIFY(page.bar->rightIconBtn()->isVisible());
    // The same picture is set for the pressed state.
    QCOMPARE(page.bar->rightIconBtn()->backgroundImage(UIControlState::highlighted).image, icon());
    QN_TAP(page.bar->rightIconBtn());
    QCOMPARE(taps, 1);
    QCOMPARE(index, 0);

    page.field()->setFocus();
    QVERIFY(!page.bar->rightIconBtn()->isVisible());
    page.other->setFocus();
    // Leaving the field brings the button back only while the bar holds an image. With the null
    // image written next, the same focus round trip leaves it hidden.
    QVERIFY(page.bar->rightIconBtn()->isVisible());

    // Writing the image alone does not touch the button; editing then hides it for good.
    page.bar->setRightIconImage(QImage());
    QVERIFY(page.bar->rightIconBtn()->isVisible());
    page.field()->setFocus();
    page.other->setFocus();
    QVERIFY(!page.bar->rightIconBtn()->isVisible());

    page.bar->setRightIconWithIconImage(QImage(), nullptr);
    QVERIFY(page.bar->rightIconBtn()->isHidden());
}

void tst_PZSearch::nothingWithoutCallback()
{
    Page page;
    page.bar->setSearchActionBlock(nullptr);
    QVERIFY(page.show());
    QN_TYPE(page.field(), QStringLiteral("x y"), false);
    // Option and title are updated even when nobody listens, and the title is stored without its
    // spaces.
    QCOMPARE(page.bar->searchOption(), PZSearchBarOption::change);
    QCOMPARE(page.bar->searchTitle(), QStringLiteral("xy"));
}

// Magnifier and right button are 14 square, 14 from their side and centred in height: (36 - 14) /
// 2 = 11. The field starts 8 after the magnifier, at 14 + 14 + 8 = 36, and stops 4 short of the
// right edge: 300 - 36 - 4 = 260. With the magnifier hidden it takes the whole bar.
void tst_PZSearch::barPlacement_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<bool>("iconHidden");
    QTest::addColumn<QRectF>("icon");
    QTest::addColumn<QRectF>("field");
    QTest::addColumn<QRectF>("right");
    QTest::newRow("36 high") << QRectF(0, 0, 300, 36) << false << QRectF(14, 11, 14, 14) << QRectF(36, 0, 260, 36)
                             << QRectF(272, 11, 14, 14);
    QTest::newRow("odd height") << QRectF(0, 0, 247, 35) << false << QRectF(14, 10.5, 14, 14)
                                << QRectF(36, 0, 207, 35) << QRectF(219, 10.5, 14, 14);
    QTest::newRow("magnifier hidden") << QRectF(0, 0, 300, 36) << true << QRectF(14, 11, 14, 14)
                                      << QRectF(0, 0, 300, 36) << QRectF(272, 11, 14, 14);
}

void tst_PZSearch::barPlacement()
{
    QFETCH(QRectF, bounds);
    QFETCH(bool, iconHidden);
    QFETCH(QRectF, icon);
    QFETCH(QRectF, field);
    QFETCH(QRectF, right);
    const PZSearchBarFrames frames = PZSearchLayout::searchBar(bounds, iconHidden);
    QCOMPARE(frames.searchIcon, icon);
    QCOMPARE(frames.searchTextFiled, field);
    QCOMPARE(frames.rightIconBtn, right);

    // The bar itself lays out on resize.
    PZSearchBar bar(bounds);
    bar.searchIcon()->setVisible(!iconHidden);
    // Hiding the magnifier does not change the bar's size, so the layout is requested explicitly
    // with the same rectangle.
    bar.updateSubViewFrame(QRectF(bar.rect()));
    QCOMPARE(bar.subViewFrames().searchTextFiled, field);
    QCOMPARE(bar.searchTextFiled()->geometry(), field.toRect());
    // frame() keeps fractions such as y 10.5, which a widget's integer geometry cannot hold.
    QCOMPARE(bar.rightIconBtn()->frame(), right);
}

// Outer margins are 14, and the gap between the right buttons equals one button width: 375 - 14 -
// 18 = 343, then 343 - 18 - 18 = 307. The bar fills what remains less a margin on both sides, from
// 14 + 18 + 14 = 46 to 307 - 14 = 293, so it is 247 wide.
void tst_PZSearch::searchViewPlacement_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("btnWidth");
    QTest::addColumn<QRectF>("left");
    QTest::addColumn<QRectF>("right1");
    QTest::addColumn<QRectF>("right2");
    QTest::addColumn<QRectF>("bar");
    QTest::newRow("375 default") << 375.0 << 18.0 << QRectF(14, 18, 18, 18) << QRectF(343, 18, 18, 18)
                                 << QRectF(307, 18, 18, 18) << QRectF(46, 9, 247, 36);
    QTest::newRow("320, 20 pt buttons") << 320.0 << 20.0 << QRectF(14, 17, 20, 20) << QRectF(286, 17, 20, 20)
                                        << QRectF(246, 17, 20, 20) << QRectF(48, 9, 184, 36);
}

void tst_PZSearch::searchViewPlacement()
{
    QFETCH(double, width);
    QFETCH(double, btnWidth);
    QFETCH(QRectF, left);
    QFETCH(QRectF, right1);
    QFETCH(QRectF, right2);
    QFETCH(QRectF, bar);
    const PZSearchViewFrames frames = PZSearchLayout::searchView(QRectF(0, 0, width, 54), btnWidth);
    QCOMPARE(frames.leftBtn, left);
    QCOMPARE(frames.rightBtn1, right1);
    QCOMPARE(frames.rightBtn2, right2);
    QCOMPARE(frames.searchBar, bar);
    // The bar ends one margin before the second right button.
    QCOMPARE(frames.searchBar.right() + 14, frames.rightBtn2.left());
}

void tst_PZSearch::searchViewIsAlways54High()
{
    PZSearchView view(QRectF(0, 20, 375, 100), QStringLiteral("搜索商品"), QImage(), std::nullopt);
    // The requested height of 100 is replaced by 54; origin and width are kept.
    QCOMPARE(view.frame(), QRectF(0, 20, 375, 54));
    QCOMPARE(view.height(), 54);
    QCOMPARE(UIView_PZ::backgroundColor(&view)->color(), QColor(Qt::white));
    QCOMPARE(view.searchBar()->searchTextFiled()->placeholderText(), QStringLiteral("搜索商品"));
    QCOMPARE(view.searchBar()->frame(), QRectF(46, 9, 247, 36));
    QVERIFY(view.searchBar()->rightIconImage().isNull());

    // The plain initialiser makes no parts.
    PZSearchView blank(QRectF(0, 0, 375, 54));
    QVERIFY(blank.findChildren<QWidget *>().isEmpty());
}

void tst_PZSearch::searchViewButtons_data()
{
    QTest::addColumn<bool>("withLeft");
    QTest::addColumn<int>("rightCount"); // -1: no list
    QTest::addColumn<bool>("leftShown");
    QTest::addColumn<bool>("right1Shown");
    QTest::addColumn<bool>("right2Shown");
    QTest::newRow("no images") << false << -1 << false << false << false;
    QTest::newRow("empty right list") << true << 0 << true << false << false;
    QTest::newRow("one right image") << false << 1 << false << true << false;
    QTest::newRow("all") << true << 2 << true << true << true;
}

void tst_PZSearch::searchViewButtons()
{
    QFETCH(bool, withLeft);
    QFETCH(int, rightCount);
    QFETCH(bool, leftShown);
    QFETCH(bool, right1Shown);
    QFETCH(bool, right2Shown);
    // Tells "no list" (-1) from an empty list (0). Both must leave the two right buttons hidden.
    std::optional<QList<QImage>> rights;
    if (rightCount >= 0)
        rights = QList<QImage>(rightCount, icon());
    PZSearchView view(QRectF(0, 0, 375, 54), QString(), withLeft ? icon() : QImage(), rights);
    QCOMPARE(!view.leftBtn()->isHidden(), leftShown);
    QCOMPARE(!view.rightBtn1()->isHidden(), right1Shown);
    QCOMPARE(!view.rightBtn2()->isHidden(), right2Shown);
    // Places do not depend on visibility.
    QCOMPARE(view.searchBar()->frame(), QRectF(46, 9, 247, 36));
    QCOMPARE(view.rightBtn2()->frame(), QRectF(307, 18, 18, 18));
}

void tst_PZSearch::buttonTapsReportTheirPlace()
{
    // Held by pointer so the view can be destroyed in the middle of the test.
    auto view = std::make_unique<PZSearchView>(QRectF(0, 0, 375, 54), QString(), icon(),
                                               QList<QImage>{icon(), icon()});
    view->show();
    QList<QPair<PZButton *, int>> taps;
    view->setBtnActionBlock([&](PZButton *button, int index) { taps.append({button, index}); });
    QN_TAP(view->rightBtn2());
    QN_TAP(view->leftBtn());
    QN_TAP(view->rightBtn1());
    // Tapped out of order on purpose: the index is the button's place (left 0, outer right 1,
    // inner right 2), not the order of taps.
    QCOMPARE(taps, (QList<QPair<PZButton *, int>>{{view->rightBtn2(), 2}, {view->leftBtn(), 0}, {view->rightBtn1(), 1}}));

    // A tap delivered after the view is gone does nothing.
    const PZButton::ActionBlock late = view->rightBtn1()->actionBlock();
    view.reset();
    late(nullptr, 0);
    // Still three entries: the late call neither crashed nor reached the block set on the view.
    QCOMPARE(taps.size(), 3);
}

QN_TEST_MAIN(tst_PZSearch)
#include "tst_PZSearch.moc"
