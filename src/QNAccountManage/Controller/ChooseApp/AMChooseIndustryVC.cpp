/*
 * Chooses the wizard's first page by the server's answer, and draws the industry page as a grid of
 * hand-placed widgets. The view model's industriesList is the one source of the grid:
 * queryIndustryList has it filled, reloadData turns it into headers, chips and footers, and
 * didSelectItem looks the tapped chip up in it by section and row. Nothing is updated in place; a
 * new answer, a resize or a selection rebuilds the whole grid. Tap handling is therefore queued,
 * so that a chip is not deleted inside its own event.
 */
#include "AMChooseIndustryVC.h"

#include "AMChooseAppStyle.h"
#include "AMChooseAppVC.h"
#include "AMChooseIndustryViewModel.h"
#include "AMChooseMainIndustryCVCell.h"
#include "AMChooseProductSoulutionVC.h"
#include "PZLabel.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "UIAlertController_PZ.h"
#include "UIImageView_QNExtension.h"
#include "UIImage_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {
// Looked up afresh on every call, since the top page may change between a request and its answer.
QWidget *topMostPage()
{
    return UIAlertController_PZ::getCurrentVCFromVc(
        UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()));
}

// An item that shows nothing and takes no room, so the bar has no back button.
using AMChooseAppStyle::emptyBarItem;

// The top-most page may itself be the navigation controller, which is why the cast comes before
// the search for an enclosing one. A null page gives null.
QNNavigationViewController *navigationOf(QWidget *page)
{
    if (auto *nav = qobject_cast<QNNavigationViewController *>(page))
        return nav;
    return page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
}
} // namespace

// The back block travels by value through the asynchronous question and ends up in whichever page
// is built; both pages treat an empty block as no way back.
void AMChooseIndustryVC::enterFreetrySoulutionAppWithBackBlock(std::function<void()> backBlock)
{
    if (QWidget *top = topMostPage())
        UIView_PZ::showLoading(top);
    AMChooseIndustryViewModel::enterFreetrySoulutionAppWith([backBlock](bool open) {
        if (QWidget *top = topMostPage())
            UIView_PZ::hideLoading(top);
        QWidget *page = nullptr;
        if (open) {
            auto *industry = new AMChooseIndustryVC;
            industry->setChooseIndustryBackBlock(backBlock);
            page = industry;
        } else {
            auto *groups = new AMChooseAppVC;
            groups->setChooseAppBackBlock(backBlock);
            page = groups;
        }
        // The page has no parent until it is pushed. With no navigation controller on screen
        // nothing would own it, so it is deleted.
        if (QNNavigationViewController *nav = navigationOf(topMostPage()))
            nav->pushViewController(page, true);
        else
            delete page;
    });
}

AMChooseIndustryVC::AMChooseIndustryVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("选择主营行业"));
    setChooseIndustryBackBlock(nullptr);
}

AMChooseIndustryVC::~AMChooseIndustryVC() = default;

void AMChooseIndustryVC::setChooseIndustryBackBlock(std::function<void()> block)
{
    m_backBlock = std::move(block);
    // An empty block turns off the swipe and puts an empty item in the bar; a block that is set
    // undoes both. The constructor relies on this by passing nullptr.
    const bool onlyWayForward = !m_backBlock;
    QNNavigationViewController::setInteractivePopDisabled(this, onlyWayForward);
    QNNavigationViewController::setLeftBarButtonItem(this, onlyWayForward ? emptyBarItem(this) : nullptr);
}

AMChooseIndustryViewModel *AMChooseIndustryVC::viewModel()
{
    // Made on first use, so callers must go through this method; m_viewModel itself may still be
    // null.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<AMChooseIndustryViewModel>(this);
    return m_viewModel.get();
}

QScrollArea *AMChooseIndustryVC::mainCollectionView()
{
    if (!m_mainCollectionView) {
        m_mainCollectionView = new QScrollArea(this);
        m_mainCollectionView->setFrameShape(QFrame::NoFrame);
        m_mainCollectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Hidden bars take no width from the viewport, from which reloadData computes the columns;
        // the area still scrolls by wheel.
        m_mainCollectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content keeps the size reloadData gives it; a resizable widget would be fitted to
        // the viewport instead.
        m_mainCollectionView->setWidgetResizable(false);
        UIView_PZ::setBackgroundColor(m_mainCollectionView, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
        UIView_PZ::setBorder(m_mainCollectionView, 0, std::nullopt, 8);
        auto *content = new QWidget;
        UIView_PZ::setBackgroundColor(content, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
        // The scroll area owns the content from here on. It stays the same widget for the page's
        // life; only its children are replaced.
        m_mainCollectionView->setWidget(content);
    }
    return m_mainCollectionView;
}

void AMChooseIndustryVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The grid must exist before the query, whose answer draws into it.
    initUI();
    queryIndustryList();
}

void AMChooseIndustryVC::initUI()
{
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    mainCollectionView()->show();
    // Lays the grid out at once instead of waiting for a real resize. The null event marks a call
    // by hand, which must not reach the base class.
    resizeEvent(nullptr);
}

void AMChooseIndustryVC::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseViewController::resizeEvent(event);
    // Earlier resizes find no grid; the member is tested directly because mainCollectionView()
    // would create it.
    if (!m_mainCollectionView)
        return;
    // Scaled by the window's height: 15 in a window 812 high, 13 in one 700 high.
    const int top = qRound(AMChooseAppStyle::rateHeight(this, 15));
    // The screen less the navigation area and the home indicator; but the grid starts H(15) down
    // the page, so without a home indicator that height would run its last rows past the page's
    // bottom, out of sight and out of reach of scrolling: it ends at the page's bottom at most.
    const double screenLessBars = UIScreen_PZ::height() - UIScreen_PZ::topTooBarContainerHeight()
                                  - UIScreen_PZ::homeIndicatorHeight();
    // In a page and window both 700 high, top is 13 and the grid gets at most 687, however tall
    // the screen is.
    const int gridHeight = int(std::min(screenLessBars, double(height() - top)));
    m_mainCollectionView->setGeometry(14, top, std::max(0, width() - 28), std::max(0, gridHeight));
    // Chips have fixed positions computed from the width and the window, so a new size needs a
    // full rebuild.
    reloadData();
}

void AMChooseIndustryVC::queryIndustryList()
{
    showLoading();
    // The answer may come after the page has been popped; the guard turns it into a no-op.
    QPointer<AMChooseIndustryVC> self(this);
    viewModel()->queryIndustryListWithFinish(
        [self](bool, const QString &message, const QList<AMIndustriesModel> &list) {
            if (!self)
                return;
            self->hideLoading();
            // The list decides, not the flag: a failed refresh never blanks what is shown.
            if (!list.isEmpty()) {
                UIView_PZ::hideEmptyView(self);
                self->reloadData();
                // The list on show may then be the earlier one, so the message is the user's only
                // sign that the refresh was not read.
                if (self->viewModel()->industriesUnreadable)
                    self->makeToastWithMessage(message, 2);
                return;
            }
            // An answer that could not be read is told, not shown as an empty list.
            if (self->viewModel()->industriesUnreadable) {
                self->makeToastWithMessage(message, 2);
                return;
            }
            // Reached only with an empty list from an answer that could be read; a message, if
            // there is one, is shown as well.
            UIView_PZ::showEmptyViewWithImage(self, QNImageAsset::imageNamed(QStringLiteral("am_image_Industry_empty")),
                                              QStringLiteral("暂无数据"));
            if (!message.isEmpty())
                self->makeToastWithMessage(message, 2);
        });
}

QList<AMChooseMainIndustryCVCell *> AMChooseIndustryVC::cellsOfSection(int section) const
{
    // value() answers an index out of range with an empty list, and in the two methods below with
    // a null pointer.
    return m_cells.value(section);
}

QWidget *AMChooseIndustryVC::headerOfSection(int section) const
{
    return m_headers.value(section);
}

QWidget *AMChooseIndustryVC::footerOfSection(int section) const
{
    return m_footers.value(section);
}

// Rebuilds all sections from top to bottom, with y as the running edge where the next piece
// starts. Chips, headers and footers handed out before this call are deleted by it, so callers
// must not keep them.
void AMChooseIndustryVC::reloadData()
{
    QWidget *content = mainCollectionView()->widget();
    // Direct children only: each takes its own descendants along, and a recursive list would go on
    // to delete those a second time.
    qDeleteAll(content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_cells.clear();
    m_headers.clear();
    m_footers.clear();

    const int gridWidth = mainCollectionView()->viewport()->width();
    const int itemHeight = qRound(AMChooseAppStyle::rateHeight(this, 52));
    const int headerHeight = qRound(AMChooseAppStyle::rateHeight(this, 54));
    // Used as the number of chips in a row, whatever its name says. It divides below, so it must
    // be above zero.
    const int columns = int(AMChooseIndustryViewModel::rowCount());
    const QList<AMIndustriesModel> &groups = viewModel()->industriesList;
    int y = 0;
    for (int section = 0; section < groups.size(); ++section) {
        const AMIndustriesModel &group = groups.at(section);
        const bool hasChildren = !group.childList.isEmpty();

        auto *header = new QWidget(content);
        header->setObjectName(QStringLiteral("AMChooseMainIndustrySectionHeaderView"));
        header->setGeometry(0, y, gridWidth, headerHeight);
        // With chips below, only the top corners are rounded and the strip in the footer rounds
        // the bottom. A group without chips is a card of its own, rounded all round.
        UIView_PZ::setBackgroundColor(header, QBrush(Qt::white));
        UIView_PZ::setCornerRadius(header, 8, hasChildren ? UIRectCorner::topLeft | UIRectCorner::topRight
                                                          : UIRectCorner::allCorners);
        auto *logo = new QLabel(header);
        logo->setObjectName(QStringLiteral("logoImageView"));
        const int logoSide = qRound(AMChooseAppStyle::rateWidth(this, 20));
        logo->setGeometry(qRound(AMChooseAppStyle::rateWidth(this, 18)), (headerHeight - logoSide) / 2, logoSide, logoSide);
        // The view itself in the page's colour; a logo on its way shows its own lighter grey tile.
        UIView_PZ::setBackgroundColor(logo, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
        UIView_PZ::setBorder(logo, 0, std::nullopt, 4);
        logo->setProperty("logoUrl", group.logoMobile);
        if (!group.logoMobile.isEmpty()) {
            const double placeholderSide = AMChooseAppStyle::rateHeight(this, 20);
            UIImageView_QNExtension::qn_setImageWithURLString(
                logo, group.logoMobile,
                UIImage_PZ::image(UIColor_PZ::shex(AMChooseAppStyle::kLogoPlaceholderHex),
                                  QSizeF(placeholderSide, placeholderSide), 4)
                    .image);
        }
        auto *name = new QLabel(group.industryName, header);
        name->setObjectName(QStringLiteral("industryNameLabel"));
        // QRect::right() is the last column inside the rectangle, hence the + 1. In a window 375
        // wide the logo spans 18 to 37 and the name starts at 38 + 8 = 46.
        const int nameX = logo->geometry().right() + 1 + qRound(AMChooseAppStyle::rateWidth(this, 8));
        name->setGeometry(nameX, 0, std::max(0, gridWidth - nameX - 10), headerHeight);
        name->setFont(AMChooseAppStyle::brandFont(16, true));
        name->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
        header->show();
        m_headers.append(header);
        y += headerHeight;

        QList<AMChooseMainIndustryCVCell *> cells;
        const double itemWidth = double(gridWidth) / columns;
        for (int row = 0; row < group.childList.size(); ++row) {
            const AMIndustriesModel &item = group.childList.at(row);
            auto *cell = new AMChooseMainIndustryCVCell(content);
            const int column = row % columns;
            // Both edges are rounded and the width is their difference, so chips meet without gaps
            // or overlap. A grid 347 wide in three columns starts them at 0, 116 and 231, with
            // widths 116, 115 and 116.
            const int x = qRound(column * itemWidth);
            cell->setGeometry(x, y + (row / columns) * itemHeight, qRound((column + 1) * itemWidth) - x, itemHeight);
            // The selection is a position in the list, compared as (section, row); with nothing
            // selected no chip is marked.
            const bool selected = viewModel()->selectedIndustriesModel
                                  && *viewModel()->selectedIndustriesModel == std::make_pair(section, row);
            cell->updateTitle(item.industryName, selected, QNIndexPath::indexPathForRow(row, section));
            QPointer<AMChooseIndustryVC> self(this);
            cell->tapBlock = [self, section, row] {
                if (self)
                    // Leave the tapped chip's own event handler before the grid is rebuilt.
                    QMetaObject::invokeMethod(
                        self.data(), [self, section, row] { if (self) self->didSelectItem(section, row); },
                        Qt::QueuedConnection);
            };
            cell->show();
            cells.append(cell);
        }
        m_cells.append(cells);
        // Rounds up to whole rows: 7 chips in three columns take (7 + 2) / 3 = 3 rows, and an
        // empty group takes none.
        y += int((group.childList.size() + columns - 1) / columns) * itemHeight;

        // 13 is the white strip of 3 that closes the card plus a gap of 10; without chips only the
        // gap remains.
        const int footerHeight = qRound(AMChooseAppStyle::rateHeight(this, hasChildren ? 13 : 10));
        auto *footer = new QWidget(content);
        footer->setObjectName(QStringLiteral("AMChooseMainIndustrySectionFooterView"));
        footer->setGeometry(0, y, gridWidth, footerHeight);
        auto *strip = new QWidget(footer);
        strip->setObjectName(QStringLiteral("cornerRadiusView"));
        strip->setGeometry(0, 0, gridWidth, qRound(AMChooseAppStyle::rateHeight(this, 3)));
        UIView_PZ::setBackgroundColor(strip, QBrush(Qt::white));
        UIView_PZ::setCornerRadius(strip, 8, UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
        strip->setVisible(hasChildren);
        footer->show();
        m_footers.append(footer);
        y += footerHeight;
    }
    // Sets the scrolling range by hand; without it the area would keep the content's former size.
    content->resize(gridWidth, y);
}

void AMChooseIndustryVC::didSelectItem(int section, int row)
{
    const QList<AMIndustriesModel> &groups = viewModel()->industriesList;
    // The tap arrives through the event queue, and the list may have been replaced meanwhile, so
    // the position is checked again.
    if (section < 0 || section >= groups.size() || row < 0 || row >= groups.at(section).childList.size())
        return;
    const AMIndustriesModel item = groups.at(section).childList.at(row);
    if (item.industryId.isEmpty())
        return; // a blank filler
    // Set before the rebuild, which reads it to mark the chip.
    viewModel()->selectedIndustriesModel = std::make_pair(section, row);
    reloadData();
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(new AMChooseProductSoulutionVC(item.industryId), true);
}

void AMChooseIndustryVC::navBackAction(QNNavigationViewController *nav, bool)
{
    // The copy outlives the page, which the pop may destroy before the block runs.
    const std::function<void()> block = m_backBlock;
    if (nav)
        nav->popViewControllerAnimated(true);
    if (block)
        block();
}

void AMChooseIndustryVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Done on each showing, not once on load, because a page visited in between may have left the
    // bar in another colour.
    AMChooseAppStyle::paintBarInPageBackground(this);
}

#include "moc_AMChooseIndustryVC.cpp"
