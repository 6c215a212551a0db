#include "QNConsigneeListController.h"

#include "PZButton.h"
#include "QNConsigneeStyle.h"
#include "QNDeliverParams.h"
#include "QNDispatch.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

QNConsigneeListController::QNConsigneeListController(const QString &title, const QString &addTitle, QWidget *parent)
    : QNBaseGeneralTableController(0, parent), m_addTitle(addTitle)
{
    setWindowTitle(title);
}

void QNConsigneeListController::viewDidLoad()
{
    // Delivered parameters (from a route or an opener) may set only the listed fields; applied
    // before the base starts the first refresh, so that request already carries them.
    if (const std::optional<QVariantMap> params = QNDeliverParams::qnDeliverParams(this)) {
        for (const auto &[key, field] : deliveredFields()) {
            const auto it = params->constFind(QString::fromLatin1(key));
            if (it != params->cend())
                *field = it->toString();
        }
    }
    QNBaseGeneralTableController::viewDidLoad();
    const QBrush background(UIColor_PZ::shex(QString::fromLatin1(QNConsigneeStyle::kPageBackground)));
    UIView_PZ::setBackgroundColor(this, background);
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::white);
    UIView_PZ::setBackgroundColor(table, background);

    QPointer<QNConsigneeListController> self(this);
    m_bottomView = PZButton::bottomButtonView(m_addTitle, [self](PZButton *, int) {
        if (self)
            self->openAddPage();
    });
    m_bottomView->setParent(this);
    m_bottomView->show();
    layoutBottomView();
}

void QNConsigneeListController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomView();
}

void QNConsigneeListController::layoutBottomView()
{
    if (!m_bottomView)
        return;
    const QRectF bar = PZButton::frameOf(m_bottomView);
    const int barHeight = bar.height() > 0 ? qRound(bar.height()) : m_bottomView->height();
    m_bottomView->setGeometry(0, height() - barHeight, width(), barHeight);
    m_bottomView->raise();
}

int QNConsigneeListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

void QNConsigneeListController::closeAfterChoice()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void QNConsigneeListController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // Queued after the base's own finishing step, which ran the table's generic empty state:
    // the page shows its own in its place.
    QNDispatch::async(this, [this] {
        QNTableView *table = tableView();
        table->setEmptyDataSetSource(nullptr);
        table->setEmptyDataSetDelegate(nullptr);
        table->reloadEmptyDataSet();
        if (viewModel()->dataList().isEmpty()) {
            showEmptyState(table);
            if (m_bottomView)
                m_bottomView->raise();
        } else {
            UIView_PZ::hideEmptyView(table);
        }
    });
}

#include "moc_QNConsigneeListController.cpp"
