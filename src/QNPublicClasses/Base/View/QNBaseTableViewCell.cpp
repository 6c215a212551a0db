/*
 * Gives table cells their shared separator inset and zero margins, and hands each model set on a
 * cell to the subclass's dataFill().
 */
#include "QNBaseTableViewCell.h"

#include "QNBaseStyle.h"

QNBaseTableViewCell::QNBaseTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    setUpCell();
}

void QNBaseTableViewCell::setUpCell()
{
    setPreservesSuperviewLayoutMargins(false);
    setSeparatorInset(QMargins(QNBaseStyle::kSeparatorInsetLeft, 0, QNBaseStyle::kSeparatorInsetRight, 0));
    setLayoutMargins(QMargins());
}

void QNBaseTableViewCell::setBaseModel(const QNBaseModelPtr &model)
{
    // Stored before the fill, so baseModel() already returns the new model inside dataFill().
    m_baseModel = model;
    ++m_dataFillCount;
    dataFill(model);
}

#include "moc_QNBaseTableViewCell.cpp"
