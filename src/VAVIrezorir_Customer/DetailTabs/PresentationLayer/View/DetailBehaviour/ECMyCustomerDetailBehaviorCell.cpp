/*
 * Shows a behaviour entry as a clock time and a wrapping text side by side. dataFill sets the
 * texts and resizeEvent the positions; neither needs the other to have run, as the geometry does
 * not depend on the texts. Both labels take the full row height, so their text is centred
 * vertically by QLabel's default alignment.
 */
#include "ECMyCustomerDetailBehaviorCell.h"

#include "ECCustomerDetailTabsStyle.h"
#include "ECMyCustomerDetailBehaviorModel.h"
#include "QNString.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace ECTabsStyle = ECCustomerDetailTabsStyle;

namespace {
QLabel *dayBehaviorLabel(QWidget *parent, const char *colourId)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECTabsStyle::systemFont(13));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ECTabsStyle::theme(colourId));
    label->setPalette(palette);
    return label;
}
} // namespace

ECMyCustomerDetailBehaviorCell::ECMyCustomerDetailBehaviorCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_timeLabel = dayBehaviorLabel(contentView(), "kMain_four");
    m_titleLabel = dayBehaviorLabel(contentView(), "kMain_three");
    // Long entries wrap within the row; the time label stays on one line.
    m_titleLabel->setWordWrap(true);
}

void ECMyCustomerDetailBehaviorCell::dataFill(const QNBaseModelPtr &model)
{
    // The unchecked cast relies on the table passing entries of this type; null returns early and
    // keeps the texts shown before.
    const auto entry = std::static_pointer_cast<ECMyCustomerDetailBehaviorPageListModel>(model);
    if (!entry)
        return;
    m_timeLabel->setText(QNString::dateWithTimeInterval(entry->createTime, QStringLiteral("HH:mm:ss")));
    m_titleLabel->setText(QNString::stringChange(entry->recordData));
}

// The base handler runs first, so any change it makes to the content view is already in the size
// read below.
void ECMyCustomerDetailBehaviorCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int width = contentView()->width();
    const int height = contentView()->height();
    // The time column runs from 15 to 79, which is kStepContentLeft, so the 64 has to change
    // together with that constant.
    m_timeLabel->setGeometry(ECTabsStyle::kInset, 0, 64, height);
    // A width of 375 leaves 281 for the text; a row narrower than 94 gets 0.
    m_titleLabel->setGeometry(ECTabsStyle::kStepContentLeft, 0, std::max(0, width - ECTabsStyle::kStepContentLeft - ECTabsStyle::kInset), height);
}

#include "moc_ECMyCustomerDetailBehaviorCell.cpp"
