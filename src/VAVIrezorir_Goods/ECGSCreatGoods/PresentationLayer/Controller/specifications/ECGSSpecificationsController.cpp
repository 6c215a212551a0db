#include "ECGSSpecificationsController.h"

#include "ECGSSpecificationsAddCell.h"
#include "ECGSSpecificationsAddInputCell.h"
#include "ECGSSpecificationsCell.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNStyleKit.h"
#include "UIBarButtonItem_Extension.h"

#include <QApplication>
#include <QHideEvent>
#include <QLineEdit>
#include <QShowEvent>

namespace {
// Toasts of this page: type 2 for two seconds, touches passing through.
constexpr int kSpecPageToastType = 2;
constexpr double kSpecPageToastSeconds = 2;
} // namespace

ECGSSpecificationsController *ECGSSpecificationsController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGSSpecificationsController>(from, args, animated);
}

void ECGSSpecificationsController::setArgs(const Args &args)
{
    categoryId = args.categoryId;
    curSpecifications = args.curSpecifications;
    selectedSaleAttrIdList = args.selectedSaleAttrIdList;
    specificationsblock = args.specificationsblock;
}

ECGSSpecificationsController::ECGSSpecificationsController(QWidget *parent) : QNBaseTableViewController(0, parent)
{
}

ECGSSpecificationsController::~ECGSSpecificationsController() = default;

ECGSSpecificationsViewModel *ECGSSpecificationsController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGSSpecificationsViewModel>(this);
    return m_viewModel.get();
}

ECGSSpecificationsAddCell *ECGSSpecificationsController::addCell()
{
    if (!m_addCell) {
        m_addCell = ECGSSpecificationsAddCell::cellFromTableView<ECGSSpecificationsAddCell>(nullptr);
        // Kept by the page until the table takes it in; asking for the table here could make it
        // while it is being made (the table asks for its rows as it is set up).
        m_addCell->setParent(this);
        m_addCell->hide();
        QPointer<ECGSSpecificationsController> self(this);
        m_addCell->addSpecificationsBlock = [self] {
            if (!self)
                return;
            self->viewModel()->specificationPageAddSpecificationDot();
            self->viewModel()->showInputAdd = true;
            self->tableView()->reloadData();
            self->addInputCell()->pullUpkeyBord();
        };
    }
    return m_addCell;
}

ECGSSpecificationsAddInputCell *ECGSSpecificationsController::addInputCell()
{
    if (!m_addInputCell) {
        m_addInputCell = ECGSSpecificationsAddInputCell::cellFromTableView<ECGSSpecificationsAddInputCell>(nullptr);
        // Kept by the page until the table takes it in; asking for the table here could make it
        // while it is being made (the table asks for its rows as it is set up).
        m_addInputCell->setParent(this);
        m_addInputCell->hide();
        QPointer<ECGSSpecificationsController> self(this);
        m_addInputCell->addNewSpecificationsBlock = [self](const QString &name) {
            if (self)
                self->addSpecifications(name);
        };
    }
    return m_addInputCell;
}

ECGSSpecificationsCell *ECGSSpecificationsController::specificationsCellAt(int row) const
{
    const ECGSSpecificationsModelPtr attribute = m_viewModel ? m_viewModel->attributeAt(row) : nullptr;
    if (!attribute)
        return nullptr;
    for (auto *cell : const_cast<ECGSSpecificationsController *>(this)->tableView()->viewport()->findChildren<ECGSSpecificationsCell *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (cell->isVisible() && cell->specificationsModel() == attribute)
            return cell;
    }
    return nullptr;
}

void ECGSSpecificationsController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("规格设置"));
    ECGSSpecificationsViewModel *vm = viewModel();
    vm->curSpecifications = curSpecifications;
    vm->selectedSaleAttrIdList = selectedSaleAttrIdList;
    vm->categoryId = categoryId;

    QPointer<ECGSSpecificationsController> self(this);
    QNBarButtonItem *done = UIBarButtonItem_Extension::itemWithTitle(
        QStringLiteral("完成"), QNStyleKit::theme("kAssist_one"), [self](QAbstractButton *) {
            // Only the pop: the choice goes back when the page has gone.
            if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
                nav->popViewControllerAnimated(true);
        });
    done->setParent(this);
    // No title inset toward the edge: our bar sets its items flush with the screen's edge, where
    // a 20-point inset would push the title's last glyph past it.
    QNNavigationViewController::setRightBarButtonItem(this, done);

    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(50);
    loadAttributes();
}

void ECGSSpecificationsController::loadAttributes()
{
    showLoading();
    QPointer<ECGSSpecificationsController> self(this);
    viewModel()->queryCategoryAttrInfoSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->reloadTable();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->showError(message);
            self->reloadTable();
        });
}

void ECGSSpecificationsController::reloadTable()
{
    tableView()->reloadData();
    if (viewModel()->showInputAdd)
        addInputCell()->pullUpkeyBord();
    else if (m_addInputCell && m_addInputCell->cellTextField()->hasFocus())
        m_addInputCell->hiddenkeyBord();
}

void ECGSSpecificationsController::showError(const QString &message)
{
    if (!message.isEmpty())
        QNSVP::showSVPWithType(kSpecPageToastType, message, kSpecPageToastSeconds, true, {});
}

void ECGSSpecificationsController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    if (!event->spontaneous())
        viewModel()->specificationPageViewPvDot();
}

void ECGSSpecificationsController::hideEvent(QHideEvent *event)
{
    QNBaseTableViewController::hideEvent(event);
    if (!event->spontaneous())
        handBack();
}

void ECGSSpecificationsController::handBack()
{
    // Ends the editing in the page first, as leaving it does: a typed value or name is sent.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    if (specificationsblock)
        specificationsblock(viewModel()->saveSpecifications());
}

int ECGSSpecificationsController::numberOfSectionsInTableView(QNTableView *)
{
    return 2;
}

int ECGSSpecificationsController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 ? int(viewModel()->dataList().size()) : 1;
}

QNTableViewCell *ECGSSpecificationsController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    if (indexPath.section == 1)
        return viewModel()->showInputAdd ? static_cast<QNTableViewCell *>(addInputCell()) : addCell();
    auto *cell = ECGSSpecificationsCell::cellFromTableView<ECGSSpecificationsCell>(tableView);
    QPointer<ECGSSpecificationsController> self(this);
    cell->deleteSpecifications = [self](const ECGSSpecificationsModelPtr &attribute) {
        if (self)
            self->deleteSpecifications(attribute);
    };
    cell->showModeSpecificationsValuesBlock = [self](const ECGSSpecificationsModelPtr &) {
        if (self)
            self->reloadTable();
    };
    cell->addSpecificationsValueBlock = [self](const ECGSSpecificationsModelPtr &attribute, const QString &text) {
        if (self)
            self->addSpecificationsValue(attribute, text);
    };
    cell->deleteSpecificationsValueBlock = [self](const ECGSSpecificationsModelPtr &attribute,
                                                  const ECGSSpecificationsValueModel &value) {
        if (self)
            self->deleteSpecificationsValue(attribute, value);
    };
    // A choice above the SKU cap is refused where it is made, not when the SKUs are built.
    cell->shouldSelectValueBlock = [self](const ECGSSpecificationsModelPtr &attribute, qsizetype index) {
        if (!self)
            return false;
        if (self->viewModel()->canSelectValue(attribute, index))
            return true;
        self->showError(ECGSSpecificationsViewModel::tooManySkusMessage());
        return false;
    };
    cell->setBaseModel(viewModel()->attributeAt(indexPath.row));
    return cell;
}

double ECGSSpecificationsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 1)
        return viewModel()->showInputAdd ? ECGSSpecificationsAddInputCell::kRowHeight : ECGSSpecificationsAddCell::kRowHeight;
    const ECGSSpecificationsModelPtr attribute = viewModel()->attributeAt(indexPath.row);
    if (!attribute)
        return 0;
    if (attribute->cellHeight <= 0)
        attribute->cellHeight = ECGSSpecificationsCell::heightForSpecifications(*attribute);
    return attribute->cellHeight;
}

// Each action runs under the loading view, which also keeps a second one from starting; an end
// of editing that comes while one runs (a reload moving the focus) is not a new action. A
// refusal leaves the page as it was (a typed name stays in its field).
void ECGSSpecificationsController::runAction(const Query &query, bool clearsInput)
{
    showLoading();
    QPointer<ECGSSpecificationsController> self(this);
    query(
        [self, clearsInput] {
            if (!self)
                return;
            self->hideLoading();
            if (clearsInput)
                self->addInputCell()->setInputText(QString());
            self->reloadTable();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->showError(message);
        });
}

void ECGSSpecificationsController::addSpecifications(const QString &name)
{
    if (name.isEmpty() || isLoadingShown())
        return;
    runAction([this, name](auto success, auto error) { viewModel()->queryAddSpecifications(name, success, error); },
              true);
}

void ECGSSpecificationsController::deleteSpecifications(const ECGSSpecificationsModelPtr &attribute)
{
    if (!attribute || isLoadingShown())
        return;
    runAction([this, attribute](auto success, auto error) {
        viewModel()->queryDeleteAttribute(attribute, success, error);
    });
}

void ECGSSpecificationsController::addSpecificationsValue(const ECGSSpecificationsModelPtr &attribute, const QString &text)
{
    if (!attribute || text.isEmpty() || isLoadingShown())
        return;
    runAction([this, attribute, text](auto success, auto error) {
        viewModel()->queryAddSpecificationsValue(text, attribute, success, error);
    });
}

void ECGSSpecificationsController::deleteSpecificationsValue(const ECGSSpecificationsModelPtr &attribute,
                                                             const ECGSSpecificationsValueModel &value)
{
    if (!attribute || isLoadingShown())
        return;
    runAction([this, attribute, value](auto success, auto error) {
        viewModel()->queryDeleteAttrValue(value, attribute, success, error);
    });
}

#include "moc_ECGSSpecificationsController.cpp"
