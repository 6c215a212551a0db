// The fold view as a user meets it: sections folded and unfolded by their arrows, rows shown
// and hidden, nested rows never shown, and the line layout of headers and rows.

#include "QNTestMain.h"
#include <QSignalSpy>
#include <QTest>

#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZFoldView.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "QNTestInput.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollArea>

#include <memory>

// Builds small trees of fold items, shows them in a real window, taps the arrows and then reads
// back both the items and the widgets. The items are shared pointers, so a tap that flips `isFold`
// in the view shows up in the list the test still holds, and many checks rest on that. Widgets are
// found again through the view after each toggle, because a toggle replaces the header of its
// section. Fades are driven by a manual clock, which has to be handed back before the next test
// runs.
Q_DECLARE_METATYPE(PZFoldItemPtr)

namespace {
QImage foldIcon()
{
    QImage image(15, 15, QImage::Format_ARGB32);
    image.fill(Qt::darkGray);
    return image;
}

// Three sections of two rows each; the first row of section 0 has a nested row of its own.
QList<PZFoldItemPtr> foldSections()
{
    // Titles carry their indexes, so a wrong or misplaced row is visible in a failed compare:
    // section 1, row 0 becomes "行1-0". All items start folded, as the factories make them.
    QList<PZFoldItemPtr> sections;
    for (int s = 0; s < 3; ++s) {
        QList<PZFoldItemPtr> rows;
        for (int r = 0; r < 2; ++r) {
            QList<PZFoldItemPtr> nested;
            if (s == 0 && r == 0)
                nested << PZFoldItem::item(QStringLiteral("孙级"));
            rows << PZFoldItem::item(QStringLiteral("行%1-%2").arg(s).arg(r), QStringLiteral("说明%1").arg(r), nested);
        }
        sections << PZFoldItem::item(QStringLiteral("分组%1").arg(s), QStringLiteral("副标题"), rows);
    }
    return sections;
}

// Walks sections and then rows, so the result is in display order. `isVisible()` also needs every
// ancestor to be shown, so the list is empty while the window is hidden; a row merely scrolled out
// of sight still counts.
QStringList foldShownRowTitles(PZFoldView *view)
{
    QStringList titles;
    for (int s = 0; s < view->numberOfSections(); ++s) {
        for (PZFoldViewCell *cell : view->cellsInSection(s)) {
            if (cell->isVisible())
                titles << cell->foldContentView()->titleLabel()->text();
        }
    }
    return titles;
}
} // namespace

// Owns the window of the running test, and through Qt parenting the fold view inside it. Test
// functions must not delete the view themselves.
class tst_PZFoldView : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;

    // The returned view is a child of `m_window`: the pointer is good until `cleanup()`, a reset
    // of the window or another call here, which destroys the earlier window.
    PZFoldView *showFold(const QList<PZFoldItemPtr> &items, int width = 375)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(width, 700);
        auto *view = new PZFoldView(QRect(0, 0, width, 700), items, m_window.get());
        m_window->show();
        // Lets the show and any posted layout work run, so that callers can read geometry and tap
        // straight away.
        QCoreApplication::processEvents();
        return view;
    }
    // Looks the button up anew on each call. Keep calling it rather than storing the result, since
    // a toggle makes the section's header again. The section must be in the loaded data: the
    // header lookup gives null for one that is not.
    static PZButton *arrowOf(PZFoldView *view, int section)
    {
        return view->headerViewForSection(section)->foldContentView()->arrowBtn();
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, also when a check failed and
    // returned early.
    void cleanup()
    {
        // A fade test that stops halfway would otherwise leave the clock manual, and later tests
        // would wait for animations that no longer advance.
        PZAnimationClock::setManual(false);
        m_window.reset();
    }
    void itemFactories_data();
    void itemFactories();
    void sectionsStartFoldedAndArrowsUnfold();
    void sectionsFoldIndependently_data();
    void sectionsFoldIndependently();
    void unfoldedEmptySectionFoldsOnTap();
    void tapsOutsideTheArrowChangeNothing();
    void emptyData();
    void headerAndRowLayout_data();
    void headerAndRowLayout();
    void longTitleLeavesSubtitleNoRoom();
    void rowsTakeTheRowStyle();
    void toggleOutlivesTheView();
    void dataChangedWithoutReload();
    void toggleReloadsItsSectionWithAFade();
};

void tst_PZFoldView::itemFactories_data()
{
    QTest::addColumn<PZFoldItemPtr>("item");
    QTest::addColumn<bool>("hasSubTitle");
    QTest::addColumn<bool>("hasImages");
    QTest::addColumn<int>("rows");
    const QImage icon = foldIcon();
    const QList<PZFoldItemPtr> two{PZFoldItem::item(QStringLiteral("a")), PZFoldItem::item(QStringLiteral("b"))};
    // An item made directly holds a subtitle that is present but empty, while the factories
    // without a subtitle argument leave it absent. The `hasSubTitle` column tells these two apart.
    QTest::newRow("plain item: empty subtitle") << std::make_shared<PZFoldItem>() << true << false << 0;
    QTest::newRow("title") << PZFoldItem::item(QStringLiteral("t")) << false << false << 0;
    QTest::newRow("title, subtitle") << PZFoldItem::item(QStringLiteral("t"), QStringLiteral("s")) << true << false << 0;
    QTest::newRow("title, items") << PZFoldItem::item(QStringLiteral("t"), two) << false << false << 2;
    QTest::newRow("title, subtitle, items") << PZFoldItem::item(QStringLiteral("t"), QStringLiteral("s"), two) << true << false << 2;
    QTest::newRow("title, subtitle, images") << PZFoldItem::item(QStringLiteral("t"), QStringLiteral("s"), icon, icon) << true
                                             << true << 0;
    QTest::newRow("title, images") << PZFoldItem::item(QStringLiteral("t"), icon, icon) << false << true << 0;
    QTest::newRow("everything") << PZFoldItem::item(QStringLiteral("t"), QStringLiteral("s"), icon, icon, two) << true
                                << true << 2;
}

void tst_PZFoldView::itemFactories()
{
    QFETCH(PZFoldItemPtr, item);
    QFETCH(bool, hasSubTitle);
    QFETCH(bool, hasImages);
    QFETCH(int, rows);
    // Tests presence and not text: an empty subtitle still has a value.
    QCOMPARE(item->subTitle.has_value(), hasSubTitle);
    QCOMPARE(!item->leftImage.isNull(), hasImages);
    QCOMPARE(!item->rightImage.isNull(), hasImages);
    QCOMPARE(item->items.size(), rows);
    QVERIFY(item->isFold);
}

void tst_PZFoldView::sectionsStartFoldedAndArrowsUnfold()
{
    const QList<PZFoldItemPtr> sections = foldSections();
    PZFoldView *view = showFold(sections);
    QCOMPARE(view->numberOfSections(), 3);
    QVERIFY(foldShownRowTitles(view).isEmpty());
    for (int s = 0; s < 3; ++s) {
        QN_REACHABLE(arrowOf(view, s));
        QCOMPARE(view->headerViewForSection(s)->foldContentView()->titleLabel()->text(), QStringLiteral("分组%1").arg(s));
        // Folded sections take only their header's height, so the tops are 0, 45 and 90.
        QCOMPARE(view->headerViewForSection(s)->geometry().top(), 45 * s);
        // Folded: the down arrow.
        QCOMPARE(arrowOf(view, s)->image(), QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_down")));
    }

    QN_TAP(arrowOf(view, 0));
    // The tap is written to the caller's own item, not to a copy.
    QVERIFY(!sections.at(0)->isFold);
    // Only the direct rows show, under their header, 51 points each; the nested row never.
    QCOMPARE(foldShownRowTitles(view), (QStringList{QStringLiteral("行0-0"), QStringLiteral("行0-1")}));
    QCOMPARE(view->cellsInSection(0).at(0)->geometry(), QRect(0, 45, 375, 51));
    // 45 for the header plus 51 for the first row gives 96; the second row then ends at 147, which
    // is the lowest top the next header may have.
    QCOMPARE(view->cellsInSection(0).at(1)->geometry().top(), 96);
    QVERIFY(view->headerViewForSection(1)->geometry().top() >= 147);
    QCOMPARE(arrowOf(view, 0)->image(), QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_up")));
    // Without this the loop below would pass on a view that has no labels at all.
    QVERIFY(!view->findChildren<PZLabel *>().isEmpty());
    for (PZLabel *label : view->findChildren<PZLabel *>()) {
        if (label->isVisible())
            QVERIFY(label->text() != QStringLiteral("孙级"));
    }

    QN_TAP(arrowOf(view, 0));
    QVERIFY(sections.at(0)->isFold);
    QVERIFY(foldShownRowTitles(view).isEmpty());
    // Folding gives the room back completely: the next header is at 45 again.
    QCOMPARE(view->headerViewForSection(1)->geometry().top(), 45);
}

void tst_PZFoldView::sectionsFoldIndependently_data()
{
    QTest::addColumn<bool>("canUnfoldAll");
    QTest::newRow("one at a time not asked") << false;
    QTest::newRow("all may unfold") << true;
}

// Both data rows expect the same outcome: opening section 2 leaves section 1 open, whatever
// `canUnfoldAll` says.
void tst_PZFoldView::sectionsFoldIndependently()
{
    QFETCH(bool, canUnfoldAll);
    const QList<PZFoldItemPtr> sections = foldSections();
    PZFoldView *view = showFold(sections);
    view->setCanUnfoldAll(canUnfoldAll);
    QN_TAP(arrowOf(view, 1));
    QN_TAP(arrowOf(view, 2));
    QVERIFY(!sections.at(1)->isFold);
    QVERIFY(!sections.at(2)->isFold);
    QVERIFY(sections.at(0)->isFold);
    QCOMPARE(foldShownRowTitles(view), (QStringList{QStringLiteral("行1-0"), QStringLiteral("行1-1"), QStringLiteral("行2-0"),
                                                    QStringLiteral("行2-1")}));
    // The same items handed over again keep their state.
    view->reloadDataArray(sections);
    // Two open sections of two rows each. The state lives in the items, so a reload with the same
    // items has nothing to reset.
    QCOMPARE(foldShownRowTitles(view).size(), 4);
}

void tst_PZFoldView::unfoldedEmptySectionFoldsOnTap()
{
    auto section = PZFoldItem::item(QStringLiteral("空分组"));
    // Set before the view is built, so that the first layout already sees an open section.
    section->isFold = false;
    PZFoldView *view = showFold({section});
    // The checked state runs opposite to what one may expect: checked means folded, unchecked
    // means unfolded.
    QVERIFY(!arrowOf(view, 0)->isChecked());
    QCOMPARE(arrowOf(view, 0)->image(), QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_up")));
    // Open but without items, so the arrow is the only sign of the state.
    QVERIFY(view->cellsInSection(0).isEmpty());
    QN_TAP(arrowOf(view, 0));
    QVERIFY(section->isFold);
    QVERIFY(arrowOf(view, 0)->isChecked());
    QCOMPARE(arrowOf(view, 0)->image(), QNImageAsset::imageNamed(QStringLiteral("pzui_icon_arrow_black_down")));
}

void tst_PZFoldView::tapsOutsideTheArrowChangeNothing()
{
    const QList<PZFoldItemPtr> sections = foldSections();
    // One section open and one closed, so a stray toggle would be noticed in either direction.
    sections.at(0)->isFold = false;
    PZFoldView *view = showFold(sections);
    QN_TAP(view->headerViewForSection(0)->foldContentView()->titleLabel());
    QN_TAP(view->headerViewForSection(1)->foldContentView()->titleLabel());
    QN_TAP(view->cellsInSection(0).at(0));
    QVERIFY(!sections.at(0)->isFold);
    QVERIFY(sections.at(1)->isFold);
    QCOMPARE(foldShownRowTitles(view).size(), 2);
}

void tst_PZFoldView::emptyData()
{
    PZFoldView *view = showFold({});
    QCOMPARE(view->numberOfSections(), 0);
    QVERIFY(view->mainTableView()->isVisible());
    QCOMPARE(view->mainTableView()->parentWidget(), view);
    QVERIFY(view->findChildren<PZFoldSectionView *>().isEmpty());
    // The plain form has no table until it is set up.
    PZFoldView bare(QRect(0, 0, 100, 100));
    // Built without data, so it has no scroll area among its children, unlike the view above that
    // was given an empty list.
    QVERIFY(bare.findChildren<QScrollArea *>().isEmpty());
}

void tst_PZFoldView::headerAndRowLayout_data()
{
    QTest::addColumn<bool>("leftImage");
    QTest::addColumn<bool>("rightImage");
    // The left icon starts at 15 and the test image is 15 wide; a title at 36 leaves a gap of 6. A
    // right icon does not move the title. The values need their decimal point, because a data row
    // must match the column type exactly.
    QTest::addColumn<double>("titleX");
    QTest::newRow("no icons") << false << false << 15.0;
    QTest::newRow("left icon") << true << false << 36.0;
    QTest::newRow("both icons") << true << true << 36.0;
}

void tst_PZFoldView::headerAndRowLayout()
{
    QFETCH(bool, leftImage);
    QFETCH(bool, rightImage);
    QFETCH(double, titleX);
    const QImage left = leftImage ? foldIcon() : QImage();
    const QImage right = rightImage ? foldIcon() : QImage();
    auto row = PZFoldItem::item(QStringLiteral("行"), QStringLiteral("行说明"), left, right);
    auto section = PZFoldItem::item(QStringLiteral("分组"), QStringLiteral("说明"), left, right, {row});
    section->isFold = false;
    const int w = 375;
    PZFoldView *view = showFold({section}, w);

    PZFoldContentView *header = view->headerViewForSection(0)->foldContentView();
    QCOMPARE(header->titleLabel()->frame().x(), titleX);
    if (leftImage)
        QCOMPARE(header->leftImgeView()->geometry().topLeft(), QPoint(15, 11)); // (15, 10.5) on whole points
    const double titleRight = header->titleLabel()->frame().right();
    // The same 25 points are expected in every data row, so the room between title and subtitle is
    // kept even when there is no right icon.
    QCOMPARE(header->subTitleLabel()->frame().x(), titleRight + 25);
    // In a header the subtitle ends where the arrow begins: 375 - 45 = 330.
    QCOMPARE(header->subTitleLabel()->frame().right(), double(w - 45));
    QCOMPARE(header->arrowBtn()->frame(), QRectF(w - 45, 0, 41, 41));
    QCOMPARE(header->lineImageView()->geometry(), QRect(15, 40, w - 30, 1));
    QVERIFY(header->arrowBtn()->isVisible());

    PZFoldContentView *line = view->cellsInSection(0).at(0)->foldContentView();
    QCOMPARE(line->titleLabel()->frame().x(), titleX);
    QVERIFY(!line->arrowBtn()->isVisible());
    // The line is the last point of the 51 point row, as 40 is the last of the header's 41 point
    // content.
    QCOMPARE(line->lineImageView()->geometry(), QRect(15, 50, w - 30, 1));
    // A row shows no arrow, so its subtitle runs on to the 15 point margin: 375 - 15 = 360.
    QCOMPARE(line->subTitleLabel()->frame().right(), double(w - 15));
    QCOMPARE(line->subTitleLabel()->text(), QStringLiteral("行说明"));
    QCOMPARE(line->subTitleLabel()->alignment() & Qt::AlignRight, Qt::AlignRight);
}

void tst_PZFoldView::longTitleLeavesSubtitleNoRoom()
{
    // Sixty wide characters cannot fit in a view 200 points across, so the title takes all the
    // room there is.
    auto section = PZFoldItem::item(QString(60, QChar(0x957F)), QStringLiteral("说明"));
    PZFoldView *view = showFold({section}, 200);
    PZFoldContentView *header = view->headerViewForSection(0)->foldContentView();
    // The width must stop at zero and not turn negative when the title uses up the space.
    QCOMPARE(header->subTitleLabel()->frame().width(), 0.0);
    QVERIFY(header->arrowBtn()->frame().x() >= header->rightImgeView()->geometry().right());
}

void tst_PZFoldView::rowsTakeTheRowStyle()
{
    auto section = PZFoldItem::item(QStringLiteral("分组"), {PZFoldItem::item(QStringLiteral("行"))});
    section->isFold = false;
    PZFoldView *view = showFold({section});
    QCOMPARE(view->foldItemTextColor(), QColor(0x99, 0x99, 0x99));
    QCOMPARE(view->unfoldItemTextColor(), QColor(0x33, 0x33, 0x33));
    PZFoldContentView *row = view->cellsInSection(0).at(0)->foldContentView();
    // Rows take `foldItemTextColor` for both labels, even though their section is unfolded here.
    QCOMPARE(row->titleLabel()->textColor(), QColor(0x99, 0x99, 0x99));
    QCOMPARE(row->subTitleLabel()->textColor(), QColor(0x99, 0x99, 0x99));
    // Absent subtitle: nothing shown.
    QCOMPARE(row->subTitleLabel()->text(), QString());
    // Headers keep the label defaults.
    QCOMPARE(view->headerViewForSection(0)->foldContentView()->titleLabel()->textColor(), QColor(Qt::black));
}

void tst_PZFoldView::toggleOutlivesTheView()
{
    auto section = PZFoldItem::item(QStringLiteral("分组"), {PZFoldItem::item(QStringLiteral("行"))});
    PZFoldView *view = showFold({section});
    // A copy, because the button that holds the original is destroyed with the window on the next
    // line.
    const PZButton::ActionBlock toggle = arrowOf(view, 0)->actionBlock();
    m_window.reset();
    // With the view gone and no sender passed, the block may rely on neither; it still has to flip
    // the item.
    toggle(nullptr, 0);
    QVERIFY(!section->isFold);
}

void tst_PZFoldView::dataChangedWithoutReload()
{
    // The owner shrinks the data without reloading; a tap on a header of a section that is gone
    // shows what the data holds now, and nothing more.
    const QList<PZFoldItemPtr> sections = foldSections();
    PZFoldView *view = showFold(sections);
    // Replaces the data only. The three headers built earlier stay, so headers and data disagree
    // until something reloads.
    view->setDataArray({sections.at(0)});
    QCOMPARE(view->findChildren<PZFoldSectionView *>().size(), 3); // not reloaded yet
    QN_TAP(arrowOf(view, 2));
    // The old header still toggles its own item, although its index 2 is past the end of the new
    // data.
    QVERIFY(!sections.at(2)->isFold);
    QCOMPARE(view->numberOfSections(), 1);
    QCOMPARE(view->headerViewForSection(0)->foldContentView()->titleLabel()->text(), QStringLiteral("分组0"));
    QVERIFY(view->headerViewForSection(2) == nullptr);
    QVERIFY(foldShownRowTitles(view).isEmpty());
    // A bare fold view loads data into a table it has not added.
    PZFoldView bare(QRect(0, 0, 200, 300));
    bare.reloadDataArray(sections);
    QVERIFY(bare.mainTableView()->parentWidget() != &bare);
    QCOMPARE(bare.numberOfSections(), 3);
}

namespace {
// A view without an opacity effect counts as fully opaque, which is also the state after a fade
// has ended and its effect was removed.
double foldOpacity(const QWidget *view)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(view->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}
} // namespace

void tst_PZFoldView::toggleReloadsItsSectionWithAFade()
{
    const QList<PZFoldItemPtr> sections = foldSections();
    PZFoldView *view = showFold(sections);
    // Switched on after the view is shown and before the tap, so the fade moves only by the
    // `advance()` calls below.
    PZAnimationClock::setManual(true);
    const QPointer<PZFoldSectionView> first = view->headerViewForSection(0);
    const QPointer<PZFoldSectionView> last = view->headerViewForSection(2);
    // Guarded pointers become null if a header is deleted, so the compares below never read a dead
    // widget.
    const QPointer<PZFoldSectionView> toggled = view->headerViewForSection(1);
    QN_TAP(arrowOf(view, 1));
    // Only section 1 is made again; the others keep their headers and the last one moves down.
    QCOMPARE(view->headerViewForSection(0), first.data());
    QCOMPARE(view->headerViewForSection(2), last.data());
    QVERIFY(view->headerViewForSection(1) != toggled.data());
    // Two headers and the two open rows above it: 90 + 102 + 0.2 = 192.2, rounded to 192.
    QCOMPARE(view->headerViewForSection(2)->geometry().top(), qRound(2 * 45 + 2 * 51 + 0.2));
    // Its header and rows fade in, easing in and out (0.3 s): at a quarter well below linear.
    const QList<PZFoldViewCell *> rows = view->cellsInSection(1);
    QCOMPARE(rows.size(), 2);
    // 0.075 of 0.3 s is a quarter of the way. Linear progress would give 0.25; the eased curve
    // gives about 0.129, and the tolerance of 0.01 keeps the two apart.
    PZAnimationClock::advance(0.075);
    for (QWidget *faded : {static_cast<QWidget *>(view->headerViewForSection(1)), static_cast<QWidget *>(rows.at(0))})
        QVERIFY2(qAbs(foldOpacity(faded) - 0.129) < 0.01, qPrintable(QString::number(foldOpacity(faded))));
    QCOMPARE(foldOpacity(view->headerViewForSection(0)), 1.0);
    // Completes the 0.3 s. The check then polls, leaving the event loop time to finish the fade
    // and drop the effect.
    PZAnimationClock::advance(0.225);
    QTRY_COMPARE(foldOpacity(rows.at(1)), 1.0);
    QVERIFY(!rows.at(1)->graphicsEffect());

    // Folding: the rows that go fade out where they were.
    const QRect rowPlace = rows.at(0)->geometry();
    QN_TAP(arrowOf(view, 1));
    QVERIFY(view->cellsInSection(1).isEmpty());
    QLabel *ghost = nullptr;
    // What fades out is a plain label standing exactly where the row was. Only direct children of
    // the rows' parent are searched, so labels inside other cells cannot match.
    for (QLabel *label : rows.at(0)->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->isVisible() && label->geometry() == rowPlace)
            ghost = label;
    QVERIFY(ghost);
    // Half of 0.3 s. The curve is symmetric, so the opacity here is 0.5, just as a linear fade
    // would give.
    PZAnimationClock::advance(0.15);
    QVERIFY2(qAbs(foldOpacity(ghost) - 0.5) < 0.01, qPrintable(QString::number(foldOpacity(ghost))));
    // Turns null when the label is deleted, which is how the test sees that the fade cleans up
    // after itself.
    const QPointer<QLabel> gone(ghost);
    PZAnimationClock::advance(0.15);
    QTRY_VERIFY(!gone);
    PZAnimationClock::setManual(false);
}

QN_TEST_MAIN(tst_PZFoldView)
#include "tst_PZFoldView.moc"
