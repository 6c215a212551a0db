/*
 * Shows one type's title in a label that fills the cell and emits a signal for a left-button
 * release inside the cell.
 */
#include "QNMWBScanViewCVCell.h"

#include "QNMergeWorkBenchStyle.h"

#include <QLabel>
#include <QMouseEvent>

QNMWBScanViewCVCell::QNMWBScanViewCVCell(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
{
    setObjectName(QString::fromLatin1(kReuseIdentifier));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Lets the mouse events through to the cell, which does the tap handling.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Copies the look out of the model and keeps no link to it, so the strip has to call this again
// after a selection changes.
void QNMWBScanViewCVCell::setUpModel(const QNMWBScanTypeModel &model)
{
    using namespace QNMergeWorkBenchStyle;
    m_titleLabel->setText(model.scanTypeTitle);
    m_titleLabel->setFont(QNMergeWorkBenchStyle::font(model.showFontSize(), QFont::Bold));
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(css(model.showTextColor())));
}

void QNMWBScanViewCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

void QNMWBScanViewCVCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the cell, after a drag off it, is not a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

#include "moc_QNMWBScanViewCVCell.cpp"
