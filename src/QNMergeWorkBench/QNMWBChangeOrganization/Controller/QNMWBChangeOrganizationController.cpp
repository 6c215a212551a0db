/*
 * Lists organisation nodes in foldable sections and switches the session to the node the user
 * taps. Rows, headers and heights are all read from the view model's sections, so folding or
 * marking changes the model first and then reloads the table. A strip above the table opens a
 * separate search page, whose result is passed on through the same callback a tapped row uses. Two
 * rules hold the state together: opening one section folds the other open one, and choosing a node
 * clears the mark on the earlier one.
 */
#include "QNMWBChangeOrganizationController.h"

#include "ASCollectionData.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNMWBChangeOrganizationCell.h"
#include "QNMWBChangeOrganizationSearchController.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageOpen.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
// Height of the search strip and also the top of the table, so place() uses it for both.
constexpr int kOrgStripHeight = 54;
constexpr int kOrgNodeHeaderHeight = 40;

void orgReport(const QString &button)
{
    ASCollectionData::sharedASCollectionData()->collectionData({{QStringLiteral("button_name"), button}},
                                                               ASCollectionData::EventTypeCustom,
                                                               ASCollectionData::EventNameSdkTap);
}

void orgFill(QWidget *view, const char *colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, mwbs::hex(colour));
    view->setPalette(palette);
}

QLabel *orgLabel(QWidget *parent, const QString &text, const QFont &font, const char *colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, mwbs::hex(colour));
    label->setPalette(palette);
    return label;
}
} // namespace

// The merchant id is handed back as the session already has it: only the node changes, not the
// merchant.
void qnmwbSwitchToNode(const QNMWBChangeOrganizationItemModel &node)
{
    QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    session.setVid(node.vid, node.vidName, node.vidType, node.vidPath, node.vidTypeName, session.merchantId());
}

// The labels are set once when the view is built, so a view that is kept goes on showing the node
// that was current then. The width is 375 - 124 = 251.
QWidget *qnmwbOrganizationTitleView(QWidget *parent)
{
    auto *view = new QWidget(parent);
    const int width = 375 - 124;
    view->setFixedSize(width, int(mwbs::kNavigationBarHeight));
    QLabel *title = orgLabel(view, QStringLiteral("切换组织"), mwbs::font(16, QFont::Bold), mwbs::kMainText);
    title->setObjectName(QStringLiteral("organisationTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 9, width, 19);
    // A store without an organisation node of its own is itself what the workbench works on, as
    // the workbench's title shows it.
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    const QString current = session.vidName().isEmpty() ? session.shopName() : session.vidName();
    QLabel *node = orgLabel(view, QString(), UIFont_PZ::barndFont(12), mwbs::kSecondaryText);
    node->setObjectName(QStringLiteral("currentOrganisation"));
    node->setAlignment(Qt::AlignCenter);
    const int nodeWidth = 160;
    // Centred under the title: (251 - 160) / 2 gives x = 45, and 9 + 19 + 1 puts it at y = 29, one
    // pixel below the title's bottom edge.
    node->setGeometry((width - nodeWidth) / 2, 9 + 19 + 1, nodeWidth, 14);
    // QLabel does not shorten text itself, so a long name is cut to the label's width here. The
    // metrics come from the label, which must already have its final font.
    node->setText(node->fontMetrics().elidedText(QStringLiteral("当前组织：%1").arg(current), Qt::ElideRight, nodeWidth));
    return view;
}

QNMWBChangeOrganizationController *QNMWBChangeOrganizationController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBChangeOrganizationController>(from, args, animated);
}

void QNMWBChangeOrganizationController::registerEntry()
{
    QNPageEntry<Args>::install([](QWidget *from, const Args &args, bool animated) -> QWidget * {
        return open(from, args, animated);
    });
}

// Reads the callback out of a loosely typed map. When taken is given, it receives the keys that
// were actually used, so a caller can tell a missing callback from one that was passed.
QNMWBChangeOrganizationController::Args QNMWBChangeOrganizationController::fromVariantMap(const QVariantMap &params,
                                                                                          QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("changeOrganizationBlock", args.changeOrganizationBlock);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNMWBChangeOrganizationController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Assigned only when the map held the key; otherwise a map without it would wipe a callback
    // set earlier.
    if (taken.contains(QLatin1String("changeOrganizationBlock")))
        changeOrganizationBlock = args.changeOrganizationBlock;
    return taken;
}

QNMWBChangeOrganizationController::QNMWBChangeOrganizationController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("切换组织"));
}

QNMWBChangeOrganizationController::~QNMWBChangeOrganizationController() = default;

// Made on first use, so reach the view model through this method; the member itself may still be
// null.
QNMWBChangeOrganizationViewModel *QNMWBChangeOrganizationController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBChangeOrganizationViewModel>(this);
    return m_viewModel.get();
}

QWidget *QNMWBChangeOrganizationController::navigationTitleView()
{
    if (!m_navigationTitleView)
        m_navigationTitleView = qnmwbOrganizationTitleView(nullptr);
    return m_navigationTitleView;
}

// Built on first call with a bar sized for a 375 wide page; place() later fits it to the real
// width.
QWidget *QNMWBChangeOrganizationController::searchView()
{
    if (!m_searchView) {
        m_searchView = new QWidget(this);
        m_searchView->setObjectName(QStringLiteral("organisationSearchStrip"));
        orgFill(m_searchView, mwbs::kWhite);
        m_searchBar = new PZSearchBar(QRectF(14, 9, 375 - 28, 36), QStringLiteral("请输入组织名称"), m_searchView);
        // The strip only opens the search page: its field takes no typing here.
        m_searchBar->searchTextFiled()->setEnabled(false);
        // Lets mouse events fall through the bar to the strip, since the event filter below
        // watches only the strip.
        m_searchBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_searchView->installEventFilter(this);
    }
    return m_searchView;
}

QWidget *QNMWBChangeOrganizationController::selectedNodeView()
{
    // Created without a parent; viewDidLoad hands it to the table as its header view.
    if (!m_selectedNodeView) {
        // The strip sits in the table's viewport, whose roles a plain palette would give way to:
        // its fill and the label's colours are the component views' own.
        m_selectedNodeView = new QWidget;
        UIView_PZ::setBackgroundColor(m_selectedNodeView, QBrush(mwbs::hex(mwbs::kCardBackground)));
        PZLabel *label = PZLabel::label(QStringLiteral("选择组织"), mwbs::hex(mwbs::kSecondaryText), UIFont_PZ::barndFont(12),
                                        mwbs::hex(mwbs::kCardBackground));
        label->setObjectName(QStringLiteral("chooseOrganisation"));
        label->setParent(m_selectedNodeView);
        label->setGeometry(14, 13, 60, 14);
    }
    return m_selectedNodeView;
}

QPixmap QNMWBChangeOrganizationController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_No_Data_Organization")));
}

void QNMWBChangeOrganizationController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNNavigationViewController::setTitleView(this, navigationTitleView());
    orgFill(this, mwbs::kCardBackground);
    // The strip has to exist before place() runs, because place() skips a strip that has not been
    // built. As a child created late, it also needs an explicit show.
    searchView()->show();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setTableHeaderView(selectedNodeView());
    table->setTableHeaderViewHeight(kOrgNodeHeaderHeight);
    place();
}

// Makes the table a direct child of the page, so its geometry in place() is in page coordinates.
// Qt hides a widget when its parent changes, hence the show() afterwards.
void QNMWBChangeOrganizationController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBChangeOrganizationController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

// Can be called from a resize or during set-up, before the strip or the table exists, so each is
// placed only if present. On a page 600 high the strip takes 54 and the table the remaining 546; a
// page lower than the strip gives the table height 0, not a negative one.
void QNMWBChangeOrganizationController::place()
{
    if (m_searchView) {
        m_searchView->setGeometry(0, 0, width(), kOrgStripHeight);
        // The bar is created together with the strip, so the check on the strip covers it too.
        m_searchBar->setFrame(QRectF(14, 9, qMax(0, width() - 28), 36));
    }
    // Looks the table up among the children, which gives null as long as none has been attached.
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, kOrgStripHeight, width(), qMax(0, height() - kOrgStripHeight));
}

// Acts on the release, not the press. Releases of other buttons on the strip are swallowed without
// opening anything, and all other events go on to the base class.
bool QNMWBChangeOrganizationController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchView && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            clickSearchAction();
        return true;
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

void QNMWBChangeOrganizationController::clickSearchAction()
{
    // The block is handed to another page and may be called after this one is gone; the guarded
    // pointer then turns it into a no-op. The page's own callback is looked up at the time of the
    // call, so one set after the search page opened is still used.
    QPointer<QNMWBChangeOrganizationController> self(this);
    const CTMediatorBlock searchBlock = [self](const QVariant &name) {
        if (self && self->changeOrganizationBlock)
            self->changeOrganizationBlock(name);
    };
    m_searchPage = QNMWBChangeOrganizationSearchController::open(this, {searchBlock});
}

int QNMWBChangeOrganizationController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->sectionCount();
}

// The count comes from vidInfoList() alone; a section the view model does not have counts as 0
// rows.
int QNMWBChangeOrganizationController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const QNMWBChangeOrganizationSectionPtr model = viewModel()->sectionAt(section);
    return model ? int(model->vidInfoList().size()) : 0;
}

// A cell is returned even when the row no longer exists in the model; it is then just not filled
// with a new node.
QNTableViewCell *QNMWBChangeOrganizationController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                    const QNIndexPath &indexPath)
{
    QNMWBChangeOrganizationCell *cell = QNMWBChangeOrganizationCell::changeOrganizationCellWithTableView(tableView);
    const QNMWBChangeOrganizationSectionPtr section = viewModel()->sectionAt(indexPath.section);
    if (section && indexPath.row < section->vidInfoList().size())
        cell->setBaseModel(section->vidInfoList().at(indexPath.row));
    return cell;
}

// Uses the same bounds as the cell method, so a row the model has lost takes up no height.
double QNMWBChangeOrganizationController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNMWBChangeOrganizationSectionPtr section = viewModel()->sectionAt(indexPath.section);
    if (!section || indexPath.row >= section->vidInfoList().size())
        return 0;
    return section->vidInfoList().at(indexPath.row)->rowHeight();
}

double QNMWBChangeOrganizationController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const QNMWBChangeOrganizationSectionPtr model = viewModel()->sectionAt(section);
    return model ? model->headerHeight() : 0;
}

QWidget *QNMWBChangeOrganizationController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    QNMWBChangeOrganizationHeaderView *header = QNMWBChangeOrganizationHeaderView::headerView(tableView);
    // The header reports this number back when tapped, so it must be set each time the header is
    // prepared for a section.
    header->section = section;
    header->setUpModel(viewModel()->sectionAt(section));
    QPointer<QNMWBChangeOrganizationController> self(this);
    header->clickBlock = [self](int tapped) {
        if (self)
            self->clickHeader(tapped);
    };
    return header;
}

// isFlow() true means folded. With section 0 open and section 2 tapped, 2 is opened first, then
// the loop finds 0 still open and folds it. A tap on an open section, or on one that does not
// exist, changes nothing.
void QNMWBChangeOrganizationController::clickHeader(int section)
{
    const QNMWBChangeOrganizationSectionPtr tapped = viewModel()->sectionAt(section);
    // An open section is not folded by its own header: one section stays open.
    if (!tapped || !tapped->isFlow())
        return;
    tapped->setIsFlow(false);
    for (int i = 0; i < viewModel()->sectionCount(); ++i) {
        const QNMWBChangeOrganizationSectionPtr other = viewModel()->sectionAt(i);
        // The tapped section is open by now as well, so it has to be left out or the loop could
        // fold it again.
        if (i != section && !other->isFlow()) {
            other->setIsFlow(true);
            // At most one other section is open, so the search can end at the first one found.
            break;
        }
    }
    tableView()->reloadData();
    // Records which section is open now, and the more-data state below is then set from that
    // section instead of the one just folded.
    viewModel()->selectedSection = section;
    resetMoreDataView(viewModel()->isMoreForSection(section));
}

// Moves the mark to the tapped node, switches the session to it, leaves the page and reports the
// name. For example, with row 3 of section 0 marked and row 2 of section 1 tapped, section 0 goes
// back to -1, its row 3 loses the mark, and section 1 then holds 2.
void QNMWBChangeOrganizationController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const QNMWBChangeOrganizationSectionPtr section = viewModel()->sectionAt(indexPath.section);
    if (!section || indexPath.row < 0 || indexPath.row >= section->vidInfoList().size())
        return;
    orgReport(QStringLiteral("节点点击"));
    for (int i = 0; i < viewModel()->sectionCount(); ++i) {
        const QNMWBChangeOrganizationSectionPtr marked = viewModel()->sectionAt(i);
        // -1 stands for a section without a chosen row.
        if (marked->selectedIndex == -1)
            continue;
        // Tapping the row that is already marked skips the clearing, but the switch, the pop and
        // the callback still run.
        if (i != indexPath.section || marked->selectedIndex != indexPath.row) {
            // A refresh may have left the mark past the section's new end: only a node that
            // exists loses it.
            if (marked->selectedIndex >= 0 && marked->selectedIndex < marked->vidInfoList().size())
                marked->vidInfoList().at(marked->selectedIndex)->isSelected = false;
            marked->selectedIndex = -1;
        }
        // Only one section carries a mark at a time, so the loop stops after the first it meets,
        // cleared or not.
        break;
    }
    const QNMWBChangeOrganizationItemPtr node = section->vidInfoList().at(indexPath.row);
    // The index in the section and the flag on the node describe the same mark and must change
    // together: the clearing loop above finds the old node through the index.
    section->selectedIndex = indexPath.row;
    node->isSelected = true;
    qnmwbSwitchToNode(*node);
    tableView->reloadData();
    // There is nothing to pop when the page was not opened inside a navigation stack; the callback
    // below runs either way.
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
    // Passes just the node's name, the same kind of value the search page's block forwards.
    if (changeOrganizationBlock)
        changeOrganizationBlock(node->vidName);
}

#include "moc_QNMWBChangeOrganizationController.cpp"
