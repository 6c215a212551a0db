#pragma once
// The value label of the key/value cells. A row's value is shown as markup: the simple tags a
// server puts into it (font colour and size, bold, line breaks) are drawn, through the markup
// label's allow-list (nothing is loaded, no links; any other tag shows as text). Other texts
// can be shown plain. The cells' own colouring wraps either. Reports the height its text needs
// at a width and the part of the text it draws. GUI thread.

#include "QNMarkupLabel.h"

#include <QColor>

class QNRichTextLabel : public QNMarkupLabel
{
    Q_OBJECT
public:
    explicit QNRichTextLabel(QWidget *parent = nullptr);

    // Shows `text` as plain text, optionally in `color` (the only markup made here).
    void setPlainValue(const QString &text, const QColor &color = QColor());
    // Shows `markup` (a row's value) with its simple tags drawn, optionally in `color`; line
    // breaks stay line breaks. Measures and plainValue() go by the text it draws.
    void setMarkupValue(const QString &markup, const QColor &color = QColor());
    // The text a value shown as markup draws (what setMarkupValue measures).
    static QString drawnTextOfMarkup(const QString &markup);
    QString plainValue() const { return m_plain; }
    // True while the value is drawn through the colour markup.
    bool isColoured() const { return m_coloured; }
    void setMaximumLines(int lines); // 0: unlimited
    int maximumLines() const { return m_maxLines; }
    // Height the text needs at `width` with unlimited lines.
    double optimumHeightForWidth(double width) const;
    // Lines the text takes at `width`.
    int lineCountForWidth(double width) const;
    double lineHeight() const;
    // The part of the text drawn in the current geometry (whole lines that fit).
    QString visibleText() const;

    // Lines `text` takes at `width` in `font` (the measure every cell uses, so a height worked
    // out without a label matches the label's).
    // Kept for all cells by text, font and width.
    // `anywhere`: wrapped at any character (setWrapAnywhere), else at word boundaries first.
    static int lineCount(const QString &text, const QFont &font, double width, bool anywhere = false);
    // Drops the kept line counts (they are laid out again as needed).
    static void forgetKeptLineCounts();

    // The colour markup the cells build: "<font color='#RRGGBB'>escaped text</font>".
    static QString colouredMarkup(const QString &colorText, const QString &text);

private:
    void refresh();

    QString m_plain;
    QString m_markup; // the value as given, when shown as markup
    bool m_isMarkup = false;
    QColor m_color;
    bool m_coloured = false;
    int m_maxLines = 0;
};
