/*
 * Shows two captioned figures side by side on a card row. The constructor makes the four labels,
 * setTaskCellData() fills them straight from a map rather than from a model, and resizeEvent()
 * splits the space inside the card into two equal columns.
 */
#include "ECStatisticalTaskCell.h"

#include "ECStatisticsGuideStyle.h"

#include <QLabel>

using namespace ECStatisticsGuideStyle;

namespace {
QLabel *ecStcLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps QLabel from reading markup in the map's texts.
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    setTextColor(label, colour);
    return label;
}
} // namespace

ECStatisticalTaskCell::ECStatisticalTaskCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_leftTitle = ecStcLabel(contentView(), "LeftTitleLabel", 12, false, secondaryText());
    m_leftValue = ecStcLabel(contentView(), "LeftSubTitleLabel", 16, true, titleText());
    m_rightTitle = ecStcLabel(contentView(), "RightTitleLabel", 12, false, secondaryText());
    m_rightValue = ecStcLabel(contentView(), "RightSubTitleLabel", 16, true, titleText());
}

void ECStatisticalTaskCell::setTaskCellData(const QVariantMap &row)
{
    // A missing key gives an invalid QVariant, whose toString() is empty, so the label is cleared
    // and a reused row shows no old figure.
    m_leftTitle->setText(row.value(QStringLiteral("leftTitle")).toString());
    m_leftValue->setText(row.value(QStringLiteral("leftValue")).toString());
    m_rightTitle->setText(row.value(QStringLiteral("rightTitle")).toString());
    m_rightValue->setText(row.value(QStringLiteral("rightValue")).toString());
}

void ECStatisticalTaskCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    const int left = kCardInset + kCardPadding;
    // The same margin is taken off both sides, and integer division drops an odd pixel: 301 inside
    // gives two columns of 150. A cell narrower than its margins gives 0, not a negative width.
    const int half = qMax(0, (width() - 2 * left) / 2);
    m_leftTitle->setGeometry(left, 8, half, 18);
    m_leftValue->setGeometry(left, 28, half, 24);
    m_rightTitle->setGeometry(left + half, 8, half, 18);
    m_rightValue->setGeometry(left + half, 28, half, 24);
}

#include "moc_ECStatisticalTaskCell.cpp"
