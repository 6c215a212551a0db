/*
 * Runs the sheet from opening to deletion. show() attaches it to the window, places the panel
 * lowered and starts the load; the answer fills the tables and only then does showAnimate slide
 * the panel up. m_isShow holds the state being headed for, while m_dimAlpha and m_rise hold where
 * the slide is now, and paintEvent and placePanel turn those two into what is seen. btnAction
 * clears m_isShow and runs the same slide back, at the end of which the sheet deletes itself.
 */
#include "ECStatisticsShopCommissionPlanController.h"

#include "ECExcelView.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsOverlay.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopPerformanceCommissionPlanViewModel.h"
#include "QNButton.h"
#include "QNCommonTool.h"
#include "PZIphoneAdaptation.h"
#include "QNSVP.h"
#include "UIButton_Block.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVariantAnimation>

#include <cmath>

using namespace ECStatisticsGuideStyle;

namespace {
constexpr int kCpTitleHeight = 56;
constexpr int kCpButtonHeight = 60;
// The slide up and away, and the ground's dimming while open.
constexpr double kCpSlideSeconds = 0.6;
// Equal to the initial m_dimAlpha, so the opening slide leaves the dimming unchanged; change both
// together.
constexpr double kCpDimAlpha = 0.6;
} // namespace

ECStatisticsShopCommissionPlanController::ECStatisticsShopCommissionPlanController(QWidget *parent)
    : QNBaseViewController(parent),
      m_viewModel(QNBaseViewModel::viewModelWithVC<ECStatisticsShopPerformanceCommissionPlanViewModel>(this))
{
    // Hidden explicitly, so that the sheet does not appear along with its parent before show() is
    // called.
    QWidget::hide();
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("planPanel"));
    m_panel->setAutoFillBackground(true);
    setBackground(m_panel, pageGround());
    m_title = new QLabel(m_panel);
    m_title->setObjectName(QStringLiteral("titlelabel"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(systemFont(17, true));
    setTextColor(m_title, titleText());
    m_scroll = new QScrollArea(m_panel);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_excels = new QWidget;
    m_excels->setObjectName(QStringLiteral("excelBGView"));
    m_scroll->setWidget(m_excels);
    m_close = new QNButton(m_panel);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setTitle(QStringLiteral("我知道了"));
    m_close->setTitleFont(systemFont(16));
    m_close->setTitleColor(pageGround());
    m_close->setBackgroundImage(UIButton_Block::imageWithColor(accent()));
    connect(m_close, &QAbstractButton::clicked, this, [this] { btnAction(); });
}

ECStatisticsShopCommissionPlanController::~ECStatisticsShopCommissionPlanController() = default;

// Stacks the kinds from the top. Row counts 3 and 2 give headers at 0 and 170, tables at 50 and
// 220 with heights 120 and 80, and a total of 300, or 334 when notched. An empty list gives 0 or
// 34.
ECStatisticsShopCommissionPlanController::Placement ECStatisticsShopCommissionPlanController::placementOf(const QList<int> &rowCounts,
                                                                                                       bool notched)
{
    Placement placement;
    int y = 0;
    for (int rows : rowCounts) {
        placement.headerY << y;
        y += 40 + 10;
        placement.tableY << y;
        placement.tableHeight << 40 * rows;
        y += 40 * rows;
    }
    placement.height = y + (notched ? 34 : 0);
    return placement;
}

void ECStatisticsShopCommissionPlanController::show()
{
    // A second call while the sheet is open does nothing, so the plan is not requested twice.
    if (m_isShow)
        return;
    m_isShow = true;
    if (QWidget *window = QNCommonTool::keyWindow()) {
        // Changing the parent hides a widget, so this has to come before QWidget::show(). Without
        // a key window the sheet keeps its parent and geometry.
        setParent(window);
        setGeometry(window->rect());
    }
    placePanel();
    // The qualifier is needed: a plain show() would call this method again, which returns at once
    // because m_isShow is set, and nothing would appear.
    QWidget::show();
    raise();
    loadData();
}

void ECStatisticsShopCommissionPlanController::btnAction()
{
    if (!m_isShow)
        return;
    // Cleared before the slide starts, because showAnimate reads its direction from it. A second
    // tap then stops at the check above.
    m_isShow = false;
    showAnimate();
}

void ECStatisticsShopCommissionPlanController::showAnimate()
{
    // Open: the ground stays dimmed and the content slides up from below the screen. Closed:
    // the ground clears as the content slides back down; then the sheet goes.
    const bool open = m_isShow;
    // Both values start from where they are now, so closing halfway through the opening, at a rise
    // of 0.4 say, goes down from 0.4 without a jump.
    const double fromDim = m_dimAlpha;
    const double toDim = open ? kCpDimAlpha : 0.0;
    const double fromRise = m_rise;
    const double toRise = open ? 1.0 : 0.0;
    QPointer<ECStatisticsShopCommissionPlanController> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, 0.0, 1.0, kCpSlideSeconds,
        [self, fromDim, toDim, fromRise, toRise](double t) {
            if (!self)
                return;
            self->m_dimAlpha = fromDim + (toDim - fromDim) * t;
            self->m_rise = fromRise + (toRise - fromRise) * t;
            self->placePanel();
            // Moving the panel does not repaint the whole ground; the update makes paintEvent draw
            // the new dimming.
            self->update();
        },
        [self, open] {
            // The end of an opening slide needs no action. m_isShow is read again because show()
            // may have been called during the closing slide, and the sheet must then stay.
            if (!self || open || self->m_isShow)
                return;
            self->hide();
            // Deletion waits for the event loop, as this block still runs as part of the sheet's
            // own slide.
            self->deleteLater();
        });
}

void ECStatisticsShopCommissionPlanController::loadData()
{
    showLoading();
    QPointer<ECStatisticsShopCommissionPlanController> self(this);
    m_viewModel->commissionPlanDetailSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->m_title->setText(self->m_viewModel->commissionPlanModel->title);
            // The tables come before m_loaded and placePanel, since the panel's height is taken
            // from the filled container. The slide comes last, when that height is known.
            self->addExcels();
            self->m_loaded = true;
            self->placePanel();
            self->showAnimate();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // After a failure m_loaded stays false: the dimmed ground and the button area remain
            // until the user closes the sheet.
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECStatisticsShopCommissionPlanController::addExcels()
{
    const QList<ECStatisticsShopPerformanceCommissionPlanExcelModel> &details = m_viewModel->commissionPlanModel->details;
    QList<int> rows;
    for (const ECStatisticsShopPerformanceCommissionPlanExcelModel &kind : details)
        rows << int(kind.detailRows.size());
    // The placement has one entry per kind in each list, in the order of details, so index k is
    // valid in all of them below.
    const Placement placement = placementOf(rows, PZIphoneAdaptation::isIPhoneX());
    const int width = qMax(1, this->width());
    for (qsizetype k = 0; k < details.size(); ++k) {
        auto *header = new ECStatisticsSectionHeader(QRect(0, placement.headerY.at(k), width, 40), m_excels);
        header->setShowTopSpace(true);
        header->setTitle(details.at(k).commissionTypeStr);
        header->show();
        const int columns = ECExcelModel::maxColum(details.at(k).detailRows);
        auto *table = new ECExcelView(QRect(15, placement.tableY.at(k), width - 30, placement.tableHeight.at(k)), rows.at(k),
                                      columns, ECExcelModel::allExcelItems(details.at(k).detailRows, columns), m_excels);
        // The tiers' header row stays as it is.
        table->clickBlock = [](qint64 row) { return row != 0; };
        table->showExcel();
        table->show();
        m_tables << table;
    }
    // The scroll area does not size its content, so the container is sized here; placePanel reads
    // this height.
    m_excels->resize(width, placement.height);
}

void ECStatisticsShopCommissionPlanController::placePanel()
{
    // Loaded, the panel takes the lower part of the window (at most 80 % of it); before, only
    // its button area shows.
    const int contentHeight = m_loaded ? kCpTitleHeight + m_excels->height() + kCpButtonHeight : kCpButtonHeight;
    // In a window 800 high, tables of 300 need 56 + 300 + 60 = 416, under the limit of 640. Tables
    // of 700 would need 816, so the panel stops at 640 and they scroll.
    const int panelHeight = qMin(contentHeight, height() * 4 / 5);
    // Lowered, only the button area is on the screen; risen, the whole panel.
    const double lowered = height() - kCpButtonHeight;
    const double risen = height() - panelHeight;
    // For that panel of 416 the top moves from 740 (rise 0) to 384 (rise 1), and is at 562
    // halfway.
    m_panel->setGeometry(0, int(std::lround(lowered + (risen - lowered) * m_rise)), width(), panelHeight);
    m_title->setGeometry(15, 0, qMax(0, width() - 30), kCpTitleHeight);
    // The tables get what the title and the button leave: 640 - 56 - 60 = 524 at the limit above.
    // Before loading the difference is negative and is held at 0.
    m_scroll->setGeometry(0, kCpTitleHeight, width(), qMax(0, panelHeight - kCpTitleHeight - kCpButtonHeight));
    m_title->setVisible(m_loaded);
    m_scroll->setVisible(m_loaded);
    m_close->setGeometry(15, panelHeight - kCpButtonHeight + 8, qMax(0, width() - 30), kCpButtonHeight - 16);
}

void ECStatisticsShopCommissionPlanController::paintEvent(QPaintEvent *)
{
    ECStatisticsOverlay::paintDim(this, m_dimAlpha);
}

void ECStatisticsShopCommissionPlanController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // m_rise is kept, so a risen panel stays risen at the new window size.
    placePanel();
}

#include "moc_ECStatisticsShopCommissionPlanController.cpp"
