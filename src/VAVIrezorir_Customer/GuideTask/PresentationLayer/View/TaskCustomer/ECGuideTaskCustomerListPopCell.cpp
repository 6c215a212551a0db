/*
 * Builds the title and bottom line once in the constructor, then refills them from each model in
 * dataFill and places them from the cell's size in resizeEvent.
 */
#include "ECGuideTaskCustomerListPopCell.h"

#include "ECGuideTaskCustomerPopListModel.h"
#include "ECGuideTaskCustomerStyle.h"

#include <QLabel>

ECGuideTaskCustomerListPopCell::ECGuideTaskCustomerListPopCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECGuideTaskCustomerStyle::paint(this, Qt::white);
    m_title = new QLabel(contentView());
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(ECGuideTaskCustomerStyle::systemFont(14));
    ECGuideTaskCustomerStyle::setTextColor(m_title, ECGuideTaskCustomerStyle::hex(ECGuideTaskCustomerStyle::kTitleColor));
    m_line = new QWidget(contentView());
    ECGuideTaskCustomerStyle::paint(m_line, ECGuideTaskCustomerStyle::hex(ECGuideTaskCustomerStyle::kListLineColor));
}

void ECGuideTaskCustomerListPopCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked: the table must hand this cell an ECGuideTaskCustomerPopListModel or
    // null.
    auto row = std::static_pointer_cast<ECGuideTaskCustomerPopListModel>(model);
    m_title->setText(row ? row->title : QString());
    // Without a model the title is emptied but the line still shows.
    m_line->setVisible(!row || !row->isHideUnderLine);
}

void ECGuideTaskCustomerListPopCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The title leaves the lowest pixel to the line: a cell 375 by 50 gives a title of 335 by 49
    // and the line at y 49.
    m_title->setGeometry(20, 0, qMax(0, width() - 40), height() - 1);
    m_line->setGeometry(20, height() - 1, qMax(0, width() - 40), 1);
}

#include "moc_ECGuideTaskCustomerListPopCell.cpp"
