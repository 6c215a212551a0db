/*
 * Draws one chip as a label over a style sheet background and turns a left-button release inside
 * its bounds into a signal. Construction ends in the same styling method that callers use later,
 * so a fresh chip already has the empty, unselected look.
 */
#include "QNMWBPublicMenuBarCVCell.h"

#include "QNMergeWorkBenchStyle.h"

#include <QLabel>
#include <QMouseEvent>

QNMWBPublicMenuBarCVCell::QNMWBPublicMenuBarCVCell(QWidget *parent)
    : QWidget(parent)
{
    setUp();
}

void QNMWBPublicMenuBarCVCell::setUp()
{
    // Qt paints a style sheet background on a QWidget subclass only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setUpTitle(QString(), false);
}

void QNMWBPublicMenuBarCVCell::setUpTitle(const QString &title, bool isSelected)
{
    using namespace QNMergeWorkBenchStyle;
    m_selected = isSelected;
    m_titleLabel->setText(title);
    m_titleLabel->setFont(QNMergeWorkBenchStyle::font(12, isSelected ? QFont::Medium : QFont::Normal));
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;background:transparent;")
                                    .arg(css(isSelected ? kBrandBlue : kSecondaryText)));
    setStyleSheet(QStringLiteral("QNMWBPublicMenuBarCVCell{background:%1;border-radius:4px;}")
                      .arg(isSelected ? chipSelectedBackgroundCss() : css(kChipBackground)));
}

void QNMWBPublicMenuBarCVCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

void QNMWBPublicMenuBarCVCell::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press, so the bounds test drops a tap
    // dragged off the chip.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

#include "moc_QNMWBPublicMenuBarCVCell.cpp"
