/*
 * Builds a legend row from four child widgets, fills them from the public fields and places them
 * by hand. Assigning color, title or scalValue changes nothing on screen until loadValues copies
 * them into the widgets. The separator's visibility is kept apart from those fields: hiddenLine
 * turns it off and prepareForReuse turns it on again.
 */
#include "ECStatisticCustomerGroupPastCell.h"

#include "ECStatisticsCustomerGroupStyle.h"

#include <QLabel>

namespace {

QString cgpSwatchSheet(const QColor &colour)
{
    using namespace ECStatisticsCustomerGroupStyle;
    // No colour: a row without a swatch colour.
    const QString fill = colour.isValid() ? colour.name(QColor::HexArgb) : QStringLiteral("transparent");
    // The radius is half the swatch's side, 8 / 2 = 4, which turns the square into a round dot.
    return QStringLiteral("background-color: %1; border-radius: %2px;").arg(fill).arg(kSwatchSize / 2);
}
} // namespace

ECStatisticCustomerGroupPastCell::ECStatisticCustomerGroupPastCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECStatisticsCustomerGroupStyle;
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_colorView = new QWidget(content);
    m_colorView->setAttribute(Qt::WA_StyledBackground);
    m_colorView->setStyleSheet(cgpSwatchSheet(QColor()));
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setFont(systemFont(kRowFontSize));
    m_cellTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(m_cellTitleLabel, labelText());
    m_cellScalLabel = new QLabel(content);
    m_cellScalLabel->setFont(systemFont(kRowFontSize, true));
    m_cellScalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(m_cellScalLabel, labelText());
    m_sepView = new QWidget(content);
    setBackground(m_sepView, rowSeparator());
}

void ECStatisticCustomerGroupPastCell::loadValues()
{
    using namespace ECStatisticsCustomerGroupStyle;
    m_colorView->setStyleSheet(cgpSwatchSheet(color));
    m_cellTitleLabel->setText(title);
    m_cellScalLabel->setText(scalValue);
}

void ECStatisticCustomerGroupPastCell::hiddenLine() { m_sepView->hide(); }

void ECStatisticCustomerGroupPastCell::prepareForReuse()
{
    using namespace ECStatisticsCustomerGroupStyle;
    QNBaseTableViewCell::prepareForReuse();
    // A recycled cell may have had its line hidden as the last row; without this it would stay
    // hidden in a middle row. The fields keep their old values until they are assigned again.
    m_sepView->show();
}

void ECStatisticCustomerGroupPastCell::resizeEvent(QResizeEvent *event)
{
    using namespace ECStatisticsCustomerGroupStyle;
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_colorView->setGeometry(0, kSwatchTop, kSwatchSize, kSwatchSize);
    m_cellTitleLabel->setGeometry(kRowTitleLeft, 0, kRowTitleWidth, h);
    // The share column hangs on the right edge. In a row 140 wide it starts at 140 - 50 = 90, just
    // where the title column ends (14 + 76), so a narrower row would make the two overlap.
    m_cellScalLabel->setGeometry(w - kRowShareWidth, 0, kRowShareWidth, h);
    m_sepView->setGeometry(0, h - 1, w, 1);
}

#include "moc_ECStatisticCustomerGroupPastCell.cpp"
