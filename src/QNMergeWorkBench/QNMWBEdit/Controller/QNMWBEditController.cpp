/*
 * Shows the workbench's modules as table sections, collects edits on the shared module objects and
 * saves them through the view model. Loading enables the save button; until then there is nothing
 * to send. Changes arrive from a row's tiles, a header's switch or a sub-editor, and each of these
 * paths sets m_hasEditModules and redraws as little as it can. That flag decides whether the back
 * button asks before leaving. Callbacks hold guarded pointers, and those that would rebuild the
 * view being tapped are queued.
 */
#include "QNMWBEditController.h"
#include "QNLine.h"

#include "ASCollectionData.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "QNHandOffMap.h"
#include "QNMWBEBaseController.h"
#include "QNMWBEditCell.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "UIView_PZ.h"

namespace {
namespace mwbs = QNMergeWorkBenchStyle;

void editReport(const QString &button)
{
    ASCollectionData::sharedASCollectionData()->collectionData({{QStringLiteral("button_name"), button}},
                                                               ASCollectionData::EventTypeCustom,
                                                               ASCollectionData::EventNameSdkTap);
}

// Does nothing when the page is not inside a navigation controller.
void editPop(QWidget *page)
{
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(page))
        navigation->popViewControllerAnimated(true);
}
} // namespace

QNMWBEditController *QNMWBEditController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBEditController>(from, args, animated);
}

// Installs open() as the entry for this argument type, so a caller can reach the page through Args
// alone.
void QNMWBEditController::registerEntry()
{
    QNPageEntry<Args>::install([](QWidget *from, const Args &args, bool animated) -> QWidget * {
        return open(from, args, animated);
    });
}

// Turns a loose parameter map into typed arguments. The names that were accepted are reported
// through `taken`, which may be null when the caller has no use for them.
QNMWBEditController::Args QNMWBEditController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("saveFinishedBlock", args.saveFinishedBlock);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNMWBEditController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // The block is replaced only if the map supplied one, so a hand-off without that key keeps the
    // block set earlier. The returned names tell the caller which parameters were used.
    if (taken.contains(QLatin1String("saveFinishedBlock")))
        saveFinishedBlock = args.saveFinishedBlock;
    return taken;
}

QNMWBEditController::QNMWBEditController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("自定义工作台"));
}

QNMWBEditController::~QNMWBEditController() = default;

// Created on first use and owned by the page; the table's callbacks reach the modules through it.
QNMWBEditViewModel *QNMWBEditController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBEditViewModel>(this);
    return m_viewModel.get();
}

PZButton *QNMWBEditController::cancelButton() const
{
    return m_bottomBar ? m_bottomBar->findChild<PZButton *>(QStringLiteral("PZBarLeftButton")) : nullptr;
}

// Found by object name in the bar, and null before viewDidLoad has built it. viewDidLoad and
// requestEditData use the result unchecked, so the bar must come first.
PZButton *QNMWBEditController::saveButton() const
{
    return m_bottomBar ? m_bottomBar->findChild<PZButton *>(QStringLiteral("PZBarRightButton")) : nullptr;
}

void QNMWBEditController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    QPointer<QNMWBEditController> self(this);
    m_bottomBar = PZButton::bottomTooBarView(QStringLiteral("取消"), QStringLiteral("保存工作台"), [self](PZButton *, int index) {
        if (!self)
            return;
        // The bar's left button closes the page directly; the question about saving belongs to
        // navBackAction.
        if (index == 0)
            editPop(self);
        else
            self->saveAction();
    });
    m_bottomBar->setParent(this);
    m_bottomBar->show();
    // Nothing to save before the workbench has loaded.
    saveButton()->setUserInteractionEnabled(false);
    tableView()->setSeparatorColor(Qt::transparent);
    UIView_PZ::setBackgroundColor(this, QBrush(mwbs::hex(mwbs::kCardBackground)));
    place();
    // Requested last, after the save button has been disabled, so that even an immediate answer
    // finds the bar in place and its enabling is not undone.
    requestEditData();
}

void QNMWBEditController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBEditController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

// The bar keeps its own height at the bottom and the table gets the rest: a page 800 high with a
// bar of 60 leaves 740. Before the bar exists the table takes the full height.
void QNMWBEditController::place()
{
    const int barHeight = m_bottomBar ? qMax(m_bottomBar->height(), int(PZButton::frameOf(m_bottomBar).height())) : 0;
    if (m_bottomBar)
        m_bottomBar->setGeometry(0, height() - barHeight, width(), barHeight);
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, 0, width(), qMax(0, height() - barHeight));
}

void QNMWBEditController::requestEditData()
{
    showLoading();
    QPointer<QNMWBEditController> self(this);
    viewModel()->requestEditPageWithCompleteBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        // On failure the save button stays disabled, so a workbench that never loaded cannot be
        // saved over the stored one.
        if (success) {
            self->saveButton()->setUserInteractionEnabled(true);
            self->tableView()->reloadData();
        }
    });
}

// Called when a sub-editor finishes. Its module may have gained or lost several entries, which
// affects row height and header text alike, so the whole table is reloaded.
void QNMWBEditController::edited()
{
    m_hasEditModules = true;
    tableView()->reloadData();
}

// Finds the module by identity, not by content. The queued handlers use it because a section
// number remembered at the time of the tap could be out of date when they run; -1 means the module
// is no longer listed.
int QNMWBEditController::sectionOf(const QNMWBEModelPtr &module)
{
    const auto &modules = viewModel()->dataList();
    for (int i = 0; i < modules.size(); ++i) {
        if (viewModel()->moduleAt(i) == module)
            return i;
    }
    return -1;
}

// Takes nothing out of menuList itself; it marks the page as edited and redraws from the list as
// it now stands. The edit counts even if the module's section can't be found.
void QNMWBEditController::tileRemoved(const QNMWBEModelPtr &module)
{
    m_hasEditModules = true;
    const int section = sectionOf(module);
    if (section < 0)
        return;
    // Only the row is reloaded below, so a header that is on show has to be told separately that
    // its last entry is gone. This matches tableViewViewForHeaderInSection, which leaves the
    // subtitle out for an empty module.
    if (module->menuList.isEmpty()) {
        if (auto *header = qobject_cast<QNMWBPublicHeaderView *>(tableView()->headerViewForSection(section)))
            header->setUpHiddenSubTitle(true);
    }
    tableView()->reloadRowsAtIndexPaths({QNIndexPath::indexPathForRow(0, section)}, QNTableView::RowAnimation::None);
}

void QNMWBEditController::switched(const QNMWBEModelPtr &module)
{
    m_hasEditModules = true;
    const int section = sectionOf(module);
    if (section < 0)
        return;
    // The header (its switch drawn anew) and the row with it.
    tableView()->beginUpdates();
    tableView()->endUpdates();
    tableView()->reloadSection(section, QNTableView::RowAnimation::Fade);
}

QWidget *QNMWBEditController::tableViewViewForFooterInSection(QNTableView *, int)
{
    auto *footer = new QNLineView(QNMergeWorkBenchStyle::hex(QNMergeWorkBenchStyle::kEditSectionFooter), nullptr, 0.5);
    footer->setEdge(Qt::TopEdge);
    return footer;
}

QNTableViewCell *QNMWBEditController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNMWBEditCell *cell = QNMWBEditCell::MWBEditCellWithTableView(tableView, viewModel()->moduleAt(indexPath.section));
    QPointer<QNMWBEditController> self(this);
    // Set again on every use, so a recycled cell does not keep a block from earlier.
    cell->deleteBlock = [self](const QNMWBEModelPtr &module) {
        // Queued: the row's own tap is still being handled when the table reloads it.
        if (self)
            QMetaObject::invokeMethod(self, [self, module] { if (self) self->tileRemoved(module); }, Qt::QueuedConnection);
    };
    return cell;
}

// Each module is a single row, so the section number alone picks the module; a missing one gets
// height 0.
double QNMWBEditController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNMWBEModelPtr module = viewModel()->moduleAt(indexPath.section);
    return module ? module->calcCellHeight(true, 0) : 0;
}

double QNMWBEditController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const QNMWBEModelPtr module = viewModel()->moduleAt(section);
    return module ? module->editCustomModel().cellHeaderHeight : 0;
}

QWidget *QNMWBEditController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const QNMWBEModelPtr module = viewModel()->moduleAt(section);
    QNMWBPublicHeaderView *header = QNMWBPublicHeaderView::headerView(tableView);
    // Without a module the header is returned as it came, with neither title nor blocks set here.
    if (!module)
        return header;
    const QNMWBECustomModel &c = module->editCustomModel();
    header->setUpWithType(c.cellHeaderType);
    const bool hasItems = !module->menuList.isEmpty();
    header->setUpTitle(c.editName, hasItems ? c.editCellSubName : QString(), module->isSwitchOn());
    QPointer<QNMWBEditController> self(this);
    // Weak, so that a header kept by the table does not keep its module alive. If the module is
    // gone by the time of the tap, nothing happens.
    std::weak_ptr<QNMWBEModel> weak = module;
    header->addBlock = [self, weak] {
        if (self)
            if (QNMWBEModelPtr m = weak.lock())
                self->addWithModel(m);
    };
    header->switchBlock = [self, weak](bool isOn) {
        QNMWBEModelPtr m = weak.lock();
        // Just the message-notice module can be hidden this way; a switch reported for another
        // type is ignored.
        if (!self || !m || m->moduleType() != QNMWBEModel::MessageNotice)
            return;
        // The header reports the switch as the tap left it: on means the block shows.
        m->isHide = !isOn;
        // The flag above changes at once, but the redraw is queued because it replaces the header
        // whose switch is still handling the tap. The queued call holds the module strongly until
        // it has run.
        QMetaObject::invokeMethod(self, [self, m] { if (self) self->switched(m); }, Qt::QueuedConnection);
    };
    return header;
}

// A module type without a sub-editor class has nothing to open, so the tap is ignored.
void QNMWBEditController::addWithModel(const QNMWBEModelPtr &module)
{
    if (!module || module->editCustomModel().editVCClsName.isEmpty())
        return;
    QPointer<QNMWBEditController> self(this);
    // The block ignores the list it is given: the sub-editor shares this module and has already
    // written the new entries into it.
    m_subEditor = QNMWBEBaseController::open(this, {module, [self](bool, uint, const QList<QNMWBItemBaseModel> &) {
                                                   if (self)
                                                       self->edited();
                                               }});
}

// A failed save only takes the loading sign away. The page stays open with its edits and
// m_hasEditModules untouched, so the user can save again or is still asked on going back.
void QNMWBEditController::saveAction()
{
    editReport(QStringLiteral("自定义控制台保存"));
    showLoading();
    QPointer<QNMWBEditController> self(this);
    viewModel()->saveEditWithCompleteBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->saveFinished();
    });
}

// The listener is told while the page is still on the stack; closing comes last, since nothing of
// the page is needed after it.
void QNMWBEditController::saveFinished()
{
    if (saveFinishedBlock)
        saveFinishedBlock(QVariant());
    editPop(this);
}

void QNMWBEditController::cancelAction()
{
    editReport(QStringLiteral("自定义控制台取消保存"));
    editPop(this);
}

// With no edits the page closes without a question.
void QNMWBEditController::navBackAction(QWidget *, bool)
{
    if (!m_hasEditModules) {
        editPop(this);
        return;
    }
    QPointer<QNMWBEditController> self(this);
    PZAlertController::alertWithMessage(
        QStringLiteral("是否保存当前工作台"), QStringLiteral("取消"), QStringLiteral("保存"), [self](PZButton *, int index) {
            if (!self)
                return;
            // Index -2 is the "取消" button, which here means leaving without saving, not staying on
            // the page. Any other index saves, and the page then closes only if the save succeeds.
            if (index == -2)
                self->cancelAction();
            else
                self->saveAction();
        });
}

#include "moc_QNMWBEditController.cpp"
