/*
 * Places the caption and number of a lone figure side by side, replacing the base cell's layout
 * while reusing its labels, its measured widths and its number drawing.
 */
#include "QNMWBDataSingleCVCell.h"

#include "QNMarkupLabel.h"

#include <QLabel>

#include <cmath>

namespace {
constexpr int kSingleNumberTop = 10;
constexpr int kNumberRight = 15;
constexpr int kSingleNumberHeight = 24;
constexpr int kTitleLeft = 15;
constexpr int kSingleTitleTop = 15;
constexpr int kSingleTitleHeight = 14;
constexpr int kSingleTitleGap = 20;
} // namespace

QNMWBDataSingleCVCell::QNMWBDataSingleCVCell(QWidget *parent) : QNMWBDataCVCell(parent)
{
    m_numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void QNMWBDataSingleCVCell::layoutFigure()
{
    const int available = std::max(0, width() - kNumberRight - kTitleLeft);
    // Rounded up so a fraction of a point does not cut the number. In a cell 345 wide, 315 are
    // available; a number 80.4 wide gets 81 and starts at 249, leaving the caption 249 - 20 - 15 =
    // 214.
    const int numberWidth = std::min(available, int(std::ceil(width1() + width2())));
    const int numberLeft = width() - kNumberRight - numberWidth;
    m_numberLabel->setGeometry(numberLeft, kSingleNumberTop, numberWidth, kSingleNumberHeight);
    m_titleLabel->setGeometry(kTitleLeft, kSingleTitleTop, std::max(0, numberLeft - kSingleTitleGap - kTitleLeft), kSingleTitleHeight);
    showNumber(numberWidth);
}

#include "moc_QNMWBDataSingleCVCell.cpp"
