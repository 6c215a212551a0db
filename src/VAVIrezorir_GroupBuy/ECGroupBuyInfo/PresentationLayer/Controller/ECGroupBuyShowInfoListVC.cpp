/*
 * Shows the community's information as read-only grouped rows, with a bar at the bottom that opens
 * the editor. Each time the page is shown by the program, loadData() asks the view model for the
 * record, and the table is reloaded when the answer comes. The table callbacks then read the rows
 * back through rowAt(), and the row's style picks both the cell and the height, so those two
 * methods must change together. Icon taps end in desBtnAction(), which shows the explanation
 * beside the tapped button, and a tap that a common cell reports as type 2 leads to the phone
 * number change.
 */
#include "ECGroupBuyShowInfoListVC.h"

#include "CTMediator_VAVIrezorir_GroupBuy.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoCells.h"
#include "ECStatisticsDesMonostratumController.h"
#include "PZIphoneAdaptation.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

namespace {
// Values of row->style that need a cell or a height of their own; a row with another style is
// drawn and measured by QNCommonCell.
constexpr qint64 kShowInfoHintStyle = 99;
constexpr qint64 kShowInfoLedgerStyle = 98;
constexpr qint64 kShowInfoLogoStyle = 1;
} // namespace

// Grouped, whatever style is asked for.
ECGroupBuyShowInfoListVC::ECGroupBuyShowInfoListVC(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("社区管理"));
}

// Defaulted here, not in the header, because destroying the members needs their complete types.
ECGroupBuyShowInfoListVC::~ECGroupBuyShowInfoListVC() = default;

ECGroupBuyShowInfoListVC::Args ECGroupBuyShowInfoListVC::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // Clearing the list tells the caller that no key was used; the store is the current one,
    // whatever the parameters hold.
    if (taken)
        taken->clear();
    return Args{ECStoreContext::current()};
}

QStringList ECGroupBuyShowInfoListVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECGroupBuyShowInfoListViewModel *ECGroupBuyShowInfoListVC::viewModel()
{
    // Built on first use, so table callbacks may come before or after viewDidLoad(). rowAt() is
    // const and reads the member directly, which is why it checks for null itself.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyShowInfoListViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDesMonostratumController *ECGroupBuyShowInfoListVC::desMonostratumController()
{
    // One controller serves both kinds of hint and is reused for each tap; as a child of the page
    // it goes away with it.
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECGroupBuyShowInfoListVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("社区管理"));
    tableView()->setSeparatorColor(Qt::transparent);
    m_bottomBar = new QWidget(this);
    VAVIrezorir_GroupBuyStyle::paint(m_bottomBar, Qt::white);
    m_editButton = new QPushButton(QStringLiteral("编辑"), m_bottomBar);
    m_editButton->setFont(VAVIrezorir_GroupBuyStyle::font(16));
    m_editButton->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 20px; background: %1; }")
                                    .arg(VAVIrezorir_GroupBuyStyle::theme("kMain_one").name()));
    connect(m_editButton, &QPushButton::clicked, this, [this] { editInfoAction(); });
    m_bottomBar->show();
    placeViews();
}

void ECGroupBuyShowInfoListVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeViews();
}

// Can run from a resize before viewDidLoad() has made the bar, hence the null check; the button is
// created right after the bar and needs no check of its own. On a page 812 high with the extra 34,
// the bar is 94 and the table gets 718. The button sits in the bar's upper 60, which leaves the
// added strip free below it.
void ECGroupBuyShowInfoListVC::placeViews()
{
    const int bar = 60 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
    if (m_bottomBar) {
        m_bottomBar->setGeometry(0, height() - bar, width(), bar);
        m_editButton->setGeometry(15, 10, qMax(0, width() - 30), 40);
        m_bottomBar->raise();
    }
}

// Only the store is passed on, so clearWeChatPayInfo keeps its default false and the editor is not
// asked to start with empty WeChat rows.
void ECGroupBuyShowInfoListVC::editInfoAction() { ECGroupBuyEditInfoListVC::open(this, {m_store}); }

void ECGroupBuyShowInfoListVC::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and does not ask again.
    QNBaseGeneralTableController::showEvent(event);
    // Every return to the page asks again, so what was saved meanwhile shows.
    if (!event->spontaneous())
        loadData();
}

void ECGroupBuyShowInfoListVC::loadData()
{
    showLoading();
    // The answer can arrive after the page was closed; the guarded pointer is null by then and the
    // block does nothing. Until the answer comes, the table keeps the rows it had.
    QPointer<ECGroupBuyShowInfoListVC> self(this);
    viewModel()->loadGroupBuyInfoData([self] {
        if (!self)
            return;
        self->hideLoading();
        self->tableView()->reloadData();
    });
}

// Null for a section or row out of range, and before the view model exists. The callers accept
// null: the cell stays unfilled and the height falls back to 50.
QNCommonCellModelPtr ECGroupBuyShowInfoListVC::rowAt(const QNIndexPath &indexPath) const
{
    if (!m_viewModel)
        return nullptr;
    const auto sections = m_viewModel->sections();
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return nullptr;
    const auto &rows = sections.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : nullptr;
}

int ECGroupBuyShowInfoListVC::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->sections().size()); }

int ECGroupBuyShowInfoListVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

QNTableViewCell *ECGroupBuyShowInfoListVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    const qint64 style = row ? row->style : 0;
    // The record may still be null here, so each test below checks it first; without a record the
    // icon is shown, but its tap does nothing.
    const auto &info = viewModel()->infoData;
    QPointer<ECGroupBuyShowInfoListVC> self(this);
    if (row && (style == kShowInfoHintStyle || style == kShowInfoLedgerStyle)) {
        auto *cell = ECGroupBuyShowInfoFloatTextCell::cellFromTableView<ECGroupBuyShowInfoFloatTextCell>(table);
        if (style == kShowInfoHintStyle) {
            cell->setTexts(row->key(), row->value);
            // The icon is there only while the status is not 1. imageClickAction() tests the same
            // condition again and also needs a message to show.
            cell->hiddenRightImage(info && info->enableStatus == 1);
            // Set at each fill, because the block carries the indexPath of the row being filled.
            cell->imageClickBlock = [self, indexPath](QPushButton *button) {
                if (self)
                    self->imageClickAction(indexPath, button);
            };
        } else {
            // An empty value is replaced by the prompt. The height method makes the same
            // replacement, and the two texts must stay equal or the row is measured for a text it
            // does not show.
            cell->setTexts(row->key(), row->value.isEmpty() ? QStringLiteral("填写后奖励可快速结算至微信零钱") : row->value);
            cell->hiddenRightImage(info && info->weChatLedger == 1);
            cell->imageClickBlock = [self, indexPath](QPushButton *button) {
                if (self)
                    self->weChatLedgerClickAction(indexPath, button);
            };
        }
        return cell;
    }
    if (row && style == kShowInfoLogoStyle) {
        auto *cell = ECGroupBuyLogoInfoCell::cellFromTableView<ECGroupBuyLogoInfoCell>(table);
        cell->setTitle(row->key());
        cell->setLogoImgUrl(row->value);
        cell->setShowRightArrow(false);
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    // The delegate call is what brings taps on the cell's text to commonCell().
    cell->setDelegate(this);
    cell->setIsShowSepLine(true);
    if (row)
        cell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
    return cell;
}

double ECGroupBuyShowInfoListVC::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 50;
    if (row->style == kShowInfoHintStyle || row->style == kShowInfoLogoStyle)
        return 50;
    if (row->style == kShowInfoLedgerStyle) {
        // This row's text can wrap, so a temporary cell is filled with the same texts and icon
        // state as the displayed one and asked for its height. Before the table has a width, the
        // screen's width is used.
        ECGroupBuyShowInfoFloatTextCell measure;
        measure.setTexts(row->key(), row->value.isEmpty() ? QStringLiteral("填写后奖励可快速结算至微信零钱") : row->value);
        const auto &info = viewModel()->infoData;
        measure.hiddenRightImage(info && info->weChatLedger == 1);
        return measure.heightForWidth(table->width() > 0 ? table->width() : int(VAVIrezorir_GroupBuyStyle::screenWidth()));
    }
    // Gets the same row, position and row count as setModel() in the cell method, so that height
    // and drawing start from the same data.
    return QNCommonCell::heightOfRow(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
}

double ECGroupBuyShowInfoListVC::tableViewHeightForHeaderInSection(QNTableView *, int) { return 40; }

double ECGroupBuyShowInfoListVC::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.000001; }

QWidget *ECGroupBuyShowInfoListVC::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECGroupBuyEditInfoListHeaderView;
    const auto titles = viewModel()->getSectionDataSource();
    // A section without an entry in the source keeps an untitled header.
    if (section >= 0 && section < titles.size())
        header->setTitle(titles.at(section).value(QStringLiteral("title")).toString());
    return header;
}

QWidget *ECGroupBuyShowInfoListVC::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECGroupBuyShowInfoListVC::imageClickAction(const QNIndexPath &, QPushButton *button)
{
    const auto &info = viewModel()->infoData;
    if (!info || info->enableStatus == 1 || info->message.isEmpty())
        return;
    desBtnAction(button, {info->message});
}

void ECGroupBuyShowInfoListVC::weChatLedgerClickAction(const QNIndexPath &, QPushButton *button)
{
    const auto &info = viewModel()->infoData;
    if (!info || info->weChatLedger == 1 || info->wechatLedgermessage.isEmpty())
        return;
    desBtnAction(button, info->wechatLedgermessage);
}

// Maps the button's centre into page coordinates, so the hint follows the row even when the table
// is scrolled. A button 20 high whose top is at y 300 gives 309, since QRect::center() rounds
// down.
void ECGroupBuyShowInfoListVC::desBtnAction(QPushButton *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    const QPoint point = button->mapTo(this, button->rect().center());
    desMonostratumController()->showToController(this, descriptionDes, double(float(point.y())));
}

void ECGroupBuyShowInfoListVC::gotoChangePhoneNumberVC() { CTMediator_VAVIrezorir_GroupBuy::goToAM_UpdatePhoneNumber(this); }

void ECGroupBuyShowInfoListVC::commonCell(QNCommonCell *, const QString &, int textType)
{
    // Only a "click" value starts the change; a "tel" value dials nothing here.
    if (textType == 2)
        gotoChangePhoneNumberVC();
}

#include "moc_ECGroupBuyShowInfoListVC.cpp"
