/*
 * Lets the group leader tick which information buyers have to fill in, and saves the choice with
 * the button at the bottom. The ticks live in userFillAray of the detail view model: a tap flips
 * an entry there, the table redraws from it, and clickCommit asks the same view model to save.
 * After a successful save the page closes and posts ECGroupBuyActivityDetailRefersh.
 */
#include "ECGroupBuyActivitySettingController.h"

#include "ECGroupBuyActivityDetailFillInfoCell.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyActivitySettingController *ECGroupBuyActivitySettingController::open(QWidget *from, const Args &args,
                                                                               bool animated)
{
    return qnOpenPage<ECGroupBuyActivitySettingController>(from, args, animated);
}

ECGroupBuyActivitySettingController::ECGroupBuyActivitySettingController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    setWindowTitle(QStringLiteral("需用户填写"));
}

ECGroupBuyActivityDetailViewModel *ECGroupBuyActivitySettingController::viewModel()
{
    // A shared view model takes precedence, and then the ticks change in its list at once, not
    // only on commit. Without one the page creates its own on first use and keeps it.
    if (m_shared)
        return m_shared.data();
    if (!m_own)
        m_own = QNBaseViewModel::viewModelWithVC<ECGroupBuyActivityDetailViewModel>(this);
    return m_own.get();
}

void ECGroupBuyActivitySettingController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("需用户填写"));
    tableView()->setSeparatorColor(Qt::transparent);
    m_headerView = new ECGroupBuyActivityDetailFillInfoView(
        QRect(0, 0, int(Style::screenWidth()), ECGroupBuyActivityDetailFillInfoView::kHeight));
    tableView()->setTableHeaderView(m_headerView);
    tableView()->setTableHeaderViewHeight(ECGroupBuyActivityDetailFillInfoView::kHeight);
    // A clear area: the hint sits on the page's background above the white strip of the button.
    m_bottomBGView = new QWidget(this);
    m_commitBGView = new QWidget(m_bottomBGView);
    Style::paint(m_commitBGView, Qt::white);
    m_tipsLabel = new QLabel(QStringLiteral("下次发起接龙时，默认使用上一次设置信息"), m_bottomBGView);
    m_tipsLabel->setTextFormat(Qt::PlainText);
    m_tipsLabel->setAlignment(Qt::AlignCenter);
    m_tipsLabel->setFont(Style::font(13));
    m_tipsLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Style::sheetColour(Style::kHintColor)));
    m_commitButton = new QPushButton(QStringLiteral("确定"), m_commitBGView);
    m_commitButton->setFont(Style::font(Style::kPlainButtonTitleSize));
    m_commitButton->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: %1; border-radius: 16px; }")
                                      .arg(Style::hex(QLatin1String(Style::kBlueColor)).name()));
    connect(m_commitButton, &QPushButton::clicked, this, [this] { clickCommit(); });
    // Qt keeps a child widget hidden if it is added after its parent became visible, so the panel
    // is shown explicitly; the strip, hint and button inside appear with it.
    m_bottomBGView->show();
    // Has to come after all bottom widgets exist: place() checks only m_bottomBGView and then uses
    // the strip, the hint and the button as well.
    place();
}

void ECGroupBuyActivitySettingController::tableHeaderBeginRefreshing()
{
    QPointer<ECGroupBuyActivitySettingController> self(this);
    viewModel()->requestLeaderUserContentSuccessBlock(
        [self] {
            if (!self)
                return;
            self->tableView()->reloadData();
            self->tableViewDidFinishTriggerHeader(true, true, false);
        },
        // A failed load leaves the list as it was and the pull-down in place; the service has
        // shown the server's message.
        nullptr);
}

// Saves the ticks and leaves only on success. A failed save keeps the page open with the ticks as
// they are, so the leader can press the button again.
void ECGroupBuyActivitySettingController::clickCommit()
{
    QPointer<ECGroupBuyActivitySettingController> self(this);
    viewModel()->requestaddLeaderUserWriteContentSuccessBlock(
        [self] {
            if (!self)
                return;
            // The page may not sit in a navigation controller; then nothing is popped, but the
            // notification still goes out. The code after the pop no longer uses this page.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
            QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("ECGroupBuyActivityDetailRefersh"));
        },
        nullptr);
}

int ECGroupBuyActivitySettingController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->userFillAray.size());
}

QNTableViewCell *ECGroupBuyActivitySettingController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    // Cells are reused: each fill sets everything a row shows, so a reload makes no new ones.
    auto *cell = ECGroupBuyActivityDetailFillInfoCell::cellFromTableView<ECGroupBuyActivityDetailFillInfoCell>(table);
    const auto &items = viewModel()->userFillAray;
    // Guards against a row number past the end of the list; such a row gets a cell that is not
    // filled.
    if (indexPath.row < items.size())
        cell->setModel(items.at(indexPath.row));
    return cell;
}

double ECGroupBuyActivitySettingController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 50;
}

void ECGroupBuyActivitySettingController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    auto &items = viewModel()->userFillAray;
    // A tap counts only while canBeModify is set and the entry is not mustIncluded. An optional
    // entry goes from off to on with the first tap and back to off with the second; a mandatory
    // one stays as it is. The list is taken by reference above so that the change lands in the
    // view model.
    if (indexPath.row >= 0 && indexPath.row < items.size() && viewModel()->canBeModify && !items[indexPath.row].mustIncluded)
        items[indexPath.row].included = !items[indexPath.row].included;
    table->reloadData();
}

void ECGroupBuyActivitySettingController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

void ECGroupBuyActivitySettingController::place()
{
    // A resize can arrive before viewDidLoad has built the bottom panel.
    if (!m_bottomBGView)
        return;
    // 100 high, 34 more over a bottom safe area.
    const int bottom = 100 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    // At a height of 700 without the safe area, bottom is 100: the table is 590 high, 10 stay
    // free, and the panel starts at 600. With the safe area bottom is 134, the table 556 and the
    // panel starts at 566. The lower bound of 0 matters on a page too low for panel and gap, where
    // the difference would be negative.
    tableView()->setGeometry(0, 0, width(), std::max(0, height() - bottom - 10));
    m_bottomBGView->setGeometry(0, height() - bottom, width(), bottom);
    // Coordinates count from each widget's parent. The hint takes 12 to 30 of the panel, the strip
    // starts at 40, and the button, 10 below the strip's top, covers 50 to 90 of the panel. The
    // extra 34 thus end up as white space under the button.
    m_commitBGView->setGeometry(0, 40, width(), bottom - 40);
    m_tipsLabel->setGeometry(0, 12, width(), 18);
    m_commitButton->setGeometry(15, 10, width() - 30, 40);
}

#include "moc_ECGroupBuyActivitySettingController.cpp"
