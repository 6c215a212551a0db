/*
 * Loads one prescription form and draws it as a table whose rows come from the view model's
 * diskeyValues, the style of a row choosing both its cell and its height. viewDidLoad() hands the
 * page's inputs to the view model and starts loadDataDetail(); the bar gets its buttons and height
 * only when the answer is in. The bar methods share m_bottomHeight: they set it and then call
 * layoutBottom(), which divides the page between table and bar. operationCallback() runs the same
 * cycle again after emptying the bar.
 */
#include "ECPrescriptionDetailController.h"

#include "ECOrderDetailViewImageCell.h"
#include "ECPrescriptionDetailStyle.h"
#include "ECPrescriptionImageLoader.h"
#include "ECPrescriptionsReviewController.h"
#include "ECTSCommonSections.h"
#include "ECTSPhotoBrowser.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseTableViewCell.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNNormalMinCell.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIImageView_QNExtension.h"
#include "UIView_Extension.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECPrescriptionDetailController::ECPrescriptionDetailController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECPrescriptionDetailController::~ECPrescriptionDetailController() = default;

ECPrescriptionDetailViewModel *ECPrescriptionDetailController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionDetailViewModel>(this);
    return m_viewModel.get();
}

QWidget *ECPrescriptionDetailController::bottomBGView()
{
    if (!m_bottomBGView) {
        // Stays hidden until addBottomView(): a page opened from an order never shows it.
        m_bottomBGView = new QWidget(this);
        m_bottomBGView->hide();
        m_bottomBGView->setObjectName(QStringLiteral("bottomBGView"));
        using namespace ECPrescriptionDetailStyle;
        setBackground(m_bottomBGView, theme(kWhiteId));
    }
    return m_bottomBGView;
}

void ECPrescriptionDetailController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    setWindowTitle(QStringLiteral("处方单详情"));
    // isFromOrder and ID both have to be in the view model before loadDataDetail() runs at the
    // end, as that call passes neither of them.
    viewModel()->isFromOrder = isFromOrder;
    tableView()->setSeparatorColor(Qt::transparent);
    if (!isFromOrder)
        addBottomView();
    viewModel()->ID = ID;
    loadDataDetail();
}

void ECPrescriptionDetailController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    // Runs after the base, so that the frame set here is the one the table keeps; resizeEvent()
    // follows the same order.
    layoutBottom();
}

void ECPrescriptionDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

// On a page 600 high with m_bottomHeight 80, the table gets the top 520 and the bar starts at y =
// 520. With m_bottomHeight 0 the table fills the page. The lower limit of 0 keeps the table's
// height from going negative on a page shorter than the bar.
void ECPrescriptionDetailController::layoutBottom()
{
    // The table takes what the bar leaves of the page.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - m_bottomHeight));
    if (!m_bottomBGView || isFromOrder)
        return;
    m_bottomBGView->setGeometry(0, height() - m_bottomHeight, width(), m_bottomHeight);
    // The buttons take kBarHeight only. Where m_bottomHeight also includes the home indicator
    // inset, that strip stays below them as plain background.
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), ECPrescriptionDetailStyle::kBarHeight);
    m_bottomBGView->raise();
}

void ECPrescriptionDetailController::loadDataDetail()
{
    showLoading();
    // The answer may come after the page is closed, so the blocks hold a weak pointer and check it
    // before touching the page.
    QPointer<ECPrescriptionDetailController> self(this);
    viewModel()->loadPrescriptionDetailSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // Done before the reload, so the table already has its final height when it lays out
            // the new rows.
            if (!self->isFromOrder)
                self->upDataBottomView();
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            // The network layer has shown the reason; the table keeps what it showed.
            if (self)
                self->hideLoading();
        });
}

void ECPrescriptionDetailController::operationCallback(const QVariantMap &)
{
    // The bar has to be emptied before the form is loaded again. upDataBottomView() returns early
    // when the form offers no operations, which would leave the old buttons standing, and
    // otherwise adds a new buttons view without removing an earlier one.
    restBottomUI();
    loadDataDetail();
}

void ECPrescriptionDetailController::addBottomView()
{
    QWidget *bar = bottomBGView();
    bar->show();
    // The bar is visible from here on but has no height, so the table keeps the whole page until
    // upDataBottomView() finds operations to offer.
    m_bottomHeight = 0;
    layoutBottom();
}

void ECPrescriptionDetailController::upDataBottomView()
{
    const ECPrescriptionsModelPtr record = viewModel()->detailModel;
    // With no form or no operations the height stays at the 0 that addBottomView() or
    // restBottomUI() left, and no bar appears.
    if (!record || record->operationList().isEmpty())
        return;
    using namespace ECPrescriptionDetailStyle;
    m_bottomHeight = kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicatorInset : 0);
    addGeneralButtons();
    // Comes last because it needs both the new height and the buttons view that
    // addGeneralButtons() has just stored.
    layoutBottom();
}

void ECPrescriptionDetailController::addGeneralButtons()
{
    const QList<QNGeneralButtonsModel> models = viewModel()->loadOpBtnsModel();
    // The frame is left empty here; layoutBottom() sets the real one right after. The second
    // argument is 1 from three buttons upwards and 0 for one or two.
    auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), models.size() > 2 ? 1 : 0, models);
    bar->setObjectName(QStringLiteral("prescriptionButtons"));
    bar->addSuperView(bottomBGView(), 1, QColor());
    QPointer<ECPrescriptionDetailController> self(this);
    // Whichever button: the review decides between agreeing and refusing.
    bar->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
        if (self)
            self->openReview();
    });
    bar->show();
    m_buttonsView = bar;
}

void ECPrescriptionDetailController::openReview()
{
    ECPrescriptionsReviewController::Args args;
    if (filterType.isValid() && !filterType.isNull())
        args.filterType = filterType;
    if (m_indexPath)
        args.indexPath = *m_indexPath;
    // The ID handed on comes from the loaded form and not from the page's own ID field, so without
    // a loaded form no ID is passed.
    const ECPrescriptionsModelPtr record = viewModel()->detailModel;
    if (record && !record->ID.isNull())
        args.ID = record->ID;
    // Unlike the other fields, which stay unset when they hold nothing, the picture address is
    // always set, even when there is no form.
    const QString picture = record ? record->prescriptionInfo.prescriptionImgUrl : QString();
    args.prescriptionImgUrl = QNString::isEmpty(picture) ? QString(QLatin1String("")) : picture;
    ECPrescriptionsReviewController::open(this, args);
}

void ECPrescriptionDetailController::restBottomUI()
{
    if (m_bottomBGView) {
        // Only direct children are visited, since deleting one takes everything inside it along.
        for (QWidget *child : m_bottomBGView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A bar on its way out takes no tap any more.
            child->hide();
            // Deletion waits for the event loop, so a button whose tap led here is not destroyed
            // while its own handler is still running.
            child->deleteLater();
        }
    }
    // Cleared by hand because the old view lives on until the event loop deletes it; otherwise
    // layoutBottom() below would still find it and size it.
    m_buttonsView = nullptr;
    m_bottomHeight = 0;
    layoutBottom();
}

// Shared by the picture row, which passes a list of one address, and the picture grid, which
// passes its whole list with the index tapped. An empty list opens nothing.
void ECPrescriptionDetailController::viewkeyValueImage(QWidget *source, const QStringList &images, int index)
{
    if (!images.isEmpty())
        ECTSPhotoBrowser::showImages(images, index, source, ECPrescriptionImageLoader::shared());
}

void ECPrescriptionDetailController::imagesCellAction(ECPrescriptionsImagesCell *cell, int index, const QStringList &images)
{
    viewkeyValueImage(cell, images, index);
}

// --- table

QNCommonCellModelPtr ECPrescriptionDetailController::rowAt(const QNIndexPath &path) const
{
    // Being const, this reads m_viewModel directly and does not create it the way viewModel()
    // does. A null result means there is no such row, and the callers handle that themselves.
    return m_viewModel ? ECTSCommonSectionsInternal::rowAt(m_viewModel->diskeyValues, path) : nullptr;
}

int ECPrescriptionDetailController::numberOfSectionsInTableView(QNTableView *)
{
    return m_viewModel ? int(m_viewModel->diskeyValues.size()) : 0;
}

int ECPrescriptionDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_viewModel ? ECTSCommonSectionsInternal::rowCount(m_viewModel->diskeyValues, section) : 0;
}

QNTableViewCell *ECPrescriptionDetailController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = rowAt(path);
    const int count = tableViewNumberOfRowsInSection(table, path.section);
    // -100 matches no case below, so a missing row falls through to the blank default cell, just
    // as tableViewHeightForRowAtIndexPath() gives it the collapsed height.
    const qint64 style = row ? row->style : -100;
    const ECPrescriptionsModelPtr record = viewModel()->detailModel;
    QPointer<ECPrescriptionDetailController> self(this);
    // Keep these cases in step with those in tableViewHeightForRowAtIndexPath(). A style added
    // only here would get the collapsed height, and one added only there would leave a blank cell
    // taking up room.
    switch (style) {
    case 0: {
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        cell->setModel(row, path.row, count);
        return cell;
    }
    case 1: {
        auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNNormalMinCell")));
        // A new cell carries the same identifier that was asked for, which is what lets it be
        // found for reuse later. The other cells made in this method follow the same rule.
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNNormalMinCell"));
        cell->setModel(row, path.row, count);
        return cell;
    }
    case -1: {
        auto *cell = qobject_cast<ECOrderDetailViewImageCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECOrderDetailViewImageCell")));
        if (!cell)
            cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECOrderDetailViewImageCell"));
        // The row's picture is part of the patient's record: kept out of the disk cache.
        UIImageView_QNExtension::setImageLoader(cell->cellImageView(), ECPrescriptionImageLoader::shared());
        // The row cannot be null here: style -1 can only have come from an existing row.
        cell->dataFill(*row);
        QPointer<ECOrderDetailViewImageCell> source(cell);
        // The cell keeps this block after the method returns, so page and cell are both held
        // weakly and checked at the tap. The block is set again on each use of the cell, because a
        // reused one still has the block of its earlier row.
        cell->viewImageBlock = [self, source](const QString &url) {
            if (self && source && !url.isEmpty())
                self->viewkeyValueImage(source, {url}, 0);
        };
        return cell;
    }
    case -2: {
        // This row only marks the place of the goods block; the content comes from the form
        // itself. The picture grid below works the same way, and both get an empty list when there
        // is no form.
        ECPrescriptionsGoodsDetailCell *cell = ECPrescriptionsGoodsDetailCell::cellFromTableView(table);
        cell->delegate = this;
        cell->detailModel = record;
        cell->setItemsList(record ? record->medicalGoodsInfos : QList<ECPrescriptionsMedicalGoodsInfosModel>());
        return cell;
    }
    case -3: {
        ECPrescriptionsImagesCell *cell = QNBaseTableViewCell::cellFromTableView<ECPrescriptionsImagesCell>(table);
        cell->delegate = this;
        cell->setDiseaseImgs(record ? record->diseaseDesc.diseaseImgs : QStringList());
        return cell;
    }
    default: {
        auto *cell = qobject_cast<QNBaseTableViewCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNBaseTableViewCell")));
        if (!cell)
            cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNBaseTableViewCell"));
        return cell;
    }
    }
}

double ECPrescriptionDetailController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    using namespace ECPrescriptionDetailStyle;
    const QNCommonCellModelPtr row = rowAt(path);
    if (!row)
        return kCollapsedRowHeight;
    const ECPrescriptionsModelPtr record = viewModel()->detailModel;
    switch (row->style) {
    case 0:
        return QNCommonCell::heightOfRow(row, path.row, tableViewNumberOfRowsInSection(table, path.section));
    case 1: {
        // Self-sizing: the compact row wraps its value, so it is measured at the table's width.
        if (!m_minCellMeasure)
            m_minCellMeasure = std::make_unique<QNNormalMinCell>(QNTableViewCell::CellStyle::Default,
                                                                 QStringLiteral("QNNormalMinCell"));
        // The viewport may have no width before the first layout; the page's width then stands in,
        // so the text is not measured against 0.
        const int width = table->viewport()->width() > 0 ? table->viewport()->width() : this->width();
        m_minCellMeasure->resize(width, int(kEstimatedRowHeight));
        // The measuring cell gets the same model, row and count as the cell on screen, so that the
        // measured height fits what is drawn.
        m_minCellMeasure->setModel(row, path.row, tableViewNumberOfRowsInSection(table, path.section));
        return m_minCellMeasure->heightForWidth(width);
    }
    case -1:
        return kImageRowHeight;
    case -2:
        // The counts come from the same lists the cells are filled with, so height and content
        // agree; without a form the count is 0.
        return ECPrescriptionsGoodsDetailCell::heightForCount(record ? record->medicalGoodsInfos.size() : 0);
    case -3:
        return ECPrescriptionsImagesCell::heightForCount(record ? int(record->diseaseDesc.diseaseImgs.size()) : 0);
    default:
        return kCollapsedRowHeight;
    }
}

double ECPrescriptionDetailController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECPrescriptionDetailStyle::kSectionHeaderHeight;
}

double ECPrescriptionDetailController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECPrescriptionDetailStyle::kSectionFooterHeight;
}

QWidget *ECPrescriptionDetailController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECPrescriptionDetailController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECPrescriptionDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    // Rows have no action of their own, so a tap only clears the selection. Pictures open through
    // the cells' own callbacks.
    table->deselectRowAtIndexPath(path, true);
}

ECPrescriptionDetailController *ECPrescriptionDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPrescriptionDetailController>(from, args, animated);
}

ECPrescriptionDetailController::Args ECPrescriptionDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("filterType", args.filterType);
    map.take("ID", args.ID);
    map.take("indexPath", args.indexPath);
    map.take("isFromOrder", args.isFromOrder);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPrescriptionDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Copies only the fields that were set. viewDidLoad() passes ID and isFromOrder to the view model
// once, so these have to be in place before the view loads.
void ECPrescriptionDetailController::setArgs(const Args &args)
{
    if (args.ID)
        ID = *args.ID;
    if (args.filterType)
        filterType = *args.filterType;
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    if (args.isFromOrder)
        isFromOrder = *args.isFromOrder;
}

#include "moc_ECPrescriptionDetailController.cpp"
