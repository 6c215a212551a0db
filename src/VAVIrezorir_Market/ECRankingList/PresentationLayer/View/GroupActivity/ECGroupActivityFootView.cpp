/*
 * Shows the user's own standing under the board, either as three tiles (rank, own figure, reward
 * or gap) or as one prompt across the full width. setPersonalModel picks the variant and composes
 * each text from the model together with type, activityStatus and activityStyle. Those three are
 * read only at that moment, so they must be set before the model. Each text passes through
 * setAttributedString, which locates the part to highlight, and is then drawn by the tile's own
 * paintEvent.
 */
#include "ECGroupActivityFootView.h"

#include "ECGroupActivityStyle.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {
// The board name the prompt starts with, by the board's period kind.
QString groupFootBoardName(qint32 style)
{
    // The numbers are the styles made by the date switch, position plus one: 1 is its every-day
    // kind and 3 its sprint kind. Other styles have no name here.
    if (style == 1)
        return QStringLiteral("每日天梯榜");
    if (style == 3)
        return QStringLiteral("冲刺榜");
    return QString();
}
} // namespace

void ECGroupActivityFootView::Tile::setAttributedText(const AttributedText &text)
{
    m_attributed = text;
    setText(text.string);
    // QLabel may skip repainting when the string is unchanged, but the colours, fonts or range can
    // still differ, so a repaint is always requested.
    update();
}

void ECGroupActivityFootView::Tile::paintEvent(QPaintEvent *)
{
    // The text in its base style with the highlighted run in its own, broken into as many lines
    // as the tile's width needs (a long amount goes on a second line, never cut), each line
    // centred and the block centred vertically.
    const AttributedText &t = m_attributed;
    if (t.string.isEmpty())
        return;
    QTextLayout layout(t.string, t.font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    QTextLayout::FormatRange base;
    // The base format covers the whole string and is listed first; the highlight follows it and
    // takes precedence where the two overlap.
    base.start = 0;
    base.length = int(t.string.size());
    base.format.setFont(t.font);
    base.format.setForeground(t.color);
    formats.append(base);
    // A location of -1 means that there is no highlight.
    if (t.rangeLocation >= 0) {
        QTextLayout::FormatRange range;
        range.start = int(t.rangeLocation);
        range.length = int(t.rangeLength);
        range.format.setFont(t.rangeFont);
        range.format.setForeground(t.rangeColor);
        formats.append(range);
    }
    layout.setFormats(formats);
    // Keeps the line width positive even for a tile that has no width yet.
    const double lineWidth = qMax(1, width());
    double blockHeight = 0;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up. A line's height is known only
    // after its width is set, so the position for the next line is summed up after that.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, blockHeight));
        blockHeight += line.height();
    }
    layout.endLayout();
    QPainter painter(this);
    // Two lines of 15 make a block of 30, which starts at y 5 in a tile 40 high. A block taller
    // than the tile gets a negative start and stays centred.
    layout.draw(&painter, QPointF(0, (height() - blockHeight) / 2));
}

ECGroupActivityFootView::ECGroupActivityFootView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("groupActivityFoot"));
    ECGroupActivityStyle::setPlate(this, Qt::white, 10, ECGroupActivityStyle::footBorder(), 0.5);
    // Makes a hidden tile; nothing shows until setPersonalModel decides which tiles are needed. An
    // invalid border colour stands for no border and gives a border width of 0.
    const auto tile = [this](const char *name, const QColor &background, const QColor &border) {
        auto *label = new Tile(this);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        ECGroupActivityStyle::setPlate(label, background, 8, border, border.isValid() ? 0.5 : 0);
        label->hide();
        return label;
    };
    m_rankLabel = tile("groupFootRank", Qt::white, ECGroupActivityStyle::rankTileBorder());
    m_leftLabel = tile("groupFootLeft", ECGroupActivityStyle::figureTileBackground(), QColor());
    m_rightLabel = tile("groupFootRight", ECGroupActivityStyle::figureTileBackground(), QColor());
    m_promptLabel = tile("groupFootPrompt", ECGroupActivityStyle::figureTileBackground(), QColor());
    m_promptLabel->setFont(ECGroupActivityStyle::systemFont(12));
    ECGroupActivityStyle::setTextColor(m_promptLabel, ECGroupActivityStyle::gapText());
}

// Returns the composed text and changes nothing in the view. Only the first occurrence of
// rangeString is highlighted: "订单数 12" with "12" gives location 4 and length 2. An empty or absent
// rangeString leaves the location at -1, so the whole text keeps the base style.
ECGroupActivityFootView::AttributedText ECGroupActivityFootView::setAttributedString(
    const QString &string, const QColor &color, const QFont &font, const QString &rangeString,
    const QColor &rangeColor, const QFont &rangeFont)
{
    AttributedText text{string, color, font, -1, 0, rangeColor, rangeFont};
    const qsizetype at = rangeString.isEmpty() ? -1 : string.indexOf(rangeString);
    if (at >= 0) {
        text.rangeLocation = at;
        text.rangeLength = rangeString.size();
    }
    return text;
}

void ECGroupActivityFootView::setPersonalModel(const ECGroupActivityPersonalModel &model)
{
    m_personalModel = model;
    const ECGroupActivityPersonalModel &p = m_personalModel;
    // The prompt and the three tiles occupy the same strip, so they are never visible together.
    m_promptLabel->setVisible(p.isOtherUp);
    m_rankLabel->setVisible(!p.isOtherUp);
    m_leftLabel->setVisible(!p.isOtherUp);
    m_rightLabel->setVisible(!p.isOtherUp);

    const QColor four = ECGroupActivityStyle::theme("kMain_four");
    const QColor black = ECGroupActivityStyle::theme("kMain_black");
    const QString boardName = groupFootBoardName(activityStyle);
    // The board name is both the start of the text and its highlighted range; it differs from the
    // rest only in font, not in colour.
    m_promptLabel->setAttributedText(setAttributedString(QStringLiteral("%1: %2").arg(boardName, p.upOtherDesc), four,
                                                         ECGroupActivityStyle::systemFont(12), boardName, four,
                                                         ECGroupActivityStyle::systemFont(12, true)));

    // The number is shown only for a user on the board; otherwise the tile says so in words, in a
    // smaller font.
    if (p.isUp)
        m_rankLabel->setAttributedText(setAttributedString(QString::number(p.rank), black,
                                                           ECGroupActivityStyle::numberFont(14), QString(), black,
                                                           QFont()));
    else
        m_rankLabel->setAttributedText(setAttributedString(QStringLiteral("未上榜"), four,
                                                           ECGroupActivityStyle::systemFont(11), QString(), four,
                                                           QFont()));

    QString leftFormat;
    QString leftValue;
    QString rightFormat;
    QString rightValue;
    QColor rightColour = black;
    // For any other type the formats stay empty, and both figure tiles are given an empty text.
    if (type == 1 || type == 2) {
        if (type == 1) {
            leftFormat = QStringLiteral("实收金额 %1");
            // The unit and the amount are joined into one value, so the highlight covers both.
            leftValue = p.amountUnit + p.amount;
        } else {
            leftFormat = QStringLiteral("订单数 %1");
            leftValue = QString::number(p.orderCount);
        }
        // The reward is shown to a user on the board and, once activityStatus is 3, to everyone.
        // Before that it is worded as an estimate. A user not on the board sees what is still
        // missing instead: an amount for type 1, a number of orders for type 2.
        if (p.isUp || activityStatus == 3) {
            rightFormat = activityStatus == 3 ? QStringLiteral("奖励金 %1") : QStringLiteral("预计奖励 %1");
            rightValue = p.rewardAmountUnit + p.rewardAmount;
        } else if (type == 1) {
            rightFormat = QStringLiteral("距获奖还差 %1");
            rightValue = p.amountGapUnit + p.amountGap;
            rightColour = ECGroupActivityStyle::gapText();
        } else {
            rightFormat = QStringLiteral("距获奖还差%1单");
            rightValue = p.orderCountGap;
            rightColour = ECGroupActivityStyle::gapText();
        }
    }
    const QFont base = ECGroupActivityStyle::systemFont(12);
    const QFont value = ECGroupActivityStyle::numberFont(16);
    const QColor red = ECGroupActivityStyle::highlightText();
    // Values go in as arguments, so a "%" in a server text is never read as a placeholder.
    m_leftLabel->setAttributedText(setAttributedString(leftFormat.isEmpty() ? QString() : leftFormat.arg(leftValue),
                                                       black, base, leftValue, red, value));
    // The value doubles as the range to highlight, so in "距获奖还差5单" only the "5" at index 5 turns
    // red and large, while the words keep rightColour.
    m_rightLabel->setAttributedText(setAttributedString(rightFormat.isEmpty() ? QString()
                                                                              : rightFormat.arg(rightValue),
                                                        rightColour, base, rightValue, red, value));
}

void ECGroupActivityFootView::resizeEvent(QResizeEvent *)
{
    m_rankLabel->setGeometry(10, 8, 45, 40);
    m_promptLabel->setGeometry(10, 8, width() - 20, 40);
    // The left tile starts at 63, which is the margin of 10, the rank tile's 45 and a gap of 8. A
    // width of 343 leaves 130 for each figure tile: left from 63 to 193, right from 203 to 333,
    // with a margin of 10. The lower bound keeps a very narrow view from producing negative
    // widths.
    const int each = qMax(0, (width() - 63 - 10 - 10) / 2);
    m_leftLabel->setGeometry(63, 8, each, 40);
    m_rightLabel->setGeometry(63 + each + 10, 8, each, 40);
}

#include "moc_ECGroupActivityFootView.cpp"
