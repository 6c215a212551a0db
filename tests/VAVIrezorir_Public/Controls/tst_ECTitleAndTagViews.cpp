// Title views tapped on the main window, and tag labels: how tags and title become one text
// with styled ranges, and that server texts and colours are drawn as plain text.

#include "QNTestMain.h"
#include "ECGoodsBizTag.h"
#include "ECMultipleTitleView.h"
#include "ECNavSingleTitleView.h"
#include "ECNavTitleView.h"
#include "ECTagText.h"
#include "ECTagTextLabel.h"
#include "ECTagTitleLabel.h"
#include "ECTagView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNUserInput.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Checks title views by tapping them and tag labels by reading back their composed text, style
// ranges, borders and drawn pixels. Each test pushes its own page and puts its widgets on it; init
// resets the stage before a test and cleanup pops the page afterwards. ECTagText::build turns tags
// and title into one string with styled runs, tested alone first and then through the labels that
// draw it. The labels keep layouts and drawings in a store they share, so the later tests empty it
// at chosen points to compare kept results with newly made ones.
Q_DECLARE_METATYPE(QList<ECTagTitleLabelModel>)

namespace {
// Nothing is parsed here: colours go into the model as plain strings, so a test can pass one with
// "#", one without, or a text that is no colour. Those left out stay null strings.
ECTagTitleLabelModel tagModel(const QString &text, const QString &textColor = QString(), const QString &border = QString())
{
    ECTagTitleLabelModel model;
    model.tagText = text;
    model.textColor = textColor;
    model.borderColor = border;
    return model;
}
} // namespace

class tst_ECTitleAndTagViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The page is already on the stage when callers add their widgets. Qt does not show a child
    // added to a visible parent by itself, so each caller must call show().
    QNBaseViewController *pushPage()
    {
        auto *page = new QNBaseViewController;
        m_stage.push(page);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        // These widgets need no account, so the stage starts without a signed-in session.
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }
    void cleanup()
    {
        // Must come before the pop: a check that fails between setManual(true) and
        // setManual(false) leaves the clock waiting for advance(), and the page transition could
        // then stand still.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.popToRoot());
    }

    void multipleTitlesSwitch()
    {
        QNBaseViewController *page = pushPage();
        auto *view = new ECMultipleTitleView(page);
        view->setGeometry(60, 100, 250, 44);
        QList<QPair<qsizetype, QString>> switches;
        // Set before the titles, because setting them selects the first one and reports it
        // straight away. Assigned later, the callback would miss the {0, 商品} checked below.
        view->didSwitchTitleBlock = [&switches](qsizetype index, const QString &title) { switches.append({index, title}); };
        view->setTitlesArray({QStringLiteral("商品"), QStringLiteral("购物车"), QStringLiteral("挂单")});
        view->show();
        QCOMPARE(switches, (QList<QPair<qsizetype, QString>>{{0, QStringLiteral("商品")}}));
        QCOMPARE(view->btnsArray().size(), 3);
        // Three buttons share 250 points: 250 / 3 = 83.33 and 500 / 3 = 166.67. Widget geometry
        // holds whole numbers only, so the exact position is read from a property.
        QVERIFY(qAbs(view->btnsArray().at(1)->property("frameX").toDouble() - 83.33) < 0.01);
        QVERIFY(qAbs(view->btnsArray().at(2)->property("frameX").toDouble() - 166.67) < 0.01);
        // Tags run from 100 up by position, so the third button has 102.
        QCOMPARE(view->btnsArray().at(2)->property("tag").toInt(), 102);
        QN_TAP(view->btnsArray().at(1));
        QCOMPARE(switches.size(), 2);
        QCOMPARE(switches.last(), qMakePair(qsizetype(1), QStringLiteral("购物车")));
        QTRY_COMPARE(view->indicatorLine()->geometry().center().x(), view->btnsArray().at(1)->geometry().center().x());
        QCOMPARE(view->indicatorLine()->height(), 3);
        // The line sits on the view's bottom edge: 44 - 3 = 41.
        QCOMPARE(view->indicatorLine()->y(), 41);
        // The chosen button again: nothing.
        QN_TAP(view->btnsArray().at(1));
        QCOMPARE(switches.size(), 2);
        // Another one: the line moves over 0.25 s, easing in and out (a quarter of the way in
        // time covers about 13 % of the way; linear: 25 %).
        const int from = view->indicatorLine()->geometry().center().x();
        const int to = view->btnsArray().at(2)->geometry().center().x();
        // Switched only after both ends were read, and before the tap, so the movement starts on a
        // clock that stands still until advance() is called.
        PZAnimationClock::setManual(true);
        QN_TAP(view->btnsArray().at(2));
        // The switch is reported at the tap, not when the line arrives: no time has passed yet.
        QCOMPARE(switches.size(), 3);
        // A quarter of 0.25 s. The way is about 83 points, so one pixel is more than 1 % of it;
        // the limits of 3 % and 16 % leave room for rounding and still shut out the 25 % of linear
        // motion.
        PZAnimationClock::advance(0.0625);
        const double covered = double(view->indicatorLine()->geometry().center().x() - from) / (to - from);
        QVERIFY2(covered > 0.03 && covered < 0.16, qPrintable(QString::number(covered)));
        // Together 0.3125 s, past the end of the movement, so the line must have stopped at its
        // target and not run beyond it.
        PZAnimationClock::advance(0.25);
        // The buttons sit at fractional x; the line's centre is within a point of the button's.
        QVERIFY(qAbs(view->indicatorLine()->geometry().center().x() - to) <= 1);
        PZAnimationClock::setManual(false);
        // A title with "&" is shown as written, not as a shortcut mark.
        view->setTitlesArray({QStringLiteral("A&B")});
        QCOMPARE(switches.last(), qMakePair(qsizetype(0), QStringLiteral("A&B")));
        // QPushButton reads a single "&" as a shortcut mark and draws "&&" as one "&", so the
        // stored text is doubled while the callback gets the title as given.
        QCOMPARE(view->btnsArray().first()->text(), QStringLiteral("A&&B"));
    }

    void navTitleFlipsResetsAndBans()
    {
        QNBaseViewController *page = pushPage();
        auto *view = ECNavTitleView::titleView(page);
        view->move(80, 100);
        view->setTitle(QStringLiteral("全部商品"));
        view->setSubTitle(QStringLiteral("按销量"));
        view->setIsShowArrow(true);
        view->show();
        QList<bool> taps;
        // The argument is the state after the tap: true when the arrow has turned up, false when
        // it is back down.
        view->onClickAction = [&taps](bool down) { taps << down; };
        QCOMPARE(view->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
        QN_TAP(view);
        QCOMPARE(view->arrowImageName(), QStringLiteral("ECNav_arrow_up"));
        // Turns the arrow down without calling the callback, which is why taps still holds a
        // single entry below.
        view->reset();
        QCOMPARE(view->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
        QCOMPARE(taps, QList<bool>{true});
        QN_TAP(view);
        QN_TAP(view);
        // The second true proves that reset also cleared the state and not just the picture;
        // otherwise the tap after it would have reported false.
        QCOMPARE(taps, (QList<bool>{true, true, false}));
        // Banned: no tap reaches it; lifting the ban restores the black subtitle.
        view->setSubTitleColor(QStringLiteral("FF0000"));
        view->setIsBan(true);
        QCOMPARE(view->arrowImageName(), QStringLiteral("ECNav_arrow_down_ban"));
        QCOMPARE(view->subTitleLabel()->palette().color(QPalette::WindowText).name(), QStringLiteral("#8a8a8f"));
        // A tap on a banned view cannot be delivered, so the test asks for the reason instead; a
        // non-empty answer means that input does not get through.
        QVERIFY(!QNUserInput::whyUnreachable(view).isEmpty());
        view->setIsBan(false);
        QCOMPARE(view->subTitleLabel()->palette().color(QPalette::WindowText).name(), QStringLiteral("#000000"));
        // Without the arrow no space is kept, and taps still flip.
        view->setIsShowArrow(false);
        QCOMPARE(view->imageViewWidthCon(), 0);
        QVERIFY(view->imageView()->isHidden());
        QN_TAP(view);
        // The last tap before the ban left the arrow down, so this one reports true. Neither
        // banning nor hiding the arrow changed the state.
        QCOMPARE(taps.last(), true);
    }

    void singleTitleReportsTaps()
    {
        QNBaseViewController *page = pushPage();
        auto *view = ECNavSingleTitleView::titleView(page);
        view->move(80, 100);
        view->show();
        int taps = 0;
        // A plain counter is enough here, as this callback carries no state, unlike the arrow
        // view's.
        view->onClickTitleBlock = [&taps] { ++taps; };
        view->setTitle(QStringLiteral("全部商品"));
        QCOMPARE(view->titleBtn()->text().trimmed(), QStringLiteral("全部商品"));
        QN_TAP(view->titleBtn());
        QCOMPARE(taps, 1);
    }

    void tagTextComposition_data()
    {
        QTest::addColumn<bool>("titleLabel"); // ECTagTitleLabel's style, else ECTagView's
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Where the title's style is expected to begin, counted in characters from 0; -1 means
        // there is no title, and the style checks are skipped.
        QTest::addColumn<int>("titleAt");
        QTest::newRow("label, one tag") << true << QStringList{"A"} << "T" << "  A   T" << 6;
        QTest::newRow("view, one tag") << false << QStringList{"A"} << "T" << "   A   T" << 7;
        // Each further tag goes in front of the ones before it, so A, B reads B, A. B is at 2, A
        // at 7 and the title at 11.
        QTest::newRow("label, two tags reversed") << true << QStringList{"A", "B"} << "T" << "  B    A   T" << 11;
        QTest::newRow("no tags") << true << QStringList{} << "衬衫" << "衬衫" << 0;
        QTest::newRow("nothing") << false << QStringList{} << "" << "" << -1;
        // The literal text "(null)" counts as no title at all.
        QTest::newRow("null-like title") << false << QStringList{} << "(null)" << "" << -1;
        // The title is found by searching the finished text. "T" occurs at 4, inside the tag, and
        // at 8; this style takes the last one. In the row below the first one wins, so the style
        // lands on the tag's own T at 5.
        QTest::newRow("label, title inside a tag: last") << true << QStringList{"新品T"} << "T" << "  新品T   T" << 8;
        QTest::newRow("view, title inside a tag: first") << false << QStringList{"新品T"} << "T" << "   新品T   T" << 5;
    }
    void tagTextComposition()
    {
        QFETCH(bool, titleLabel);
        QFETCH(QStringList, tags);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, titleAt);
        ECTagText::Style style;
        style.leadingSeparator = titleLabel ? QStringLiteral("  ") : QStringLiteral("   ");
        style.titleAtLastOccurrence = titleLabel;
        style.titleColor = QColor(0x61, 0x61, 0x6a);
        style.titleFontSize = 13;
        QList<ECTagText::Tag> list;
        for (const QString &tag : tags)
            list.append({tag, QString(), QString()});
        const ECTagText built = ECTagText::build(list, title, style);
        QCOMPARE(built.text, text);
        if (titleAt >= 0) {
            QCOMPARE(built.fontSizeAt(titleAt), std::optional<double>(13));
            QCOMPARE(built.colorAt(titleAt), std::optional<QColor>(style.titleColor));
        }
        // Each tag gets a border even though the list above gives no colours, and a text without
        // tags has none.
        QCOMPARE(built.borders().size(), tags.size());
    }

    void tagLabelStylesAndHostileText()
    {
        QNBaseViewController *page = pushPage();
        auto *label = new ECTagTitleLabel(page);
        label->setGeometry(15, 100, 345, 60);
        label->show();
        // Set before the tags, so the key word is known when the text is composed.
        label->setKeyWord(QStringLiteral("衫"));
        const QString hostile = QStringLiteral("<b>秒杀</b>&lt;");
        // The second tag ends up in front: two spaces, then 衫 at index 2, then the markup text.
        // That is why index 2 is checked for red below. Colours are accepted with or without "#".
        label->setUpTagList({tagModel(hostile, QStringLiteral("red;}<script>"), QStringLiteral("#E1E0E6")),
                             tagModel(QStringLiteral("衫"), QStringLiteral("FF0000"))},
                            QStringLiteral("纯棉衬衫"));
        const ECTagText &text = label->label()->tagText();
        // Shown as written: nothing in a server text is read as markup.
        QCOMPARE(text.text, QStringLiteral("  衫    ") + hostile + QStringLiteral("   纯棉衬衫"));
        QCOMPARE(label->label()->text(), text.text);
        const qsizetype hostileAt = text.text.indexOf(hostile);
        // A colour text that is no colour falls back to the label's tag colour.
        QCOMPARE(text.colorAt(hostileAt), std::optional<QColor>(QColor(Qt::black)));
        QCOMPARE(text.colorAt(2), std::optional<QColor>(QColor(255, 0, 0)));
        QCOMPARE(text.borders().at(0).border->color, QColor(0xe1, 0xe0, 0xe6));
        QCOMPARE(text.borders().at(0).border->lineWidth, 0.5);
        // The key word is coloured in the title only, not in the tag "衫".
        const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        // The title's last character is the key word 衫, so the end of the text is where its colour
        // must show.
        QCOMPARE(text.colorAt(text.text.size() - 1), std::optional<QColor>(main));
        QVERIFY(text.colorAt(2) != std::optional<QColor>(main));
        // Drawn: one border a tag, on the page's grab.
        const QList<QRectF> borders = label->label()->borderRects();
        QCOMPARE(borders.size(), 2);
        for (const QRectF &rect : borders)
            QVERIFY(rect.width() > 8 && rect.height() > 8);
        // The borders above are only reported geometry; the picture shows that something is really
        // painted.
        const QImage shot = label->grab().toImage();
        QVERIFY(!shot.isNull());
        bool inked = false;
        // Scans one row a quarter of the way down and stops at the first pixel darker than 200 of
        // 255. Taking the height from the picture keeps the row in place when the screen scale
        // enlarges the grab.
        for (int x = 0; x < shot.width() && !inked; ++x)
            inked = shot.pixelColor(x, shot.height() / 4).lightness() < 200;
        QVERIFY(inked);
    }

    // A label keeps its last layout between paints; after any change it draws and measures
    // what a label given the final settings at once does.
    void tagLabelFollowsItsChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a new text") << "text";
        QTest::newRow("fewer lines") << "lines";
        QTest::newRow("a larger font") << "font";
        QTest::newRow("a narrower width") << "width";
        QTest::newRow("the same text again") << "same";
    }
    void tagLabelFollowsItsChanges()
    {
        QFETCH(QString, change);
        ECTagText::Style style;
        style.leadingSeparator = QStringLiteral("  ");
        style.titleColor = QColor(0x61, 0x61, 0x6a);
        style.titleFontSize = 13;
        // Thirty wide characters need more than two lines at width 160, which the "fewer lines"
        // case depends on: a limit of 2 has to cut something.
        const ECTagText first = ECTagText::build({{QStringLiteral("新品"), QString(), QString()}}, QString(30, QChar(0x5B57)), style);
        const ECTagText second = ECTagText::build({{QStringLiteral("热卖"), QString(), QString()}}, QStringLiteral("短标题"), style);
        QNBaseViewController *page = pushPage();
        auto *label = new ECTagTextLabel(page);
        // Both labels get the same geometry and line limit, so any difference found at the end
        // comes from the change alone. This one receives its text last, after its settings.
        auto *fresh = new ECTagTextLabel(page);
        for (ECTagTextLabel *one : {label, fresh}) {
            one->setGeometry(15, 100, 160, 120);
            one->setNumberOfLines(0);
            one->show();
        }
        label->setTagText(first);
        QVERIFY(label->shownLineCount() > 2);
        (void)label->grab(); // laid out and drawn once before the change
        // Tracks the text the changed label ends up with, so the new label is given the same one;
        // only the "text" case replaces it.
        ECTagText text = first;
        if (change == "text") {
            text = second;
            label->setTagText(second);
        } else if (change == "lines") {
            label->setNumberOfLines(2);
            fresh->setNumberOfLines(2);
        } else if (change == "font") {
            QFont larger = label->font();
            larger.setPixelSize(24);
            label->setFont(larger);
            fresh->setFont(larger);
        } else if (change == "width") {
            label->resize(90, 120);
            fresh->resize(90, 120);
        } else {
            label->setTagText(first);
        }
        fresh->setTagText(text);
        // The fresh label lays out and draws from nothing kept (labels share what they made).
        ECTagTextLabel::forgetKeptTexts();
        // The new label is read in full before the changed one is asked anything. The other way
        // round, it could take over a layout the changed label had just stored, and a stale one
        // would go unnoticed.
        const int lines = fresh->shownLineCount();
        const bool truncated = fresh->isTruncated();
        const int height = fresh->heightForWidth(fresh->width());
        const QList<QRectF> borders = fresh->borderRects();
        const QImage drawn = fresh->grab().toImage();
        QCOMPARE(label->shownLineCount(), lines);
        QCOMPARE(label->isTruncated(), truncated);
        QCOMPARE(label->heightForWidth(label->width()), height);
        QCOMPARE(label->borderRects(), borders);
        // Compares the pictures pixel by pixel, which also catches an old drawing whose line count
        // and height happen to be right.
        QCOMPARE(label->grab().toImage(), drawn);
    }

    // Labels share the layouts and drawings they made: a label showing a text again, or another
    // label showing it alike, takes them; a label that differs in colour, font, width or lines
    // makes its own, the same as made from nothing.
    void tagLabelsShareWhatTheyMade_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::newRow("the same look") << "same";
        QTest::newRow("another colour") << "colour";
        QTest::newRow("a larger font") << "font";
        QTest::newRow("narrower") << "width";
        QTest::newRow("fewer lines") << "lines";
    }
    void tagLabelsShareWhatTheyMade()
    {
        QFETCH(QString, variant);
        ECTagText::Style style;
        style.leadingSeparator = QStringLiteral("  ");
        style.titleColor = QColor(0x61, 0x61, 0x6a);
        ECTagText shown = ECTagText::build({{QStringLiteral("新品"), QStringLiteral("#FF6A00"), QStringLiteral("#FF6A00")}},
                                           QString(24, QChar(0x5B57)), style);
        // The title in the label's own text colour, the tag in its server colour.
        for (ECTagText::Run &run : shown.runs) {
            // Runs without a border are those outside the tags. Without a colour of their own they
            // follow the label's palette; had they kept the title colour, the "another colour"
            // case would draw the same as the base.
            if (!run.border)
                run.color.reset();
        }
        const ECTagText other = ECTagText::build({{QStringLiteral("热卖"), QString(), QString()}}, QStringLiteral("短标题"), style);
        QNBaseViewController *page = pushPage();
        // Each look changes exactly one setting, and "same" matches none of the conditions. The
        // labels lie on top of each other, but grab() renders each one by itself. They are
        // children of the page and go with it.
        const auto make = [page](const QString &look) {
            auto *label = new ECTagTextLabel(page);
            label->setGeometry(15, 100, look == "width" ? 110 : 160, 120);
            label->setNumberOfLines(look == "lines" ? 1 : 0);
            if (look == "colour") {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, QColor(0x20, 0x60, 0xd0));
                label->setPalette(palette);
            }
            if (look == "font") {
                QFont larger = label->font();
                larger.setPixelSize(20);
                label->setFont(larger);
            }
            label->show();
            return label;
        };
        // The order of the fields matters, since measure fills them by position.
        struct Made
        {
            QImage drawn;
            int lines = 0;
            bool truncated = false;
            int height = 0;
        };
        const auto measure = [](ECTagTextLabel *label) {
            // Values in braces are evaluated from left to right, so the label is drawn before its
            // lines, cut and height are read.
            return Made{label->grab().toImage(), label->shownLineCount(), label->isTruncated(),
                        label->heightForWidth(label->width())};
        };
        // What each look makes from nothing.
        ECTagTextLabel::forgetKeptTexts();
        ECTagTextLabel *base = make(QStringLiteral("same"));
        base->setTagText(shown);
        const Made baseFresh = measure(base);
        // Emptied again so the variant is built from nothing and cannot borrow from the base just
        // measured.
        ECTagTextLabel::forgetKeptTexts();
        ECTagTextLabel *probe = make(variant);
        probe->setTagText(shown);
        const Made variantFresh = measure(probe);
        // Guards the test itself: if a variant drew the same as the base, a wrongly shared drawing
        // could not be told from a right one. For "same" the two should be equal.
        if (variant != "same")
            QVERIFY(variantFresh.drawn != baseFresh.drawn); // the look shows in the drawing
        // Now with what was made kept: one label shows the text, another, and the first again.
        ECTagTextLabel::forgetKeptTexts();
        ECTagTextLabel *first = make(QStringLiteral("same"));
        first->setTagText(shown);
        (void)measure(first);
        // Showing another text in between makes the label let go of the first one, so the third
        // setTagText has to find it again among the kept results.
        first->setTagText(other);
        (void)measure(first);
        first->setTagText(shown);
        const Made again = measure(first);
        QCOMPARE(again.drawn, baseFresh.drawn);
        QCOMPARE(again.lines, baseFresh.lines);
        // By now the store holds the text in the base look. If the lookup ignored width, say, the
        // label of 110 would get the drawing made for 160 and differ from variantFresh.
        ECTagTextLabel *second = make(variant);
        second->setTagText(shown);
        const Made alike = measure(second);
        QCOMPARE(alike.drawn, variantFresh.drawn);
        QCOMPARE(alike.lines, variantFresh.lines);
        QCOMPARE(alike.truncated, variantFresh.truncated);
        QCOMPARE(alike.height, variantFresh.height);
    }

    void tagViewLinesAndDuplicates()
    {
        QNBaseViewController *page = pushPage();
        auto *view = new ECTagView(page);
        view->setGeometry(15, 100, 200, 100);
        view->show();
        // Numbers arrive as strings here and must still become the integers 77 and 3; the empty
        // and null colours leave the view to use its own.
        const QByteArray json = R"({"id":"77","text":"满减","textColor":"","borderColor":null,"priority":"3"})";
        const ECGoodsBizTag tag = QNModelMapper::map<ECGoodsBizTag>(QJsonDocument::fromJson(json).object());
        QCOMPARE(tag.ID, 77);
        QCOMPARE(tag.priority, 3);
        // Two tags with the same text: both styles land on the first occurrence.
        view->setUpTagList({tag, tag}, QString(40, QChar(0x5B57)));
        const ECTagText &text = view->label()->tagText();
        QCOMPARE(text.borders().size(), 2);
        QCOMPARE(text.borders().at(0).location, text.borders().at(1).location);
        // With no usable border colour in the tag, the view's own grey is used.
        QCOMPARE(text.borders().at(0).border->color.name(), QStringLiteral("#61616a"));
        // Two lines, the rest cut; the height follows the text.
        QCOMPARE(view->label()->shownLineCount(), 2);
        QVERIFY(view->label()->isTruncated());
        // The view was given a height of 100, so a label between 20 and 60 shows that its height
        // comes from its two lines and not from that frame.
        QVERIFY(view->label()->height() > 20 && view->label()->height() < 60);
        // Zero lifts the limit, and the label must lay out the text it already has again without
        // being given it anew.
        view->setNumberOfLines(0);
        QVERIFY(view->label()->shownLineCount() > 2);
    }
};

QN_TEST_MAIN(tst_ECTitleAndTagViews)
#include "tst_ECTitleAndTagViews.moc"
