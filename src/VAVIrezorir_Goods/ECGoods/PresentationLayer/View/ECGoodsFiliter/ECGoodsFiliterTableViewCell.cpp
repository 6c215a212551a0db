/*
 * Shows the options of one filter condition as a grid of chips, kChipsPerLine to a line, above a
 * thin separator. setFiliterModel stores the condition and its section and reloads; reloadData
 * reuses the chips it has, adds what is lacking and hides the surplus. A tap goes out through
 * selectedItemBlock with the section and the option's index. heightForItemCount and layoutChips
 * share the same line height, so they must change together.
 */
#include "ECGoodsFiliterTableViewCell.h"

#include "ECGoodsFiliterCollectionViewCell.h"
#include "ECGoodsFiliterStyle.h"

namespace GFS = ECGoodsFiliterStyle;

ECGoodsFiliterTableViewCell::ECGoodsFiliterTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    GFS::setBackground(contentView(), GFS::white());
    m_collectionView = new QWidget(contentView());
    GFS::setBackground(m_collectionView, GFS::white());
    m_lineView = new QWidget(contentView());
    GFS::setBackground(m_lineView, GFS::theme(GFS::kAssistSevenId));
}

double ECGoodsFiliterTableViewCell::heightForItemCount(qsizetype count)
{
    // Rounds up to whole lines: 7 options make 2 full lines and 1 more, so 3; no options leave
    // just the spacing.
    const qsizetype lines = count / GFS::kChipsPerLine + (count % GFS::kChipsPerLine ? 1 : 0);
    return double(GFS::kChipLine * lines + GFS::kChipSpacing);
}

// Takes one spacing per chip plus one more off the width: 310 with a spacing of 10 gives (310 -
// 10) / 3 - 10 = 90, and three chips with four spacings fill 310 again.
QSizeF ECGoodsFiliterTableViewCell::chipSize(double panelWidth)
{
    // Three chips across what the panel leaves beside the dimmed strip.
    return {(panelWidth - GFS::kChipSpacing) / GFS::kChipsPerLine - GFS::kChipSpacing, double(GFS::kChipHeight)};
}

void ECGoodsFiliterTableViewCell::setFiliterModel(const ECGoodsFiliterListModelPtr &model, qint64 section)
{
    m_filiterModel = model;
    m_section = section;
    reloadData();
}

QList<ECGoodsFiliterCollectionViewCell *> ECGoodsFiliterTableViewCell::chips() const
{
    // Hidden surplus chips from a longer condition are left out of the answer.
    const qsizetype shown = m_filiterModel ? m_filiterModel->itemList.size() : 0;
    return m_chips.mid(0, shown);
}

void ECGoodsFiliterTableViewCell::reloadData()
{
    const QList<ECGoodsFiliterItemModelPtr> items = m_filiterModel ? m_filiterModel->itemList : QList<ECGoodsFiliterItemModelPtr>();
    while (m_chips.size() < items.size()) {
        auto *chip = new ECGoodsFiliterCollectionViewCell(m_collectionView);
        // Chips are only ever appended, so the index captured here stays the chip's position. The
        // section is read at the tap instead, because a reused cell changes it.
        const qsizetype index = m_chips.size();
        connect(chip, &QAbstractButton::clicked, this, [this, index] {
            if (selectedItemBlock)
                selectedItemBlock(m_section, index);
        });
        m_chips << chip;
    }
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        if (i < items.size()) {
            m_chips.at(i)->setItemModel(items.at(i));
            m_chips.at(i)->show();
        } else {
            m_chips.at(i)->hide();
        }
    }
    layoutChips();
}

void ECGoodsFiliterTableViewCell::reloadItemsAtIndexPaths(const QList<qint64> &items)
{
    if (!m_filiterModel)
        return;
    for (qint64 index : items) {
        // An index must fit both lists, and others are skipped. The chips are not laid out again,
        // as their number stays the same.
        if (index >= 0 && index < m_chips.size() && index < m_filiterModel->itemList.size())
            m_chips.at(index)->setItemModel(m_filiterModel->itemList.at(index));
    }
}

void ECGoodsFiliterTableViewCell::layoutChips()
{
    // The content view may still have no width before its first layout; the cell's own width then
    // stands in.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    m_collectionView->setGeometry(0, 0, w, qMax(0, height() - 1));
    m_lineView->setGeometry(GFS::kChipSpacing, height() - 1, qMax(0, w - 2 * GFS::kChipSpacing), 1);
    const QSizeF chip = chipSize(w);
    // What two insets and three chips leave over is split between the two gaps: 310 wide with
    // insets of 10 and chips of 90 gives (310 - 20 - 270) / 2 = 10.
    const double gap = (w - 2 * GFS::kChipInset - GFS::kChipsPerLine * chip.width()) / (GFS::kChipsPerLine - 1);
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const double x = GFS::kChipInset + double(i % GFS::kChipsPerLine) * (chip.width() + gap);
        const double y = double(i / GFS::kChipsPerLine) * GFS::kChipLine;
        m_chips.at(i)->setGeometry(QRectF(x, y, chip.width(), chip.height()).toRect());
    }
}

void ECGoodsFiliterTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutChips();
}

#include "moc_ECGoodsFiliterTableViewCell.cpp"
