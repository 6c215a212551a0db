/*
 * Shows a condition's options from a pool of chips that grows on demand and is then reused.
 * Setting the model runs reloadData, which adds missing chips, fills as many as there are options,
 * hides the rest and lays the grid out. A tap reads the model and section as they are at that
 * moment, so the table must set both whenever it reuses the cell.
 */
#include "ECCustomerFiliterCell.h"

#include "ECCustomerFiliterCollectionViewCell.h"
#include "ECCustomerFiliterStyle.h"
#include "QNScreen.h"

namespace CFS = ECCustomerFiliterStyle;

ECCustomerFiliterCell::ECCustomerFiliterCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    CFS::setBackground(contentView(), CFS::white());
    m_collectionView = new QWidget(contentView());
    CFS::setBackground(m_collectionView, CFS::white());
    m_lineView = new QWidget(contentView());
    CFS::setBackground(m_lineView, CFS::theme(CFS::kAssistSevenId));
}

// For n columns the result satisfies n * (chip + spacing) + spacing = screen width - strip width,
// so there is room for a gap on both sides of each chip. A column count below 1 is taken as 1 to
// avoid dividing by zero.
QSizeF ECCustomerFiliterCell::chipSize(double screenWidth, qint64 columns)
{
    const double perLine = double(qMax<qint64>(1, columns));
    return {(screenWidth - CFS::kStripWidth - CFS::kChipSpacing) / perLine - CFS::kChipSpacing, double(CFS::kChipHeight)};
}

void ECCustomerFiliterCell::setBaseModel(const ECCustomerFiliterConditionPtr &model)
{
    m_model = model;
    reloadData();
}

void ECCustomerFiliterCell::setKItemColumn(qint64 columns)
{
    // The count must stay at least 1, because layoutChips divides by it.
    m_kItemColumn = qMax<qint64>(1, columns);
    layoutChips();
}

void ECCustomerFiliterCell::isHiddenLine(bool hidden)
{
    m_lineView->setVisible(!hidden);
}

QList<ECCustomerFiliterCollectionViewCell *> ECCustomerFiliterCell::chips() const
{
    // The pool can be longer than the option list, so its hidden tail is cut off.
    return m_chips.mid(0, m_model ? m_model->subInfo.size() : 0);
}

void ECCustomerFiliterCell::reloadData()
{
    const ECCustomerFiliterConditions options = m_model ? m_model->subInfo : ECCustomerFiliterConditions();
    while (m_chips.size() < options.size()) {
        auto *chip = new ECCustomerFiliterCollectionViewCell(m_collectionView);
        // The index is captured by value and stays right because chips are appended and never
        // removed or moved.
        const qsizetype index = m_chips.size();
        connect(chip, &QAbstractButton::clicked, this, [this, index] {
            // The blocks may reload the table, which reuses this cell: keep what they need.
            const ECCustomerFiliterConditionPtr model = m_model;
            const qint64 section = m_section;
            if (selectedItemBlock)
                selectedItemBlock(section, index);
            if (onClickCollectionViewItemActionBlock)
                onClickCollectionViewItemActionBlock(model, section, index);
        });
        m_chips << chip;
    }
    // After a model with 8 options, one with 5 refills the first five chips and hides the last
    // three.
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        if (i < options.size()) {
            m_chips.at(i)->setUpModel(options.at(i));
            m_chips.at(i)->show();
        } else {
            m_chips.at(i)->hide();
        }
    }
    layoutChips();
}

void ECCustomerFiliterCell::reloadItem(qint64 itemIndex)
{
    // Both lists are checked, so an index outside them is ignored. No new layout is needed, since
    // a chip's size does not depend on its title.
    if (m_model && itemIndex >= 0 && itemIndex < m_chips.size() && itemIndex < m_model->subInfo.size())
        m_chips.at(itemIndex)->setUpModel(m_model->subInfo.at(itemIndex));
}

void ECCustomerFiliterCell::layoutChips()
{
    // The content view may still have no width before its first layout; the cell's own width
    // stands in.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // The chips' area ends one pixel above the bottom, which leaves the last row of pixels to the
    // separator.
    m_collectionView->setGeometry(0, 0, w, qMax(0, height() - 1));
    m_lineView->setGeometry(CFS::kChipSpacing, height() - 1, qMax(0, w - 2 * CFS::kChipSpacing), 1);
    // The chip size follows the screen, as the grid's flow layout measures it.
    const QSizeF chip = chipSize(QNScreen::mainScreenWidth(), m_kItemColumn);
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const double x = CFS::kChipInset + double(i % m_kItemColumn) * (chip.width() + CFS::kChipSpacing);
        const double y = CFS::kChipInsetTop + double(i / m_kItemColumn) * (chip.height() + CFS::kChipLineSpacing);
        m_chips.at(i)->setGeometry(QRectF(x, y, chip.width(), chip.height()).toRect());
    }
}

void ECCustomerFiliterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutChips();
}

#include "moc_ECCustomerFiliterCell.cpp"
