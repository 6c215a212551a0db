/*
 * Presents one coupon template's details as a bottom sheet and leads on to its goods and stores
 * pages. show() builds the table and sends the request before the sheet is presented; the answer
 * replaces the section list and reloads the table, which then reads rows, heights and section
 * titles back from that list. A row's style number decides its cell class, its height rule and
 * whether a tap opens a page. Touches on the dimmed area and the close buttons meet in
 * dismissSelf, which acts once per sheet.
 */
#include "ECCouponsDetailViewController.h"

#include "ECCouponsDetailGoodsViewController.h"
#include "ECCouponsDetailStoreViewController.h"
#include "ECCouponsSheetSupport.h"
#include "ECNewCommonCell.h"
#include "ECSendCouponsPageStyle.h"
#include "QNNormalMinCell.h"
#include "QNRichTextLabel.h"
#include "QNScreen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace ECSendCouponsPageStyle;

namespace {
constexpr qint64 kCouponsDetailCompactStyle = 1;
constexpr qint64 kCouponsDetailSelfSizingStyle = 3;
constexpr qint64 kCouponsDetailGoodsStyle = -8;
constexpr qint64 kCouponsDetailStoresStyle = -9;
constexpr double kCouponsDetailRowInset = 8;
constexpr int kCouponsDetailArrowSize = 16;
const QString kCouponsDetailArrow = QN_PICTURE("qn_cell_arrow_right");

// Asked both when drawing the arrow and when handling a tap, so the rows with an arrow are the
// rows that open something.
bool couponsDetailLeadsOn(qint64 style)
{
    return style == kCouponsDetailGoodsStyle || style == kCouponsDetailStoresStyle;
}
} // namespace

ECCouponsDetailViewController::ECCouponsDetailViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECCouponsDetailViewController"));
}

ECCouponsDetailViewController::~ECCouponsDetailViewController()
{
    // The table is a child widget, deleted by the QWidget destructor after the data source and
    // delegate parts of this object are gone. Unhooking both here keeps it from calling into them.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

ECCouponsDetailViewController *ECCouponsDetailViewController::loadECCouponsDetailViewControllerWithCardTemplateId(
    qint64 cardTemplateId)
{
    auto *sheet = new ECCouponsDetailViewController;
    sheet->setCardTemplateId(cardTemplateId);
    return sheet;
}

void ECCouponsDetailViewController::setCardTemplateId(qint64 id)
{
    m_cardTemplateId = id;
    viewModel()->cardTemplateId = id;
}

ECCouponsDetailViewModel *ECCouponsDetailViewController::viewModel()
{
    // No id is copied in here, so setCardTemplateId is what brings it into the model and has to
    // run before show().
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCouponsDetailViewModel>(this);
    return m_viewModel.get();
}

QNTableView *ECCouponsDetailViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("couponsDetailTable"));
        m_tableView->setAutoFillBackground(true);
        setBackground(m_tableView, hex(kWhiteHex));
        setBackground(m_tableView->viewport(), hex(kWhiteHex));
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        // The sheet never scrolls above its top.
        connect(m_tableView, &QNTableView::contentOffsetChanged, this, [this](int y) {
            // Moving to 0 can at most report 0, which fails this test, so the correction does not
            // repeat itself.
            if (y < 0)
                m_tableView->setContentOffsetY(0);
        });
    }
    return m_tableView;
}

void ECCouponsDetailViewController::viewDidLoad()
{
    // Showing the sheet again neither rebuilds it nor sends a second request.
    if (m_loaded)
        return;
    m_loaded = true;
    // Has to come before the request, as the answer's handler uses m_tableView directly. It also
    // precedes the presentation, since resizeEvent places the table only if it exists.
    tableView();
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    QPointer<ECCouponsDetailViewController> self(this);
    viewModel()->getCouponTemplateDetailSuccessBlock(
        [self](const PZNetworkResponseModel &response) {
            // The answer can arrive after the sheet has been closed and destroyed.
            if (!self)
                return;
            self->m_dataList = ECCouponsDetailViewModel::sectionsOfData(response.data);
            self->m_tableView->reloadData();
        },
        {});
}

void ECCouponsDetailViewController::show()
{
    viewDidLoad();
    ECCouponsSheetSupport::present(this, m_navigation);
}

void ECCouponsDetailViewController::dismissSelf()
{
    // The flag is not reset, so a second touch while the sheet goes away is ignored, and a closed
    // sheet is not meant to be shown again.
    if (m_closing)
        return;
    m_closing = true;
    ECCouponsSheetSupport::close(this, m_navigation);
}

void ECCouponsDetailViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The bar shows only on the goods and stores pages pushed from the sheet.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

void ECCouponsDetailViewController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), hex(kMaskHex));
}

void ECCouponsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The top is rounded down and the height is the remainder, so the two add up exactly: at a
    // height of 667 the table starts at 200 and is 467 high.
    if (m_tableView)
        m_tableView->setGeometry(0, height() * 3 / 10, width(), height() - height() * 3 / 10);
}

void ECCouponsDetailViewController::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from travelling on to a parent widget.
    event->accept();
    dismissSelf();
}

int ECCouponsDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // An unknown section yields an empty list and so 0 rows.
    return int(m_dataList.value(section).size());
}

QNTableViewCell *ECCouponsDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                              const QNIndexPath &indexPath)
{
    const QNCommonCellSection rows = m_dataList.value(indexPath.section);
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    if (!row)
        return new QNTableViewCell;
    // The last row of a section has no line below it. The flag is written to the row object that
    // the list shares, before the cell is given that row.
    if (indexPath.row == rows.size() - 1)
        row->showUnderLine = false;
    // Style 1 gets the compact cell and every other style the common one. Each class has its own
    // reuse identifier, and the unchecked casts depend on that.
    if (row->style == kCouponsDetailCompactStyle) {
        auto *cell = static_cast<QNNormalMinCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("QNNormalMinCell")));
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNNormalMinCell"));
        cell->setModel(row, indexPath.row, int(rows.size()));
        return cell;
    }
    auto *cell = static_cast<ECNewCommonCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("ECNewCommonCell")));
    if (!cell)
        cell = new ECNewCommonCell;
    cell->setModel(row, indexPath.row, int(rows.size()));
    // Alignment and colours come after setModel, so they win over whatever it may set.
    cell->contentLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(cell->titleLabel(), hex(kDetailTitleHex));
    setTextColor(cell->contentLabel(), hex(kDetailContentHex));
    // The disclosure arrow of the rows that lead on; a reused cell loses an arrow it no longer needs.
    auto *arrow = cell->findChild<QLabel *>(QStringLiteral("couponsDetailArrow"));
    if (couponsDetailLeadsOn(row->style)) {
        // The arrow is looked up by object name, so a reused cell keeps its one arrow instead of
        // collecting more.
        if (!arrow) {
            arrow = new QLabel(cell);
            arrow->setObjectName(QStringLiteral("couponsDetailArrow"));
            arrow->setPixmap(QPixmap::fromImage(
                QNImageAsset::imageNamed(kCouponsDetailArrow, QSize(kCouponsDetailArrowSize, kCouponsDetailArrowSize))));
            // Lets a touch on the arrow reach the row beneath it.
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // Placed on every pass, from the screen's width rather than the cell's: at a width of 375
        // the left edge is 375 - 15 - 16 = 344.
        arrow->setGeometry(int(QNScreen::mainScreenWidth()) - 15 - kCouponsDetailArrowSize, 10, kCouponsDetailArrowSize,
                           kCouponsDetailArrowSize);
        arrow->show();
    } else if (arrow) {
        arrow->hide();
    }
    return cell;
}

double ECCouponsDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNCommonCellSection rows = m_dataList.value(indexPath.section);
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    // For a missing row or style 3, -1 says that no height is worked out here.
    if (!row || row->style == kCouponsDetailSelfSizingStyle)
        return -1;
    // The table asks a row's height before its cell is filled, and a row not measured yet
    // would be 16 points high, its value cut and the rows drawn over each other: a cell of the
    // same kind measures the value first.
    if (row->textHeight == 0) {
        // One parentless cell serves all sheets and stays alive between calls. Once a row has a
        // text height other than 0, it is not measured again.
        static ECNewCommonCell *measure = new ECNewCommonCell;
        measure->setModel(row, indexPath.row, int(rows.size()));
    }
    // The row is drawn 8 lower than the model's height, but at least 1: a cellHeight of 44 gives
    // 36, while 7 gives 1 and not the -1 that has its own meaning above.
    return std::max(1.0, row->cellHeight() - kCouponsDetailRowInset);
}

double ECCouponsDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

QWidget *ECCouponsDetailViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    // The first row lends its value as the title and is still counted among the section's rows; an
    // empty section gets an empty title.
    const QNCommonCellModelPtr first = m_dataList.value(section).value(0);
    QPointer<ECCouponsDetailViewController> self(this);
    return ECCouponsSheetSupport::header(this, m_tableView, first ? first->value : QString(),
                                         QStringLiteral("couponsDetailSectionTitle"), QStringLiteral("couponsDetailClose"),
                                         [self] {
                                             if (self)
                                                 self->dismissSelf();
                                         });
}

void ECCouponsDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = m_dataList.value(indexPath.section).value(indexPath.row);
    if (!row || !couponsDetailLeadsOn(row->style))
        return;
    // Past the check above just two styles are left, so the else branch means stores. A further
    // style added to couponsDetailLeadsOn would open the stores page too unless it gets its own
    // branch here.
    if (row->style == kCouponsDetailGoodsStyle)
        ECCouponsDetailGoodsViewController::open(this, {m_cardTemplateId});
    else
        ECCouponsDetailStoreViewController::open(this, {m_cardTemplateId});
}

#include "moc_ECCouponsDetailViewController.cpp"
