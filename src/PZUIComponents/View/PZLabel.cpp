/*
 * Extends QLabel with optional colours and font and a fractional frame. The shorter label() and
 * update() overloads each fill in one default and pass on, so they all end in the four-argument
 * update(). The text colour lives in the palette, the background goes through UIView_PZ, and
 * m_frame remembers the exact frame beside the widget's integer geometry.
 */
#include "PZLabel.h"

#include "PZFrame.h"

#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <cmath>

namespace {
using PZFrame::placed;
} // namespace

PZLabel::PZLabel(const QRectF &frame, QWidget *parent)
    : QLabel(parent)
{
    // By default QLabel guesses the format and would render text that looks like HTML as markup.
    setTextFormat(Qt::PlainText);
    setFont(UIFont_PZ::defoutFont());
    setTextColor(QColor(Qt::black));
    setBackgroundColor(QColor(Qt::white));
    PZLabel::setFrame(frame);
}

PZLabel *PZLabel::label(const QString &text) { return label(text, QColor(Qt::black)); }

PZLabel *PZLabel::label(const QString &text, const std::optional<QColor> &textColor)
{
    return label(text, textColor, UIFont_PZ::defoutFont());
}

PZLabel *PZLabel::label(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font)
{
    return label(text, textColor, font, QColor(Qt::white));
}

PZLabel *PZLabel::label(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font,
                        const std::optional<QColor> &backgroundColor)
{
    // Created without a parent, so the caller owns the label until it gives it one.
    auto *label = new PZLabel(QRectF(0, 0, 0, 0));
    label->update(text, textColor, font, backgroundColor);
    return label;
}

void PZLabel::update(const QString &text, const std::optional<QColor> &textColor)
{
    update(text, textColor, UIFont_PZ::defoutFont());
}

void PZLabel::update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font)
{
    update(text, textColor, font, QColor(Qt::white));
}

void PZLabel::update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font,
                     const std::optional<QColor> &backgroundColor)
{
    if (text.isNull())
        clear();
    else
        setText(text);
    setFont(font.value_or(UIFont_PZ::defoutFont()));
    setTextColor(textColor);
    setBackgroundColor(backgroundColor);
}

QColor PZLabel::textColor() const { return palette().color(QPalette::WindowText); }

void PZLabel::setTextColor(const std::optional<QColor> &color)
{
    // Starts from the current palette so that the other colour roles survive.
    QPalette pal = palette();
    const QColor c = color.value_or(QColor(Qt::black));
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

std::optional<QColor> PZLabel::backgroundColor() const
{
    const auto brush = UIView_PZ::backgroundColor(this);
    if (!brush)
        return std::nullopt;
    return brush->color();
}

void PZLabel::setBackgroundColor(const std::optional<QColor> &color)
{
    // No colour is passed on as no brush, unlike setTextColor, where it means black.
    UIView_PZ::setBackgroundColor(this, color ? std::optional<QBrush>(QBrush(*color)) : std::nullopt);
}

QRectF PZLabel::frame() const
{
    // The exact frame holds only while the widget is still where setFrame put it; once a layout or
    // a direct setGeometry has moved it, the real geometry is returned.
    if (placed(m_frame) == geometry())
        return m_frame;
    return QRectF(geometry());
}

void PZLabel::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(placed(frame));
}

#include "moc_PZLabel.cpp"
