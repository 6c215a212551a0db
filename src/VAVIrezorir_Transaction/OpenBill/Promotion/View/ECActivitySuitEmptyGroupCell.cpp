/*
 * Shows one text on a coloured label that fills the cell's content area.
 */
#include "ECActivitySuitEmptyGroupCell.h"

#include "ECActivitySuitStyle.h"

#include <QLabel>

// Creates the label that both setters use without a null check, so this must have run before
// either of them is called.
void ECActivitySuitEmptyGroupCell::addAllSubViewsToContentView(QWidget *contentView)
{
    setShowsSeparator(false);
    m_emptyLabel = new QLabel(contentView);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setFont(ECOpenBillStyle::systemFont(15));
    ECOpenBillStyle::setTextColor(m_emptyLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainFourId));
}

void ECActivitySuitEmptyGroupCell::setEmptyText(const QString &text)
{
    m_emptyText = text;
    m_emptyLabel->setText(text);
}

void ECActivitySuitEmptyGroupCell::setEmptyBgColor(const QColor &color)
{
    m_emptyBgColor = color;
    ECOpenBillStyle::setBackground(m_emptyLabel, color);
}

void ECActivitySuitEmptyGroupCell::resizeEvent(QResizeEvent *event)
{
    ECBaseTableViewCell::resizeEvent(event);
    // A resize may come before the label exists; the content area gives its size, so it follows
    // the cell.
    if (m_emptyLabel)
        m_emptyLabel->setGeometry(contentView()->rect());
}

#include "moc_ECActivitySuitEmptyGroupCell.cpp"
