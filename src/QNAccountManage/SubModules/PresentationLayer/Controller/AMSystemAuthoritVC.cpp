/*
 * Lists the device permissions with their current state and opens a detail page from a row's
 * button. For each cell, authoritValueAt() asks the source that knows the permission, and the
 * model's isGranted() turns the answer into the flag that the row shows and the button passes on.
 * The Bluetooth row creates a central on first use; its state reports reload the table, which
 * reads the states again.
 */
#include "AMSystemAuthoritVC.h"

#include "QNMarkupLabel.h"
#include <QPalette>

#include "AMAccountCentreStyle.h"
#include "AMSystemAuthoritDetailVC.h"
#include "AMSystemAuthoritModel.h"
#include "AMSystemAuthoritTVCell.h"
#include "BluetoothCentral.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSystemAuthority.h"
#include "QNNavigationViewController.h"
#include "SystemPermissions.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QPointer>

namespace {
constexpr int kAuthoritHeaderHeight = 73;

// Gives the status enum's raw number, unlike the 1 or 0 that other rows build; isGranted() has to
// judge both.
int authorityStatus(PZAuthorizationType type)
{
    return int(PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(type));
}
} // namespace

AMSystemAuthoritVC::AMSystemAuthoritVC(QWidget *parent) : QNBaseTableViewController(0, parent)
{
    setWindowTitle(QStringLiteral("系统权限管理"));
}

// Members are destroyed after this body, so the central still exists here and its delegate can be
// emptied first.
AMSystemAuthoritVC::~AMSystemAuthoritVC()
{
    // The central's reports must not reach a page being torn down.
    if (m_bluetoothManager)
        m_bluetoothManager->setDelegate({});
}

QStringList AMSystemAuthoritVC::dataArray() const
{
    // Built anew on each call from the model, with as many titles as the table has rows.
    QStringList titles;
    for (int row = 0; row < AMSystemAuthoritModel::kRowCount; ++row)
        titles.append(AMSystemAuthoritModel::rowTitle(row));
    return titles;
}

void AMSystemAuthoritVC::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    initUI();
}

void AMSystemAuthoritVC::initUI()
{
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));
    QNTableView *table = tableView();
    UIView_PZ::setBackgroundColor(table, QBrush(AMAccountCentreStyle::pageColor()));
    UIView_PZ::setBackgroundColor(table->viewport(), QBrush(AMAccountCentreStyle::pageColor()));

    // The header is sized from the screen, not from the page, whose final width may not be known
    // while it loads.
    const int width = int(UIScreen_PZ::width());
    m_headerView = new QWidget;
    m_headerView->setObjectName(QStringLiteral("headerView"));
    m_headerView->resize(width, kAuthoritHeaderHeight);
    // Styled text: 4 points between its (at most two) lines.
    auto *label = new QNMarkupLabel(m_headerView);
    label->setText(QStringLiteral("为向您提供更好的用户体验，泰珑店宝在特定场景可能需要向您申请以下手机系统权限。"));
    label->setFont(UIFont_PZ::barndFontWithFontType(12));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, AMAccountCentreStyle::secondaryTextColor());
    label->setPalette(colours);
    label->setLineSpacing(4);
    label->setObjectName(QStringLiteral("headerLabel"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Spans the header's full height, so the vertical centring applies to the whole 73 points.
    label->setGeometry(AMAccountCentreStyle::kSideInset, 0, qMax(0, width - 2 * AMAccountCentreStyle::kSideInset),
                       kAuthoritHeaderHeight);
    label->show();
    table->setTableHeaderView(m_headerView);
    table->setTableHeaderViewHeight(kAuthoritHeaderHeight);
}

AMSystemAuthoritTVCell *AMSystemAuthoritVC::cellAt(int row)
{
    return qobject_cast<AMSystemAuthoritTVCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

// Creates the central on the first call and returns the same one afterwards, still owned by the
// page. A reload started by its report therefore does not create another.
platform::BluetoothCentral *AMSystemAuthoritVC::ensureBluetoothManager()
{
    if (!m_bluetoothManager) {
        m_bluetoothManager = platform::BluetoothCentrals::create();
        QPointer<AMSystemAuthoritVC> self(this);
        platform::BluetoothCentral::Delegate delegate;
        // The new state is not taken from the argument: the reload makes the Bluetooth row ask the
        // central itself.
        delegate.didUpdateState = [self](int) {
            if (self)
                self->centralManagerDidUpdateState();
        };
        m_bluetoothManager->setDelegate(std::move(delegate));
    }
    return m_bluetoothManager.get();
}

void AMSystemAuthoritVC::centralManagerDidUpdateState()
{
    tableView()->reloadData();
}

// Turns a row number into the permission's present status. Not a plain getter: reading the
// Bluetooth row may create the central.
int AMSystemAuthoritVC::authoritValueAt(int row)
{
    using Kind = platform::SystemPermissions::Kind;
    using Status = platform::SystemPermissions::Status;
    switch (row) {
    case AMSystemAuthoritModel::Bluetooth:
        // Only a refusal counts against it: a radio that is off, resetting or not yet known
        // would still be allowed once it works.
        return ensureBluetoothManager()->state() != platform::BluetoothCentral::Unauthorized ? 1 : 0;
    case AMSystemAuthoritModel::MediaLibrary:
        return platform::SystemPermissions::instance().status(Kind::MediaLibrary) == Status::Authorized ? 1 : 0;
    case AMSystemAuthoritModel::Calendar:
        return authorityStatus(PZAuthorizationType::calendar);
    case AMSystemAuthoritModel::Camera:
        return authorityStatus(PZAuthorizationType::camera);
    case AMSystemAuthoritModel::Location: {
        const int status = platform::SystemPermissions::instance().status(Kind::Location);
        // Permission while the app is in use is enough; full permission is not required.
        return status == Status::Authorized || status == Status::AuthorizedWhenInUse ? 1 : 0;
    }
    case AMSystemAuthoritModel::Microphone:
        return authorityStatus(PZAuthorizationType::microphone);
    case AMSystemAuthoritModel::Album:
        return authorityStatus(PZAuthorizationType::album);
    // An unknown row yields 0 instead of failing.
    default:
        return 0;
    }
}

int AMSystemAuthoritVC::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return AMSystemAuthoritModel::kRowCount;
}

QNTableViewCell *AMSystemAuthoritVC::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<AMSystemAuthoritTVCell>(table);
    const int row = indexPath.row;
    // Read once, so that the state drawn and the state handed to the detail page cannot differ.
    const bool allow = AMSystemAuthoritModel::isGranted(authoritValueAt(row));
    cell->updateTitle(AMSystemAuthoritModel::rowTitle(row), allow);
    QPointer<AMSystemAuthoritVC> self(this);
    // Row and flag are captured by value. If the permission changes after the row was drawn, a tap
    // still opens the page with the drawn state, until a reload sets a new block.
    cell->rightBtn()->setActionBlock([self, row, allow](PZButton *, int) {
        if (!self)
            return;
        if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
            navigation->pushViewController(new AMSystemAuthoritDetailVC(row, allow), true);
    });
    // Stays 0 for the rows in between, which clears any rounding the cell had; the first and last
    // rows together give the list its card shape.
    unsigned corners = 0;
    if (row == 0)
        corners = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
    else if (row == AMSystemAuthoritModel::kRowCount - 1)
        corners = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
    cell->setRoundedCorners(corners);
    return cell;
}

double AMSystemAuthoritVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return UIScreen_PZ::rateHeight(AMAccountCentreStyle::kRowHeight);
}

#include "moc_AMSystemAuthoritVC.cpp"
