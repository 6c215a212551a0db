/*
 * Builds text tags whose size rule lives in one override, setFrame, which pads the width and
 * enforces the minimums. The shorter factory overloads fill in defaults and hand on to a longer
 * one, so the work sits in the longest tagLabel and the longest tagLabels. tagLabels calls
 * tagLabel for each text and then adds a border or rounded corners. A tag gets its text and font
 * first and is measured after that.
 */
#include "PZTagLabel.h"

#include "UIFont_PZ.h"
#include "UILabel_PZ.h"

#include <algorithm>

PZTagLabel::PZTagLabel(const QRectF &frame, QWidget *parent)
    : PZLabel(QRectF(), parent)
{
    // The base constructor cannot reach this class's frame rule; apply it here.
    PZTagLabel::setFrame(frame);
}

QRectF PZTagLabel::adjustedFrame(const QRectF &frame)
{
    // The padding is added before the minimum is applied: width 20 gives 28 and so 32, width 40
    // gives 48. Feeding a result back in pads it again (48 gives 56), so pass the unpadded frame.
    return QRectF(frame.x(), frame.y(), std::max(minimumWidth, frame.width() + widthPadding),
                  std::max(minimumHeight, frame.height()));
}

void PZTagLabel::setFrame(const QRectF &frame)
{
    // Both calls name the base class, because a plain setFrame would enter this override again
    // without end. The adjusted frame goes last so that it is the one that stays.
    PZLabel::setFrame(frame);
    PZLabel::setFrame(adjustedFrame(frame));
}

PZTagLabel *PZTagLabel::tagLabel(const QString &text) { return tagLabel(text, QColor(Qt::black)); }

// An empty optional is passed on as it is; the defaults apply just when the argument is left out.
PZTagLabel *PZTagLabel::tagLabel(const QString &text, const std::optional<QColor> &textColor)
{
    return tagLabel(text, textColor, UIFont_PZ::defoutFont());
}

PZTagLabel *PZTagLabel::tagLabel(const QString &text, const std::optional<QColor> &textColor,
                                 const std::optional<QFont> &font)
{
    return tagLabel(text, textColor, font, QColor(Qt::white));
}

PZTagLabel *PZTagLabel::tagLabel(const QString &text, const std::optional<QColor> &textColor,
                                 const std::optional<QFont> &font, const std::optional<QColor> &backgroundColor)
{
    auto *label = new PZTagLabel(QRectF(0, 0, 0, 0));
    label->update(text, textColor, font, backgroundColor);
    const QSizeF size = UILabel_PZ::titleSize(label);
    // The padding goes in twice, here and inside setFrame: a text of 40 × 15 is passed as 48 × 15
    // and ends as 56 × 18.
    label->setFrame(QRectF(0, 0, size.width() + widthPadding, size.height()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The defaults of this chain are written out separately from those of tagLabel, so a new default
// colour or font has to be set in both.
QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts) { return tagLabels(texts, QColor(Qt::black)); }

QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts, const std::optional<QColor> &textColor)
{
    return tagLabels(texts, textColor, UIFont_PZ::defoutFont());
}

QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                          const std::optional<QFont> &font)
{
    return tagLabels(texts, textColor, font, QColor(Qt::white));
}

QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                          const std::optional<QFont> &font,
                                          const std::optional<QColor> &backgroundColor)
{
    return tagLabels(texts, textColor, font, backgroundColor, 0, QColor(Qt::white), 0, UIRectCorner::allCorners);
}

QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                          const std::optional<QFont> &font,
                                          const std::optional<QColor> &backgroundColor, double borderWidth,
                                          const std::optional<QColor> &borderColor)
{
    return tagLabels(texts, textColor, font, backgroundColor, borderWidth, borderColor, 0, UIRectCorner::allCorners);
}

QList<PZTagLabel *> PZTagLabel::tagLabels(const QStringList &texts, const std::optional<QColor> &textColor,
                                          const std::optional<QFont> &font,
                                          const std::optional<QColor> &backgroundColor, double borderWidth,
                                          const std::optional<QColor> &borderColor, double cornerRadius,
                                          UIRectCorner corners)
{
    QList<PZTagLabel *> labels;
    labels.reserve(texts.size());
    for (const QString &text : texts) {
        PZTagLabel *label = tagLabel(text, textColor, font, backgroundColor);
        // A border width other than 0, even a negative one, picks the border branch, and setBorder
        // is given the radius but not `corners`.
        if (borderWidth != 0)
            UIView_PZ::setBorder(label, borderWidth, borderColor, cornerRadius);
        else if (cornerRadius != 0)
            UIView_PZ::setCornerRadius(label, cornerRadius, corners);
        labels.append(label);
    }
    return labels;
}

#include "moc_PZTagLabel.cpp"
