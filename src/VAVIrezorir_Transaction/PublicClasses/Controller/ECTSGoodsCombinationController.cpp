/*
 * Runs a bottom sheet whose direction is held in one flag, m_isShow: the dimming, the table slide
 * and the answers of a load all read it to decide between opening and closing. Opening moves the
 * sheet under the key window, fades the backdrop and starts the load; the table slides up when the
 * goods arrive, at a height worked out from their number. Closing flips the flag first, then runs
 * the same methods the other way, and the end of the fade hides the sheet and gives it back to its
 * owner.
 */
#include "ECTSGoodsCombinationController.h"

#include "ECTSGoodsCombinationCell.h"
#include "ECTSGoodsCombinationHeader.h"
#include "ECTSGoodsCombinationViewModel.h"
#include "ECTSPublicStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNScreen.h"
#include "UIView_Extension.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QVariantAnimation>

ECTSGoodsCombinationController::ECTSGoodsCombinationController(QWidget *parent)
    : QNBaseViewController(parent), m_owner(parent)
{
    m_viewModel = ECTSGoodsCombinationViewModel::viewModelWithVC<ECTSGoodsCombinationViewModel>(this);
    // An explicitly hidden child is not shown along with its parent, so the sheet stays out of
    // sight until show() runs.
    QWidget::hide();
    // While open the sheet belongs to the window; it still goes with the page that made it.
    if (parent)
        connect(parent, &QObject::destroyed, this, [this] { deleteLater(); });
}

ECTSGoodsCombinationController::~ECTSGoodsCombinationController() = default;

double ECTSGoodsCombinationController::bottomInset() const
{
    return PZIphoneAdaptation::isIPhoneX() ? ECTSPublicStyle::kSheetHomeIndicator : 0;
}

QNTableView *ECTSGoodsCombinationController::tableView()
{
    // Built on first use and then kept, so callers can ask for the table at any time. The sheet is
    // its data source and delegate and also its Qt parent, which deletes it.
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Grouped, this);
        m_tableView->setObjectName(QStringLiteral("combinationTableView"));
        m_tableView->setGeometry(rect());
        m_tableView->setAutoFillBackground(true);
        QPalette pal = m_tableView->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::Base, Qt::white);
        m_tableView->setPalette(pal);
        m_tableView->viewport()->setAutoFillBackground(true);
        m_tableView->viewport()->setPalette(pal);
        m_tableView->setSeparatorColor(Qt::transparent);
        // A phone list: it scrolls by dragging, without a bar.
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        // Not part of the sheet until the goods have loaded.
        m_tableView->hide();
    }
    return m_tableView;
}

void ECTSGoodsCombinationController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // Before a load there are no rows to count, so the height starts as the header plus the bottom
    // inset; upTableViewHeight replaces it.
    m_couponsHeight = ECTSPublicStyle::kSheetHeaderHeight + bottomInset();
    const double screenWidth = QNScreen::mainScreenWidth();
    const double screenHeight = QNScreen::mainScreenHeight();
    setGeometry(0, 0, int(screenWidth), int(screenHeight));
    setAutoFillBackground(true);
    setDimAlpha(ECTSPublicStyle::kSheetDimAlpha);
    tableView()->setGeometry(QRectF(0, screenHeight - m_couponsHeight, screenWidth, screenHeight).toRect());
    // Created after the table, so it lies above it and covers the whole sheet. showTableView
    // raises the table again, which leaves the area outside the list to this button.
    m_backgroundButton = new QPushButton(this);
    m_backgroundButton->setObjectName(QStringLiteral("combinationMaskButton"));
    m_backgroundButton->setFlat(true);
    m_backgroundButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_backgroundButton->setGeometry(rect());
    connect(m_backgroundButton, &QPushButton::clicked, this, [this] { btnAction(); });
}

void ECTSGoodsCombinationController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The button is null until viewDidLoad has made it, and a resize may come before that.
    if (m_backgroundButton)
        m_backgroundButton->setGeometry(rect());
}

void ECTSGoodsCombinationController::show()
{
    if (m_isShow)
        return;
    // Without a key window nothing has changed yet, so a later call to show() can still open the
    // sheet.
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    loadViewIfNeeded();
    m_isShow = true;
    // Lies over the whole window, neither pushed nor presented.
    setParent(window);
    setGeometry(window->rect());
    // Changing the parent leaves a widget hidden, so this must follow setParent. The qualified
    // name is needed: this class's own show() would return at once, as m_isShow is already set.
    QWidget::show();
    raise();
    showMask();
}

void ECTSGoodsCombinationController::btnAction()
{
    // Taps during the closing fade are ignored, because m_isShow is already false while the button
    // is still on screen.
    if (m_isShow)
        closeSheet();
}

void ECTSGoodsCombinationController::closeSheet()
{
    // A load still running is no longer waited for: its answer is dropped when a new opening
    // asks again, and the indicator must not outlive this opening.
    hideLoading();
    // Has to change before the two calls below, since both read it to choose their closing branch.
    m_isShow = false;
    showTableView();
    showMask();
}

void ECTSGoodsCombinationController::setDimAlpha(double alpha)
{
    m_dimAlpha = alpha;
    QPalette pal = palette();
    // Turns an opacity of 0 to 1 into a rounded and clamped colour alpha: 0.5 gives 127.5 + 0.5,
    // so 128.
    pal.setColor(QPalette::Window, ECTSPublicStyle::sheetDimColor(qBound(0, int(alpha * 255 + 0.5), 255)));
    setPalette(pal);
}

void ECTSGoodsCombinationController::animateDim(double alpha)
{
    // Stopping an animation midway does not emit finished, so a closing fade interrupted by a new
    // opening does not go on to hide the sheet.
    if (m_dimAnimation)
        m_dimAnimation->stop();
    auto *animation = new QVariantAnimation(this);
    m_dimAnimation = animation;
    animation->setDuration(PZAnimationClock::milliseconds(ECTSPublicStyle::kSheetSeconds));
    // A view animation eases in and out unless told otherwise.
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from the current dimming, not from a fixed end, so a fade reversed halfway continues
    // without a jump.
    animation->setStartValue(m_dimAlpha);
    animation->setEndValue(alpha);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setDimAlpha(v.toDouble()); });
    // Remembers which way this fade was started; m_isShow may have changed by the time it
    // finishes.
    const bool closing = !m_isShow;
    connect(animation, &QVariantAnimation::finished, this, [this, alpha, closing] {
        setDimAlpha(alpha);
        // Leaves the window only if no new opening started while it faded.
        if (closing && !m_isShow) {
            QWidget::hide();
            setParent(m_owner);
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECTSGoodsCombinationController::slideTable(const QRect &end)
{
    auto *animation = new QPropertyAnimation(tableView(), "geometry", this);
    animation->setDuration(PZAnimationClock::milliseconds(ECTSPublicStyle::kSheetSeconds));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // With no start value set, the animation begins at the table's current geometry, so a slide
    // can take over from wherever the table stands.
    animation->setEndValue(end);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECTSGoodsCombinationController::showMask()
{
    if (m_isShow) {
        // Opening does not move the table here. It slides up from upTableViewHeight once the load
        // succeeds, so until then just the backdrop and the loading indicator are in play.
        loadData();
        // From the dimming it has: the first opening is dimmed at once (the page starts dimmed),
        // an opening after a close fades in from the clear it was left at.
        animateDim(ECTSPublicStyle::kSheetDimAlpha);
        return;
    }
    const double screenHeight = QNScreen::mainScreenHeight();
    animateDim(0);
    // A top edge at the screen height puts the table just below the visible area.
    slideTable(QRectF(0, screenHeight, QNScreen::mainScreenWidth(), m_couponsHeight).toRect());
}

void ECTSGoodsCombinationController::loadData()
{
    showLoading();
    // Copied at each opening, so the opener can reuse one sheet for another order line by setting
    // both fields before show().
    m_viewModel->orderNo = orderNo;
    m_viewModel->itemId = itemId;
    // The answer may come after the sheet has been deleted; the guarded pointer turns it into a
    // no-op.
    QPointer<ECTSGoodsCombinationController> self(this);
    m_viewModel->loadGoodsCombinationSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upTableViewHeight();
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            if (self->m_isShow) {
                // A failed load closes the sheet: with the flag cleared, showMask takes its
                // closing branch and fades out. If the user has already closed it, just the
                // indicator is hidden.
                self->m_isShow = false;
                self->showMask();
            }
        });
}

void ECTSGoodsCombinationController::upTableViewHeight()
{
    const double screenHeight = QNScreen::mainScreenHeight();
    // Three goods need three row heights plus the header and the inset. The cap below limits the
    // sheet to a share of the screen, and the rows beyond it are reached by scrolling.
    m_couponsHeight = double(m_viewModel->items.size()) * ECTSPublicStyle::kSheetRowHeight
                      + ECTSPublicStyle::kSheetHeaderHeight + bottomInset();
    m_couponsHeight = qMin(m_couponsHeight, ECTSPublicStyle::kSheetMaxScreenShare * screenHeight);
    showTableView();
}

void ECTSGoodsCombinationController::showTableView()
{
    const double screenHeight = QNScreen::mainScreenHeight();
    const double screenWidth = QNScreen::mainScreenWidth();
    QNTableView *table = tableView();
    if (m_isShow) {
        // Back on top, above the tap area.
        table->show();
        table->raise();
        // Top edge and height add up to the screen height, so the list sits flush with the bottom
        // edge.
        slideTable(QRectF(0, screenHeight - m_couponsHeight, screenWidth, m_couponsHeight).toRect());
        return;
    }
    slideTable(QRectF(0, screenHeight, screenWidth, m_couponsHeight).toRect());
}

int ECTSGoodsCombinationController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_viewModel->items.size());
}

QNTableViewCell *ECTSGoodsCombinationController::tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // One new cell a row: the sheet shows a handful of goods at most.
    auto *cell = new ECTSGoodsCombinationCell;
    // A row outside the loaded goods gets an empty cell instead of an out-of-range access.
    if (indexPath.row >= 0 && indexPath.row < m_viewModel->items.size())
        cell->setBaseModel(std::make_shared<ECTSGoodsCombinationModel>(m_viewModel->items.at(indexPath.row)));
    return cell;
}

double ECTSGoodsCombinationController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTSPublicStyle::kSheetRowHeight;
}

double ECTSGoodsCombinationController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECTSPublicStyle::kSheetHeaderHeight;
}

double ECTSGoodsCombinationController::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *ECTSGoodsCombinationController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *header = new ECTSGoodsCombinationHeader;
    QPointer<ECTSGoodsCombinationController> self(this);
    // The header keeps this closure, so it holds the sheet through a guarded pointer and does
    // nothing once the sheet is gone.
    header->closeAction = [self] {
        if (self)
            self->closeSheet();
    };
    return header;
}

QWidget *ECTSGoodsCombinationController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECTSGoodsCombinationController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Rows have no action of their own; the tap's highlight is simply taken back.
    tableView->deselectRowAtIndexPath(indexPath, true);
}

#include "moc_ECTSGoodsCombinationController.cpp"
