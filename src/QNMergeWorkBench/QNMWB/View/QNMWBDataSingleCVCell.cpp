#include "QNMWBDataSingleCVCell.h"

#include <QLabel>

#include <cmath>

namespace {
constexpr int kNumberTop = 10;
constexpr int kNumberRight = 15;
constexpr int kNumberHeight = 24;
constexpr int kTitleLeft = 15;
constexpr int kTitleTop = 15;
constexpr int kTitleHeight = 14;
constexpr int kTitleGap = 20;
} // namespace

QNMWBDataSingleCVCell::QNMWBDataSingleCVCell(QWidget *parent) : QNMWBDataCVCell(parent)
{
    m_numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void QNMWBDataSingleCVCell::layoutFigure()
{
    const int available = std::max(0, width() - kNumberRight - kTitleLeft);
    const int numberWidth = std::min(available, int(std::ceil(width1() + width2())));
    const int numberLeft = width() - kNumberRight - numberWidth;
    m_numberLabel->setGeometry(numberLeft, kNumberTop, numberWidth, kNumberHeight);
    m_titleLabel->setGeometry(kTitleLeft, kTitleTop, std::max(0, numberLeft - kTitleGap - kTitleLeft), kTitleHeight);
    showNumber(numberWidth);
}
