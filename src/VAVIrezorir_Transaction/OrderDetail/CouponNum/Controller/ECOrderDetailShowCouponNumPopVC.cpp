/*
 * Runs the coupon-code sheet. show() lays a dimming layer over the key window and fades it in; the
 * load started in viewDidLoad() ends in loadFinished(), which either slides the white panel up or
 * dismisses the sheet. Two separate animations drive the looks: one writes m_panelOffset for the
 * panel's position, the other m_dim for the backdrop. layoutPanel() turns the offset and the view
 * model's height into geometry, so it runs on each slide step and on resizes. The table answers
 * read the view model's list, and the close control, an outside tap and a failed load all end in
 * dismiss().
 */
#include "ECOrderDetailShowCouponNumPopVC.h"

#include "ECOrderDetailCellsStyle.h"
#include "ECOrderDetailCouponNumSectionView.h"
#include "ECOrderDetailPayCouponNumCell.h"
#include "ECValueAnimation.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "UIView_RoundedCorners.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr int kCouponCloseSize = 30;
} // namespace

ECOrderDetailShowCouponNumPopVC::ECOrderDetailShowCouponNumPopVC(int, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    m_popView = new QWidget(this);
    m_popView->setObjectName(QStringLiteral("popView"));
    m_popView->setAutoFillBackground(true);
    QPalette pal = m_popView->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex));
    m_popView->setPalette(pal);
    // Stays hidden until loadFinished() knows the height. The mouse handlers and
    // viewWillDisappear() also take its visibility as the sign that there is a panel to close.
    m_popView->hide();
    m_titleLabel = new QLabel(QStringLiteral("券码信息"), m_popView);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ECTSPublicStyle::systemFont(16, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    ECTSPublicStyle::setTextColor(m_titleLabel, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kCouponTitleHex));
    m_closeButton = new QPushButton(m_popView);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFlat(true);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Coupon_Close")))));
    m_closeButton->setIconSize(QSize(20, 20));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { clooseAction(); });
}

ECOrderDetailShowCouponNumPopVC::~ECOrderDetailShowCouponNumPopVC()
{
    // Undoes the installEventFilter() of show(); it does nothing if the sheet was never shown.
    if (QWidget *window = parentWidget())
        window->removeEventFilter(this);
}

// Created on first use and then kept, so the load and the table answers work on the same instance.
ECOrderDetailCouponNumViewModel *ECOrderDetailShowCouponNumPopVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderDetailCouponNumViewModel>(this);
    return m_viewModel.get();
}

void ECOrderDetailShowCouponNumPopVC::show()
{
    QWidget *window = QNCommonTool::keyWindow();
    // A sheet that is fading out still exists, and m_dismissing is never reset, so it cannot be
    // shown again; a new one is needed.
    if (!window || isVisible() || m_dismissing)
        return;
    // Over the current context of the window's root page: a layer of the window itself.
    setParent(window);
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
    // Starts fully transparent, so that the first paint does not flash the whole dimming before
    // the fade sets in.
    m_dim = 0;
    // setParent() leaves a widget hidden, so it has to be shown explicitly after the move.
    QWidget::show();
    fade(0, 1, {});
}

void ECOrderDetailShowCouponNumPopVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    // The screen behind shows through the dimming: no page background of its own.
    setAutoFillBackground(false);
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    // As on a phone: the codes scroll inside the panel without a bar beside them.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = table->viewport()->palette();
    pal.setColor(QPalette::Base, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex));
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex));
    table->viewport()->setPalette(pal);
    table->viewport()->setAutoFillBackground(true);
    hideRefreshHeader();
    showLoading();
    // The answer may come after the sheet is gone, so the callback holds a weak pointer instead of
    // a bare this.
    QPointer<ECOrderDetailShowCouponNumPopVC> self(this);
    loadCouponData([self](bool success) {
        if (self)
            self->loadFinished(success);
    });
}

// Puts the table inside the panel, so that it moves along with the slide. Reparenting hides it,
// hence the show(); layoutPanel() comes last because it leaves the table alone until the panel is
// its parent.
void ECOrderDetailShowCouponNumPopVC::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(m_popView);
    table->show();
    layoutPanel();
}

void ECOrderDetailShowCouponNumPopVC::loadCouponData(std::function<void(bool success)> completion)
{
    viewModel()->loadCouponData(std::move(completion));
}

void ECOrderDetailShowCouponNumPopVC::loadFinished(bool success)
{
    hideLoading();
    // A text can accompany a success too, when only some items were unreadable; it is then shown
    // and the panel still opens.
    const QString problem = viewModel()->detailError;
    if (!problem.isEmpty())
        QNSVP::showSVPWithType(2, problem, 2.0, true, nullptr);
    if (!success) {
        // The panel is still hidden at this point, so only the backdrop fades out.
        dismiss(true);
        return;
    }
    m_popViewHeightCon = viewModel()->popViewHeight;
    // An offset equal to the height puts the panel just below the bottom edge. It must be laid out
    // there before show(), or it would appear for a moment at its resting place.
    m_panelOffset = m_popViewHeightCon;
    layoutPanel();
    m_popView->show();
    m_popView->raise();
    slidePanel(m_popViewHeightCon, 0, {});
    tableView()->reloadData();
}

void ECOrderDetailShowCouponNumPopVC::clooseAction() { dismiss(true); }

void ECOrderDetailShowCouponNumPopVC::viewWillDisappear()
{
    // Starts from the current offset rather than 0, so a dismissal in the middle of the slide-in
    // turns round without a jump.
    if (m_popView->isVisible())
        slidePanel(m_panelOffset, m_popViewHeightCon, {});
}

void ECOrderDetailShowCouponNumPopVC::dismiss(bool animated)
{
    if (m_dismissing)
        return;
    // Set before anything else, so that a second tap during the fade starts no second dismissal.
    m_dismissing = true;
    hideLoading();
    QPointer<ECOrderDetailShowCouponNumPopVC> self(this);
    auto finish = [self] {
        if (!self)
            return;
        self->hide();
        // Deferred deletion, because this can run inside a signal of the close button or a step of
        // the sheet's own animation.
        self->deleteLater();
    };
    if (!animated) {
        finish();
        return;
    }
    viewWillDisappear();
    // The end of the fade, not of the slide, hides and deletes the sheet. It starts from the
    // current m_dim, in case the fade-in is not finished.
    fade(m_dim, 0, finish);
}

void ECOrderDetailShowCouponNumPopVC::slidePanel(double from, double to, std::function<void()> done)
{
    // Stops the running slide first; otherwise two animations would write m_panelOffset in turn
    // and the panel would jitter.
    if (m_slide)
        m_slide->stop();
    QPointer<ECOrderDetailShowCouponNumPopVC> self(this);
    m_slide = ECValueAnimation::run(
        this, ECOrderDetailCellsStyle::kCouponSlideSeconds, from, to,
        [self](double offset) {
            if (!self)
                return;
            self->m_panelOffset = offset;
            self->layoutPanel();
        },
        std::move(done));
}

void ECOrderDetailShowCouponNumPopVC::fade(double from, double to, std::function<void()> done)
{
    // As with the slide, one fade at a time may write m_dim.
    if (m_fade)
        m_fade->stop();
    QPointer<ECOrderDetailShowCouponNumPopVC> self(this);
    m_fade = ECValueAnimation::run(
        this, kFadeSeconds, from, to,
        [self](double share) {
            if (!self)
                return;
            self->m_dim = share;
            self->update();
        },
        std::move(done));
}

void ECOrderDetailShowCouponNumPopVC::layoutPanel()
{
    const double w = width();
    const double h = m_popViewHeightCon;
    // Anchored to the bottom edge: in a sheet 800 high with a panel of 300, offset 300 gives y =
    // 800 (out of sight) and offset 0 gives y = 500.
    m_popView->setGeometry(QRectF(0, height() - h + m_panelOffset, w, h).toRect());
    // Keeps the close button's width free on both sides, so the title stays centred: at width 390
    // it runs from x = 45 for 300, and the button sits at x = 345, y = 10.
    m_titleLabel->setGeometry(QRectF(kTableSide + kCouponCloseSize, 0, qMax(0.0, w - 2 * (kTableSide + kCouponCloseSize)),
                                     kTableTop).toRect());
    m_closeButton->setGeometry(QRectF(w - kTableSide - kCouponCloseSize, (kTableTop - kCouponCloseSize) / 2,
                                      kCouponCloseSize, kCouponCloseSize).toRect());
    if (QNTableView *table = tableView(); table->parentWidget() == m_popView) {
        const QRect tableRect = QRectF(kTableSide, kTableTop, qMax(0.0, w - 2 * kTableSide),
                                       qMax(0.0, h - kTableTop - kTableBottom)).toRect();
        // The rectangle is relative to the panel and does not change during a slide, so the
        // corners are rounded again only when the size or place really differs. A panel of 390 by
        // 300 gives a table of 360 by 230.
        if (table->geometry() != tableRect) {
            table->setGeometry(tableRect);
            if (!tableRect.isEmpty())
                UIView_RoundedCorners::roundCorners(table, UIRectCorner::AllCorners, 5);
        }
    }
}

void ECOrderDetailShowCouponNumPopVC::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The alpha grows with m_dim: 0 paints nothing visible, 1 the full dimming.
    painter.fillRect(rect(), ECOrderDetailCellsStyle::couponDimColor(int(255 * ECOrderDetailCellsStyle::kCouponDimAlpha * m_dim)));
}

void ECOrderDetailShowCouponNumPopVC::mousePressEvent(QMouseEvent *event)
{
    // Remembers where the press began, so a drag from the panel to the outside does not close the
    // sheet. Accepting the event keeps it from passing on to the window below.
    m_pressOutside = !m_popView->isVisible() || !m_popView->geometry().contains(event->position().toPoint());
    event->accept();
}

void ECOrderDetailShowCouponNumPopVC::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A tap on the dimmed screen outside the panel closes the sheet.
    if (m_pressOutside && m_popView->isVisible() && !m_popView->geometry().contains(event->position().toPoint()))
        dismiss(true);
    m_pressOutside = false;
}

void ECOrderDetailShowCouponNumPopVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPanel();
}

bool ECOrderDetailShowCouponNumPopVC::eventFilter(QObject *watched, QEvent *event)
{
    // The sheet is in no layout of the window, so it follows the window's size by hand;
    // resizeEvent() then places the panel anew. The event is passed on, not consumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

int ECOrderDetailShowCouponNumPopVC::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECOrderDetailShowCouponNumPopVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? int(sections.at(section)->itemList.size()) : 0;
}

QNTableViewCell *ECOrderDetailShowCouponNumPopVC::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    ECOrderDetailPayCouponNumCell *cell = ECOrderDetailPayCouponNumCell::cellFromTableView(table);
    const auto sections = viewModel()->sections();
    // An index outside the current list gets the cell as it came from the table, without new
    // texts.
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return cell;
    const QList<ECOrderDetailPayCouponNumItemModel> &codes = sections.at(indexPath.section)->itemList;
    if (indexPath.row < 0 || indexPath.row >= codes.size())
        return cell;
    const ECOrderDetailPayCouponNumItemModel &code = codes.at(indexPath.row);
    // Rows count from 0, the shown numbers from 1: row 0 reads "码值1: ...". The code goes in with
    // the last arg(), so a percent sign inside it is not taken for a placeholder.
    cell->codeLabel()->setText(QStringLiteral("码值%1: %2").arg(indexPath.row + 1).arg(code.code));
    cell->statusLabel()->setText(code.statusName);
    // Set for both states, since a reused cell still has the colour of its former row.
    ECTSPublicStyle::setTextColor(cell->statusLabel(),
                                  ECOrderDetailCellsStyle::hex(code.status == ECOrderDetailPayCouponNumItemModel::ActiveStatus
                                                                   ? ECOrderDetailCellsStyle::kCouponActiveHex
                                                                   : ECOrderDetailCellsStyle::kCouponInactiveHex));
    return cell;
}

double ECOrderDetailShowCouponNumPopVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // The view model adds up the panel height from this same constant and the header's; other
    // heights here would leave a gap or force scrolling.
    return ECOrderDetailCouponNumViewModel::kCodeRow;
}

double ECOrderDetailShowCouponNumPopVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECOrderDetailCouponNumViewModel::kSectionHeader;
}

QWidget *ECOrderDetailShowCouponNumPopVC::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = ECOrderDetailCouponNumSectionView::xibView();
    const auto sections = viewModel()->sections();
    // The item itself has no name, so the heading comes from its first code.
    if (section >= 0 && section < sections.size() && !sections.at(section)->itemList.isEmpty())
        header->titleLabel()->setText(sections.at(section)->itemList.first().name);
    return header;
}

#include "moc_ECOrderDetailShowCouponNumPopVC.cpp"
