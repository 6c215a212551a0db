/*
 * Combines a toggle button with a count label that paints itself. The count and the check-all
 * state are independent: neither setter derives one from the other, so the owner has to keep them
 * consistent. A tap goes through selectAction, which changes the state and then calls the block,
 * while setIsCheckAll called from outside only redraws. Each change of title also lays the bar out
 * again, because the label starts where the button ends.
 */
#include "ECOrderGoodsListHeaderView.h"

#include "ECShipGoodsStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// "已选 N 个": the number semibold, the rest regular, all in one colour; drawn as plain runs.
class ECGoodsListCountLabel : public QLabel
{
public:
    using QLabel::QLabel;
    void setCount(int count)
    {
        m_count = count;
        // paintEvent does not draw this text; it paints its own runs from m_count.
        setText(QStringLiteral("已选 %1 个").arg(count)); // what the label says, for readers and tests
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(ECShipGoodsStyle::hex(ECShipGoodsStyle::kSelectCountHex));
        const QString runs[] = {QStringLiteral("已选 "), QString::number(m_count), QStringLiteral(" 个")};
        int x = 0;
        for (int i = 0; i < 3; ++i) {
            const QFont f = ECShipGoodsStyle::shipFont(14, i == 1);
            painter.setFont(f);
            const int width = QFontMetrics(f).horizontalAdvance(runs[i]);
            // The rectangle is one pixel wider than the measured run as slack for the last glyph,
            // yet x advances by the plain width, so the runs stay adjacent.
            painter.drawText(QRect(x, 0, width + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, runs[i]);
            x += width;
        }
    }

private:
    int m_count = 0;
};
} // namespace

ECOrderGoodsListHeaderView::ECOrderGoodsListHeaderView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECShipGoodsStyle;
    setBackground(this, hex(kWhiteHex));
    m_selectBtn = new QPushButton(this);
    m_selectBtn->setObjectName(QStringLiteral("selectBtn"));
    m_selectBtn->setCheckable(false); // the state is isCheckAll, shown through the image and title
    m_selectBtn->setFlat(true);
    m_selectBtn->setFont(shipFont(14));
    m_selectBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;text-align:left;}"));
    m_selectBtn->setIconSize(QSize(22, 22));
    setTextColor(m_selectBtn, hex(kTitleHex));
    m_selectBtn->setCursor(Qt::PointingHandCursor);
    connect(m_selectBtn, &QPushButton::clicked, this, [this] { selectAction(); });

    auto *count = new ECGoodsListCountLabel(this);
    count->setObjectName(QStringLiteral("countLabel"));
    count->setTextFormat(Qt::PlainText);
    count->setFont(shipFont(14));
    // Must be set before updateButton runs, as that ends in resizeEvent, which positions this
    // label.
    m_countLabel = count;
    count->setCount(0);
    updateButton();
}

void ECOrderGoodsListHeaderView::setSelectCount(int count)
{
    m_selectCount = count;
    // The cast holds because the constructor is the one place that assigns m_countLabel, and it
    // creates this type.
    static_cast<ECGoodsListCountLabel *>(m_countLabel)->setCount(count);
}

void ECOrderGoodsListHeaderView::setIsCheckAll(bool all)
{
    m_isCheckAll = all;
    updateButton();
}

void ECOrderGoodsListHeaderView::selectAction()
{
    // Flipped before the call, so the block receives the new state: the first tap passes true.
    setIsCheckAll(!m_isCheckAll);
    if (m_selectAllblock)
        m_selectAllblock(m_isCheckAll);
}

void ECOrderGoodsListHeaderView::updateButton()
{
    using namespace ECShipGoodsStyle;
    // The image comes before the title, 4 points apart.
    m_selectBtn->setText(QStringLiteral(" ") + (m_isCheckAll ? QStringLiteral("取消全选") : QStringLiteral("全选")));
    m_selectBtn->setIcon(QIcon(QPixmap::fromImage(
        QNImageAsset::imageFitting(m_isCheckAll ? kPictureSelect : kPictureUnSelect, QSize(22, 22)))));
    m_selectBtn->setProperty("qnCheckImage", m_isCheckAll ? kPictureSelect : kPictureUnSelect);
    m_selectBtn->adjustSize();
    // A new title does not resize the bar itself, so no event would arrive; the handler is called
    // directly and must therefore not use its event argument.
    resizeEvent(nullptr);
}

void ECOrderGoodsListHeaderView::resizeEvent(QResizeEvent *)
{
    const int buttonWidth = m_selectBtn->sizeHint().width();
    m_selectBtn->setGeometry(17, (height() - 22) / 2, buttonWidth, 22);
    // With a button 70 wide the count starts at 17 + 70 + 15 = 102, and in a bar 375 wide it gets
    // 258.
    const int countLeft = 17 + buttonWidth + 15;
    m_countLabel->setGeometry(countLeft, 0, qMax(0, width() - countLeft - 15), height());
}

#include "moc_ECOrderGoodsListHeaderView.cpp"
