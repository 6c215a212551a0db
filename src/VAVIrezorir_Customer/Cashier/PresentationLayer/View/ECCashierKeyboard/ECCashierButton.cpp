#include "ECCashierButton.h"

#include "ECCustomerKeypadStyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The shade drawn over a pressed key; lets every touch through to the key below.
class ECCashierButtonShade : public QWidget
{
public:
    explicit ECCashierButtonShade(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    double alpha = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (alpha <= 0)
            return;
        QPainter painter(this);
        QColor shade(Qt::black);
        shade.setAlphaF(float(alpha));
        painter.fillRect(rect(), shade);
    }
};
} // namespace

ECCashierButton::ECCashierButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

ECCashierButton::~ECCashierButton() = default;

QWidget *ECCashierButton::effectView()
{
    if (!m_effectView) {
        auto *shade = new ECCashierButtonShade(this);
        shade->setGeometry(rect());
        shade->show();
        shade->raise();
        m_effectView = shade;
    }
    return m_effectView;
}

void ECCashierButton::setEffectAlpha(double alpha)
{
    m_effectAlpha = alpha;
    // No shade is made just to stay clear (a key hidden while its window goes away).
    if (!m_effectView && alpha <= 0)
        return;
    auto *shade = static_cast<ECCashierButtonShade *>(effectView());
    shade->alpha = alpha;
    shade->update();
}

void ECCashierButton::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void ECCashierButton::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void ECCashierButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled())
        setEffectAlpha(ECCustomerKeypadStyle::kPressedShade);
}

void ECCashierButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    setEffectAlpha(0);
}

void ECCashierButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int slop = ECCustomerKeypadStyle::kPressedShadeSlop;
    const bool near = rect().adjusted(-slop, -slop, slop, slop).contains(event->position().toPoint());
    setEffectAlpha(near ? ECCustomerKeypadStyle::kPressedShade : 0);
}

void ECCashierButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    setEffectAlpha(0);
}

void ECCashierButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setEffectAlpha(0);
}

void ECCashierButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_effectView)
        m_effectView->setGeometry(rect());
}

void ECCashierButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backgroundColor.isValid())
        painter.fillRect(rect(), m_backgroundColor);
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(m_titleColor.isValid() ? m_titleColor : palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

#include "moc_ECCashierButton.cpp"
