#pragma once
// The library's label: plain text, starting black in the default font (brand 14) on white.
// Every update sets all of its values, so a shorter update resets the font and background to
// the defaults. The frame is kept unrounded (frame()); the widget geometry is its rounding.
// GUI thread; factories return parentless labels the caller adopts.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRectF>

#include <optional>

class PZLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PZLabel(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    // A null text is no text; an absent colour is black, an absent font the default font,
    // an absent background none (the parent shows through).
    static PZLabel *label(const QString &text);
    static PZLabel *label(const QString &text, const std::optional<QColor> &textColor);
    static PZLabel *label(const QString &text, const std::optional<QColor> &textColor,
                          const std::optional<QFont> &font);
    static PZLabel *label(const QString &text, const std::optional<QColor> &textColor,
                          const std::optional<QFont> &font, const std::optional<QColor> &backgroundColor);

    using QLabel::update;
    virtual void update(const QString &text, const std::optional<QColor> &textColor);
    virtual void update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font);
    // Sets, in order: text, font, text colour, background colour.
    virtual void update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font,
                        const std::optional<QColor> &backgroundColor);

    QColor textColor() const;
    void setTextColor(const std::optional<QColor> &color);
    // Absent when the label has no background of its own.
    std::optional<QColor> backgroundColor() const;
    void setBackgroundColor(const std::optional<QColor> &color);

    // The unrounded frame (the geometry's when it was set some other way).
    QRectF frame() const;
    virtual void setFrame(const QRectF &frame);

private:
    QRectF m_frame;
};
