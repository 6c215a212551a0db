/*
 * Builds the filter panel's bar with a reset and a confirm button side by side. Both report
 * through the one bottomViewBlock, told apart by ResetTag and ConfirmTag, and resizeEvent places
 * them.
 */
#include "ECGoodsFiliterBottomView.h"

#include "ECGoodsFiliterStyle.h"

#include <QPushButton>

namespace GFS = ECGoodsFiliterStyle;

namespace {
QPushButton *goodsFiliterBarButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    // Tapping a button leaves the keyboard focus where it is.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(GFS::systemFont(15));
    return button;
}
} // namespace

ECGoodsFiliterBottomView::ECGoodsFiliterBottomView(QWidget *parent) : QWidget(parent)
{
    GFS::setBackground(this, GFS::white());
    m_resetButton = goodsFiliterBarButton(QStringLiteral("重置"), this);
    m_resetButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                                     .arg(GFS::theme(GFS::kAssistSexId).name(), GFS::hex(GFS::kTitleHex).name()));
    m_confirmButton = goodsFiliterBarButton(QStringLiteral("确定"), this);
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                                       .arg(GFS::theme(GFS::kMainOneId).name(), GFS::white().name()));
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        // The block is looked up at the tap, so it may be set or replaced after construction;
        // without one the tap does nothing.
        if (bottomViewBlock)
            bottomViewBlock(ResetTag);
    });
    connect(m_confirmButton, &QPushButton::clicked, this, [this] {
        if (bottomViewBlock)
            bottomViewBlock(ConfirmTag);
    });
}

void ECGoodsFiliterBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons fill the bar's top 60 points; a notched bar keeps the rest clear.
    const int h = GFS::kBottomBarHeight;
    // The confirm button takes the odd pixel: a width of 375 gives 187 and 188, so no gap shows at
    // the right edge.
    const int half = width() / 2;
    m_resetButton->setGeometry(0, 0, half, h);
    m_confirmButton->setGeometry(half, 0, width() - half, h);
}

#include "moc_ECGoodsFiliterBottomView.cpp"
