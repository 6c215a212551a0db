#pragma once
// The value label of the key/value cells. Server text is always shown as plain text (escaped
// into the label's markup), so tags a server puts into a value are displayed, never
// interpreted; the only markup is the colouring the cells build themselves, drawn by the
// markup label (nothing is loaded, no links). Reports the height its text needs at a width and the part of the
// text it draws. GUI thread.

#include "QNMarkupLabel.h"

#include <QColor>

class QNRichTextLabel : public QNMarkupLabel
{
    Q_OBJECT
public:
    explicit QNRichTextLabel(QWidget *parent = nullptr);

    // Shows `text` as plain text, optionally in `color` (the only markup made here).
    void setPlainValue(const QString &text, const QColor &color = QColor());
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
    QColor m_color;
    bool m_coloured = false;
    int m_maxLines = 0;
};
