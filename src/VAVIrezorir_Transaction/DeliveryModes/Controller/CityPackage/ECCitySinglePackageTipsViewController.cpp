/*
 * Covers the host's view with a dimmed sheet whose table holds the delivery's rows and the tip
 * input, above a cancel and a confirm button. The opener sets singlePackageInfoViewModel,
 * opListModel and pageManage, then calls loadCityDeliveryDetail and showOver. The rows come from
 * the sheet's own logistics view model; after each reload a see-through table header is resized to
 * push the panel to the bottom. Confirm checks the amount and sends it through the opener's view
 * model. Success refreshes the opener's page and dismisses the sheet, while a failure leaves it
 * open.
 */
#include "ECCitySinglePackageTipsViewController.h"

#include "ECCityPackageStyle.h"
#include "ECCityPackageTipsInputCell.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECSinglePackageInfoViewModel.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNLog.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include <cmath>

namespace {
const QString kTipsRowId = QStringLiteral("ECCityPackageTipsInputCell");
// Marks the tip input row. The cell choice, the row height and the panel height in
// tableViewTopHeight all depend on it.
constexpr qint64 kTipsRowStyle = -1;

QColor tipsColour(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}

void tipsToast(const QString &message)
{
    QNSVP::showSVPWithType(ECCityPackageStyle::kToastType, message, ECCityPackageStyle::kToastSeconds, true, {});
}

void tipsFill(QWidget *view, const QColor &colour)
{
    // A child widget lets its parent show through until auto-fill is on, so setting the palette
    // colour alone would paint nothing.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

ECCitySinglePackageTipsViewController::ECCitySinglePackageTipsViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
    // Laid over the host's view, never a window of its own.
    setAttribute(Qt::WA_NoSystemBackground);
}

ECCitySinglePackageTipsViewController::~ECCitySinglePackageTipsViewController() = default;

// Both layoutBottomBar and tableViewTopHeight take the bar's height from here, so the placed bar
// and the computed panel agree.
double ECCitySinglePackageTipsViewController::bottomHeight() const
{
    return ECCityPackageStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? ECCityPackageStyle::kSafeAreaExtra : 0);
}

void ECCitySinglePackageTipsViewController::setTitleStr(const QString &title)
{
    // The section header reads m_titleStr when it is built, so the table has to reload to show a
    // new title. viewDidLoad writes the default title, so another one has to be set after that.
    m_titleStr = title;
    updateTableView();
}

ECLoadLogisticsViewModel *ECCitySinglePackageTipsViewController::logisticsViewModel()
{
    if (!m_logisticsViewModel) {
        m_logisticsViewModel = QNBaseViewModel::viewModelWithVC<ECLoadLogisticsViewModel>(this);
        m_logisticsViewModel->showDelivery = true;
    }
    return m_logisticsViewModel.get();
}

ECCityPackageTipsInputCell *ECCitySinglePackageTipsViewController::tipsInputCell()
{
    // Null until the table has asked for the tip row for the first time; bottomBtnAction and
    // addTips both test for that.
    return m_tipsInputCell;
}

QWidget *ECCitySinglePackageTipsViewController::bottomBGView()
{
    if (!m_bottomBGView) {
        m_bottomBGView = new QWidget(this);
        m_bottomBGView->setObjectName(QStringLiteral("tipsBottomBar"));
        tipsFill(m_bottomBGView, tipsColour(ECCityPackageStyle::kWhite));
    }
    return m_bottomBGView;
}

QWidget *ECCitySinglePackageTipsViewController::topView()
{
    if (!m_topView) {
        // Left unfilled on purpose of the layout: as the table's header it is the see-through area
        // above the panel. It has no parent here because placeTopView hands it to the table.
        auto *view = new QWidget;
        view->setObjectName(QStringLiteral("tipsTopView"));
        m_topView = view;
    }
    return m_topView;
}

void ECCitySinglePackageTipsViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    m_titleStr = QStringLiteral("加小费");
    configTableView();
    addBottomView();
}

void ECCitySinglePackageTipsViewController::configTableView()
{
    QNTableView *table = tableView();
    // Table and viewport both have to be see-through, or the dimming from paintEvent would be
    // hidden above the panel. The section header and the footer therefore fill themselves with
    // white.
    table->setAutoFillBackground(false);
    table->viewport()->setAutoFillBackground(false);
    table->setSeparatorColor(Qt::transparent);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("tipsFooter"));
    tipsFill(footer, tipsColour(ECCityPackageStyle::kWhite));
    footer->setFixedHeight(ECCityPackageStyle::kSheetFooterHeight);
    table->setTableFooterView(footer);
}

void ECCitySinglePackageTipsViewController::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The dimmed overlay over the host.
    QPainter painter(this);
    // The alpha is a fraction scaled to 0 to 255 and rounded: a fraction of 0.5, for example,
    // would give 128.
    painter.fillRect(rect(), ECCityPackageStyle::sheetDimColor(int(std::lround(255 * ECCityPackageStyle::kSheetDimAlpha))));
}

void ECCitySinglePackageTipsViewController::addBottomView()
{
    bottomBGView();
    addGeneralButtons();
    layoutBottomBar();
}

void ECCitySinglePackageTipsViewController::addGeneralButtons()
{
    // The two buttons are made together, so testing one is enough to keep a repeated call from
    // adding a second pair.
    if (m_cancelButton)
        return;
    QFont font = this->font();
    font.setPixelSize(ECCityPackageStyle::kSheetButtonFont);
    m_cancelButton = new QNGeneralButtonsViewButton(bottomBGView());
    m_cancelButton->setObjectName(QStringLiteral("tipsCancel"));
    m_cancelButton->setTitle(QStringLiteral("取消"));
    m_cancelButton->setTitleColor(tipsColour(ECCityPackageStyle::kBlack));
    m_cancelButton->setBorderColor(tipsColour(ECCityPackageStyle::kBorder));
    m_cancelButton->setBorderWidth(0.5);
    m_cancelButton->setCornerRadius(ECCityPackageStyle::kSheetButtonRadius);
    m_cancelButton->setTitleFont(font);
    m_confirmButton = new QNGeneralButtonsViewButton(bottomBGView());
    m_confirmButton->setObjectName(QStringLiteral("tipsConfirm"));
    m_confirmButton->setTitle(QStringLiteral("确定"));
    m_confirmButton->setTitleColor(tipsColour(ECCityPackageStyle::kWhite));
    m_confirmButton->setLayerBackgroundColor(tipsColour(ECCityPackageStyle::kAccent));
    m_confirmButton->setCornerRadius(ECCityPackageStyle::kSheetButtonRadius);
    m_confirmButton->setTitleFont(font);
    QPointer<ECCitySinglePackageTipsViewController> self(this);
    // The tags tell the buttons apart in bottomBtnAction: 0 dismisses the sheet, 1 goes on to send
    // the tip.
    connect(m_cancelButton, &QAbstractButton::clicked, this, [self] {
        if (self)
            self->bottomBtnAction(0);
    });
    connect(m_confirmButton, &QAbstractButton::clicked, this, [self] {
        if (self)
            self->bottomBtnAction(1);
    });
}

void ECCitySinglePackageTipsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    layoutBottomBar();
}

void ECCitySinglePackageTipsViewController::layoutBottomBar()
{
    const int bar = int(std::lround(bottomHeight()));
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
    // A resize can arrive before viewDidLoad has made the bar; the table is still placed, and the
    // bar follows when addBottomView calls this again.
    if (!m_bottomBGView)
        return;
    m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
    m_bottomBGView->raise();
    // Half the width less 17.5 for each button leaves about 35 for the two side insets and the gap
    // between. A width of 375 gives 170, and a width of 360 gives 162.5, rounded to 163.
    const int buttonWidth = qMax(0, int(std::lround(width() / 2.0 - 17.5)));
    if (m_cancelButton)
        m_cancelButton->setGeometry(ECCityPackageStyle::kSheetButtonInset, ECCityPackageStyle::kSheetButtonTop, buttonWidth,
                                    ECCityPackageStyle::kSheetButtonHeight);
    if (m_confirmButton)
        m_confirmButton->setGeometry(width() - ECCityPackageStyle::kSheetButtonInset - buttonWidth,
                                     ECCityPackageStyle::kSheetButtonTop, buttonWidth, ECCityPackageStyle::kSheetButtonHeight);
}

// --- showing

void ECCitySinglePackageTipsViewController::showOver(QWidget *navigationView)
{
    if (!navigationView)
        return;
    // Placements queued during an earlier opening are void from here on; updateTableView at the
    // end queues one for the size set below.
    m_placementRequests.drop();
    // Changing the parent hides a widget in Qt, so show has to come after this, and raise then
    // puts the sheet above the host's other children.
    setParent(navigationView);
    setGeometry(navigationView->rect());
    loadViewIfNeeded();
    show();
    raise();
    layoutBottomBar();
    updateTableView();
}

void ECCitySinglePackageTipsViewController::removeFromSuperview()
{
    // Voids queued placements first, then detaches the sheet without deleting it. The owner can
    // show the same sheet again, and the navigation view no longer destroys it as its child.
    m_placementRequests.drop();
    hide();
    setParent(nullptr);
}

// --- loading

void ECCitySinglePackageTipsViewController::loadCityDeliveryDetail()
{
    // The opener calls this before showOver, so the view may not exist yet; it has to be there
    // before the loading view and the reload use it.
    loadViewIfNeeded();
    showLoading();
    ECLoadLogisticsViewModel *logistics = logisticsViewModel();
    // Without a package view model the request goes out with whatever the logistics view model
    // already holds.
    if (singlePackageInfoViewModel) {
        logistics->deliveryNo = singlePackageInfoViewModel->packInfo().deliveryNo;
        logistics->expectDeliveryTime = singlePackageInfoViewModel->packInfo().expectDeliveryTime();
    }
    QPointer<ECCitySinglePackageTipsViewController> self(this);
    logistics->cityLogisticsDetailSuccessBlock(
        [self](const auto &) {
            if (!self)
                return;
            self->hideLoading();
            // The new rows change the panel's height, so the reload has to come with a new
            // placement.
            self->updateTableView();
        },
        [self](const QString &) {
            // A failed load only ends the loading state: the rows stay as they were and the sheet
            // remains open.
            if (self)
                self->hideLoading();
        });
}

void ECCitySinglePackageTipsViewController::updateTableView()
{
    tableView()->reloadData();
    // The panel sits at the bottom once the rows are measured: placed on the next loop turn,
    // for this opening only.
    const QNLatestRequest::Ticket placement = m_placementRequests.current();
    QPointer<ECCitySinglePackageTipsViewController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, placement] {
            if (self && placement.isLatest())
                self->placeTopView();
        },
        Qt::QueuedConnection);
}

void ECCitySinglePackageTipsViewController::placeTopView()
{
    QWidget *header = topView();
    // tableViewTopHeight can fall below zero when the top gap is larger than the room left, and a
    // widget's fixed height must not be negative.
    header->setFixedSize(width(), qMax(0, int(std::lround(tableViewTopHeight()))));
    tableView()->setTableHeaderView(header);
}

// Returns the empty height above the panel. In a sheet 800 high with a bar of 50, a content of 300
// gives 500 less kSheetTopGap. A content of 900 is capped at 750 and gives 50 less the gap, and
// the table scrolls to the remaining rows.
double ECCitySinglePackageTipsViewController::tableViewTopHeight()
{
    double content = ECCityPackageStyle::kSheetPanelBase;
    for (const QNCommonCellModelPtr &row : logisticsViewModel()->cityKeyValues) {
        if (!row)
            continue;
        // Has to make the same choice as tableViewHeightForRowAtIndexPath; if the two differ, the
        // panel no longer ends where it was computed to.
        content += row->style == kTipsRowStyle ? ECCityPackageStyle::kSheetTipRowHeight : row->cellHeight();
    }
    const double room = height() - bottomHeight();
    if (content > room)
        content = room;
    return height() - content - ECCityPackageStyle::kSheetTopGap;
}

// --- table

int ECCitySinglePackageTipsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(logisticsViewModel()->cityKeyValues.size());
}

QNTableViewCell *ECCitySinglePackageTipsViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &indexPath)
{
    const QList<QNCommonCellModelPtr> &rows = logisticsViewModel()->cityKeyValues;
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    if (row && row->style == kTipsRowStyle) {
        // One tip cell for the sheet's life: it holds the typed amount across reloads.
        if (!m_tipsInputCell)
            m_tipsInputCell = QNBaseTableViewCell::cellFromTableView<ECCityPackageTipsInputCell>(nullptr);
        m_tipsInputCell->dataFill(row);
        return m_tipsInputCell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(row, indexPath.row, int(rows.size()));
    return cell;
}

double ECCitySinglePackageTipsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = logisticsViewModel()->cityKeyValues.value(indexPath.row);
    // Null rows get no height here and are skipped in tableViewTopHeight, so they do not shift the
    // panel.
    if (!row)
        return 0;
    return row->style == kTipsRowStyle ? ECCityPackageStyle::kSheetTipRowHeight : row->cellHeight();
}

double ECCitySinglePackageTipsViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kSheetHeaderHeight;
}

QWidget *ECCitySinglePackageTipsViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *header = new QWidget;
    tipsFill(header, tipsColour(ECCityPackageStyle::kWhite));
    auto *label = new QLabel(m_titleStr, header);
    label->setObjectName(QStringLiteral("tipsTitle"));
    // Plain text keeps QLabel from detecting markup in the title and rendering it as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(ECCityPackageStyle::kSheetTitleFont);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, tipsColour(ECCityPackageStyle::kTitle));
    label->setPalette(palette);
    // A margin of 15 on each side takes 30 off the width, so 375 leaves 345 for the title; qMax
    // covers a sheet narrower than 30.
    label->setGeometry(15, 0, qMax(0, width() - 30), int(ECCityPackageStyle::kSheetHeaderHeight));
    return header;
}

double ECCitySinglePackageTipsViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kNoneHeight;
}

// --- the buttons and the tip

void ECCitySinglePackageTipsViewController::bottomBtnAction(int tag)
{
    QLineEdit *field = m_tipsInputCell ? m_tipsInputCell->cellInputTextField() : nullptr;
    if (tag == 0) {
        // The tip cell outlives the opening, so the amount would still be there next time if it
        // were not cleared before the sheet goes.
        if (field)
            field->clear();
        removeFromSuperview();
        return;
    }
    // A tip row that was never built counts as an empty amount and leads to the same prompt.
    const QString amount = field ? field->text() : QString();
    if (amount.isEmpty()) {
        tipsToast(QStringLiteral("请先输入小费金额"));
        return;
    }
    // A tip is a positive amount of at most two decimals: anything else never reaches the
    // platform, which would take "0", "-1" or "1.005" as typed.
    if (!ECSinglePackageInfoViewModel::isValidTip(amount)) {
        tipsToast(QStringLiteral("请输入正确的小费金额"));
        return;
    }
    addTips();
}

void ECCitySinglePackageTipsViewController::addTips()
{
    // m_sending stays set until the answer arrives, so a second tap on confirm cannot send the tip
    // twice. The amount is not checked here: a caller has to validate it first, as bottomBtnAction
    // does.
    if (m_sending || !singlePackageInfoViewModel || !m_tipsInputCell)
        return;
    m_sending = true;
    showLoading();
    // This is the opener's view model, also used for the rider cancel, so both the operation type
    // and the amount are written just before the request.
    ECSinglePackageInfoViewModel *package = singlePackageInfoViewModel;
    package->operateType = opListModel.operationType;
    package->tipsStr = m_tipsInputCell->cellInputTextField()->text();
    qCInfo(qnLog) << "同城限时达-加小费";
    QPointer<ECCitySinglePackageTipsViewController> self(this);
    package->merchantAddTipsSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->m_sending = false;
            self->hideLoading();
            // Tested again because the cell may have gone while the request ran. Clearing the
            // field makes the next opening start empty.
            if (self->m_tipsInputCell)
                self->m_tipsInputCell->cellInputTextField()->clear();
            // The page is refreshed while the sheet is still attached; the toast comes last and
            // needs only the captured message.
            self->refreshSuperData();
            self->removeFromSuperview();
            tipsToast(message);
        },
        [self](const QString &) {
            if (!self)
                return;
            // The network layer has shown why; the sheet stays with the amount.
            self->m_sending = false;
            self->hideLoading();
        });
}

void ECCitySinglePackageTipsViewController::refreshSuperData()
{
    // Both refresh methods are looked up by name at run time, so they have to stay slots or
    // Q_INVOKABLE. Renaming a class or method still compiles, but the refresh then no longer
    // happens. The city page gets the refresh that keeps it open, and inherits also accepts
    // subclasses. A page of another class is left alone.
    QWidget *page = pageManage;
    if (!page)
        return;
    // By name: the sheet is hosted by pages of other areas whose headers it does not include.
    if (page->inherits("ECCityPackageManagePageController"))
        QMetaObject::invokeMethod(page, "refreshDataNoPop");
    else if (page->inherits("ECCyclePurchaseLogistcsViewController"))
        QMetaObject::invokeMethod(page, "refreshData");
}

#include "moc_ECCitySinglePackageTipsViewController.cpp"
