/*
 * Places a title and a figure around the middle of a fixed frame. All geometry and the figure's
 * font size are settled in the constructor, so a new size or text needs a new object; only the
 * colours are meant to change later, through the setters.
 */
#include "ECPDSingleChartCenter.h"

#include "ECPDSingleChartStyle.h"
#include "QNStylePalette.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

ECPDSingleChartCenter::ECPDSingleChartCenter(const QRect &frame, const QString &title, const QString &subTitle,
                                             QWidget *parent)
    : QWidget(parent)
{
    using namespace ECPDSingleChartStyle;
    setGeometry(frame);
    setAutoFillBackground(false);
    // In a frame 80 high the middle is 40: the title covers 22 to 40 and the figure 30 to 70.
    const double h = double(float(frame.height()) / 2);
    const double w = frame.width();

    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setGeometry(QRectF(0, h - kTitleHeight, w, kTitleHeight).toRect());
    QNStylePalette::setTextColor(m_titleLabel, labelColour());
    m_titleLabel->setFont(ECPDSingleChartStyle::systemFont(kTitleFontSize));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_subTitleLabel = new QLabel(subTitle, this);
    const double top = h - kSubTitleOverlap;
    m_subTitleLabel->setGeometry(QRectF(0, top, w, std::max(0.0, frame.height() - top - kSubTitleBottom)).toRect());
    QNStylePalette::setTextColor(m_subTitleLabel, labelColour());
    // A long figure (a target in the hundreds of thousands) shrinks to the inner circle's width
    // rather than being cut.
    double size = kNumberFontSize;
    // Goes down from 12 one point at a time and stops at 8, even if the text is still too wide
    // there.
    while (size > kMinNumberFontSize && QFontMetrics(numberFont(size)).horizontalAdvance(subTitle) > w)
        size -= 1;
    m_subTitleLabel->setFont(numberFont(size));
    m_subTitleLabel->setAlignment(Qt::AlignCenter);
}

// Until this is called titleColor() is invalid, although the label already shows the default label
// colour.
void ECPDSingleChartCenter::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    QNStylePalette::setTextColor(m_titleLabel, color);
}

void ECPDSingleChartCenter::setSubTitleColor(const QColor &color)
{
    m_subTitleColor = color;
    QNStylePalette::setTextColor(m_subTitleLabel, color);
}

#include "moc_ECPDSingleChartCenter.cpp"
