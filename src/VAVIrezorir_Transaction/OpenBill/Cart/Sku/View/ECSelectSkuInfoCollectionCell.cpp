/*
 * Picks three colours from the value's state, keeps them for the getters and writes them into the
 * button's style sheet. The width is measured from the text last filled, so fill comes before
 * fittingWidth.
 */
#include "ECSelectSkuInfoCollectionCell.h"

#include "ECOpenBillStyle.h"

#include <QFontMetrics>

namespace {
constexpr const char *kSkuItemAccentId = "kMain_one";
constexpr const char *kSkuItemGreyTextId = "kMain_four";
constexpr int kSkuItemPadding = 12;
} // namespace

ECSelectSkuInfoCollectionCell::ECSelectSkuInfoCollectionCell(QWidget *parent)
    : QPushButton(parent)
{
    setFont(ECOpenBillStyle::systemFont(13));
    setFocusPolicy(Qt::NoFocus);
}

void ECSelectSkuInfoCollectionCell::fill(const ECSkuSelectAttrValueListModel &baseModel, bool chosen)
{
    m_baseModel = baseModel;
    // Kept as passed in, so isChosen can be true for an item that is drawn greyed.
    m_chosen = chosen;
    setText(baseModel.value);
    // The greyed look wins over the chosen one.
    if (baseModel.disable) {
        m_fillColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemGreyHex);
        m_textColor = ECOpenBillStyle::theme(kSkuItemGreyTextId);
        m_borderColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemGreyHex);
    } else if (chosen) {
        m_fillColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemChosenFillHex);
        m_textColor = ECOpenBillStyle::theme(kSkuItemAccentId);
        m_borderColor = ECOpenBillStyle::theme(kSkuItemAccentId);
    } else {
        m_fillColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemFillHex);
        m_textColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemTextHex);
        m_borderColor = ECOpenBillStyle::hex(ECOpenBillStyle::kSkuItemBorderHex);
    }
    // The style sheet is rebuilt on each fill because it carries the colours as text; name() gives
    // them without alpha.
    setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:4px;"
                                 "padding:0 %4px;}")
                      .arg(m_fillColor.name(), m_textColor.name(), m_borderColor.name())
                      .arg(kSkuItemPadding / 2));
}

int ECSelectSkuInfoCollectionCell::fittingWidth() const
{
    // Reserves 12 on each side while the style sheet pads by 6, so the 1 px borders fit with room
    // to spare: 24 - 12 - 2 leaves 10 px of slack.
    return QFontMetrics(font()).horizontalAdvance(text()) + 2 * kSkuItemPadding;
}

#include "moc_ECSelectSkuInfoCollectionCell.cpp"
