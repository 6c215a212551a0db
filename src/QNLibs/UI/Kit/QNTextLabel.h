#pragma once
// A QLabel for a line of plain text that many labels show alike (a row's key, a form's title):
// it paints exactly as a QLabel does, and the drawing of its text is kept for all such labels
// by what it depends on (text, font, colour, alignment, margins, size, pixel ratio and the
// colour beneath, see QNKeptDrawing), so a page built again with the same texts draws them
// once. Anything a kept drawing does not describe (a pixmap, markup, wrapping, selectable text,
// a frame, a style sheet, a buddy's mnemonic) is painted by QLabel itself. GUI thread.

#include <QLabel>

class QNTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit QNTextLabel(QWidget *parent = nullptr);
    explicit QNTextLabel(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
