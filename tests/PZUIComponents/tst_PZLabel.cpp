/*
 * Exercises label creation, updates, text measurement and tag sizing and decoration by reading
 * back frames, fonts, colours and properties. Most cases build a label, apply one change and
 * compare the result with literal numbers or with font metrics computed on the spot. Tag sizes
 * follow one rule, checked through the factory, the frame setter and the static helper. The list
 * factory hands out raw pointers whose decoration is readable only after the event loop has
 * turned, so that case settles before it compares.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "NSAttributedString_PZ.h"
#include "PZEmptyStatusView.h"
#include "PZLabel.h"
#include "PZTagLabel.h"
#include "UIFont_PZ.h"
#include "UILabel_PZ.h"
#include "UIView_PZ.h"

#include <memory>

namespace {
using QNTestEvents::settle;

// Frees the listed objects when the scope ends, which also covers the early return of a failing
// QCOMPARE. It must not be copied, since both copies would delete the same pointers.
template <typename T>
struct Owned
{
    QList<T *> items;
    ~Owned() { qDeleteAll(items); }
};
} // namespace

class tst_PZLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factoriesFillDefaults();
    void shorterUpdatesResetFontAndBackground();
    // Qt Test pairs a slot with its _data twin by name and runs it once per row, so the two have
    // to be renamed together.
    void tagLabelSizesToItsText_data();
    void tagLabelSizesToItsText();
    void frameWritesFollowTheTagRule_data();
    void frameWritesFollowTheTagRule();
    void textChangeDoesNotResizeTag();
    void tagListDecoration_data();
    void tagListDecoration();
    void emptyTextListGivesNoLabels();
    void titleSizeIsWholePointsAndCountsLineBreaks();
    void attributedTextIsInsetOnBothSides();
    void emptyStatusViewUsesLibraryLabels();
};

void tst_PZLabel::factoriesFillDefaults()
{
    std::unique_ptr<PZLabel> label(PZLabel::label(QString()));
    QVERIFY(label->text().isEmpty());
    QCOMPARE(label->textColor(), QColor(Qt::black));
    QCOMPARE(label->font().pixelSize(), 14);
    QCOMPARE(label->font(), UIFont_PZ::defoutFont());
    // Comparing whole optionals makes an absent background fail the check instead of being
    // dereferenced.
    QCOMPARE(label->backgroundColor(), std::optional<QColor>(QColor(Qt::white)));
    QCOMPARE(label->frame(), QRectF(0, 0, 0, 0));

    // The four-value form keeps every given value; an absent background means none.
    std::unique_ptr<PZLabel> full(PZLabel::label(QStringLiteral("x"), QColor(Qt::red), UIFont_PZ::barndFont(11),
                                                 std::nullopt));
    QCOMPARE(full->text(), QStringLiteral("x"));
    QCOMPARE(full->textColor(), QColor(Qt::red));
    QCOMPARE(full->font().pixelSize(), 11);
    QVERIFY(!full->backgroundColor());

    // Tag factories always make tag labels.
    std::unique_ptr<PZTagLabel> tag(PZTagLabel::tagLabel(QStringLiteral("t")));
    QVERIFY(qobject_cast<PZTagLabel *>(tag.get()));
    QCOMPARE(tag->alignment(), Qt::AlignCenter);
}

void tst_PZLabel::shorterUpdatesResetFontAndBackground()
{
    PZLabel label;
    // The starting font and background differ from the defaults, so the reset by the next update
    // can be seen.
    label.update(QStringLiteral("a"), QColor(Qt::blue), UIFont_PZ::barndFont(12), QColor(Qt::transparent));
    QCOMPARE(label.font().pixelSize(), 12);

    // Without a font and background the previous ones are not kept: 12 goes back to 14 and
    // transparent to white.
    label.update(QStringLiteral("b"), QColor(Qt::green));
    QCOMPARE(label.text(), QStringLiteral("b"));
    QCOMPARE(label.font().pixelSize(), 14);
    QCOMPARE(label.backgroundColor(), std::optional<QColor>(QColor(Qt::white)));
    QCOMPARE(label.textColor(), QColor(Qt::green));

    label.update(QStringLiteral("c"), QColor(Qt::green), UIFont_PZ::barndFont(18), QColor(Qt::red));
    // With a font but no background only the background falls back, here from red to white.
    label.update(QStringLiteral("d"), QColor(Qt::green), UIFont_PZ::barndFont(18));
    QCOMPARE(label.font().pixelSize(), 18);
    QCOMPARE(label.backgroundColor(), std::optional<QColor>(QColor(Qt::white)));

    // An absent text clears the label.
    label.update(QString(), QColor(Qt::green));
    QVERIFY(label.text().isEmpty());
}

void tst_PZLabel::tagLabelSizesToItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short text keeps the minimum width") << QStringLiteral("a");
    QTest::newRow("one tag word") << QStringLiteral("新品");
    QTest::newRow("long text grows by 16") << QStringLiteral("限时特价包邮到家");
}

void tst_PZLabel::tagLabelSizesToItsText()
{
    QFETCH(QString, text);
    std::unique_ptr<PZTagLabel> tag(PZTagLabel::tagLabel(text));
    const QSizeF textSize = UILabel_PZ::titleSize(text, UIFont_PZ::defoutFont());
    // The text gets 16 points of extra width, with minimums of 32 by 18. A text 10 wide would need
    // 26 and gets 32; one 20 wide gets 36.
    QCOMPARE(tag->frame(), QRectF(0, 0, qMax(32.0, textSize.width() + 16), qMax(18.0, textSize.height())));
    QCOMPARE(tag->alignment(), Qt::AlignCenter);
}

void tst_PZLabel::frameWritesFollowTheTagRule_data()
{
    QTest::addColumn<QRectF>("written");
    QTest::addColumn<QRectF>("expected");
    // A written width gains 8: 28 is the text's 20 plus 8, and the setter's further 8 makes the 16
    // that the factory gives. The height 17 is raised to 18.
    QTest::newRow("text 20 x 17") << QRectF(0, 0, 28, 17) << QRectF(0, 0, 36, 18);
    // 18 + 8 is 26, which the minimum raises to 32.
    QTest::newRow("text 10 wide") << QRectF(0, 0, 18, 17) << QRectF(0, 0, 32, 18);
    QTest::newRow("example write") << QRectF(5, 6, 50, 10) << QRectF(5, 6, 58, 18);
    // Fractions survive in the frame, and a height above 18 is left alone.
    QTest::newRow("tall and fractional") << QRectF(1.5, 2.25, 30.5, 24.5) << QRectF(1.5, 2.25, 38.5, 24.5);
}

void tst_PZLabel::frameWritesFollowTheTagRule()
{
    QFETCH(QRectF, written);
    QFETCH(QRectF, expected);
    PZTagLabel tag;
    tag.setFrame(written);
    QCOMPARE(tag.frame(), expected);
    // The helper takes the unadjusted frame. Feeding it a result adds 8 again: 28 becomes 36, and
    // 36 would become 44.
    QCOMPARE(PZTagLabel::adjustedFrame(written), expected);
    // Placed on whole points, edge by edge.
    QCOMPARE(tag.geometry().left(), qRound(expected.left()));
    // QRect::right() is left + width - 1, hence the + 1. In the fractional row the edges 1.5 and
    // 40 land on 2 and 40, so the widget is 38 wide, not 38.5 rounded.
    QCOMPARE(tag.geometry().right() + 1, qRound(expected.right()));
}

void tst_PZLabel::textChangeDoesNotResizeTag()
{
    std::unique_ptr<PZTagLabel> tag(PZTagLabel::tagLabel(QStringLiteral("a")));
    const QRectF before = tag->frame();
    // The new text is far wider than the minimum tag, so any resizing would show. Whoever changes
    // the text has to write a new frame.
    tag->setText(QStringLiteral("a much longer tag text than before"));
    QCOMPARE(tag->frame(), before);
}

void tst_PZLabel::tagListDecoration_data()
{
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<double>("cornerRadius");
    QTest::addColumn<unsigned>("corners");
    QTest::addColumn<double>("expectedBorder");
    QTest::addColumn<double>("expectedBorderRadius");
    QTest::addColumn<double>("expectedMaskRadius");
    QTest::addColumn<unsigned>("expectedMaskCorners");
    const auto top = unsigned(UIRectCorner::topLeft | UIRectCorner::topRight);
    // With a border the radius belongs to the border and rounds all corners, so no mask is
    // expected.
    QTest::newRow("border ignores the corner set") << 1.0 << 4.0 << top << 1.0 << 4.0 << 0.0 << 0u;
    QTest::newRow("radius rounds only given corners") << 0.0 << 4.0 << top << 0.0 << 0.0 << 4.0 << top;
    // Without a radius the mask's corner set stays 0 even though corners were passed.
    QTest::newRow("neither") << 0.0 << 0.0 << top << 0.0 << 0.0 << 0.0 << 0u;
}

void tst_PZLabel::tagListDecoration()
{
    QFETCH(double, borderWidth);
    QFETCH(double, cornerRadius);
    QFETCH(unsigned, corners);
    QFETCH(double, expectedBorder);
    QFETCH(double, expectedBorderRadius);
    QFETCH(double, expectedMaskRadius);
    QFETCH(unsigned, expectedMaskCorners);

    Owned<PZTagLabel> labels;
    labels.items = PZTagLabel::tagLabels({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")},
                                         QColor(Qt::red), UIFont_PZ::barndFont(12), QColor(Qt::white), borderWidth,
                                         QColor(Qt::blue), cornerRadius, UIRectCorner(corners));
    QCOMPARE(labels.items.size(), 3);
    QCOMPARE(labels.items.at(2)->text(), QStringLiteral("three"));
    settle(); // decoration lands on a later turn
    for (PZTagLabel *label : labels.items) {
        QCOMPARE(label->textColor(), QColor(Qt::red));
        QCOMPARE(UIView_PZ::borderWidth(label), expectedBorder);
        QCOMPARE(UIView_PZ::cornerRadius(label), expectedBorderRadius);
        if (expectedBorder != 0)
            QCOMPARE(UIView_PZ::borderColor(label), std::optional<QColor>(QColor(Qt::blue)));
        // An unset property converts to 0, so rows expecting no mask accept a missing property as
        // well as a zero one.
        QCOMPARE(label->property("pz_maskRadius").toDouble(), expectedMaskRadius);
        QCOMPARE(label->property("pz_maskCorners").toUInt(), expectedMaskCorners);
    }
}

void tst_PZLabel::emptyTextListGivesNoLabels()
{
    QVERIFY(PZTagLabel::tagLabels(QStringList()).isEmpty());
    QVERIFY(PZTagLabel::tagLabels(QStringList(), QColor(Qt::red), std::nullopt, std::nullopt, 1, QColor(Qt::blue), 3)
                .isEmpty());
}

void tst_PZLabel::titleSizeIsWholePointsAndCountsLineBreaks()
{
    PZLabel label;
    label.update(QStringLiteral("abc"), QColor(Qt::black), UIFont_PZ::barndFont(14));
    const QSizeF one = UILabel_PZ::titleSize(&label);
    QVERIFY(one.width() > 0);
    QCOMPARE(one.width(), std::ceil(one.width()));
    QCOMPARE(one.height(), std::ceil(one.height()));
    const QFontMetricsF metrics(label.font());
    QVERIFY(one.width() >= metrics.horizontalAdvance(QStringLiteral("abc")));
    // Together with the check above this pins the width to the advance rounded up: 20.3 gives 21,
    // and 20 stays 20.
    QVERIFY(one.width() < metrics.horizontalAdvance(QStringLiteral("abc")) + 1);

    label.setText(QStringLiteral("abc\nabc"));
    const QSizeF two = UILabel_PZ::titleSize(&label);
    // The width is that of the widest line, not the sum of the lines.
    QCOMPARE(two.width(), one.width());
    // Two lines: twice one line's height, give or take the rounding of each line.
    QVERIFY(two.height() >= 2 * one.height() - 2);
    QVERIFY(two.height() <= 2 * one.height());

    // A long single line is not wrapped.
    label.setText(QString(200, QLatin1Char('w')));
    QCOMPARE(UILabel_PZ::titleSize(&label).height(), one.height());

    // No text measures the empty text, without a width.
    label.update(QString(), QColor(Qt::black));
    QCOMPARE(UILabel_PZ::titleSize(&label).width(), 0.0);
}

void tst_PZLabel::attributedTextIsInsetOnBothSides()
{
    const PZAttributedString text = NSAttributedString_PZ::string(QStringLiteral("两行\n文字"), std::nullopt,
                                                                  PZFontSize::size16, 6, 10, Qt::AlignRight);
    QCOMPARE(text.font.pixelSize(), 16);
    QCOMPARE(text.foregroundColor, QColor(Qt::black));
    QCOMPARE(text.backgroundColor.alpha(), 0);
    QCOMPARE(text.paragraphStyle.headIndent, 10.0);
    QCOMPARE(text.paragraphStyle.firstLineHeadIndent, 10.0);
    // The tail indent counts back from the trailing edge, so it is negative here and turns into a
    // right margin of +10 in the document.
    QCOMPARE(text.paragraphStyle.tailIndent, -10.0);
    QCOMPARE(text.paragraphStyle.lineSpacing, 6.0);
    const QFontMetricsF metrics(text.font);
    // Line spacing less leading is the font's ascent plus descent; the extra 6 between lines is
    // kept separately.
    QCOMPARE(text.paragraphStyle.maximumLineHeight, metrics.lineSpacing() - metrics.leading());

    QTextDocument document;
    text.applyTo(&document);
    QCOMPARE(document.toPlainText(), QStringLiteral("两行\n文字"));
    QCOMPARE(document.blockCount(), 2);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().leftMargin(), 10.0);
        QCOMPARE(block.blockFormat().rightMargin(), 10.0);
        // Qt adds the text indent to the left margin, so only the difference of the two head
        // indents belongs here: 10 - 10 = 0. Using 10 would start the first line at 20.
        QCOMPARE(block.blockFormat().textIndent(), 0.0);
        // The mask drops vertical flags, which would otherwise break the comparison.
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(block.begin().fragment().charFormat().font().pixelSize(), 16);
    }
}

void tst_PZLabel::emptyStatusViewUsesLibraryLabels()
{
    PZEmptyStatusView view(QRectF(0, 0, 375, 600), PZEmptyStatusToTop::top24, QImage(), QStringLiteral("暂无"),
                           QString());
    QVERIFY(qobject_cast<PZLabel *>(view.titleLabel()));
    QCOMPARE(view.titleLabel()->textColor(), QColor(0x75, 0x75, 0x75));
    // The subtitle label exists and is styled even though its text is empty.
    QCOMPARE(view.subTitleLabel()->textColor(), QColor(0xC4, 0xC4, 0xC4));
    QCOMPARE(view.subTitleLabel()->font().pixelSize(), 12);
    QCOMPARE(view.titleLabel()->frame(), view.layout().titleFrame);
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after the
// class.
QN_TEST_MAIN(tst_PZLabel)
#include "tst_PZLabel.moc"
