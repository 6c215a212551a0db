/*
 * Shows one behaviour record as a time on the left and wrapped text on the right. The constructor
 * makes both labels; dataFill writes their texts and calls layoutLabels, which also runs on each
 * resize because the labels are placed by hand.
 */
#include "ECCustomerDetailBehaviorRecordPopCell.h"

#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"
#include "ECCustomerDetailTabsStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace Style = ECCustomerDetailTabsStyle;

namespace {
QLabel *behaviorPopLabel(QWidget *parent, const char *colourId)
{
    auto *label = new QLabel(parent);
    label->setFont(Style::systemFont(13));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Style::theme(colourId));
    label->setPalette(palette);
    // Plain text keeps a content string with tags from being read as markup.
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
    m_rightContentLabel->setWordWrap(true);
    m_rightContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSeparatorInset(QMargins(Style::kInset, 0, Style::kInset, 0));
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
}

void ECCustomerDetailBehaviorRecordPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the model must be of this type; a null one leaves the labels as
    // they were.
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

void ECCustomerDetailBehaviorRecordPopCell::layoutLabels()
{
    const int width = this->width(); // the content view fills the cell once it is laid out
    const int height = this->height();
    // Uses the same 13 size as behaviorPopLabel; the two must change together or the time is cut
    // or off centre.
    const int lineHeight = QFontMetrics(Style::systemFont(13)).height();
    m_leftTimeLabel->setGeometry(Style::kInset, (height - lineHeight) / 2, Style::kStepContentLeft - Style::kInset, lineHeight);
    // The clamps keep the size from going negative while the cell is smaller than its insets.
    m_rightContentLabel->setGeometry(Style::kStepContentLeft, Style::kInset,
                                     std::max(0, width - Style::kStepContentLeft - Style::kInset),
                                     std::max(0, height - 2 * Style::kInset));
}
