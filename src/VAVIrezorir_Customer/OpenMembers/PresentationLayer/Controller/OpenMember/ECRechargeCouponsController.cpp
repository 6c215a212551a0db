/*
 * Slides a coupon table up over a dimmed window and back down. One progress value, from 0 (parked
 * below the lower edge) to 1 (fully up), drives both the table's position and the backdrop's
 * opacity. m_isShow holds the state being moved towards, not the one on screen: show(), a backdrop
 * tap and the head's close control set it, then showAnimate() runs the progress there. The rows
 * have to be set before show(), which ignores an empty list. The overlay is also its table's data
 * source and delegate, so reloads read straight from m_rows.
 */
#include "ECRechargeCouponsController.h"

#include "ECOpenMembersStyle.h"
#include "ECRechargeCouponCell.h"
#include "ECRechargeCouponHeader.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVariantAnimation>

namespace OMStyle = ECOpenMembersStyle;

namespace {
// Black at 60 per cent over the page while the sheet is up.
constexpr int kOmCouponsBackdropAlpha = 153;

// The backdrop's tap target: the whole overlay, drawing nothing of its own.
class OmCouponsBackdropButton : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton leaves paintEvent pure virtual, so this empty body is what lets the class be
    // instantiated; the dimming is painted by the overlay beneath it.
    void paintEvent(QPaintEvent *) override {}
};
} // namespace

ECRechargeCouponsController::ECRechargeCouponsController(QWidget *parent) : QWidget(parent)
{
    // An explicit hide keeps Qt from showing the overlay together with its parent.
    QWidget::hide();
    m_backdropButton = new OmCouponsBackdropButton(this);
    connect(m_backdropButton, &QAbstractButton::clicked, this, &ECRechargeCouponsController::btnAction);
    m_animation = new QVariantAnimation(this);
    m_animation->setEasingCurve(PZAnimationClock::easeInOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyProgress(value.toDouble()); });
    // Opening runs end here too, so m_isShow tells the two apart. Stopping a run part-way does not
    // emit finished, so a reversed fold cannot detach the sheet early.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // The fold has ended: a sheet folded away leaves the window.
        if (!m_isShow) {
            QWidget::hide();
            setParent(nullptr);
        }
    });
}

ECRechargeCouponsController::~ECRechargeCouponsController() = default;

QNTableView *ECRechargeCouponsController::tableView()
{
    // Built on first use; applyProgress() and resizeEvent() test the pointer instead of calling
    // this, so they never create the table.
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Grouped, this);
        OMStyle::paint(m_tableView, OMStyle::hex(OMStyle::kSelectedTitleHex));
        OMStyle::paint(m_tableView->viewport(), OMStyle::hex(OMStyle::kSelectedTitleHex));
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setGeometry(parkedFrame());
    }
    return m_tableView;
}

QList<ECOpenMemberSingleCouponModel> ECRechargeCouponsController::couponsList() const
{
    QList<ECOpenMemberSingleCouponModel> coupons;
    coupons.reserve(m_rows.size());
    for (const auto &row : m_rows)
        coupons.append(*row);
    return coupons;
}

void ECRechargeCouponsController::setCouponsList(const QList<ECOpenMemberSingleCouponModel> &coupons)
{
    m_rows.clear();
    for (const ECOpenMemberSingleCouponModel &coupon : coupons)
        m_rows.append(std::make_shared<ECOpenMemberSingleCouponModel>(coupon));
    const int visible = qMin(int(m_rows.size()), kVisibleRows);
    // Six coupons give 4 * 105 + 50 = 470, or 504 with the bottom inset; two give 260. Both frames
    // depend on this height, so it is set before the table is placed.
    m_couponsHeight = visible * kRowHeight + kHeaderHeight + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    QNTableView *table = tableView();
    if (!m_isShow)
        table->setGeometry(parkedFrame());
    else
        table->setGeometry(shownFrame());
    if (m_header)
        m_header->setCount(int(m_rows.size()));
    table->reloadData();
}

int ECRechargeCouponsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_rows.size());
}

QNTableViewCell *ECRechargeCouponsController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECRechargeCouponCell>(table);
    cell->setCurrencyName(m_currencyName);
    if (indexPath.row >= 0 && indexPath.row < m_rows.size())
        cell->setBaseModel(m_rows.at(indexPath.row));
    return cell;
}

QWidget *ECRechargeCouponsController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *header = new ECRechargeCouponHeader;
    header->setCount(int(m_rows.size()));
    header->closeAction = [this](QPushButton *) {
        m_isShow = false;
        showAnimate();
    };
    m_header = header;
    return header;
}

void ECRechargeCouponsController::show()
{
    if (m_isShow || m_rows.isEmpty())
        return;
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    m_isShow = true;
    // setParent() hides a widget and resets its position, hence the geometry and QWidget::show()
    // calls that follow.
    if (parentWidget() != window)
        setParent(window);
    setGeometry(window->rect());
    QWidget::show();
    raise();
    showAnimate();
}

void ECRechargeCouponsController::showAnimate()
{
    // The table goes above the backdrop button again, so taps on it never reach the backdrop.
    QNTableView *table = tableView();
    table->raise();
    table->show();
    // Read before stop(), while the state still says Running. A fold begun at 0.6 of the way up
    // starts from 0.6 rather than jumping to 1, and still takes the full duration.
    const double from = m_animation->state() == QAbstractAnimation::Running ? m_animation->currentValue().toDouble()
                                                                           : (m_isShow ? 0.0 : 1.0);
    m_animation->stop();
    const double to = m_isShow ? 1.0 : 0.0;
    const int ms = PZAnimationClock::milliseconds(0.25);
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    // At least 1 ms even when the clock gives 0, so the run still ends through the finished
    // handler that detaches a folded sheet.
    m_animation->setDuration(qMax(1, ms));
    if (ms == 0)
        applyProgress(to);
    m_animation->start();
}

void ECRechargeCouponsController::btnAction()
{
    if (!m_isShow)
        return;
    m_isShow = false;
    showAnimate();
}

void ECRechargeCouponsController::applyProgress(double shown)
{
    m_backdropAlpha = int(kOmCouponsBackdropAlpha * shown + 0.5);
    const QRect parked = parkedFrame();
    const QRect up = shownFrame();
    // The 0.5 rounds to the nearest pixel: with a height of 800 and a 260 sheet, progress 0.5 puts
    // the top at 670.
    if (m_tableView)
        m_tableView->setGeometry(0, int(parked.y() + (up.y() - parked.y()) * shown + 0.5), up.width(), up.height());
    update();
}

QRect ECRechargeCouponsController::shownFrame() const
{
    return QRect(0, height() - m_couponsHeight, width(), m_couponsHeight);
}

QRect ECRechargeCouponsController::parkedFrame() const
{
    return QRect(0, height(), width(), m_couponsHeight);
}

void ECRechargeCouponsController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), OMStyle::couponsBackdropColor(m_backdropAlpha));
}

void ECRechargeCouponsController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_backdropButton->setGeometry(rect());
    // Goes directly to the end position; a running animation corrects it at its next step, as
    // applyProgress() works out both frames afresh.
    if (m_tableView)
        m_tableView->setGeometry(m_isShow ? shownFrame() : parkedFrame());
}

#include "moc_ECRechargeCouponsController.cpp"
