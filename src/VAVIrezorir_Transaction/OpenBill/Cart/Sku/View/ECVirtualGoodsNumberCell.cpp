/*
 * Builds a row with a title on the left and a stepper fixed at the value 1 on the right, above a
 * thin line. The constructor creates the children once inside the content view, and resizeEvent
 * places them by plain arithmetic, without a layout manager.
 */
#include "ECVirtualGoodsNumberCell.h"
#include "QNLine.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillStyle.h"

#include <QLabel>

namespace {
using ECOpenBillStyle::kVirtualNumberTextHex;
using ECOpenBillStyle::kVirtualNumberLineHex;
} // namespace

ECVirtualGoodsNumberCell::ECVirtualGoodsNumberCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_titleLabel = new QLabel(QStringLiteral("数量"), content);
    m_titleLabel->setObjectName(QStringLiteral("virtualPopQuantity"));
    m_titleLabel->setFont(ECOpenBillStyle::systemFont(14));
    ECOpenBillStyle::setTextColor(m_titleLabel, ECOpenBillStyle::hex(kVirtualNumberTextHex));
    // One piece only: both buttons off, the count greyed.
    m_stepperView = new ECGoodsStepper(content);
    m_stepperView->setStepperStyle(1);
    m_stepperView->setMinimumValue(1);
    m_stepperView->setMaximumValue(1);
    m_stepperView->setValue(1);
    m_stepperView->forbidInputView();
    // Half a point high at the row's bottom.
    auto *line = new QNLineView(ECOpenBillStyle::hex(kVirtualNumberLineHex), content);
    line->setEdge(Qt::BottomEdge);
    m_line = line;
    m_line->setObjectName(QStringLiteral("virtualPopLine"));
}

void ECVirtualGoodsNumberCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(15, 0, 100, h);
    // Centred in height and 15 from the right edge: in a content view 375 wide and 60 high, left
    // is 375 - 15 - 120 = 240 and top is (60 - 24) / 2 = 18.
    m_stepperView->setGeometry(w - 15 - 120, (h - 24) / 2, 120, 24);
    // The qMax keeps the width from going negative while the content view is narrower than 30.
    m_line->setGeometry(15, h - 1, qMax(0, w - 30), 1);
}

#include "moc_ECVirtualGoodsNumberCell.cpp"
