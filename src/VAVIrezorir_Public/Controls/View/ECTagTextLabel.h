#pragma once
// Draws an ECTagText: the plain text laid out over a width with its style runs, a rounded
// border around each tag's glyphs, a limited number of lines (the last cut with "…") and the
// given line spacing. Text is never read as markup. GUI thread; owned by a tag view.

#include "ECTagText.h"

class QPainter;

#include <QColor>
#include <QPixmap>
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

    // Drops the layouts and drawings kept for all labels (they are made again as needed).
    static void forgetKeptTexts();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Laid;
    struct Kept;
    // What a layout measures, without the layout.
    struct Measure
    {
        int lines = 0;
        bool truncated = false;
        double height = 0;
    };
    Measure measureAt(double width) const;
    static Kept &kept();
    Laid layoutAt(double width) const;
    // The layout at `width`, kept until the text, the line limit, the font or the width changes:
    // a list repaints its rows far more often than their texts change.
    std::shared_ptr<Laid> laidAt(double width) const;
    void dropLayout();
    void drawContent(QPainter &painter) const;

    ECTagText m_text;
    int m_lines = 2;
    double m_maxWidth = 0;
    mutable std::shared_ptr<Laid> m_laid;
    mutable double m_laidWidth = -1;
    // The drawing of the text, kept while the layout, the size, the pixel ratio and the text
    // colour stay: repainting a row (a window repaint, a neighbour's change) blits it.
    // Measures and drawings are also kept for all labels by what they depend on (see kept()):
    // a row that shows a title again (a list refreshed with the same goods, batch mode on and
    // off, rows scrolled back) takes them instead of shaping and drawing the text again.
    QPixmap m_drawn;
    QColor m_drawnColor;
};
