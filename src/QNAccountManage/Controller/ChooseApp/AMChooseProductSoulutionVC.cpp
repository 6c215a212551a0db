/*
 * Shows an industry's solutions in named sections under a menu bar and keeps the two in step. A
 * tap on the menu scrolls to the section of that name, and scrolling selects the name of the first
 * visible section. Menu items and sections have separate numbering, so they are matched by name in
 * both directions. Creation runs from the row's button through the view model, with an overlay
 * shown until the answer, and ends on the success page. The industry id is set in the constructor,
 * ahead of the first load.
 */
#include "AMChooseProductSoulutionVC.h"

#include "AMChooseAppStyle.h"
#include "AMChooseProductSoulutionTVCell.h"
#include "AMChooseProductSoulutionViewModel.h"
#include "AMCreateLoadingView.h"
#include "AMCreateSoulutionAppSuccessVC.h"
#include "PZMenuBar.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"

#include <QLabel>

namespace {
constexpr int kProductMenuHeight = 44;
// The menu's height of 44 and a gap of 10; a change to the menu's height has to be carried over
// here.
constexpr int kTableTop = 54;
constexpr double kProductHeaderHeight = 51;
constexpr double kProductFooterHeight = 10;
constexpr double kProductRowHeight = 74;
} // namespace

AMChooseProductSoulutionVC::AMChooseProductSoulutionVC(const QString &industryId, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
    , m_ownedViewModel(QNBaseViewModel::viewModelWithVC<AMChooseProductSoulutionViewModel>(this))
{
    // A plain pointer to the object that m_ownedViewModel owns; it must not be deleted through
    // this one.
    m_viewModel = m_ownedViewModel.get();
    m_viewModel->industryId = industryId;
}

// The guarded pointer reads null if the overlay's host was destroyed first, and deleting null does
// nothing.
AMChooseProductSoulutionVC::~AMChooseProductSoulutionVC()
{
    // The overlay lives on the navigation controller; it goes with the page.
    delete m_createLoadingImageView.data();
}

QNBaseViewModel *AMChooseProductSoulutionVC::viewModel()
{
    return m_viewModel;
}

QStringList AMChooseProductSoulutionVC::menuItemTitles()
{
    return AMChooseProductSoulutionViewModel::menuItemTitles();
}

void AMChooseProductSoulutionVC::viewDidLoad()
{
    // The bar exists before the base starts the first load, whose answer selects in it.
    m_menuBar = new PZMenuBar(QRect(0, 0, std::max(width(), 1), kProductMenuHeight), PZMenuItemEqualSpace::equalWidth, this);
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("选择产品/解决方案"));
    m_menuBar->setItemSpace(0);
    m_menuBar->setSelectedLineCornerRadius(1.5);
    // Three items fill the width: 125 each at 375. Before layout the width may be 0, and the lower
    // bound of 3 keeps an item at least 1 wide.
    m_menuBar->setMinItemSize(QSizeF(std::max(width(), 3) / 3.0, kProductMenuHeight));
    m_menuBar->setSelectedTitleColor(UIColor_PZ::shex(AMChooseAppStyle::kTitleHex));
    m_menuBar->updateWithTitleItems(menuItemTitles());
    m_menuBar->show();
    QPointer<AMChooseProductSoulutionVC> self(this);
    m_menuBar->setDidSelectedItemAction([self](const PZIndexPath &indexPath) {
        if (self)
            self->menuTapped(indexPath.item);
    });

    QNTableView *table = tableView();
    UIView_PZ::setBackgroundColor(table, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    table->setTableFooterView(nullptr);
    table->setSeparatorColor(Qt::transparent);
    // Each scroll step asks which section is on top, so followList must stay cheap and do nothing
    // while the section is the same.
    connect(table, &QNTableView::contentOffsetChanged, this, [this](int) { followList(); });
}

// Places the table below the menu instead of over the whole page. The geometry is the same as in
// resizeEvent, and the two must stay equal.
void AMChooseProductSoulutionVC::addSubTableview()
{
    tableView()->setParent(this);
    tableView()->setGeometry(0, kTableTop, width(), std::max(0, height() - kTableTop));
    tableView()->show();
}

void AMChooseProductSoulutionVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Before viewDidLoad there is no menu, and then the table is left alone too.
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, width(), kProductMenuHeight);
        m_menuBar->setMinItemSize(QSizeF(width() / 3.0, kProductMenuHeight));
        tableView()->setGeometry(0, kTableTop, width(), std::max(0, height() - kTableTop));
    }
}

void AMChooseProductSoulutionVC::loadData(bool isHeader)
{
    QPointer<AMChooseProductSoulutionVC> self(this);
    m_viewModel->loadDatas([self, isHeader](bool) {
        if (!self)
            return;
        // An unreadable answer ends the refresh with a toast and without a reload, and leaves the
        // menu's selection as it was.
        if (self->m_viewModel->productsUnreadable) {
            self->makeToastWithMessage(AMChooseProductSoulutionViewModel::productsUnreadableText());
            self->tableViewDidFinishTriggerHeader(isHeader, false, false);
            return;
        }
        self->tableViewDidFinishTriggerHeader(isHeader, true, false);
        // The reload above runs on the next turn of the main loop; select after it.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self)
                    self->changeMenuBarToIndex(0);
            },
            Qt::QueuedConnection);
    });
}

int AMChooseProductSoulutionVC::numberOfSectionsInTableView(QNTableView *)
{
    return int(m_viewModel->dataList().size());
}

int AMChooseProductSoulutionVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto sections = m_viewModel->sections();
    // Guards against a section index from before the list changed: it has 0 rows.
    return section >= 0 && section < sections.size() ? int(sections.at(section).dataList.size()) : 0;
}

QNTableViewCell *AMChooseProductSoulutionVC::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                            const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMChooseProductSoulutionTVCell>(tableView);
    const auto sections = m_viewModel->sections();
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return cell;
    const auto &rows = sections.at(indexPath.section).dataList;
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return cell;
    // A copy, since sections is local to this call.
    const AMChooseProductSoulutionModel model = rows.at(indexPath.row);
    cell->updatelogo(model.logo, model.solutionName, model.introduce);
    cell->setIsLastRow(indexPath.row == rows.size() - 1);
    QPointer<AMChooseProductSoulutionVC> self(this);
    // The row's own ids, not its position: a refresh may move rows.
    cell->createBlock = [self, id = model.solutionId, bizType = model.bizType] {
        if (self)
            self->nowCreateWithSolutionId(id, bizType);
    };
    return cell;
}

double AMChooseProductSoulutionVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kProductRowHeight;
}

double AMChooseProductSoulutionVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kProductHeaderHeight;
}

double AMChooseProductSoulutionVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kProductFooterHeight;
}

QWidget *AMChooseProductSoulutionVC::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const auto sections = m_viewModel->sections();
    const int w = tableView ? tableView->viewport()->width() : width();
    auto *header = new QWidget;
    header->resize(w, int(kProductHeaderHeight));
    // The header spans the full width in the page's colour; the white card inside it is inset by
    // 10 on both sides.
    UIView_PZ::setBackgroundColor(header, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    auto *card = new QWidget(header);
    // Both fill with their own colour, not the Base role they would take from the table's viewport.
    header->setBackgroundRole(QPalette::Window);
    card->setBackgroundRole(QPalette::Window);
    card->setGeometry(10, 0, std::max(0, w - 20), int(kProductHeaderHeight));
    UIView_PZ::setBackgroundColor(card, QBrush(Qt::white));
    UIView_PZ::setCornerRadius(card, 6, UIRectCorner::topLeft | UIRectCorner::topRight);
    auto *label = new QLabel(section >= 0 && section < sections.size() ? sections.at(section).name : QString(), card);
    label->setObjectName(QStringLiteral("sectionTitle"));
    // Measured inside the card: at w = 375 the card is 355 wide and the label runs from 14 to 341,
    // leaving 14 on the right.
    label->setGeometry(14, 0, std::max(0, w - 48), int(kProductHeaderHeight));
    label->setFont(AMChooseAppStyle::brandFont(15, true));
    label->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex, "white"));
    return header;
}

QWidget *AMChooseProductSoulutionVC::tableViewViewForFooterInSection(QNTableView *, int)
{
    auto *footer = new QWidget;
    UIView_PZ::setBackgroundColor(footer, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    return footer;
}

// The index counts menu titles, not sections, so the title is looked up among the section names.
void AMChooseProductSoulutionVC::menuTapped(int index)
{
    const QStringList titles = menuItemTitles();
    if (index < 0 || index >= titles.size())
        return;
    const auto sections = m_viewModel->sections();
    for (int section = 0; section < sections.size(); ++section) {
        // A section without rows is passed over, for there is no row 0 to scroll to; a title with
        // no section leaves the table where it is.
        if (sections.at(section).name == titles.at(index) && !sections.at(section).dataList.isEmpty())
            tableView()->scrollToRowAtIndexPath(QNIndexPath::indexPathForRow(0, section));
    }
}

void AMChooseProductSoulutionVC::followList()
{
    if (!m_menuBar)
        return;
    const QList<QNIndexPath> visible = tableView()->indexPathsForVisibleRows();
    // No visible rows, as before the first load, means nothing to follow, and first() below needs
    // a non-empty list.
    if (visible.isEmpty() || m_viewModel->dataList().isEmpty())
        return;
    const int section = visible.first().section;
    const auto sections = m_viewModel->sections();
    if (section < 0 || section >= sections.size())
        return;
    const int item = int(menuItemTitles().indexOf(sections.at(section).name));
    // Selects only when the name on top has changed, not on every scroll step within one section.
    if (item != m_menuBar->selectedIndex())
        changeMenuBarToIndex(section);
}

// Takes a section index and translates it to a menu item. With titles A, B, C and sections A and
// C, section 1 selects item 2.
void AMChooseProductSoulutionVC::changeMenuBarToIndex(int section)
{
    if (!m_menuBar)
        return;
    const auto sections = m_viewModel->sections();
    // With no section or just one, the first item is selected whatever the section's name is.
    if (sections.size() < 2) {
        m_menuBar->didSelectItemAtIndex(0);
        return;
    }
    if (section < 0 || section >= sections.size())
        return;
    const int item = int(menuItemTitles().indexOf(sections.at(section).name));
    // A section whose name is not among the titles gives -1 and leaves the selection unchanged.
    if (item >= 0)
        m_menuBar->didSelectItemAtIndex(item);
}

void AMChooseProductSoulutionVC::showCreateLoading(bool shown)
{
    if (!m_createLoadingImageView) {
        // Hosted by the navigation controller, so that the overlay covers its whole area and not
        // just this page; the window stands in when there is none.
        QWidget *host = QNNavigationViewController::navigationControllerOf(this);
        if (!host)
            host = window();
        auto *overlay = new AMCreateLoadingView(host);
        // Made once and reused. The guarded pointer turns null if the host deletes the overlay,
        // and the next call then makes a new one.
        m_createLoadingImageView = overlay;
    }
    QWidget *overlay = m_createLoadingImageView;
    if (shown) {
        // Fitted again at each showing, because the host may have been resized while the overlay
        // was hidden.
        overlay->setGeometry(overlay->parentWidget()->rect());
        overlay->raise();
        overlay->show();
    } else {
        overlay->hide();
    }
}

// Shows the overlay before the request goes out, and takes it away first thing in the answer,
// ahead of either outcome.
void AMChooseProductSoulutionVC::nowCreateWithSolutionId(const QString &solutionId, const QString &bizType)
{
    showCreateLoading(true);
    QPointer<AMChooseProductSoulutionVC> self(this);
    m_viewModel->nowCreateWithSolutionId(
        solutionId, bizType, [self](bool success, const QString &message, const AMSelAccountModel &account) {
            if (!self)
                return;
            self->showCreateLoading(false);
            if (!success) {
                self->makeToastWithMessage(message);
                return;
            }
            // The success page is created only once a navigation controller is found, so there is
            // nothing to delete otherwise.
            if (auto *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->pushViewController(new AMCreateSoulutionAppSuccessVC(account), true);
        });
}

#include "moc_AMChooseProductSoulutionVC.cpp"
