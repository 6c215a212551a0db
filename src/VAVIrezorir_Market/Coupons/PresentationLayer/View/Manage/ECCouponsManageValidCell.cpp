#include "ECCouponsManageValidCell.h"

#include "ECCouponsManageStyle.h"
#include "ECCouponsManageValidCellDelegate.h"

#include <QPushButton>

namespace {
QPushButton *mcValidButton(const QString &title, const char *background, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ECCouponsManageStyle::textFont(ECCouponsManageStyle::kSmallTextSize));
    // The app's round-ended filled button, never a square platform box.
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:13px;background:%1;color:%2;}")
                              .arg(ECCouponsManageStyle::hex(background).name(QColor::HexArgb),
                                   ECCouponsManageStyle::hex(ECCouponsManageStyle::kButtonTextHex).name(QColor::HexArgb)));
    return button;
}
} // namespace

ECCouponsManageValidCell::ECCouponsManageValidCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECCouponsManageCardCell(style, reuseIdentifier, parent)
    , m_updateInventoryBtn(mcValidButton(QStringLiteral("修改库存"), ECCouponsManageStyle::kButtonHex, card()))
    , m_editBtn(mcValidButton(QStringLiteral("编辑"), ECCouponsManageStyle::kButtonHex, card()))
    , m_removeBtn(mcValidButton(QStringLiteral("删除"), ECCouponsManageStyle::kRemoveButtonHex, card()))
{
    // Each tap hands on the record the card shows at that moment.
    connect(m_updateInventoryBtn, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->onClickUpdateInventoryBtnActionAction(model(), this, m_updateInventoryBtn);
    });
    connect(m_editBtn, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->onClickEditBtnActionAction(model(), this, m_editBtn);
    });
    connect(m_removeBtn, &QPushButton::clicked, this, [this] {
        if (delegate)
            delegate->onClickRemoveBtnAction(model(), this, m_removeBtn);
    });
}

void ECCouponsManageValidCell::layoutCard(const QRect &card)
{
    ECCouponsManageCardCell::layoutCard(card);
    if (!m_updateInventoryBtn)
        return;
    constexpr int kWidth = 64;
    constexpr int kHeight = 26;
    constexpr int kGap = 8;
    const int y = card.height() - kHeight - 12;
    int x = card.width() - 10 - kWidth;
    for (QPushButton *button : {m_removeBtn, m_editBtn, m_updateInventoryBtn}) {
        button->setGeometry(x, y, kWidth, kHeight);
        x -= kWidth + kGap;
    }
}

#include "moc_ECCouponsManageValidCell.cpp"
