/*
 * Shows a grouped table of plug-in rows and opens the page behind a tapped row. Loading switches
 * the plug-in mode on and draws the rows the view model can read at once; when the app shows the
 * page, a request follows and the table is redrawn on success. The table callbacks read the view
 * model's sections afresh each time, so they must cope with index paths the current sections no
 * longer hold. A tap passes the permission check first, then takes one of three routes.
 */
#include "ECPlugInViewController.h"


#include "CTMediator.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECGuideSubPagesStyle.h"
#include "ECPlugInViewModel.h"
#include "ECPluginCell.h"
#include "ECPluginInitialize.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QMargins>
#include <QPointer>
#include <QShowEvent>

ECPlugInViewController::ECPlugInViewController(QWidget *parent) : QNBaseTableViewController(0, parent)
{
    setObjectName(QStringLiteral("plugInPage"));
}

ECPlugInViewController::~ECPlugInViewController() = default;

ECPlugInViewModel *ECPlugInViewController::viewModel()
{
    // Made on first use, so a table callback may come before viewDidLoad(); go through this
    // method, as m_viewModel is null until then.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPlugInViewModel>(this);
    return m_viewModel.get();
}

void ECPlugInViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    using namespace ECGuideSubPagesStyle;
    setWindowTitle(QString::fromUtf8(kTitle));
    setAttribute(Qt::WA_StyledBackground);
    // The selector matches the object name set in the constructor, so change both together; it
    // also keeps the background from spreading to child widgets.
    setStyleSheet(QStringLiteral("#plugInPage { background: %1; }").arg(css(theme("kAssist_sex"))));
    ECPluginInitialize::setPlugInMode(true);
    defaultSettings();
    viewModel()->readDataList();
    tableView()->reloadData();
}

void ECPlugInViewController::defaultSettings()
{
    tableView()->setSeparatorColor(ECGuideSubPagesStyle::hex(ECGuideSubPagesStyle::kPluginSeparator));
    tableView()->setRowHeight(50);
}

void ECPlugInViewController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and cause no new request.
    if (!event->spontaneous())
        reloadTableView();
}

void ECPlugInViewController::reloadTableView()
{
    // The answer may arrive after the page is destroyed; the weak pointer is then null and both
    // callbacks do nothing. On failure the table is not reloaded.
    QPointer<ECPlugInViewController> self(this);
    viewModel()->requestECPlugIndataSource(
        [self] {
            if (self)
                self->tableView()->reloadData();
        },
        [self](const QString &message) {
            // A failed request is the engine's to tell; an answer it could not read, the page's.
            if (self && message == ECPlugInViewModel::countsUnreadableText())
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

int ECPlugInViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->sections().size());
}

int ECPlugInViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections();
    // The range test runs before at(): with two sections, asking for section 2 gives 0 rows.
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

double ECPlugInViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // Same height as setRowHeight() in defaultSettings(); keep the two equal.
    return 50;
}

double ECPlugInViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 15;
}

QNTableViewCell *ECPlugInViewController::tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    auto *cell = new ECPluginCell;
    // The separators leave 15 on the left and on the right.
    cell->setSeparatorInset(QMargins(15, 0, 15, 0));
    const auto &sections = viewModel()->sections();
    // An index path past the current rows yields a blank cell.
    if (indexPath.section < sections.size() && indexPath.row < sections.at(indexPath.section).size())
        cell->setCellDataSource(sections.at(indexPath.section).at(indexPath.row));
    return cell;
}

void ECPlugInViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &sections = viewModel()->sections();
    if (indexPath.section >= sections.size() || indexPath.row >= sections.at(indexPath.section).size())
        return;
    const ECPlugInRowPtr row = sections.at(indexPath.section).at(indexPath.row);
    QString refusal;
    if (!viewModel()->isCanJumpWithModel(*row, &refusal)) {
        // Type 2: a sixth of the screen height below the centre.
        QNSVP::showSVPWithType(2, refusal, 2, true, nullptr);
        return;
    }
    // The order and after-sale lists are the transaction module's: reached through its target.
    if (row->jumpVCName == QLatin1String(CTMediator_VAVIrezorir::TransactionOrderPage)
        || row->jumpVCName == QLatin1String(CTMediator_VAVIrezorir::TransactionRightsPage)) {
        CTMediator_VAVIrezorir::goToTransactionPageNamed(this, row->jumpVCName, row->params);
        return;
    }
    if (!row->dispenseModules.isEmpty()) {
        const QString action = row->dispenseModules.value(QStringLiteral("frameWorkAction")).toString();
        CTMediator *mediator = CTMediator::sharedInstance();
        // The 2 is the argument count and must match the list given to performAction() below: this
        // page and the merged parameters.
        if (action.isEmpty() || !mediator->respondsToAction(action, 2)) {
            QNJumpVCViewModel::showMissingPage(this, action.isEmpty() ? row->titleName : action);
            return;
        }
        // Entries of dispenseModules win over equal keys: {a:1, b:2} merged with {b:3} gives {a:1,
        // b:3}. The frameWorkAction entry is passed along too.
        QVariantMap params = row->params;
        for (auto it = row->dispenseModules.cbegin(); it != row->dispenseModules.cend(); ++it)
            params.insert(it.key(), it.value());
        mediator->performAction(action, {QVariant::fromValue<QObject *>(this), params});
        return;
    }
    QNJumpVCViewModel::viewController(this, row->jumpVCName, row->params);
}

#include "moc_ECPlugInViewController.cpp"
