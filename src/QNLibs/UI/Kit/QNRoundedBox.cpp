#include "QNRoundedBox.h"

#include "QNLine.h"

#include <QBitmap>
#include <QEvent>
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

QRegion roundedRegion(const QSize &size, double radius)
{
    if (size.isEmpty())
        return {};
    QBitmap bitmap(size);
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.end();
    return QRegion(bitmap);
}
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
    if (m_look.clip && m_look.radius > 0) {
        const QRectF r = shape();
        m_box->setMask(roundedRegion(r.size().toSize(), m_look.radius).translated(r.topLeft().toPoint()));
    } else if (!m_box->mask().isEmpty()) {
        m_box->clearMask();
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
