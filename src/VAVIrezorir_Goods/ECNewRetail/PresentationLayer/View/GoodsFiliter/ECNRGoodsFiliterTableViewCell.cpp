/*
 * Shows a condition's items as a grid of reusable chips. dataFill stores the condition and runs
 * reloadData, which adds chips if there are too few, binds one to each item, hides the surplus and
 * ends in layoutChips; a resize runs layoutChips again. m_chips therefore may hold more chips than
 * the condition has items, and code reading it must bound itself by the item list.
 */
#include "ECNRGoodsFiliterTableViewCell.h"

#include "ECNRGoodsFiliterCollectionViewCell.h"
#include "ECNRGoodsFiliterStyle.h"

namespace NRGFS = ECNRGoodsFiliterStyle;

ECNRGoodsFiliterTableViewCell::ECNRGoodsFiliterTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    NRGFS::setBackground(contentView(), NRGFS::white());
    m_collectionView = new QWidget(contentView());
    NRGFS::setBackground(m_collectionView, NRGFS::white());
    m_lineView = new QWidget(contentView());
    NRGFS::setBackground(m_lineView, NRGFS::theme(NRGFS::kAssistSevenId));
}

double ECNRGoodsFiliterTableViewCell::heightForItemCount(qsizetype count)
{
    // Rounds up to whole lines: 4 items take one line (67 high), 5 take two (107), and none leaves
    // only the extra 27.
    const qsizetype lines = count / NRGFS::kChipsPerLine + (count % NRGFS::kChipsPerLine ? 1 : 0);
    return NRGFS::kChipLine * double(lines) + NRGFS::kRowExtra;
}

QSizeF ECNRGoodsFiliterTableViewCell::chipSize(double screenWidth)
{
    // For a width of 375 this gives (375 - 54) / 4 - 1 = 79.25 by 30.
    return {(screenWidth - NRGFS::kChipsMargin) / NRGFS::kChipsPerLine - 1, NRGFS::kChipHeight};
}

void ECNRGoodsFiliterTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the caller must pass an ECNRGoodsFiliterListModel or null; null
    // hides all chips.
    m_filiterModel = std::static_pointer_cast<ECNRGoodsFiliterListModel>(model);
    reloadData();
}

void ECNRGoodsFiliterTableViewCell::isHiddenLine(bool hidden)
{
    m_lineView->setVisible(!hidden);
}

QList<ECNRGoodsFiliterCollectionViewCell *> ECNRGoodsFiliterTableViewCell::chips() const
{
    const qsizetype shown = m_filiterModel ? m_filiterModel->itemList().size() : 0;
    return m_chips.mid(0, shown);
}

void ECNRGoodsFiliterTableViewCell::reloadData()
{
    const QList<ECNRGoodsFiliterItemModelPtr> items =
        m_filiterModel ? m_filiterModel->itemList() : QList<ECNRGoodsFiliterItemModelPtr>();
    while (m_chips.size() < items.size()) {
        auto *chip = new ECNRGoodsFiliterCollectionViewCell(m_collectionView);
        const qsizetype index = m_chips.size();
        // The index can be captured once because a chip keeps its position in m_chips for good;
        // section and the callback are read at tap time, as both may change when the row is
        // reused.
        connect(chip, &QAbstractButton::clicked, this, [this, chip, index] {
            if (selectedItemBlock && chip->itemModel())
                selectedItemBlock(section, index, chip->itemModel()->isMoreBtn);
        });
        m_chips << chip;
    }
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        if (i < items.size()) {
            m_chips.at(i)->setUpModel(items.at(i));
            m_chips.at(i)->show();
        } else {
            m_chips.at(i)->hide();
        }
    }
    layoutChips();
}

void ECNRGoodsFiliterTableViewCell::reloadItemsAtIndexPaths(const QList<qint64> &items)
{
    if (!m_filiterModel)
        return;
    const QList<ECNRGoodsFiliterItemModelPtr> &shown = m_filiterModel->itemList();
    for (qint64 index : items) {
        // Indexes outside the item list or the made chips are skipped.
        if (index >= 0 && index < m_chips.size() && index < shown.size())
            m_chips.at(index)->setUpModel(shown.at(index));
    }
}

void ECNRGoodsFiliterTableViewCell::layoutChips()
{
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const QSizeF chip = chipSize(w);
    // The chips' line is centred: four chips and three gaps, the rest split on both sides.
    const double lineWidth = NRGFS::kChipsPerLine * chip.width() + (NRGFS::kChipsPerLine - 1) * NRGFS::kChipSpacing;
    // With w = 375 the line is 4 * 79.25 + 3 * 10 = 347 wide, which leaves 14 on the left.
    const double left = qMax(0.0, (w - lineWidth) / 2);
    m_collectionView->setGeometry(QRectF(left, NRGFS::kRowTop, lineWidth, qMax(0.0, height() - NRGFS::kRowTop - 1)).toRect());
    m_lineView->setGeometry(QRectF(left, height() - 1, lineWidth, 0.5).toAlignedRect());
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const double x = double(i % NRGFS::kChipsPerLine) * (chip.width() + NRGFS::kChipSpacing);
        const double y = double(i / NRGFS::kChipsPerLine) * NRGFS::kChipLine;
        m_chips.at(i)->setGeometry(QRectF(x, y, chip.width(), chip.height()).toRect());
    }
}

void ECNRGoodsFiliterTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutChips();
}

#include "moc_ECNRGoodsFiliterTableViewCell.cpp"
