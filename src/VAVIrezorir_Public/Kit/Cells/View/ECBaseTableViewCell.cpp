/*
 * Paints the row white and builds its content on request after construction, since a virtual call
 * from the base constructor would not reach the subclass.
 */
#include "ECBaseTableViewCell.h"

#include <QPalette>

ECBaseTableViewCell::ECBaseTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    for (QWidget *view : {static_cast<QWidget *>(this), contentView()}) {
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, Qt::white);
        view->setPalette(palette);
    }
}

void ECBaseTableViewCell::buildContentIfNeeded()
{
    if (m_contentBuildCount > 0)
        return;
    // Counted before building, so a nested call returns at once.
    ++m_contentBuildCount;
    addAllSubViewsToContentView(contentView());
}

#include "moc_ECBaseTableViewCell.cpp"
