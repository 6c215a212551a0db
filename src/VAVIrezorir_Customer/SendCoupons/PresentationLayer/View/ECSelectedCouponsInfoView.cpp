/*
 * Paints a flat band and centres one line of plain text on it, with a label that is made on first
 * need and stretched to each new width.
 */
#include "ECSelectedCouponsInfoView.h"

#include "ECSendCouponsStyle.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPainter>

using namespace ECSendCouponsStyle;

ECSelectedCouponsInfoView::ECSelectedCouponsInfoView(QWidget *parent) : QWidget(parent)
{
    infoLabel();
    resize(int(QNScreen::mainScreenWidth()), kBandHeight);
}

// The first call makes the label and later calls return the same one, owned by this view as its
// parent. setText and resizeEvent go through here, so neither meets a null label.
QLabel *ECSelectedCouponsInfoView::infoLabel()
{
    if (!m_infoLabel) {
        m_infoLabel = new QLabel(this);
        m_infoLabel->setTextFormat(Qt::PlainText);
        m_infoLabel->setAlignment(Qt::AlignCenter);
        m_infoLabel->setFont(couponFont(12, true));
        setTextColor(m_infoLabel, hex(kWhiteHex));
    }
    return m_infoLabel;
}

QString ECSelectedCouponsInfoView::text() const
{
    return m_infoLabel ? m_infoLabel->text() : QString();
}

void ECSelectedCouponsInfoView::setText(const QString &text)
{
    infoLabel()->setText(text);
}

void ECSelectedCouponsInfoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), hex(kBandHex));
}

void ECSelectedCouponsInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height is the constant, not height(): in a taller view the text stays within the top 30
    // points.
    infoLabel()->setGeometry(0, 0, width(), kBandHeight);
}

#include "moc_ECSelectedCouponsInfoView.cpp"
