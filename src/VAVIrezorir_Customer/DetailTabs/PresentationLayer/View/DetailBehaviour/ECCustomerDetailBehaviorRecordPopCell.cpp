/*
 * Shows a step's time in a fixed left column and its text in the remaining width. dataFill sets
 * both texts, and layoutLabels places both labels from the cell's current size, on each fill and
 * each resize. The cell does not choose its own height, so the table has to make the row tall
 * enough for the wrapped text.
 */
#include "ECCustomerDetailBehaviorRecordPopCell.h"

#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"
#include "ECCustomerDetailTabsStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

namespace {
QLabel *behaviorPopLabel(QWidget *parent, const char *colourId)
{
    auto *label = new QLabel(parent);
    label->setFont(ECTabsStyle::systemFont(13));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme(colourId));
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

ECCustomerDetailBehaviorRecordPopCell::ECCustomerDetailBehaviorRecordPopCell(CellStyle style,
                                                                             const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_leftTimeLabel = behaviorPopLabel(contentView(), "kMain_four");
    m_rightContentLabel = behaviorPopLabel(contentView(), "kMain_three");
    // Wrapped text fills the box set in layoutLabels; vertical centring shares out any height the
    // text does not need.
    m_rightContentLabel->setWordWrap(true);
    m_rightContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSeparatorInset(QMargins(ECTabsStyle::kInset, 0, ECTabsStyle::kInset, 0));
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
}

void ECCustomerDetailBehaviorRecordPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The model must be of this type, as the cast does not check it. With a null model the cell
    // keeps its last texts.
    const auto line = std::static_pointer_cast<ECCustomerDetailBehaviorRecordItemDetailModel>(model);
    if (!line)
        return;
    m_leftTimeLabel->setText(line->showTime());
    m_rightContentLabel->setText(line->content);
    layoutLabels();
}

void ECCustomerDetailBehaviorRecordPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutLabels();
}

// Works from width and height alone, so the result is the same whether the texts or the size were
// set first.
void ECCustomerDetailBehaviorRecordPopCell::layoutLabels()
{
    const int width = this->width(); // the content view fills the cell once it is laid out
    const int height = this->height();
    const int lineHeight = QFontMetrics(ECTabsStyle::systemFont(13)).height();
    // One line, centred on the row: with a height of 60 and a line height of 18 it starts at 21.
    // The column is 79 - 15 = 64 wide and ends where the content begins.
    m_leftTimeLabel->setGeometry(ECTabsStyle::kInset, (height - lineHeight) / 2, ECTabsStyle::kStepContentLeft - ECTabsStyle::kInset, lineHeight);
    // At a width of 375 the text gets 375 - 79 - 15 = 281, the same as the width less
    // kStepMeasureInset (94). Changing kStepContentLeft or kInset without that constant would make
    // measured and drawn line breaks differ.
    m_rightContentLabel->setGeometry(ECTabsStyle::kStepContentLeft, ECTabsStyle::kInset,
                                     std::max(0, width - ECTabsStyle::kStepContentLeft - ECTabsStyle::kInset),
                                     std::max(0, height - 2 * ECTabsStyle::kInset));
}

#include "moc_ECCustomerDetailBehaviorRecordPopCell.cpp"
