/*
 * Fetches the list of privacy rules versions and shows each as a date and title in a table;
 * choosing a row opens its address in a web page. The page is the table's data source and
 * delegate, so the table reads its rows straight from the stored list. That list is replaced only
 * by an answer that passed the shape checks, and the table is reloaded right after. Any other
 * answer leaves the rows as they are and shows a toast.
 */
#include "AMPrivacyPolicyVC.h"

#include "AMNetworkService.h"
#include "AMPrivacyPolicyTVCell.h"
#include "QNBaseWebViewController.h"
#include "QNClock.h"
#include "QNModelShape.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "AMPrivacyStyle.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimeZone>

namespace {
constexpr double kCornerRadius = 8;
constexpr int kTopInset = 10;
} // namespace

AMPrivacyPolicyVC::AMPrivacyPolicyVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("AMPrivacyPolicyVC"));
    setWindowTitle(QStringLiteral("个人信息处理规则"));
}

// The table is a child widget, which the QWidget base deletes only after this class's own members
// are gone. Detaching it here keeps it from calling back into a half-destroyed page.
AMPrivacyPolicyVC::~AMPrivacyPolicyVC()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void AMPrivacyPolicyVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    initUI();
    // Comes after initUI() because the answer's handler uses the table without checking that it
    // exists.
    requestData();
}

void AMPrivacyPolicyVC::initUI()
{
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMPrivacyStyle::kPageBackgroundHex)));
    tableView();
}

// Creates the table on the first call and returns the same one afterwards. It takes the page's
// current size at once, since resizeEvent() skips a table that does not exist yet.
QNTableView *AMPrivacyPolicyVC::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("tableView"));
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        // The content inset of 10 at the top: an empty header band the rows scroll under.
        auto *inset = new QWidget;
        inset->resize(1, kTopInset);
        m_tableView->setTableHeaderView(inset);
        m_tableView->setTableHeaderViewHeight(kTopInset);
        UIView_PZ::setBackgroundColor(m_tableView, QBrush(UIColor_PZ::shex(AMPrivacyStyle::kPageBackgroundHex)));
        m_tableView->setGeometry(rect());
        m_tableView->show();
    }
    return m_tableView;
}

void AMPrivacyPolicyVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_tableView)
        m_tableView->setGeometry(rect());
}

void AMPrivacyPolicyVC::requestData()
{
    showLoading();
    QPointer<AMPrivacyPolicyVC> self(this);
    AMNetworkService::querySecretVerListWithRequestVCName(
        requestVCName(), [self](bool success, const PZNetworkResponseModel &response) {
            // The page may have been closed while the request ran; the guarded pointer is then
            // null and nothing of the page may be touched.
            if (!self)
                return;
            self->hideLoading();
            // For data that is not an object this yields an empty object, so the lookup below is
            // harmless and the answer falls through to the toast at the end.
            const QJsonObject data = response.data.toObject();
            if (success && response.data.isObject() && data.contains(QStringLiteral("secretVerList"))) {
                const QJsonValue list = data.value(QStringLiteral("secretVerList"));
                // A row's time, where it is there, is a number of milliseconds: a list that is no
                // such list is told, and the rows shown stay. A missing title or time is shown
                // as the model maps it (an empty title, the first day of 1970).
                static const QNModelShape::Needs row{{}, {QStringLiteral("updateTime")}, {}};
                // A null list skips both shape checks and becomes an empty array further down, so
                // it clears the table instead of counting as unreadable.
                if (!list.isNull() && !QNModelShape::readableRows<AMPrivacyPolicyModel>(data, QStringLiteral("secretVerList"))) {
                    self->makeToastWithMessage(versionsUnreadableText());
                    return;
                }
                if (!list.isNull() && !QNModelShape::rowsMeet(list, row)) {
                    self->makeToastWithMessage(versionsUnreadableText());
                    return;
                }
                // Storing and reloading belong together: the row count and the cells are read from
                // this list, and a table not told of the change would go on with the old count.
                self->m_dataArray = AMPrivacyPolicyModel::listFromVariant(list.toArray().toVariantList());
                self->m_tableView->reloadData();
                return;
            }
            // A success without data is no answer: told as such, not with the envelope's text.
            self->makeToastWithMessage(success && !response.data.isObject() ? versionsUnreadableText() : response.message);
        });
}

// Works in whole seconds and shifts to the app clock's offset before taking the date, so the day
// can differ from the UTC one. For example, 1700000000000 becomes 1700000000 seconds, 2023-11-14
// 22:13:20 UTC; with an offset of 28800 seconds the row shows 2023-11-15.
QString AMPrivacyPolicyVC::rowText(const AMPrivacyPolicyModel &model)
{
    // Milliseconds since 1970 as the server sends them; a missing time is the epoch.
    const qint64 seconds = qint64(model.updateTime.toDouble() / 1000.0);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    const QDateTime local = utc.toOffsetFromUtc(QNClock::utcOffsetSeconds());
    // Both texts go in with one arg() call, so a "%1" inside a title stays as it is and is not
    // replaced.
    return QStringLiteral("%1   %2").arg(local.toString(QStringLiteral("yyyy-MM-dd")), model.versionTitle);
}

int AMPrivacyPolicyVC::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataArray.size()); }

double AMPrivacyPolicyVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // The cell is resized to this same scaled height, cut to whole pixels, when it is built;
    // change both together.
    return UIScreen_PZ::rateHeight(54);
}

QNTableViewCell *AMPrivacyPolicyVC::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                   const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<AMPrivacyPolicyTVCell *>(
        tableView->dequeueReusableCellWithIdentifier(AMPrivacyPolicyTVCell::reuseIdentifier()));
    // Nothing to reuse yet, so a new cell is made. Text, divider and corners are set below for new
    // and reused cells alike, so no state of an earlier row remains.
    if (!cell)
        cell = new AMPrivacyPolicyTVCell;
    cell->resize(tableView->viewport()->width(), int(UIScreen_PZ::rateHeight(54)));
    cell->updateTitle(rowText(m_dataArray.value(indexPath.row)), indexPath);
    const int count = int(m_dataArray.size());
    // Row 0 rounds its top corners, a later last row its bottom ones; every other row, also a
    // reused one, is square.
    if (indexPath.row == 0)
        cell->setCorners(kCornerRadius, UIRectCorner::topLeft | UIRectCorner::topRight);
    else if (indexPath.row == count - 1)
        cell->setCorners(kCornerRadius, UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
    else
        cell->setCorners(0, UIRectCorner::allCorners);
    return cell;
}

void AMPrivacyPolicyVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // value() gives a default model for an index outside the list, so a row that no longer exists
    // ends at the empty address check.
    const QString url = m_dataArray.value(indexPath.row).url;
    if (url.isEmpty())
        return;
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // Created only once a stack is known to take it, so no page is left without an owner.
    auto *web = new QNBaseWebViewController;
    web->setWebPath(url);
    nav->pushViewController(web, true);
}

#include "moc_AMPrivacyPolicyVC.cpp"
