/*
 * Gives each announcement a table section of its own with a single row, so the section number is
 * the index into the view model's list and the row number is not used. The section header carries
 * the time, the cell the title, and a tap opens the detail page. The table callbacks look the
 * announcement up again through viewModel() and cope with finding none.
 */
#include "ECGroupBuyAnnouncementListController.h"

#include "ECGroupBuyAnnouncementDetailController.h"
#include "ECGroupBuyAnnouncementListCell.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyAnnouncementListController::ECGroupBuyAnnouncementListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("系统公告"));
}

ECGroupBuyAnnouncementListController::~ECGroupBuyAnnouncementListController() = default;

ECGroupBuyAnnouncementListController *ECGroupBuyAnnouncementListController::open(QWidget *from, const Args &args,
                                                                                 bool animated)
{
    return qnOpenPage<ECGroupBuyAnnouncementListController>(from, args, animated);
}

ECGroupBuyAnnouncementListViewModel *ECGroupBuyAnnouncementListController::viewModel()
{
    // Built at the first call and then kept, so the table callbacks all read the same list.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyAnnouncementListViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyAnnouncementListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("系统公告"));
    tableView()->setSeparatorColor(Qt::transparent);
}

QString ECGroupBuyAnnouncementListController::bandText(int section)
{
    const auto row = viewModel()->announcementAt(section);
    // A section without an announcement still gets its band, with an empty text.
    return row ? row->pushTime() : QString();
}

int ECGroupBuyAnnouncementListController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECGroupBuyAnnouncementListController::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *ECGroupBuyAnnouncementListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyAnnouncementListCell::cellFromTableView<ECGroupBuyAnnouncementListCell>(table);
    if (const auto row = viewModel()->announcementAt(indexPath.section))
        cell->setBaseModel(row);
    return cell;
}

double ECGroupBuyAnnouncementListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = viewModel()->announcementAt(indexPath.section);
    if (!row)
        return 0;
    // A cellHeight below 0 means not measured yet. The title is measured once and the height stays
    // in the shared row model, so code that changes a row's title must also set cellHeight below 0
    // again.
    if (row->cellHeight < 0)
        row->cellHeight = ECGroupBuyAnnouncementListCell::heightFor(row->noticeTitle, Style::screenWidth());
    return row->cellHeight;
}

// Has to agree with the fixed height of the band label made in tableViewViewForHeaderInSection;
// change both together.
double ECGroupBuyAnnouncementListController::tableViewHeightForHeaderInSection(QNTableView *, int) { return 40; }

double ECGroupBuyAnnouncementListController::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *ECGroupBuyAnnouncementListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *band = new QLabel;
    band->setTextFormat(Qt::PlainText);
    band->setAlignment(Qt::AlignCenter);
    band->setFont(Style::font(12));
    band->setFixedHeight(40);
    band->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                            .arg(Style::theme("kMain_four").name(), Style::theme(Style::kSpacerTheme).name()));
    band->setText(bandText(section));
    return band;
}

QWidget *ECGroupBuyAnnouncementListController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECGroupBuyAnnouncementListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Done before the lookup, so the highlight goes away even when the section has no
    // announcement.
    table->deselectRowAtIndexPath(indexPath, true);
    const auto row = viewModel()->announcementAt(indexPath.section);
    if (!row)
        return;
    // The detail page gets a copy of the announcement, not the shared row, so a refresh of this
    // list does not change or remove what it shows.
    ECGroupBuyAnnouncementDetailController::open(this, {*row});
}

#include "moc_ECGroupBuyAnnouncementListController.cpp"
