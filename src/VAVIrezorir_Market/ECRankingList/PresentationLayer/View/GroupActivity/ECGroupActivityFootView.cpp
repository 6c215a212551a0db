#include "ECGroupActivityFootView.h"

#include "ECGroupActivityStyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// The board name the prompt starts with, by the board's period kind.
QString groupFootBoardName(qint32 style)
{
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
    update();
}

void ECGroupActivityFootView::Tile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    struct Run
    {
        QString text;
        QColor color;
        QFont font;
    };
    const AttributedText &t = m_attributed;
    QList<Run> runs;
    if (t.rangeLocation < 0) {
        runs.append({t.string, t.color, t.font});
    } else {
        runs.append({t.string.left(t.rangeLocation), t.color, t.font});
        runs.append({t.string.mid(t.rangeLocation, t.rangeLength), t.rangeColor, t.rangeFont});
        runs.append({t.string.mid(t.rangeLocation + t.rangeLength), t.color, t.font});
    }
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const Run &run : runs) {
        const QFontMetrics metrics(run.font);
        width += metrics.horizontalAdvance(run.text);
        ascent = qMax(ascent, metrics.ascent());
        descent = qMax(descent, metrics.descent());
    }
    int x = (alignment() & Qt::AlignHCenter) ? qMax(0, (this->width() - width) / 2) : 0;
    const int baseline = (height() - (ascent + descent)) / 2 + ascent;
    for (const Run &run : runs) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPoint(x, baseline), run.text);
        x += QFontMetrics(run.font).horizontalAdvance(run.text);
    }
}

ECGroupActivityFootView::ECGroupActivityFootView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("groupActivityFoot"));
    ECGroupActivityStyle::setPlate(this, Qt::white, 10, ECGroupActivityStyle::footBorder(), 0.5);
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
    m_promptLabel->setVisible(p.isOtherUp);
    m_rankLabel->setVisible(!p.isOtherUp);
    m_leftLabel->setVisible(!p.isOtherUp);
    m_rightLabel->setVisible(!p.isOtherUp);

    const QColor four = ECGroupActivityStyle::theme("kMain_four");
    const QColor black = ECGroupActivityStyle::theme("kMain_black");
    const QString boardName = groupFootBoardName(activityStyle);
    m_promptLabel->setAttributedText(setAttributedString(QStringLiteral("%1: %2").arg(boardName, p.upOtherDesc), four,
                                                         ECGroupActivityStyle::systemFont(12), boardName, four,
                                                         ECGroupActivityStyle::systemFont(12, true)));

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
    if (type == 1 || type == 2) {
        if (type == 1) {
            leftFormat = QStringLiteral("实收金额 %1");
            leftValue = p.amountUnit + p.amount;
        } else {
            leftFormat = QStringLiteral("订单数 %1");
            leftValue = QString::number(p.orderCount);
        }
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
    m_rightLabel->setAttributedText(setAttributedString(rightFormat.isEmpty() ? QString()
                                                                              : rightFormat.arg(rightValue),
                                                        rightColour, base, rightValue, red, value));
}

void ECGroupActivityFootView::resizeEvent(QResizeEvent *)
{
    m_rankLabel->setGeometry(10, 8, 45, 40);
    m_promptLabel->setGeometry(10, 8, width() - 20, 40);
    const int each = qMax(0, (width() - 63 - 10 - 10) / 2);
    m_leftLabel->setGeometry(63, 8, each, 40);
    m_rightLabel->setGeometry(63 + each + 10, 8, each, 40);
}

#include "moc_ECGroupActivityFootView.cpp"
