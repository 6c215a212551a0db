#pragma once
// The only label that shows markup. Whatever text it is given (setText, also through a QLabel
// pointer) passes through QNMarkup::sanitized with the label's rules and is drawn from a
// QNSafeTextDocument, so tags outside the rules show as text and nothing is ever loaded. The
// QLabel underneath stays in plain-text format and never interprets the text; text() returns
// what was set, shownMarkup() what survived the rules, shownText() what is visible.
// Alignment, word wrap, margin, font and the foreground colour of the palette apply as for a
// QLabel, and a line spacing (points added below each line) and a least line height to every
// paragraph. No links, no
// text interaction. Its drawing is kept for all labels by what it depends on (QNKeptDrawing).
// GUI thread.

#include "QNMarkup.h"

#include <QLabel>

#include <memory>

class QNSafeTextDocument;

class QNMarkupLabel : public QLabel
{
    Q_OBJECT
public:
    explicit QNMarkupLabel(QWidget *parent = nullptr);
    explicit QNMarkupLabel(const QNMarkup::Rules &rules, QWidget *parent = nullptr);
    ~QNMarkupLabel() override;

    void setRules(const QNMarkup::Rules &rules);
    // Points added below every line of the text; 0 (the default) leaves the font's own spacing.
    void setLineSpacing(double points);
    double lineSpacing() const { return m_lineSpacing; }
    // The least height of every line (before the line spacing); 0 (the default): the font's own.
    void setMinimumLineHeight(double points);
    // Wrapped lines break at any character rather than at word boundaries first (0: the default,
    // where only a word wider than the line breaks within it, as the platform's labels do).
    void setWrapAnywhere(bool anywhere);
    bool wrapAnywhere() const { return m_wrapAnywhere; }
    double minimumLineHeight() const { return m_minimumLineHeight; }

    // Draws `length` characters of the shown text from `start` on `points` above the baseline of
    // their line, which markup cannot say (a length of 0: nothing raised).
    void setRaisedRange(int start, int length, double points);

    QString shownMarkup() const;
    QString shownText() const;
    const QTextDocument *document() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Brings the document up to date with text(), the font and the wrapping for `width`
    // (-1: the text's natural width).
    QNSafeTextDocument *layoutFor(int width) const;
    QRect textArea() const;
    void paintDocument();

    QNMarkup::Rules m_rules;
    // The rules in one order (part of what a kept drawing depends on).
    QString m_rulesText;
    std::unique_ptr<QNSafeTextDocument> m_document;
    mutable QString m_source;
    mutable bool m_sourceValid = false;
    double m_lineSpacing = 0;
    double m_minimumLineHeight = 0;
    bool m_wrapAnywhere = false;
    // The font the lines' heights were set for.
    mutable QFont m_lineFont;
    // Sets the paragraphs' line heights from the spacing, the least line height and the font.
    void applyLineHeights() const;
    // Sets the baseline offset of the raised range from its own font's height.
    void applyRaise() const;
    int m_raiseStart = 0;
    int m_raiseLength = 0;
    double m_raisePoints = 0;
    mutable bool m_raiseApplied = false;
};
