/*
 * Centres one outlined button of fixed size in the row and passes its clicks to the onOpenBill
 * callback, handing over the cell itself.
 */
#include "ECSettlementResultOherCell.h"

#include "ECSettlementResultStyle.h"

#include <QPushButton>

namespace ResultStyle = ECSettlementResultStyle;

namespace {
constexpr int kOherButtonWidth = 160;
constexpr int kOherButtonHeight = 36;
} // namespace

ECSettlementResultOherCell::ECSettlementResultOherCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_button = new QPushButton(QStringLiteral("为该客户继续开单"), contentView());
    m_button->setFont(ResultStyle::systemFont(ResultStyle::kInfoFontPixels));
    m_button->setCursor(Qt::PointingHandCursor);
    const QColor main = ResultStyle::theme("kMain_one");
    // %1 fills both the text and the border colour. The radius is half the button height, 36 / 2 =
    // 18, which rounds the ends fully.
    m_button->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:transparent;border:1px solid %1;"
                                           "border-radius:%2px;}")
                                .arg(main.name())
                                .arg(kOherButtonHeight / 2));
    connect(m_button, &QPushButton::clicked, this, [this] {
        // The callback is looked up at click time, so it may be set or replaced after
        // construction; while it is empty a click does nothing.
        if (onOpenBill)
            onOpenBill(this);
    });
    setShowsSeparator(false);
}

void ECSettlementResultOherCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const QSize area = contentView()->size();
    // In a 375 by 50 area the button lands at x = 107, y = 7. In an area narrower than 160 x turns
    // negative and both ends are cut off equally.
    m_button->setGeometry((area.width() - kOherButtonWidth) / 2, (area.height() - kOherButtonHeight) / 2,
                          kOherButtonWidth, kOherButtonHeight);
}

#include "moc_ECSettlementResultOherCell.cpp"
