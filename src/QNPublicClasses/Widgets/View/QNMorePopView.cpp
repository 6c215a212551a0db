/*
 * Floats a short table of operations beside an anchor and closes itself after a row tap or a press
 * outside the table. The owner sets the list, colour and callback first; showOnView then presents
 * the view, registers it as shown and sizes the box. The table pulls its rows from the stored
 * list, as this view is both its data source and its delegate. Both ways of closing end in
 * removeFromSuperview.
 */
#include "QNMorePopView.h"

#include "QNBarsOverlay.h"
#include "QNBarsStyle.h"
#include "QNMorePopCell.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Holds weak pointers, so a view destroyed by any route turns null here rather than dangling;
// showOnView sweeps the nulls out.
QList<QPointer<QNMorePopView>> &morePopViewsShown()
{
    static QList<QPointer<QNMorePopView>> list;
    return list;
}
} // namespace

QNMorePopView::QNMorePopView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QNMorePopView"));
    m_listView = new QWidget(this);
    m_listView->setObjectName(QStringLiteral("morePopList"));
    auto *shadow = new QGraphicsDropShadowEffect(m_listView);
    QColor shadowColor(Qt::black);
    shadowColor.setAlphaF(QNBarsStyle::kShadowOpacity);
    shadow->setColor(shadowColor);
    shadow->setBlurRadius(QNBarsStyle::kShadowRadius);
    shadow->setOffset(0, 0);
    m_listView->setGraphicsEffect(shadow);
    auto *layout = new QVBoxLayout(m_listView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_listView);
    m_tableView->setObjectName(QStringLiteral("morePopTable"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setRowHeight(QNBarsStyle::kMoreRowHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    layout->addWidget(m_tableView);
}

void QNMorePopView::setDataList(const QList<QNGeneralButtonsModel> &list)
{
    // Only showOnView computes the box's height from the list, so set the list before showing; a
    // later change reloads the rows inside the old box.
    m_dataList = list;
    m_tableView->reloadData();
}

void QNMorePopView::setCellTextColor(const QColor &color)
{
    m_cellTextColor = color;
    m_tableView->reloadData();
}

QList<QNMorePopView *> QNMorePopView::shownPopViews()
{
    QList<QNMorePopView *> views;
    // A closed view lives on until its deferred deletion runs, so the flag is tested as well as
    // the pointer.
    for (const auto &view : morePopViewsShown())
        if (view && !view->m_removed)
            views.append(view);
    return views;
}

void QNMorePopView::showOnView(QWidget *anchor)
{
    // Presenting comes first because the placement below reads window() and height().
    QNBarsOverlay::present(this, anchor ? anchor->window() : nullptr);
    morePopViewsShown().removeAll(nullptr);
    morePopViewsShown().append(this);
    const int listHeight = int(m_dataList.size()) * QNBarsStyle::kMoreRowHeight;
    QRect r;
    if (anchor)
        r = QRect(anchor->mapTo(window(), QPoint(0, 0)), anchor->size());
    // In this view's coordinates, which cover the window.
    r.translate(-mapTo(window(), QPoint(0, 0)));
    const int left = r.left() + QNBarsStyle::kMoreListLeft;
    // True when the anchor lies in the window's lower half; the list then goes above it. In a view
    // 800 high, an anchor at y 740 puts the list's bottom edge at 740. An anchor at y 100, 40
    // high, has bottom() 139, so the list starts at 141, leaving one pixel free.
    const bool below = r.center().y() > height() / 2;
    const int top = below ? r.top() - listHeight : r.bottom() + 1 + 1;
    m_listView->setGeometry(left, top, QNBarsStyle::kMoreListWidth, listHeight);
    m_tableView->reloadData();
    m_listView->show();
}

void QNMorePopView::removeFromSuperview()
{
    if (m_removed)
        return;
    // Set before hiding, so a repeated call or a late row tap does nothing; deletion waits for the
    // event loop because callers further up the stack may still be using the view.
    m_removed = true;
    hide();
    deleteLater();
}

int QNMorePopView::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

QNTableViewCell *QNMorePopView::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<QNMorePopCell *>(tableView->dequeueReusableCellWithIdentifier(QNMorePopCell::kReuseIdentifier));
    if (!cell)
        cell = new QNMorePopCell;
    const QNGeneralButtonsModel model = m_dataList.value(indexPath.row);
    cell->titleNameLabel()->setText(model.title);
    if (m_cellTextColor.isValid()) {
        QPalette pal = cell->titleNameLabel()->palette();
        pal.setColor(QPalette::WindowText, m_cellTextColor);
        cell->titleNameLabel()->setPalette(pal);
    }
    return cell;
}

double QNMorePopView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return QNBarsStyle::kMoreRowHeight; }

void QNMorePopView::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (m_removed || indexPath.row < 0 || indexPath.row >= m_dataList.size())
        return;
    const QNGeneralButtonsModel model = m_dataList.at(indexPath.row);
    // The callback may replace the block or delete this view, so a local copy is run and the guard
    // tells whether there is still a view to close.
    const ActionBlock block = m_actionBlock;
    QPointer<QNMorePopView> guard(this);
    if (block)
        block(indexPath.row, model);
    if (guard)
        removeFromSuperview();
}

void QNMorePopView::mousePressEvent(QMouseEvent *event)
{
    if (!m_listView->geometry().contains(event->position().toPoint()))
        removeFromSuperview();
    event->accept();
}

#include "moc_QNMorePopView.cpp"
