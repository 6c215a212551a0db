/*
 * Draws one legend entry from three small style-sheet widgets and a label. name() sets text and
 * colour, then resizes the entry to its new sizeHint() and places the parts again. sizeHint() and
 * layoutViews() add up the same constants, so a change to one needs the same change in the other,
 * or the text is cut.
 */
#include "ECStatisticsDataOverIndicatorsChartLineType.h"

#include "ECStatisticsDataOverviewStyle.h"
#include "QNHexColor.h"

#include <QLabel>

using namespace ECStatisticsDataOverviewStyle;

ECStatisticsDataOverIndicatorsChartLineType::ECStatisticsDataOverIndicatorsChartLineType(QWidget *parent)
    : QWidget(parent)
{
    m_leftView = new QWidget(this);
    m_leftView->setObjectName(QStringLiteral("leftView"));
    m_centerView = new QWidget(this);
    m_centerView->setObjectName(QStringLiteral("centerView"));
    m_rightView = new QWidget(this);
    m_rightView->setObjectName(QStringLiteral("rightView"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(systemFont(kLegendFontSize));
    setTextColor(m_titleLabel, theme(kSecondText));
    resize(sizeHint());
    layoutViews();
}

void ECStatisticsDataOverIndicatorsChartLineType::name(const QString &name, const QString &colorStr)
{
    // The text goes in first because the resize below depends on its measured width.
    m_titleLabel->setText(name);
    // A colour text that does not read draws nothing rather than a wrong colour.
    m_colour = QNHexColor::colorWithHexString(colorStr).value_or(QColor(Qt::transparent));
    // HexArgb keeps the alpha: transparent becomes #00000000, while the plain form would give
    // #000000, an opaque black.
    const QString fill = QStringLiteral("background-color: %1;").arg(m_colour.name(QColor::HexArgb));
    m_leftView->setStyleSheet(fill);
    m_rightView->setStyleSheet(fill);
    m_centerView->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: %2px; background: transparent;")
                                    .arg(m_colour.name(QColor::HexArgb))
                                    .arg(kLegendMarkRing / 2));
    // Lets these plain widgets paint the background and border of their style sheets.
    for (QWidget *view : {m_leftView, m_centerView, m_rightView})
        view->setAttribute(Qt::WA_StyledBackground, true);
    resize(sizeHint());
    updateGeometry();
    // Called directly because resize() sends no event when the size is unchanged, and a hidden
    // widget gets its event only when shown.
    layoutViews();
}

QSize ECStatisticsDataOverIndicatorsChartLineType::sizeHint() const
{
    const int text = m_titleLabel ? m_titleLabel->fontMetrics().horizontalAdvance(m_titleLabel->text()) : 0;
    return QSize(2 * kLegendMarkLine + kLegendMarkRing + kLegendTextGap + text + kLegendEntryTrail, kLegendHeight);
}

void ECStatisticsDataOverIndicatorsChartLineType::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

// Centres the mark on the entry's height: at a height of 20 the side lines cover rows 9 and 10,
// and the ring starts half its size above row 10. At the hinted width the label is left with just
// the width of its text.
void ECStatisticsDataOverIndicatorsChartLineType::layoutViews()
{
    const int middle = height() / 2;
    m_leftView->setGeometry(0, middle - 1, kLegendMarkLine, 2);
    m_centerView->setGeometry(kLegendMarkLine, middle - kLegendMarkRing / 2, kLegendMarkRing, kLegendMarkRing);
    m_rightView->setGeometry(kLegendMarkLine + kLegendMarkRing, middle - 1, kLegendMarkLine, 2);
    const int textLeft = 2 * kLegendMarkLine + kLegendMarkRing + kLegendTextGap;
    m_titleLabel->setGeometry(textLeft, 0, qMax(0, width() - textLeft - kLegendEntryTrail), height());
}

#include "moc_ECStatisticsDataOverIndicatorsChartLineType.cpp"
