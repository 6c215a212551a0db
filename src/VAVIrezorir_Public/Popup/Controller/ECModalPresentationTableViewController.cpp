#include "ECModalPresentationTableViewController.h"

#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "PZViewAnimation.h"
#include "QNBaseTableViewCell.h"
#include "QNBaseStyle.h"
#include "QNClassRegistry.h"

#include <QPalette>

ECModalPresentationTableViewController::ECModalPresentationTableViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECModalPresentationTableViewController::setDataModel(const ECModalPresentationDataModel &model)
{
    loadViewIfNeeded();
    m_dataModel = model;
    m_tableView->reloadData();
}

void ECModalPresentationTableViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    configureTableView();
}

void ECModalPresentationTableViewController::configureTableView()
{
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setGeometry(0, 0, 0, 0);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setAutoFillBackground(true);
    QPalette palette = m_tableView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    m_tableView->setPalette(palette);
    m_tableView->viewport()->setAutoFillBackground(true);
    m_tableView->viewport()->setPalette(palette);
    m_tableView->setSeparatorColor(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
    m_tableView->show();
}

void ECModalPresentationTableViewController::layoutUI()
{
    double content = m_dataModel.dataSource.size() * m_dataModel.cellHeight;
    if (PZIphoneAdaptation::isIPhoneX())
        content += 34;
    const double limit = kHeightLimit * height();
    const int h = int(std::lround(std::min(content, limit)));
    m_tableView->setGeometry(0, height(), width(), h);
    m_tableView->reloadData();
}

void ECModalPresentationTableViewController::viewWillAppear()
{
    layoutUI();
    QPointer<QNTableView> table(m_tableView);
    const int fromY = height();
    const int toY = height() - m_tableView->height();
    PZViewAnimation::animate(this, kSlideSeconds, [table, fromY, toY](double t) {
        if (table)
            table->move(0, int(std::lround(fromY + (toY - fromY) * t)));
    });
}

void ECModalPresentationTableViewController::slideDown(Completion completion)
{
    m_sliding = true;
    QPointer<QNTableView> table(m_tableView);
    const int fromY = m_tableView->y();
    const int toY = height();
    PZViewAnimation::animate(
        this, kSlideSeconds,
        [table, fromY, toY](double t) {
            if (table)
                table->move(0, int(std::lround(fromY + (toY - fromY) * t)));
        },
        [this, completion] {
            m_sliding = false;
            closeWithCompletion(false, completion);
        });
}

void ECModalPresentationTableViewController::dismissWithCompletion(Completion completion)
{
    if (!isPresented() || m_sliding)
        return;
    if (m_viewDismissBlock)
        m_viewDismissBlock(-1);
    slideDown(std::move(completion));
}

int ECModalPresentationTableViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataModel.dataSource.size());
}

double ECModalPresentationTableViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return m_dataModel.cellHeight;
}

QNTableViewCell *ECModalPresentationTableViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                        const QNIndexPath &indexPath)
{
    const QString name = m_dataModel.cellClassName;
    QNTableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(name);
    if (!cell) {
        // Cells made by name carry no identifier of their own; they wait in the unnamed pool.
        QNTableViewCell *unnamed = tableView->dequeueReusableCellWithIdentifier(QString());
        if (unnamed && QString::fromLatin1(unnamed->metaObject()->className()) == name)
            cell = unnamed;
        else
            delete unnamed;
    }
    if (!cell) {
        QObject *made = QNClassRegistry::instance().create(name);
        cell = qobject_cast<QNTableViewCell *>(made);
        if (!cell) {
            // An unknown or unfit class name gives an empty row rather than no row at all.
            delete made;
            cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, name);
        }
        cell->setPreservesSuperviewLayoutMargins(false);
        cell->setSeparatorInset(QMargins(15, 0, 15, 0));
        cell->setLayoutMargins(QMargins());
    }
    if (auto *base = qobject_cast<QNBaseTableViewCell *>(cell)) {
        const int row = indexPath.row;
        if (row >= 0 && row < m_dataModel.dataSource.size())
            base->setBaseModel(m_dataModel.dataSource.at(row));
    }
    return cell;
}

void ECModalPresentationTableViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                              const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (!isPresented() || m_sliding)
        return;
    const qint64 row = indexPath.row;
    QPointer<ECModalPresentationTableViewController> self(this);
    const auto report = m_viewDismissBlock;
    slideDown([report, row] {
        if (report)
            report(row);
    });
}

#include "moc_ECModalPresentationTableViewController.cpp"
