#include "ECSelectSkuInfoCollectionCell.h"

#include "ECOpenBillStyle.h"

#include <QFontMetrics>

namespace {
constexpr const char *kSkuItemAccentId = "kMain_one";
constexpr const char *kSkuItemTextId = "kMain_two";
constexpr const char *kSkuItemFillId = "kAssist_sex";
using ECOpenBillStyle::kSkuItemGreyHex;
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
    m_chosen = chosen;
    setText(baseModel.value);
    const QString text = chosen               ? ECOpenBillStyle::theme(kSkuItemAccentId).name()
                         : baseModel.disable ? ECOpenBillStyle::hex(kSkuItemGreyHex).name()
                                             : ECOpenBillStyle::theme(kSkuItemTextId).name();
    const QString border = chosen ? ECOpenBillStyle::theme(kSkuItemAccentId).name()
                                  : ECOpenBillStyle::theme(kSkuItemFillId).name();
    setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:4px;"
                                 "padding:0 %4px;}")
                      .arg(ECOpenBillStyle::theme(kSkuItemFillId).name(), text, border)
                      .arg(kSkuItemPadding / 2));
}

int ECSelectSkuInfoCollectionCell::fittingWidth() const
{
    return QFontMetrics(font()).horizontalAdvance(text()) + 2 * kSkuItemPadding;
}

#include "moc_ECSelectSkuInfoCollectionCell.cpp"
