#include "ECPDSingleChartPoper.h"

#include "ECPDSingleChartStyle.h"
#include "QNImageAsset.h"
#include "QNStylePalette.h"

#include <QLabel>
#include <QPixmap>

ECPDSingleChartPoper::ECPDSingleChartPoper(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    using namespace ECPDSingleChartStyle;
    setGeometry(frame);
    setAutoFillBackground(false);

    // The picture's frame is the pop-over's own frame, origin included: placed at (0, 0), the
    // usual case, it fills the pop-over; elsewhere it is offset and clipped, as laid out.
    m_poperImage = new QLabel(this);
    m_poperImage->setGeometry(frame);
    m_poperImage->setAlignment(Qt::AlignCenter);
    const QImage picture = QNImageAsset::imageFitting(QStringLiteral("EC_PD_SingleChartPoper_Dwon"), frame.size());
    if (!picture.isNull())
        m_poperImage->setPixmap(QPixmap::fromImage(picture));

    m_titlelabel = new QLabel(this);
    m_titlelabel->setGeometry(QRectF(0, kPoperLabelTop, frame.width(), kPoperLabelHeight).toRect());
    QNStylePalette::setTextColor(m_titlelabel, labelColour());
    m_titlelabel->setFont(numberFont(kNumberFontSize));
    m_titlelabel->setAlignment(Qt::AlignCenter);
}

void ECPDSingleChartPoper::setTitle(const QString &title)
{
    m_title = title;
    m_titlelabel->setText(title);
}

#include "moc_ECPDSingleChartPoper.cpp"
