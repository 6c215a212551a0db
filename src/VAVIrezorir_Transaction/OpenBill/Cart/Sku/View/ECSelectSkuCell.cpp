/*
 * Keeps one button per attribute value and reports taps by position. fill copies the row's model,
 * matches the number of buttons to its values and restyles them; layoutForWidth then places them,
 * and has to follow fill because the widths depend on the texts.
 */
#include "ECSelectSkuCell.h"

#include "ECOpenBillStyle.h"
#include "ECSelectSkuInfoCollectionCell.h"

#include <QLabel>

namespace {
constexpr const char *kSkuRowTitleId = "kMain_two";
constexpr int kSkuRowMargin = 15;
constexpr int kSkuRowTitleHeight = 30;
constexpr int kSkuRowSpacing = 10;
} // namespace

ECSelectSkuCell::ECSelectSkuCell(QWidget *parent)
    : QWidget(parent)
{
    m_skuTitleLabel = new QLabel(this);
    m_skuTitleLabel->setFont(ECOpenBillStyle::systemFont(14, true));
    ECOpenBillStyle::setTextColor(m_skuTitleLabel, ECOpenBillStyle::theme(kSkuRowTitleId));
}

void ECSelectSkuCell::fill(const ECSkuSelectSkuInfosModel &baseModel, qsizetype rowIndex,
                           const QMap<qint64, QString> &selectedMap)
{
    m_baseModel = baseModel;
    m_rowIndex = rowIndex;
    m_skuTitleLabel->setText(baseModel.name);
    // Buttons are reused and removed from the end only, so the position each one captured when it
    // was created stays correct across fills.
    while (m_items.size() > baseModel.attrValueList.size())
        delete m_items.takeLast();
    while (m_items.size() < baseModel.attrValueList.size()) {
        auto *item = new ECSelectSkuInfoCollectionCell(this);
        const qsizetype valueIndex = m_items.size();
        connect(item, &QPushButton::clicked, this, [this, valueIndex] {
            if (valueIndex >= m_baseModel.attrValueList.size())
                return;
            // A greyed value cannot be combined with the rest of the choice.
            if (m_baseModel.attrValueList.at(valueIndex).disable)
                return;
            // m_rowIndex is read at the time of the tap, so a row refilled for another position
            // reports the new one.
            if (m_didSelectSkuItem)
                m_didSelectSkuItem(m_rowIndex, valueIndex);
        });
        // A child added to a parent that is already visible stays hidden until it is shown.
        item->show();
        m_items.append(item);
    }
    const auto entry = selectedMap.constFind(baseModel.attributeId);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const ECSkuSelectAttrValueListModel &value = baseModel.attrValueList.at(i);
        m_items.at(i)->fill(value, entry != selectedMap.cend() && *entry == QString::number(value.key));
    }
}

int ECSelectSkuCell::layoutForWidth(int width)
{
    m_skuTitleLabel->setGeometry(kSkuRowMargin, 0, qMax(0, width - 2 * kSkuRowMargin), kSkuRowTitleHeight);
    int x = kSkuRowMargin;
    int y = kSkuRowTitleHeight;
    const int right = width - kSkuRowMargin;
    for (ECSelectSkuInfoCollectionCell *item : std::as_const(m_items)) {
        // An item wider than the row is cut to the full line; the lower bound of 1 keeps the width
        // positive in a very narrow row.
        const int w = qMin(item->fittingWidth(), qMax(1, right - kSkuRowMargin));
        // The first item of a line never wraps, which avoids an empty line above a full-width
        // item. At width 320 the right edge is 305: items 100 wide go to x 15 and 125, and the
        // third, which would end at 335, moves to x 15, y 70. The returned height is then 70 + 30
        // + 10 = 110.
        if (x > kSkuRowMargin && x + w > right) {
            x = kSkuRowMargin;
            y += ECSelectSkuInfoCollectionCell::kItemHeight + kSkuRowSpacing;
        }
        item->setGeometry(x, y, w, ECSelectSkuInfoCollectionCell::kItemHeight);
        x += w + kSkuRowSpacing;
    }
    // A row without values still takes the title's height plus the spacing, 40 in all.
    const int height = y + (m_items.isEmpty() ? 0 : ECSelectSkuInfoCollectionCell::kItemHeight) + kSkuRowSpacing;
    resize(width, height);
    return height;
}

#include "moc_ECSelectSkuCell.cpp"
