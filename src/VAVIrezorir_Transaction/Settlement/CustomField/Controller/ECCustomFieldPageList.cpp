/*
 * Shows the options of one level and reports a tap to the nearest ancestor that can take it. The
 * rows come from its view model, whose requestParamsModel has to be set before startRefresh. The
 * marked option is known only by its name, held in m_selectedTitle, and that name decides both the
 * drawn mark and whether a tap counts.
 */
#include "ECCustomFieldPageList.h"

#include "ECCustomFieldPageListCell.h"
#include "ECSettlementStyle.h"
#include "QNLine.h"
#include "QNSVP.h"

#include <QMetaObject>
#include <QPointer>

ECCustomFieldPageList::ECCustomFieldPageList(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECCustomFieldPageList::~ECCustomFieldPageList() = default;

ECCustomFieldPageListViewModel *ECCustomFieldPageList::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomFieldPageListViewModel>(this);
        // This message is the notice for a level without options; the table's own empty-state text
        // and image are blank.
        m_viewModel->emptyAnswerBlock = [] {
            QNSVP::showSVPWithType(2, QString::fromUtf8(EmptyMessage), 2.0, true, nullptr);
        };
    }
    return m_viewModel.get();
}

void ECCustomFieldPageList::viewDidLoad()
{
    // The base's first refresh is left out: the tabbed page decides when a level loads.
    QNBaseTableViewController::viewDidLoad();
    setRefreshHeader();
    setRefreshFooter();
    // A half-point hairline along the top, drawn as the screen's thinnest line.
    m_topLine = new QNLineView(ECSettlementStyle::theme("kAssist_seven"), this, 0.5);
    m_topLine->setObjectName(QStringLiteral("customOptionTopLine"));
    m_topLine->setEdge(Qt::TopEdge);
    m_topLine->show();
    m_topLine->raise();
}

void ECCustomFieldPageList::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the line.
    if (m_topLine) {
        m_topLine->setGeometry(0, 0, width(), 1);
        m_topLine->raise();
    }
}

void ECCustomFieldPageList::setSelectedTitle(const QString &title)
{
    m_selectedTitle = title;
    // Before the view loads the name is only stored; cells pick it up when they are first made.
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECCustomFieldPageList::startRefresh()
{
    loadViewIfNeeded();
    loadData(true);
}

int ECCustomFieldPageList::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCustomFieldPageList::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                       const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomFieldPageListCell>(tableView);
    const QNBaseModelPtr row = viewModel()->dataList().value(indexPath.row);
    cell->setBaseModel(row);
    // The cast is unchecked, so the view model may hold rows of this type only. A row index out of
    // range gives null and falls to the else branch.
    const auto *option = static_cast<const ECCustomFieldPageListModel *>(row.get());
    using Mark = ECCustomFieldPageListCell::Mark;
    if (option && option->optionName == m_selectedTitle)
        cell->setMark(Mark::Check);
    else
        cell->setMark(isLastVc ? Mark::None : Mark::Arrow);
    return cell;
}

void ECCustomFieldPageList::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Done first, so that a tap ignored below leaves no highlight either.
    tableView->deselectRowAtIndexPath(indexPath, true);
    const QNBaseModelPtr row = viewModel()->dataList().value(indexPath.row);
    if (!row)
        return;
    const ECCustomFieldPageListModel option = *std::static_pointer_cast<ECCustomFieldPageListModel>(row);
    // Tapping the marked option again sends nothing, so the choices in deeper levels stay.
    if (option.optionName == m_selectedTitle)
        return;
    // The tabbed page holding this level hears of the choice.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        // indexOfMethod needs the normalized signature, in which the const reference of the
        // declaration is dropped.
        if (up->metaObject()->indexOfMethod("operationCallback(QVariantMap)") >= 0) {
            const QVariantMap message{{QStringLiteral("className"), QStringLiteral("ECCustomFieldPageList")},
                                      {QStringLiteral("titleIndex"), tag},
                                      {QStringLiteral("model"), QVariant::fromValue(option)}};
            QMetaObject::invokeMethod(up, "operationCallback", Q_ARG(QVariantMap, message));
            return;
        }
    }
}

#include "moc_ECCustomFieldPageList.cpp"
