/*
 * Builds a section header's title and icon button and places them as a group. layoutTitle measures
 * the title's current text, so it has to run again when the text, the font or the header's height
 * changes.
 */
#include "ECStatisticsDataOverviewViews.h"

#include "ECStatisticsDataOverviewStyle.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace ECStatisticsDataOverviewStyle;

namespace ECStatisticsDataOverviewViews {

QLabel *headerTitle(QWidget *parent, const QString &title)
{
    auto *label = new QLabel(title, parent);
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(kHeaderTitleFontSize, true));
    setTextColor(label, theme(kTitleText));
    return label;
}

QPushButton *desButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("desBtn"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    button->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECStatistics_Des")))));
    // The icon is smaller than the 24-point button layoutTitle sets, which leaves 4 points of
    // clickable margin on each side.
    button->setIconSize(QSize(16, 16));
    return button;
}

int layoutTitle(QWidget *header, QLabel *title, QPushButton *desButton)
{
    // Two points are added to the measured text. A text 80 wide gives a title of 82, a button at x
    // 99 and a result of 123.
    const int titleWidth = title->fontMetrics().horizontalAdvance(title->text()) + 2;
    title->setGeometry(kHeaderTitleLeft, (header->height() - kHeaderTitleHeight) / 2, titleWidth, kHeaderTitleHeight);
    const int buttonLeft = kHeaderTitleLeft + titleWidth + kDesButtonGap;
    desButton->setGeometry(buttonLeft, (header->height() - kDesButtonSize) / 2, kDesButtonSize, kDesButtonSize);
    return buttonLeft + kDesButtonSize;
}

} // namespace ECStatisticsDataOverviewViews
