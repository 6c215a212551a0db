/*
 * Lets the user pick an environment from a property list, add a sub-environment tag and store the
 * choice. loadData matches the stored configuration to a row by its type number and preselects it;
 * taps move m_selectedIndex; confirming writes the chosen row to the user defaults and then posts
 * a notification with it. The rows are read once per page and kept in m_dataList, which confirming
 * also updates. show wraps the page in its own navigation, which dismiss later closes.
 */
#include "SESwitchEnvironmentController.h"

#include "PZCurrentActiveVC.h"
#include "PZSwitchEnvironmentCell.h"
#include "PZSwitchEnvironmentFooterView.h"
#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNPresenPushPopManage.h"
#include "QNUserDefaults.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// One path shared by all pages of this class; empty means the bundled list is used.
QString &switchEntranceResourcePath()
{
    static QString path;
    return path;
}

// Environment types compare as numbers; a row or stored value that is no number matches nothing.
std::optional<qint64> switchEntranceTypeOf(const QVariant &value)
{
    bool ok = false;
    const qint64 type = value.toLongLong(&ok);
    // toLongLong would accept a text such as "2", so strings are refused by type and not by the
    // conversion's result.
    if (!ok || value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QVariantMap)
        return std::nullopt;
    return type;
}
} // namespace

SESwitchEnvironmentController::SESwitchEnvironmentController(QWidget *parent) : QNBaseTableViewController(0, parent) {}

// Takes effect only for a page that has not yet read its rows, because dataList keeps its first
// result.
void SESwitchEnvironmentController::setResourcePathForTesting(const QString &path) { switchEntranceResourcePath() = path; }

QWidget *SESwitchEnvironmentController::getCurrentVC() { return PZCurrentActiveVC::getCurrentVC(); }

QWidget *SESwitchEnvironmentController::recursiveFindCurrentShowViewControllerFromViewController(QWidget *page)
{
    return PZCurrentActiveVC::recursiveFindCurrentShowViewControllerFromViewController(page);
}

// Presents the page over the current one. If there is no current page and this one has no
// navigation, it schedules its own deletion, so the caller must not use it afterwards. A page
// already in a navigation is left alone.
void SESwitchEnvironmentController::show()
{
    QWidget *from = getCurrentVC();
    if (!from || QNNavigationViewController::navigationControllerOf(this)) {
        if (!QNNavigationViewController::navigationControllerOf(this))
            deleteLater();
        return;
    }
    auto *navigation = new QNNavigationViewController(this);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(from, navigation, true, {}, false);
}

void SESwitchEnvironmentController::dismiss()
{
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->pushDismiss();
}

// Reads the list on first use. A missing file or a root that is not a list gives an empty list,
// which is kept as well, so the file is not tried again.
const QVariantList &SESwitchEnvironmentController::dataList()
{
    if (!m_dataList) {
        const QString path = switchEntranceResourcePath().isEmpty()
            ? QNPlistUtil::pathForBundleResource(QStringLiteral("PZSwitchEntrance"), QStringLiteral("plist"))
            : switchEntranceResourcePath();
        const QVariant root = path.isEmpty() ? QVariant() : QNPlistUtil::readPlistWithPath(path);
        m_dataList = root.typeId() == QMetaType::QVariantList ? root.toList() : QVariantList();
    }
    return *m_dataList;
}

// Created on first request, so viewDidLoad and later callers work with the same text field and
// buttons. The height of 150 matches the one given to the table.
PZSwitchEnvironmentFooterView *SESwitchEnvironmentController::footerView()
{
    if (!m_footerView) {
        m_footerView = new PZSwitchEnvironmentFooterView;
        m_footerView->resize(width(), 150);
    }
    return m_footerView;
}

void SESwitchEnvironmentController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("切换环境"));
    tableView()->setKeyboardDismissOnDrag(true);
    tableView()->setTableFooterView(footerView());
    tableView()->setTableFooterViewHeight(150);
    connect(footerView()->cancelBtn(), &QPushButton::clicked, this, [this] { dismiss(); });
    connect(footerView()->confirmBtn(), &QPushButton::clicked, this, [this] { confirmBtnAction(); });
    // Comes last, as it writes the stored tag into the footer and reloads the table set up above.
    loadData();
}

// Example: with a stored type of 2 and rows of types 0, 1 and 2, index 2 is selected and the
// stored tag goes into the text field. With no match, selection and field stay as they were.
void SESwitchEnvironmentController::loadData()
{
    const auto stored = QNUserDefaults::dictForKey(QString::fromLatin1(PZEnvironmentConfigurationKey));
    if (stored) {
        const auto storedType = switchEntranceTypeOf(stored->value(QStringLiteral("environmentType")));
        const QVariantList &rows = dataList();
        // The storedType test is needed: two empty optionals compare equal, so without it an
        // unusable stored type would match the first row that has no number.
        for (qsizetype i = 0; storedType && i < rows.size(); ++i) {
            if (rows.at(i).typeId() != QMetaType::QVariantMap)
                continue;
            if (switchEntranceTypeOf(rows.at(i).toMap().value(QStringLiteral("environmentType"))) == storedType) {
                m_selectedIndex = i;
                footerView()->subEnvTF()->setText(stored->value(QStringLiteral("subEnvironmentTag")).toString());
                break;
            }
        }
    }
    tableView()->reloadData();
}

void SESwitchEnvironmentController::setSelectedIndex(qint64 index)
{
    // Tapping the row already selected costs no reload.
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    tableView()->reloadData();
}

void SESwitchEnvironmentController::confirmBtnAction()
{
    const QVariantList &rows = dataList();
    // Without a valid selection, or on a row that is not a map, nothing is stored or posted.
    if (m_selectedIndex < 0 || m_selectedIndex >= rows.size() || rows.at(m_selectedIndex).typeId() != QMetaType::QVariantMap)
        return;
    // A copy, since rows refers to m_dataList itself; the tag is added here and the result written
    // back below.
    QVariantMap row = rows.at(m_selectedIndex).toMap();
    row.insert(QStringLiteral("subEnvironmentTag"), footerView()->subEnvTF()->text());
    (*m_dataList)[m_selectedIndex] = row;
    // The whole row is stored, including environmentType, by which loadData finds it again.
    // Storing comes before posting, so an observer that reads the defaults gets the new
    // configuration.
    QNUserDefaults::setDict(row, QString::fromLatin1(PZEnvironmentConfigurationKey));
    QNNotificationCenter::defaultCenter().postNotificationName(DidChangeEnvironmentConfigurationNotification, row);
}

int SESwitchEnvironmentController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(dataList().size()); }

QNTableViewCell *SESwitchEnvironmentController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<PZSwitchEnvironmentCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("PZSwitchEnvironmentCell")));
    if (!cell)
        cell = new PZSwitchEnvironmentCell;
    // value() returns an invalid variant for an index out of range, which ends as an empty title.
    const QVariant row = dataList().value(indexPath.row);
    const QString title = row.typeId() == QMetaType::QVariantMap
        ? row.toMap().value(QStringLiteral("environmentDisplayName")).toString()
        : row.toString();
    // Title and selection are both set on each pass, because a reused cell still carries those of
    // its former row.
    cell->fill(title, indexPath.row == m_selectedIndex);
    return cell;
}

double SESwitchEnvironmentController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) { return 50; }

void SESwitchEnvironmentController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // A row that is plain text is shown but cannot be selected, as it has no type to store.
    if (dataList().value(indexPath.row).typeId() == QMetaType::QVariantMap)
        setSelectedIndex(indexPath.row);
}

#include "moc_SESwitchEnvironmentController.cpp"
