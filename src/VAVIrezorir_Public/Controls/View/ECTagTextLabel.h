#pragma once
// Draws an ECTagText: the plain text laid out over a width with its style runs, a rounded
// border around each tag's glyphs, a limited number of lines (the last cut with "…") and the
// given line spacing. Text is never read as markup. GUI thread; owned by a tag view.

#include "ECTagText.h"

#include <QWidget>

#include <memory>

class ECTagTextLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ECTagTextLabel(QWidget *parent = nullptr);

    const ECTagText &tagText() const { return m_text; }
    void setTagText(const ECTagText &text);
    QString text() const { return m_text.text; }
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines);
    double preferredMaxLayoutWidth() const { return m_maxWidth; }
    void setPreferredMaxLayoutWidth(double width);
    QFont baseFont() const { return font(); }
    // Lines drawn at the current width, and whether the text was cut.
    int shownLineCount() const;
    bool isTruncated() const;
    // The border rectangles drawn, in the label's coordinates.
    QList<QRectF> borderRects() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Laid;
    Laid layoutAt(double width) const;
    void forgetLayout() { m_laid.reset(); }

    ECTagText m_text;
    int m_lines = 2;
    double m_maxWidth = 0;
    // The last layout made and its width: every paint (and every measure at the shown width)
    // would otherwise shape the text again. Dropped when the text, the lines or the font change.
    mutable std::shared_ptr<const Laid> m_laid;
    mutable double m_laidWidth = -1;
};
