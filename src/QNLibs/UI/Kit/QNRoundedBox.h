#pragma once
// The one way a box (a card, a tile, a picture's frame, a bordered button) gets rounded
// corners, a fill, a border and clipping. A style-sheet radius does none of this reliably: on a
// palette-filled widget the sheet's background is not painted at all, it clips neither a pixmap
// nor child widgets, and its fractional border widths are drawn a whole pixel. Here the fill is
// painted antialiased under the widget's own drawing, the border (QNLine widths: 0.5 is one
// device pixel) over it and over its children, and with `clip` the widget and its children are
// cut to the rounded shape. Applying again changes the look. The helper is a child of the box
// and lives as long as it; GUI thread.

#include <QColor>
#include <QObject>

class QWidget;

struct QNBoxLook
{
    double radius = 0;
    // Invalid: the widget paints its own background (a style sheet's, a palette's).
    QColor fill;
    double borderWidth = 0; // points; 0 none
    QColor borderColor;
    // Cut the widget, its pictures and its children to the rounded shape.
    bool clip = false;
    // Edges the box runs on past its bounds (a tab against the screen's edge): no border there
    // and its corners square.
    Qt::Edges open = {};
};

class QNRoundedBox : public QObject
{
    Q_OBJECT
public:
    static QNRoundedBox *apply(QWidget *box, const QNBoxLook &look);
    // The look applied to `box`, if any.
    static QNRoundedBox *of(const QWidget *box);

    QNBoxLook look() const { return m_look; }
    void setLook(const QNBoxLook &look);
    void setBorderColor(const QColor &color);
    void setFill(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QNRoundedBox(QWidget *box);
    void updateMask();
    void placeBorder();
    // The rounded shape in the box's coordinates, grown past its open edges.
    QRectF shape() const;

    QWidget *m_box = nullptr;
    QWidget *m_border = nullptr;
    QNBoxLook m_look;
};
