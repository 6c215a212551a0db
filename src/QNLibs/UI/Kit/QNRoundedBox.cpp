#include "QNRoundedBox.h"

#include "QNLine.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QList>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace {
constexpr const char *kRoundedBoxName = "qn_rounded_box";

// The border, drawn over the box's children; it never takes a touch.
class QNRoundedBoxBorder : public QWidget
{
public:
    QNRoundedBoxBorder(QWidget *box, const QNRoundedBox *owner)
        : QWidget(box)
        , m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QNBoxLook look = m_owner->look();
        QPainter painter(this);
        QNLine::strokeBorder(painter, QRectF(rect()), look.radius, look.borderWidth, look.borderColor);
        // (The view is grown past the box's open edges, whose border its parent cuts off.)
    }

private:
    const QNRoundedBox *m_owner;
};

// The logical pixels the rounded shape covers whole. The mask keeps touches (and, where no effect
// can cut, the drawing) to them; Qt also counts opaque children as covering their parent only
// inside it, so the page beneath is still painted under the rim, and the cut, which draws
// outside the mask, blends the rim's partly covered pixels over it.
QRegion roundedRegion(const QRectF &shape, double radius)
{
    const QSize size = shape.size().toSize();
    if (size.isEmpty())
        return {};
    QImage cover(size, QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter painter(&cover);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    }
    // The region is made of the rows' runs themselves, not painted into a bitmap: Qt's lines on
    // a one-bit image drop pixels at random, and a dropped pixel is a hole a tap falls through.
    // Runs are banded as a region keeps them: one rectangle a run, rows alike merged.
    QList<QRect> rects;
    QList<QPair<int, int>> previous; // the last row's runs (first x, last x + 1)
    qsizetype bandStart = 0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar *line = cover.constScanLine(y);
        QList<QPair<int, int>> runs;
        int x = 0;
        while (x < size.width()) {
            if (line[x] != 0xff) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < size.width() && line[x] == 0xff)
                ++x;
            runs.append({from, x});
        }
        if (!runs.isEmpty() && runs == previous) {
            for (qsizetype i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
            continue;
        }
        bandStart = rects.size();
        for (const auto &[from, to] : std::as_const(runs))
            rects.append(QRect(from, y, to - from, 1));
        previous = runs;
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region.translated(shape.topLeft().toPoint());
}

// The cut itself: the box and its children drawn off screen at the device's ratio, everything
// outside the rounded shape cleared antialiased, then put over what lies beneath. A mask alone
// cuts in whole logical pixels, a staircase at ratio 2 where a phone's layer clip is smooth.
class QNRoundedBoxClip : public QGraphicsEffect
{
public:
    QNRoundedBoxClip(QWidget *box, const QNRoundedBox *owner)
        : QGraphicsEffect(box)
        , m_owner(owner)
    {
    }

protected:
    void draw(QPainter *painter) override
    {
        QWidget *box = static_cast<QWidget *>(parent());
        // The ratio of what is really painted on: a painter redirected from a widget names the
        // widget as its device.
        const QPaintDevice *target = painter->paintEngine() && painter->paintEngine()->paintDevice()
                                         ? painter->paintEngine()->paintDevice()
                                         : painter->device();
        const qreal ratio = target ? target->devicePixelRatio() : box->devicePixelRatioF();
        QImage cut((QSizeF(box->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        if (cut.isNull())
            return;
        cut.setDevicePixelRatio(ratio);
        cut.fill(Qt::transparent);
        {
            // Drawn by hand rather than through the effect's source pixmap: that one comes out
            // empty when the box itself is what a painter renders (its region is left empty),
            // and it is made at the screen's ratio, not the target's. Whole, past the mask (a
            // region's corner would also move the drawing to the picture's origin).
            QPainter source(&cut);
            box->render(&source, QPoint(), QRegion(box->rect()), QWidget::DrawChildren | QWidget::IgnoreMask);
        }
        QNRoundedBox::cutOutside(cut, m_owner->roundedShape(), m_owner->look().radius);
        // Over what lies beneath: the painter handed in may be set to replace (a render's).
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(QPointF(0, 0), cut);
        painter->restore();
    }

private:
    const QNRoundedBox *m_owner;
};
} // namespace

QNRoundedBox::QNRoundedBox(QWidget *box)
    : QObject(box)
    , m_box(box)
{
    setObjectName(QString::fromLatin1(kRoundedBoxName));
    box->installEventFilter(this);
}

QNRoundedBox *QNRoundedBox::of(const QWidget *box)
{
    return box ? box->findChild<QNRoundedBox *>(QString::fromLatin1(kRoundedBoxName), Qt::FindDirectChildrenOnly) : nullptr;
}

QNRoundedBox *QNRoundedBox::apply(QWidget *box, const QNBoxLook &look)
{
    if (!box)
        return nullptr;
    QNRoundedBox *helper = of(box);
    if (!helper)
        helper = new QNRoundedBox(box);
    helper->setLook(look);
    return helper;
}

void QNRoundedBox::setLook(const QNBoxLook &look)
{
    m_look = look;
    if (m_look.fill.isValid())
        m_box->setAutoFillBackground(false);
    if (m_look.borderWidth > 0 && m_look.borderColor.isValid()) {
        if (!m_border)
            m_border = new QNRoundedBoxBorder(m_box, this);
        placeBorder();
        m_border->show();
        m_border->update();
    } else if (m_border) {
        m_border->hide();
    }
    updateMask();
    m_box->update();
}

void QNRoundedBox::setBorderColor(const QColor &color)
{
    QNBoxLook look = m_look;
    look.borderColor = color;
    setLook(look);
}

void QNRoundedBox::setFill(const QColor &color)
{
    QNBoxLook look = m_look;
    look.fill = color;
    setLook(look);
}

QRectF QNRoundedBox::roundedShape() const { return shape(); }

void QNRoundedBox::cutOutside(QImage &image, const QRectF &shape, double radius)
{
    if (image.isNull())
        return;
    // The shape drawn as a fill is drawn, a hair wider than the arc's own polygon (so a pixel
    // whose corner just touches the arc, whole inside the shape, stays whole), then the picture
    // kept only where it lies.
    constexpr double kHair = 0.03;
    QImage keep(image.size(), QImage::Format_ARGB32_Premultiplied);
    keep.setDevicePixelRatio(image.devicePixelRatio());
    keep.fill(Qt::transparent);
    {
        QPainter shapePainter(&keep);
        shapePainter.setRenderHint(QPainter::Antialiasing, true);
        shapePainter.setPen(Qt::NoPen);
        shapePainter.setBrush(Qt::black);
        shapePainter.drawRoundedRect(shape.adjusted(-kHair, -kHair, kHair, kHair), radius + kHair, radius + kHair);
    }
    QPainter cut(&image);
    cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    cut.drawImage(QPointF(0, 0), keep);
}

QRectF QNRoundedBox::shape() const
{
    const double grow = m_look.radius + m_look.borderWidth + 1;
    QRectF r(m_box->rect());
    if (m_look.open & Qt::LeftEdge)
        r.setLeft(r.left() - grow);
    if (m_look.open & Qt::RightEdge)
        r.setRight(r.right() + grow);
    if (m_look.open & Qt::TopEdge)
        r.setTop(r.top() - grow);
    if (m_look.open & Qt::BottomEdge)
        r.setBottom(r.bottom() + grow);
    return r;
}

void QNRoundedBox::updateMask()
{
    const bool cut = m_look.clip && m_look.radius > 0;
    if (cut) {
        m_box->setMask(roundedRegion(shape(), m_look.radius));
    } else if (!m_box->mask().isEmpty()) {
        m_box->clearMask();
    }
    // A box that already draws through another effect (a fade) keeps it (uncut meanwhile: a
    // widget's one effect is drawn past its mask); the cut comes back when that effect goes.
    if (cut && !m_box->graphicsEffect()) {
        m_clip = new QNRoundedBoxClip(m_box, this);
        m_box->setGraphicsEffect(m_clip);
    } else if (!cut && m_clip && m_box->graphicsEffect() == m_clip) {
        m_box->setGraphicsEffect(nullptr); // deletes it
    }
}

void QNRoundedBox::placeBorder()
{
    if (!m_border)
        return;
    m_border->setGeometry(shape().toRect());
    m_border->raise();
}

bool QNRoundedBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        updateMask();
        placeBorder();
        break;
    case QEvent::ChildAdded:
        // A child added later would cover the border: lift it again once the child is in place.
        if (m_border) {
            QPointer<QWidget> border = m_border;
            QMetaObject::invokeMethod(this, [border] { if (border) border->raise(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::ChildRemoved:
        // A fade's effect took the cut's place while it ran; once it is gone, cut again.
        if (m_look.clip && m_look.radius > 0 && !m_clip) {
            QMetaObject::invokeMethod(this, [this] {
                if (!m_clip && !m_box->graphicsEffect())
                    updateMask();
            }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Paint:
        if (m_look.fill.isValid()) {
            {
                QPainter painter(m_box);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(Qt::NoPen);
                painter.setBrush(m_look.fill);
                painter.drawRoundedRect(shape(), m_look.radius, m_look.radius);
            }
            // The widget's own drawing over the fill; the event is then taken.
            static_cast<QObject *>(m_box)->event(event);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_QNRoundedBox.cpp"
