/*
 * Shows a list of zones over the window and reports the one tapped. The caller stores its current
 * code and callback first, then show lays out the overlay and asks the view model for the zones.
 * When they arrive, reloadSubViews finds the row to check and reloads the table, which reads its
 * rows from m_zoneMutArr. A choice or a tap outside the table ends in dismiss, which schedules the
 * deletion, so the object must live on the heap and not be used afterwards.
 */
#include "ECSelectedAreaViewController.h"

#include "ECAreaCell.h"
#include "ECAreaCodeStyle.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNStyleKit.h"
#include "UIAlertController_PZ.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int kAreaTitleTop = ECAreaCodeStyle::kTitleTop;
constexpr int kAreaTitleHeight = ECAreaCodeStyle::kTitleHeight;
const QString kAreaCellIdentifier = QStringLiteral("ECSelectedAreaCell");
} // namespace

ECSelectedAreaViewController::ECSelectedAreaViewController(QWidget *parent)
    : QWidget(parent)
{
}

ECSelectedAreaViewController::~ECSelectedAreaViewController() = default;

ECSelectedAreaViewModel *ECSelectedAreaViewController::viewModel()
{
    // Created on first use and kept for the overlay's life, so the zones the model has loaded are
    // kept just as long.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSelectedAreaViewModel>(nullptr);
    return m_viewModel.get();
}

QLabel *ECSelectedAreaViewController::titleLabel()
{
    // Built on first call; the public accessor therefore creates the label even before show.
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(QStringLiteral("选择国家和地区"), this);
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(QNStyleKit::named(QStringLiteral("PingFangSC-Semibold"), 18, QFont::DemiBold));
        m_titleLabel->setAutoFillBackground(true);
        QPalette palette = m_titleLabel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, ECAreaCodeStyle::titleColor());
        m_titleLabel->setPalette(palette);
    }
    return m_titleLabel;
}

QNTableView *ECSelectedAreaViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorColor(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        m_tableView->setAutoFillBackground(true);
        QPalette palette = m_tableView->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        m_tableView->setPalette(palette);
    }
    return m_tableView;
}

ECSelectedAreaViewController *ECSelectedAreaViewController::filterViewControllerdefaultAreaStr(
    const QString &showZonStr, DidSelectedBlock didSelectedBlock)
{
    // Only prepares the overlay: nothing is loaded or shown yet, and the returned pointer lets the
    // caller chain show.
    if (QWidget *window = UIAlertController_PZ::window())
        setGeometry(window->rect());
    m_showZonStr = showZonStr;
    m_didSelectedBlock = std::move(didSelectedBlock);
    return this;
}

// Hides QWidget::show, which is not virtual: a call through a QWidget pointer would skip both the
// layout and the request.
void ECSelectedAreaViewController::show()
{
    subViewLayout();
    requestData();
}

void ECSelectedAreaViewController::subViewLayout()
{
    QWidget *window = UIAlertController_PZ::window();
    if (window) {
        // Reparenting hides a widget, so this has to come before the QWidget::show below. On later
        // passes the parent is the same and the call changes nothing.
        setParent(window);
        setGeometry(window->rect());
        // Installing the same filter again on a resize does not add a second one; Qt keeps one
        // entry per filter object.
        window->installEventFilter(this); // follows the window's size
    }
    titleLabel()->setGeometry(0, kAreaTitleTop, width(), kAreaTitleHeight);
    // The table takes what is left below the title: in a window 667 high it starts at 210 and is
    // 457 high. A window shorter than 210 gives height 0.
    tableView()->setGeometry(0, kAreaTitleTop + kAreaTitleHeight, width(),
                             qMax(0, height() - kAreaTitleTop - kAreaTitleHeight));
    // The class name is needed: a plain show() would call this class's own show, which calls
    // subViewLayout again without end.
    QWidget::show();
    raise();
    titleLabel()->show();
    tableView()->show();
}

bool ECSelectedAreaViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        subViewLayout();
    return QWidget::eventFilter(watched, event);
}

void ECSelectedAreaViewController::requestData()
{
    // The answer may come after the overlay was dismissed and deleted; the guarded pointer then
    // reads null and the answer is dropped. On an error the list stays as it was and the overlay
    // stays open.
    QPointer<ECSelectedAreaViewController> self(this);
    viewModel()->getAllZonesWithsuccessBlock(
        [self](const QVariantList &zones) {
            if (!self)
                return;
            self->m_zoneMutArr = zones;
            self->reloadSubViews();
        },
        [] {});
}

void ECSelectedAreaViewController::reloadSubViews()
{
    for (qsizetype i = 0; i < m_zoneMutArr.size(); ++i) {
        // Compared with the display code, not the zone name. Where several zones share a code, the
        // first one is checked.
        if (m_zoneMutArr.at(i).toMap().value(QStringLiteral("displayName")).toString() == m_showZonStr) {
            m_selectedIndex = i;
            break;
        }
    }
    tableView()->reloadData();
}

void ECSelectedAreaViewController::dismiss()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    hide();
    // Deletion is deferred because dismiss runs inside mouse handling and table callbacks, whose
    // objects must outlive the current call.
    deleteLater();
}

int ECSelectedAreaViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_zoneMutArr.size());
}

QNTableViewCell *ECSelectedAreaViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECAreaCell *>(table->dequeueReusableCellWithIdentifier(kAreaCellIdentifier));
    if (!cell) {
        cell = new ECAreaCell(kAreaCellIdentifier);
        // Set only on new cells, as the inset is the same for every row. The text and the check
        // mark below are set each time, since a reused cell still holds those of its earlier row.
        cell->setSeparatorInset(QMargins(15, 0, 15, 0));
    }
    const QVariantMap zone = m_zoneMutArr.value(indexPath.row).toMap();
    cell->titleStringLabel()->setText(zone.value(QStringLiteral("zoneName")).toString() + QStringLiteral("  ")
                                      + zone.value(QStringLiteral("displayName")).toString());
    cell->checkMarkImageView()->setVisible(indexPath.row == m_selectedIndex);
    return cell;
}

double ECSelectedAreaViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECAreaCodeStyle::kRowHeight;
}

void ECSelectedAreaViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    m_selectedIndex = indexPath.row;
    const QVariantMap zone = m_zoneMutArr.value(indexPath.row).toMap();
    // The callback is optional. It runs before dismiss, so the overlay is still on screen while
    // the caller handles the choice.
    if (m_didSelectedBlock)
        m_didSelectedBlock(zone.value(QStringLiteral("displayName")).toString(),
                           zone.value(QStringLiteral("zone")).toString());
    dismiss();
}

void ECSelectedAreaViewController::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // so the release comes here too
}

void ECSelectedAreaViewController::mouseReleaseEvent(QMouseEvent *event)
{
    // Touches that reach the overlay itself (the dimmed area, the title) close it; the table
    // keeps its own.
    QWidget *hit = childAt(event->position().toPoint());
    // childAt returns the deepest child, often a label inside a row, so the table's descendants
    // must be tested as well as the table itself.
    if (m_tableView && hit && (hit == m_tableView || m_tableView->isAncestorOf(hit)))
        return;
    dismiss();
}

void ECSelectedAreaViewController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECAreaCodeStyle::maskColor());
}

#include "moc_ECSelectedAreaViewController.cpp"
