/*
 * Shows a page of Bluetooth printers, lets the user search, connect and start a test print, and
 * serves as data source and delegate of its own table. The view model holds two device lists, the
 * connected one first and the available ones second, and the table's sections, headers and footers
 * are derived from them on each query. A Bluetooth state report starts the work: power-on leads to
 * a scan and a reconnect attempt, and their callbacks reload the table. Callbacks handed to other
 * objects hold a QPointer to the page, because they can run after it is gone.
 */
#include "QNDeviceManagerVC.h"

#include "JWBluetoothManage.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSystemAuthority.h"
#include "QNDeviceManagerStyle.h"
#include "QNDeviceManagerTVCell.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>
#include <QTimer>

using platform::BluetoothCentral;

QNDeviceManagerVC::QNDeviceManagerVC(QWidget *parent) : QNBaseViewController(parent) {}

QNDeviceManagerVC::~QNDeviceManagerVC()
{
    // The table is a child widget, so Qt deletes it only after this destructor has finished.
    // Detaching it first keeps it from calling back into a page whose own part is already
    // destroyed.
    if (m_mainTableView) {
        m_mainTableView->setDataSource(nullptr);
        m_mainTableView->setDelegate(nullptr);
    }
}

QNTableView *QNDeviceManagerVC::mainTableView()
{
    // The table is made on first use and then kept. Code that must not create it, such as the
    // destructor and resizeEvent(), tests the member instead of calling this method.
    if (!m_mainTableView) {
        m_mainTableView = new QNTableView(QNTableView::Style::Plain, this);
        m_mainTableView->setObjectName(QStringLiteral("mainTableView"));
        UIView_PZ::setBackgroundColor(m_mainTableView->viewport(),
                                      QBrush(UIColor_PZ::shex(QNDeviceManagerStyle::kPageBackgroundHex)));
        // A cell skips its separator when the colour has zero alpha, so the rows here show just
        // the line view that each of them carries.
        m_mainTableView->setSeparatorColor(Qt::transparent);
        m_mainTableView->setDataSource(this);
        m_mainTableView->setDelegate(this);
    }
    return m_mainTableView;
}

QNDeviceManagerViewModel *QNDeviceManagerVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = std::make_unique<QNDeviceManagerViewModel>();
    return m_viewModel.get();
}

void QNDeviceManagerVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("设备管理"));
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(QNDeviceManagerStyle::kPageBackgroundHex)));
    mainTableView();
    // The table was made just now and has missed any earlier resize, so it is placed by hand. The
    // null event tells resizeEvent() to skip the base class and do the layout alone.
    resizeEvent(nullptr);
    // The sections and their buttons from the start: with no printer in range no sighting
    // ever reloads the list, and the page would stay blank without "搜索新设备".
    mainTableView()->reloadData();

    QPointer<QNDeviceManagerVC> weakSelf(this);
    // Scanning is not started here but from the state report, so nothing is searched before the
    // adapter says that it is powered on.
    viewModel()->requestAuthorizationForBluetooth([weakSelf](int state) {
        if (weakSelf)
            weakSelf->bluetoothStateDidChange(state);
    });
    // Stays on the link after the page is gone; the guard then makes it do nothing.
    JWBluetoothManage::sharedInstance()->setDisConnectBlock(
        [weakSelf](const platform::BluetoothPeripheral &, const QString &) {
            // Losing the link starts a new search, so the list is refreshed without a tap.
            if (weakSelf)
                weakSelf->scanPerpheral();
        });
}

void QNDeviceManagerVC::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseViewController::resizeEvent(event);
    if (!m_mainTableView)
        return;
    // The screen less the bars, never more than the page itself.
    const double screenHeight =
        UIScreen_PZ::height() - UIScreen_PZ::topTooBarContainerHeight() - UIScreen_PZ::homeIndicatorHeight();
    // The smaller height wins: with 800 of screen less 90 of bars, a page 800 high gets a table of
    // 710, while a page 600 high gets 600.
    m_mainTableView->setGeometry(0, 0, width(), int(qMin<double>(height(), screenHeight)));
}

void QNDeviceManagerVC::bluetoothStateDidChange(int state)
{
    // Only power-on leads to a search. Unknown, unsupported and powered-off states close the page
    // after an alert, while resetting and unauthorized leave it open, so a later report of
    // power-on can still start the scan.
    switch (state) {
    case BluetoothCentral::Unknown:
    case BluetoothCentral::Unsupported:
        alertAndClose(QStringLiteral("设备不支持"));
        break;
    case BluetoothCentral::Resetting:
        makeToastWithMessage(QStringLiteral("正在重置"));
        break;
    case BluetoothCentral::Unauthorized:
        PZSystemAuthority::alertGoToAppSystemSettingWithMessage(
            QStringLiteral("请您设置允许APP使用蓝牙服务\n设置>隐私>蓝牙"), nullptr);
        break;
    case BluetoothCentral::PoweredOff: {
        JWBluetoothManage *link = JWBluetoothManage::sharedInstance();
        // The link to the current printer is dropped before the alert, so the connection is
        // already given up when the page closes.
        link->cancelPeripheralConnection(link->connectedPerpheral());
        alertAndClose(QStringLiteral("蓝牙未开启，请手动开启"));
        break;
    }
    case BluetoothCentral::PoweredOn:
        // The scan comes first and the reconnect to the last printer follows at once; neither
        // waits for the result of the other, and both reload the table when they report.
        scanPerpheral();
        autoConnectLastPeripheral();
        break;
    default:
        break;
    }
}

void QNDeviceManagerVC::alertAndClose(const QString &message)
{
    QPointer<QNDeviceManagerVC> weakSelf(this);
    PZAlertController::alertWithTitle(QString(), message, QString(), QStringLiteral("确定"),
                                      [weakSelf](PZButton *, int) {
                                          if (!weakSelf)
                                              return;
                                          // The page is popped only while it is on top of its
                                          // navigation controller. If it was closed or covered by
                                          // another page while the alert was open, popping would
                                          // remove the wrong page.
                                          if (auto *nav = QNNavigationViewController::navigationControllerOf(weakSelf))
                                              if (nav->topViewController() == weakSelf)
                                                  nav->popViewControllerAnimated(true);
                                      });
}

void QNDeviceManagerVC::scanPerpheral()
{
    // This method is reached from power-on, a lost link and the search button, so a scan may still
    // be running; it is ended before the new one begins.
    JWBluetoothManage::sharedInstance()->stopScanPeripheral();
    showLoading();
    QPointer<QNDeviceManagerVC> weakSelf(this);
    viewModel()->beginScanPerpheralSuccess(
        [weakSelf](const QNDeviceManagerViewModel::DeviceList &) {
            // A result reloads the table but leaves the loading indicator on, because more devices
            // may follow. The timer below takes it down, or the failure callback does so earlier.
            if (weakSelf)
                weakSelf->mainTableView()->reloadData();
        },
        [weakSelf](int) {
            if (!weakSelf)
                return;
            weakSelf->hideLoading();
            weakSelf->makeToastWithMessage(QStringLiteral("搜索失败"));
        });
    // The time limit applies to the indicator alone: the scan goes on and can still add rows. With
    // the page as context object, Qt drops the timer when the page is destroyed, so no QPointer is
    // needed.
    QTimer::singleShot(QNDeviceManagerStyle::kScanIndicatorMs, this, [this] { hideLoading(); });
}

void QNDeviceManagerVC::autoConnectLastPeripheral()
{
    QPointer<QNDeviceManagerVC> weakSelf(this);
    // The error text is ignored and the table is reloaded in either case. The user did not ask for
    // this attempt, so a failure is not announced, unlike one after a tap on a row.
    viewModel()->autoConnectLastPeripheralCompletion([weakSelf](const QNDeviceManagerViewModel::DeviceList &,
                                                                const QString &) {
        if (weakSelf)
            weakSelf->mainTableView()->reloadData();
    });
}

void QNDeviceManagerVC::testPrintDataAction()
{
    QPointer<QNDeviceManagerVC> weakSelf(this);
    PZAlertController::sheetWithActions({QStringLiteral("小票"), QStringLiteral("标签")}, QStringLiteral("取消"),
                                        [weakSelf](PZButton *, int index) {
                                            // Only the two actions print; the cancel button does nothing.
                                            if (!weakSelf || !weakSelf->m_actionBlock || (index != 0 && index != 1))
                                                return;
                                            // The sheet counts from 0 but the block expects 1 or
                                            // 2: the first action (小票) passes 1 and the second
                                            // (标签) passes 2.
                                            weakSelf->m_actionBlock(index == 0 ? 1 : 2);
                                        });
}

// The view model must always hold at least two lists, since at() does not allow a missing index.
// The first list counts as a section only with exactly one device in it.
bool QNDeviceManagerVC::hasConnectedSection() { return viewModel()->deviceList().at(0).size() == 1; }

// Maps a table section to a device list. With a printer connected, section 0 is the first list and
// section 1 the second; without one, section 0 is already the second list. The reference points
// into the view model's data, so use it at once and do not keep it across a change of the lists.
const QList<platform::BluetoothPeripheral> &QNDeviceManagerVC::listOfSection(int section)
{
    const QNDeviceManagerViewModel::DeviceList &lists = viewModel()->deviceList();
    return hasConnectedSection() && section == 0 ? lists.at(0) : lists.at(1);
}

// The available section is always present, even when empty, so its search button can be reached in
// every state.
int QNDeviceManagerVC::numberOfSectionsInTableView(QNTableView *) { return hasConnectedSection() ? 2 : 1; }

int QNDeviceManagerVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return int(listOfSection(section).size());
}

QNTableViewCell *QNDeviceManagerVC::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // The cast gives null both when there is no cell to reuse and when the cell has another type;
    // a new one is made in either case and handed to the table without a parent.
    auto *cell = qobject_cast<QNDeviceManagerTVCell *>(
        tableView->dequeueReusableCellWithIdentifier(QNDeviceManagerTVCell::cellReuseIdentifier()));
    if (!cell)
        cell = new QNDeviceManagerTVCell();
    const QList<platform::BluetoothPeripheral> &list = listOfSection(indexPath.section);
    // value() yields a default peripheral instead of failing when the row lies outside the list.
    // The current printer is marked by comparing it with the one the link reports, not by its
    // section.
    const platform::BluetoothPeripheral peripheral = list.value(indexPath.row);
    cell->updateBluetoothName(peripheral.name, peripheral == JWBluetoothManage::sharedInstance()->connectedPerpheral());
    cell->lineView()->setHidden(indexPath.row == 0);
    // A reused cell keeps the mask of its last row: every row gets its own, the middle ones none.
    const bool first = indexPath.row == 0;
    // Rounding depends on the position in the section. Of three rows, row 0 gets the top corners,
    // row 1 none and row 2 the bottom ones. A single row is both first and last, and ends with the
    // bottom corners.
    const bool last = indexPath.row == list.size() - 1;
    UIRectCorner corners = UIRectCorner(0);
    if (first)
        corners = UIRectCorner::topLeft | UIRectCorner::topRight;
    if (last)
        corners = UIRectCorner::bottomLeft | UIRectCorner::bottomRight; // the bottom rounding replaces the top one
    // A middle row passes radius 0 with all corners, which clears the rounding left by an earlier
    // use of the cell.
    UIView_PZ::setCornerRadius(cell, (first || last) ? QNDeviceManagerStyle::kCornerRadius : 0,
                               (first || last) ? corners : UIRectCorner::allCorners);
    // The property records the corners that were really rounded, so a middle row stores 0 here
    // although allCorners was passed above.
    cell->setProperty("qnRoundedCorners", unsigned(first || last ? corners : UIRectCorner(0)));
    return cell;
}

double QNDeviceManagerVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(QNDeviceManagerStyle::kRowDesignHeight);
}

double QNDeviceManagerVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return QNDeviceManagerStyle::kHeaderHeight;
}

namespace {
constexpr double kNoDeviceFooterHeight = 60;
} // namespace

bool QNDeviceManagerVC::showsNoDeviceHint(int section)
{
    // The hint belongs to the available devices, which are section 1 with a printer connected and
    // section 0 without. An empty list in that section is what makes the hint appear.
    const bool availableSection = section == (hasConnectedSection() ? 1 : 0);
    return availableSection && listOfSection(section).isEmpty();
}

double QNDeviceManagerVC::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The footer view asks the same question as this method, so the taller footer and the hint
    // text appear together. Change the condition in showsNoDeviceHint(), not in one of the two
    // callers.
    return showsNoDeviceHint(section) ? kNoDeviceFooterHeight : QNDeviceManagerStyle::kFooterHeight;
}

QWidget *QNDeviceManagerVC::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    using namespace QNDeviceManagerStyle;
    const QColor background = UIColor_PZ::shex(kPageBackgroundHex);
    // Before the first layout the viewport can have no width yet; the screen width then stands in,
    // so the button is not placed at a negative position.
    const double width = tableView->viewport()->width() > 0 ? tableView->viewport()->width() : UIScreen_PZ::width();
    auto *header = new QWidget;
    UIView_PZ::setBackgroundColor(header, QBrush(background));
    const bool connectedSection = section == 0 && hasConnectedSection();
    PZLabel *label = PZLabel::label(connectedSection ? QStringLiteral("已连接设备") : QStringLiteral("可用设备"),
                                    UIColor_PZ::shex(kSecondaryTextHex), UIFont_PZ::barndFont(kHeaderFontSize),
                                    background);
    label->setParent(header);
    label->setGeometry(QRectF(kHeaderSideInset, 0, kHeaderItemWidth, kHeaderHeight).toRect());
    PZButton *button = PZButton::button(connectedSection ? QStringLiteral("打印测试") : QStringLiteral("搜索新设备"),
                                        UIColor_PZ::brandColor(), UIFont_PZ::barndFont(kHeaderFontSize));
    button->setParent(header);
    // The section number is part of the name, for example "headerButton0", and headerButton()
    // looks the button up by exactly this name. Change both together.
    button->setObjectName(QStringLiteral("headerButton%1").arg(section));
    UIView_PZ::setBackgroundColor(button, QBrush(background));
    // The button is measured from the right edge: at a width of 375, with an inset of 15 and an
    // item width of 100, it would start at 375 - 15 - 100 = 260.
    button->setGeometry(
        QRectF(width - kHeaderSideInset - kHeaderItemWidth, 0, kHeaderItemWidth, kHeaderHeight).toRect());
    // The title sits at the frame's right edge: the room on its left goes into the left inset.
    button->setContentEdgeInsets({0, qMax(0.0, kHeaderItemWidth - button->titleLabel()->sizeHint().width()), 0, 0});
    QPointer<QNDeviceManagerVC> weakSelf(this);
    // Decided at the tap: the lists may have changed since the header was made.
    button->setActionBlock([weakSelf, section](PZButton *, int) {
        if (!weakSelf)
            return;
        // Only section 0 with a connected printer offers the test print. The button of section 1
        // always searches, as does that of section 0 while nothing is connected.
        if (section == 0 && weakSelf->viewModel()->deviceList().at(0).size() == 1)
            weakSelf->testPrintDataAction();
        else
            weakSelf->scanPerpheral();
    });
    return header;
}

QWidget *QNDeviceManagerVC::tableViewViewForFooterInSection(QNTableView *tableView, int section)
{
    using namespace QNDeviceManagerStyle;
    auto *footer = new QWidget;
    const QColor background = UIColor_PZ::shex(kPageBackgroundHex);
    UIView_PZ::setBackgroundColor(footer, QBrush(background));
    // A footer without the hint is still returned as an empty widget in the page colour, so the
    // gap below the section matches the background.
    if (showsNoDeviceHint(section)) {
        // An empty list says what to do rather than leaving a blank page.
        const double width = tableView->viewport()->width() > 0 ? tableView->viewport()->width() : UIScreen_PZ::width();
        PZLabel *hint = PZLabel::label(QStringLiteral("暂无可用设备，点击“搜索新设备”查找打印机"),
                                       UIColor_PZ::shex(kSecondaryTextHex), UIFont_PZ::barndFont(kHeaderFontSize), background);
        hint->setParent(footer);
        hint->setObjectName(QStringLiteral("noDeviceHint"));
        hint->setAlignment(Qt::AlignCenter);
        // The height is the one reported for this footer, so the centred text fills it. The width
        // cannot fall below 0, even in a viewport narrower than the two insets.
        hint->setGeometry(QRectF(kHeaderSideInset, 0, qMax(0.0, width - 2 * kHeaderSideInset), kNoDeviceFooterHeight).toRect());
    }
    return footer;
}

PZButton *QNDeviceManagerVC::headerButton(int section) const
{
    // Returns null while there is no table or no header for the section. The member is read
    // directly because this const method must not create the table.
    QWidget *header = m_mainTableView ? m_mainTableView->headerViewForSection(section) : nullptr;
    return header ? header->findChild<PZButton *>(QStringLiteral("headerButton%1").arg(section)) : nullptr;
}

void QNDeviceManagerVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const platform::BluetoothPeripheral peripheral = listOfSection(indexPath.section).value(indexPath.row);
    JWBluetoothManage *link = JWBluetoothManage::sharedInstance();
    // A row that no longer exists gives a null peripheral, and the connected printer needs no
    // second connection; both taps end here, before the loading indicator is shown.
    if (peripheral.isNull() || peripheral == link->connectedPerpheral())
        return;
    showLoading();
    QPointer<QNDeviceManagerVC> weakSelf(this);
    viewModel()->connectPeripheral(peripheral, [weakSelf](const QNDeviceManagerViewModel::DeviceList &,
                                                          const QString &error) {
        if (!weakSelf)
            return;
        weakSelf->hideLoading();
        // An empty error text means success. Only then is the table reloaded, which moves the
        // printer into the connected section if the view model now lists it there; a failure
        // leaves the rows as they are.
        if (!error.isEmpty()) {
            weakSelf->makeToastWithMessage(QStringLiteral("连接失败"));
            return;
        }
        weakSelf->mainTableView()->reloadData();
        weakSelf->makeToastWithMessage(QStringLiteral("连接成功"));
    });
    // Bounds an attempt that never answers.
    QTimer::singleShot(QNDeviceManagerStyle::kConnectBoundMs, this, [this] {
        hideLoading();
        JWBluetoothManage::sharedInstance()->stopScanPeripheral();
    });
}

#include "moc_QNDeviceManagerVC.cpp"
