#pragma once
// The one way a box (a card, a tile, a picture's frame, a bordered button) gets rounded
// corners, a fill, a border and clipping. A style-sheet radius does none of this reliably: on a
// palette-filled widget the sheet's background is not painted at all, it clips neither a pixmap
// nor child widgets, and its fractional border widths are drawn a whole pixel. Here the fill is
// painted antialiased under the widget's own drawing, the border (QNLine widths: 0.5 is one
// device pixel) over it and over its children, and with `clip` the widget and its children are
// cut to the rounded shape, smoothly at any device pixel ratio: drawn through an effect that
// clears what lies outside the shape antialiased, with a mask of the pixels it covers whole for
// touches. A box that already draws through another effect (a fade) keeps it and is not cut
// while it does (Qt draws a widget with an effect past its mask): fade its parent instead.
// Applying again changes the look. The helper is a child of the box and lives as long as it;
// GUI thread.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QGraphicsEffect;
class QImage;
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
    // The rounded shape in the box's coordinates (grown past its open edges): what a clip keeps.
    QRectF roundedShape() const;

    // Clears everything of `image` (premultiplied, drawn at its device pixel ratio) outside the
    // rounded rectangle `shape` (logical coordinates), antialiased: the one smooth cut, for a
    // box's children as for a picture painted through a rounded path.
    static void cutOutside(QImage &image, const QRectF &shape, double radius);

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
    // The antialiased cut while the box clips (none when the box draws through another effect).
    QPointer<QGraphicsEffect> m_clip;
};
