/*
 * Feeds a table with the announcement rows of its view model and answers a tap with the row's id
 * and title. The constructor creates the view model and gives it the announcement type, so the
 * type is already there when loading starts later. Row count, cells, heights and taps all read
 * that one list, by the same row index.
 */
#include "QNMWBPublicNoticeController.h"

#include "ASCollectionData.h"
#include "QNImageAsset.h"
#include "QNMWBPublicNoticeCell.h"
#include "QNMergeWorkBenchStyle.h"

#include <QPixmap>

QNMWBPublicNoticeController::QNMWBPublicNoticeController(const QString &annType, PushBlock pushDetailBlock,
                                                         QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
    , pushDetailBlock(std::move(pushDetailBlock))
{
    viewModel()->annType = annType;
}

QNMWBPublicNoticeController::~QNMWBPublicNoticeController() = default;

QNMWBPublicNoticeViewModel *QNMWBPublicNoticeController::viewModel()
{
    // Created on first use, so callers need not care about order. The page keeps ownership; the
    // returned pointer lives no longer than the page.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBPublicNoticeViewModel>(this);
    return m_viewModel.get();
}

void QNMWBPublicNoticeController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    using namespace QNMergeWorkBenchStyle;
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QNMWBPublicNoticeController{background:%1;}").arg(css(kCardBackground)));
    QPalette palette = tableView()->viewport()->palette();
    palette.setColor(QPalette::Window, hex(kCardBackground));
    tableView()->viewport()->setPalette(palette);
    // The viewport lies over the page and takes its ground from the palette, which is painted only
    // with auto fill on.
    tableView()->viewport()->setAutoFillBackground(true);
}

QPixmap QNMWBPublicNoticeController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_No_Data_Ann")));
}

int QNMWBPublicNoticeController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *QNMWBPublicNoticeController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    QNMWBPublicNoticeCell *cell = QNMWBPublicNoticeCell::publicNoticeCellWithTableView(tableView);
    cell->setBaseModel(viewModel()->rowAt(indexPath.row));
    return cell;
}

double QNMWBPublicNoticeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = viewModel()->rowAt(indexPath.row);
    // An index without a row gets height 0 rather than a null access.
    return row ? row->rowHeight() : 0;
}

void QNMWBPublicNoticeController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Reported before the row and the block are checked, so a tap that opens nothing is still
    // reported.
    ASCollectionData::sharedASCollectionData()->collectionData(
        QVariantMap{{QStringLiteral("button_name"), QStringLiteral("公告的item")}}, ASCollectionData::EventTypeCustom, 1);
    const auto row = viewModel()->rowAt(indexPath.row);
    if (!row || !pushDetailBlock)
        return;
    pushDetailBlock({row->annId, row->title});
}

#include "moc_QNMWBPublicNoticeController.cpp"
