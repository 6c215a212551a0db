/*
 * Shows two buttons that follow one state, m_selectIndex, and setSelectIndex is the place where
 * that state changes and both buttons are restyled. A tap goes through choose, which marks the
 * style and then calls the callback. Setting the index in code restyles the buttons but calls
 * nobody.
 */
#include "ECSelectTimeStyleView.h"

#include "ECCouponsPageStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNStylePalette.h"

#include <QHBoxLayout>

namespace {
namespace cpStyle = ECCouponsPageStyle;

// One uniform colour looks the same at whatever size it is drawn, so a few pixels are enough.
QImage selectTimeStylePlain(const QColor &color)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
} // namespace

ECSelectTimeStyleView::ECSelectTimeStyleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("selectTimeStyleView"));
    setFixedHeight(104);
    QNStylePalette::setBackground(this, cpStyle::hex(cpStyle::kDialogBoxHex));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    // The fixed height of 104 less 20 above and 40 below leaves exactly the 44 of the buttons.
    layout->setContentsMargins(20, 20, 20, 40);
    layout->setSpacing(15);
    m_timeLeftBtn = new QNButton(this);
    m_timeLeftBtn->setObjectName(QStringLiteral("timeLeftBtn"));
    m_timeLeftBtn->setTitle(QStringLiteral("固定起止期限"));
    m_timeRightBtn = new QNButton(this);
    m_timeRightBtn->setObjectName(QStringLiteral("timeRightBtn"));
    m_timeRightBtn->setTitle(QStringLiteral("领取后"));
    for (QNButton *button : {m_timeLeftBtn.data(), m_timeRightBtn.data()}) {
        button->setFixedHeight(44);
        button->setTitleFont(cpStyle::systemFont(15));
        layout->addWidget(button);
    }
    connect(m_timeLeftBtn, &QAbstractButton::clicked, this, [this] { choose(1); });
    connect(m_timeRightBtn, &QAbstractButton::clicked, this, [this] { choose(2); });
    // Marks none and gives both buttons their first look; it needs both to exist already.
    setSelectIndex(0);
}

void ECSelectTimeStyleView::setSelectIndex(qint64 selectIndex)
{
    m_selectIndex = selectIndex;
    const QImage chosenBackground = QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_time_select"));
    const QImage plain = selectTimeStylePlain(cpStyle::hex(cpStyle::kUnchosenButtonHex));
    for (QNButton *button : {m_timeLeftBtn.data(), m_timeRightBtn.data()}) {
        const bool chosen = (button == m_timeLeftBtn && selectIndex == 1) || (button == m_timeRightBtn && selectIndex == 2);
        // The chosen style's picture is its whole background; the other one is plain.
        button->setBackgroundImage(chosen ? chosenBackground : plain);
        button->setTitleColor(cpStyle::hex(chosen ? cpStyle::kBrightTextHex : cpStyle::kEditableTextHex));
        button->setSelected(chosen);
        button->update();
    }
}

void ECSelectTimeStyleView::choose(qint64 style)
{
    // Marking comes first, so a callback that reads selectIndex() finds the new style.
    setSelectIndex(style);
    if (onClickBtnBlock)
        onClickBtnBlock(style);
}

#include "moc_ECSelectTimeStyleView.cpp"
