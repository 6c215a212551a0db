/*
 * Shows a batch of customers as a tickable table in a presented stack and reports which of them
 * stay ticked. Two lists refer to the same shared rows: the given one fills the table and stays as
 * it was, the ticked one is rebuilt from it at each row tap. show() loads the views and presents
 * the stack; a row tap then updates the count and the button bar through a reload. Confirming and
 * cancelling both end in dismissSelf(), which fades the stack out and deletes it, with one closing
 * flag against running twice.
 */
#include "ECSelectedCustomerViewController.h"

#include "ECChooseCustomerCell.h"
#include "ECCustomerBatchStyle.h"
#include "ECMyCustomerDetailViewController.h"
#include "PZCurrentActiveVC.h"
#include "PZViewAnimation.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNScreen.h"
#include "QNSVP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace ECCustomerBatchStyle;

namespace {
const QString kSelectedCustomerNoneMessage = QStringLiteral("至少选择一个客户");
// The bar hands these keys back as operationType and the two button accessors look buttons up by
// them, so all of these places must use the same constants.
const QString kSelectedCustomerCancel = QStringLiteral("cancel");
const QString kSelectedCustomerConfirm = QStringLiteral("confirm");
} // namespace

ECSelectedCustomerViewController::ECSelectedCustomerViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECSelectedCustomerViewController"));
}

ECSelectedCustomerViewController::~ECSelectedCustomerViewController()
{
    // The table asks its data source while it goes; it must not find this half-destroyed sheet.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

ECSelectedCustomerViewController *ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
    const ECMyCustomerRows &customerList, qint64 customerListType, SelectedCustomerBlock selectedCustomerBlock)
{
    // Made without a parent; show() later wraps it in a navigation stack. `store` is not passed
    // here: set it before show(), because each cell copies it when it is filled.
    auto *sheet = new ECSelectedCustomerViewController;
    // Two copies of the list that hold the caller's own rows: a tick here is the caller's tick.
    sheet->m_customerList = customerList;
    sheet->m_selectedCustomerArr = customerList;
    sheet->m_customerListType = customerListType;
    sheet->m_selectedCustomerBlock = std::move(selectedCustomerBlock);
    return sheet;
}

void ECSelectedCustomerViewController::viewDidLoad()
{
    // show() can be called again; without this guard a second table and bar would be built over
    // the first.
    if (m_loaded)
        return;
    m_loaded = true;
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("selectedCustomerTable"));
    m_tableView->setAutoFillBackground(true);
    setBackground(m_tableView, hex(kSheetTableHex));
    setBackground(m_tableView->viewport(), hex(kSheetTableHex));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The empty footer adds kFooterHeight of blank room after the last row.
    auto *footer = new QWidget;
    footer->resize(int(QNScreen::mainScreenWidth()), kFooterHeight);
    m_tableView->setTableFooterView(footer);
    m_tableView->setTableFooterViewHeight(kFooterHeight);

    QNGeneralButtonsModel cancel;
    cancel.title = QStringLiteral("取消");
    cancel.operationType = kSelectedCustomerCancel;
    cancel.generalButtonType = QNGeneralButtonTypeNormal;
    QNGeneralButtonsModel confirm;
    confirm.title = QStringLiteral("确定");
    confirm.operationType = kSelectedCustomerConfirm;
    confirm.generalButtonType = QNGeneralButtonTypeFilled;
    m_bottomBtnView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, int(QNScreen::mainScreenWidth()), 60), 0,
                                                                 {cancel, confirm});
    m_bottomBtnView->setObjectName(QStringLiteral("selectedCustomerButtons"));
    QPointer<ECSelectedCustomerViewController> self(this);
    // Choosing by operationType and not by the index keeps this right if the buttons change
    // places.
    m_bottomBtnView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        if (!self)
            return;
        if (model.operationType == kSelectedCustomerConfirm)
            self->confirmChoice();
        else if (model.operationType == kSelectedCustomerCancel)
            self->cancelChoice();
    });
    m_bottomBtnView->addSuperView(this);
    // The ticked set still equals the given one, so the bar starts hidden; reloadAfterTap()
    // decides from then on.
    if (QWidget *bar = m_bottomBtnView->bgView())
        bar->hide();
    // The sheet's stack shows no bar over the sheet; a detail page pushed from it shows one.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    // Geometry comes before data, because the section header takes its width from the table's
    // viewport.
    layoutSheet();
    m_tableView->reloadData();
}

void ECSelectedCustomerViewController::show()
{
    viewDidLoad();
    QWidget *current = PZCurrentActiveVC::getCurrentVC();
    // A set m_navigation means the sheet is already presented, so a repeated call must not wrap it
    // in a second stack.
    if (!current || m_navigation)
        return;
    auto *navigation = new QNNavigationViewController(this);
    m_navigation = navigation;
    auto *manage = new QNPresenPushPopManage(navigation);
    // Over the current context with the cross-dissolve: the stack fades in where it stands.
    manage->presentViewController(current, navigation, false, {}, false);
    PZViewAnimation::fade(navigation, 0.0, 1.0);
}

void ECSelectedCustomerViewController::dismissSelf()
{
    if (m_closing)
        return;
    // Set before the fade starts: the sheet lives on until the fade ends, and a further cancel,
    // confirm or dismiss in that time must do nothing.
    m_closing = true;
    // The dim goes at once; the stack (and this sheet with it) fades out after.
    m_clearBackground = true;
    update();
    if (QNNavigationViewController *navigation = m_navigation) {
        QPointer<QNNavigationViewController> leaving(navigation);
        // Starts from the present opacity, so closing during the fade-in does not make the stack
        // jump to full first.
        PZViewAnimation::fade(navigation, PZViewAnimation::opacityOf(navigation), 0.0,
                              PZViewAnimation::kCrossDissolveSeconds, [leaving] {
                                  if (!leaving)
                                      return;
                                  leaving->hide();
                                  leaving->deleteLater();
                              });
        return;
    }
    // Reached when the sheet was never presented or its stack is already gone: it then has to
    // remove itself.
    hide();
    deleteLater();
}

QNButton *ECSelectedCustomerViewController::cancelButton() const
{
    return m_bottomBtnView ? m_bottomBtnView->getButtonWithoperationType(kSelectedCustomerCancel) : nullptr;
}

QNButton *ECSelectedCustomerViewController::confirmButton() const
{
    return m_bottomBtnView ? m_bottomBtnView->getButtonWithoperationType(kSelectedCustomerConfirm) : nullptr;
}

void ECSelectedCustomerViewController::layoutSheet()
{
    if (!m_tableView)
        return;
    // The lower seven tenths of the sheet, as the sheet fills the window.
    const int h = height() > 0 ? height() : int(QNScreen::mainScreenHeight());
    // A side of zero falls back to the screen's, which gives the table a usable frame before the
    // sheet is sized.
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    // The division comes first and drops the remainder: a height of 667 gives a top of 66 * 3 =
    // 198 and a table height of 469. Subtracting the same term keeps the table's end on the
    // sheet's lower edge.
    m_tableView->setGeometry(0, h / 10 * 3, w, h - h / 10 * 3);
    if (QWidget *bar = m_bottomBtnView ? m_bottomBtnView->bgView() : nullptr)
        bar->raise();
}

void ECSelectedCustomerViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSheet();
}

void ECSelectedCustomerViewController::paintEvent(QPaintEvent *)
{
    if (m_clearBackground)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), hex(kSheetMaskHex));
}

void ECSelectedCustomerViewController::mousePressEvent(QMouseEvent *event)
{
    // Only touches on the dimmed area reach the sheet's own view: they leave as "取消" does.
    event->accept();
    cancelChoice();
}

int ECSelectedCustomerViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // Counts the given rows, not the ticked ones, so an unticked customer stays in view and can be
    // ticked again.
    return int(m_customerList.size());
}

QNTableViewCell *ECSelectedCustomerViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                 const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECChooseCustomerCell *>(
        tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(ECChooseCustomerCell::kReuseIdentifier)));
    // The cast gives null both when no cell waits for reuse and when the waiting one is of another
    // class.
    if (!cell)
        cell = new ECChooseCustomerCell;
    cell->setShowsSeparator(false);
    // value() gives a null row for an index outside the list instead of failing.
    const ECMyCustomerRow row = m_customerList.value(indexPath.row);
    cell->setCustomerModel(row);
    // True for the last row alone: with 4 customers, for index 3.
    cell->setIsShowSepLine(indexPath.row == int(m_customerList.size()) - 1);
    const qint64 listType = m_customerListType;
    // Copied when the cell is filled, so a later change of `store` reaches a row only at its next
    // reload.
    const ECStoreContext shown = store;
    QPointer<ECSelectedCustomerViewController> self(this);
    // Captures the row it was filled with: a reused cell gets a new block with its new row.
    std::weak_ptr<ECMyCustomerPageListModel> weakRow = row;
    cell->onClickToCustomerDetailActionBlock = [self, weakRow, listType, shown] {
        // The block holds the row weakly and so does not keep it alive; a tap after the row or the
        // sheet has gone is ignored.
        const ECMyCustomerRow customer = weakRow.lock();
        if (!self || !customer)
            return;
        ECMyCustomerDetailViewController::open(self, {customer->wid, listType, shown});
    };
    return cell;
}

double ECSelectedCustomerViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kRowHeight;
}

double ECSelectedCustomerViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

QWidget *ECSelectedCustomerViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    const int width = m_tableView ? m_tableView->viewport()->width() : int(QNScreen::mainScreenWidth());
    auto *header = new QWidget;
    header->setAutoFillBackground(true);
    setBackground(header, hex(kWhiteHex));
    header->resize(width, kHeaderHeight);
    // Reads the ticked list while the header is being built, so the number changes only with a
    // reload: with one of 5 customers unticked, the next header says 4.
    auto *title = new QLabel(QStringLiteral("已选客户%1人").arg(m_selectedCustomerArr.size()), header);
    title->setObjectName(QStringLiteral("selectedCustomerCount"));
    title->setFont(batchFont(15, true));
    setTextColor(title, hex(kTitleHex));
    auto *close = new QNButton(header);
    close->setObjectName(QStringLiteral("selectedCustomerClose"));
    close->setImage(QNImageAsset::imageNamed(kPictureClose, QSize(kCheckSize, kCheckSize)));
    close->setFixedSize(kCheckSize, kCheckSize);
    // The count 15 from the left and 80 narrower than the header, the close button 15 from the
    // right (30 between them); laid out by the header's own width, as the table may size it
    // after it is made.
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(0);
    title->setFixedHeight(20);
    row->addWidget(title, 1, Qt::AlignVCenter);
    row->addSpacing(30);
    row->addWidget(close, 0, Qt::AlignVCenter);
    QPointer<ECSelectedCustomerViewController> self(this);
    connect(close, &QNButton::clicked, this, [self] {
        if (self)
            self->cancelChoice();
    });
    // Each call builds a new header. These guarded pointers follow the latest one and turn null
    // when it is destroyed.
    m_headerTitle = title;
    m_closeButton = close;
    return header;
}

void ECSelectedCustomerViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECMyCustomerRow row = m_customerList.value(indexPath.row);
    if (!row)
        return;
    // The ticked list is rebuilt in the given order rather than edited in place: unticking B in A,
    // B, C leaves A, C, and ticking it again gives A, B, C, not A, C, B.
    m_selectedCustomerArr.clear();
    // Only SelectOffered turns into SelectChosen; a row in another state goes to SelectOffered.
    // The row is shared, so the opener sees the change at once, before any confirmation.
    row->selectBtnStatus = row->selectBtnStatus == ECMyCustomerPageListModel::SelectOffered
        ? ECMyCustomerPageListModel::SelectChosen
        : ECMyCustomerPageListModel::SelectOffered;
    for (const ECMyCustomerRow &each : std::as_const(m_customerList)) {
        if (each && each->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen)
            m_selectedCustomerArr.append(each);
    }
    reloadAfterTap();
}

// Brings the sheet in line with the new ticked list. An empty choice is allowed here and only
// brings up the hint; confirmChoice() is what refuses it.
void ECSelectedCustomerViewController::reloadAfterTap()
{
    if (m_selectedCustomerArr.isEmpty())
        QNSVP::showSVPWithType(1, kSelectedCustomerNoneMessage, 2, true, {});
    if (QWidget *bar = m_bottomBtnView ? m_bottomBtnView->bgView() : nullptr) {
        // Comparing sizes is enough, as the ticked rows are picked from the given ones: 2 of 3
        // shows the bar, 3 of 3 hides it again.
        bar->setHidden(m_selectedCustomerArr.size() == m_customerList.size());
        bar->raise();
    }
    // Rows keep their places: a reload brings the count and the check images up to date.
    const int offset = m_tableView->contentOffsetY();
    m_tableView->reloadData();
    m_tableView->setContentOffsetY(offset);
}

void ECSelectedCustomerViewController::cancelChoice()
{
    // Needed beyond the check in dismissSelf(): a touch on the dimmed area during the fade after
    // "确定" would otherwise tick the dropped customers again in the opener's rows.
    if (m_closing)
        return;
    // Taps have already changed the shared rows, so leaving without a choice means writing
    // SelectChosen back into each of them.
    m_selectedCustomerArr = m_customerList;
    for (const ECMyCustomerRow &row : std::as_const(m_customerList)) {
        if (row)
            row->selectBtnStatus = ECMyCustomerPageListModel::SelectChosen;
    }
    dismissSelf();
}

void ECSelectedCustomerViewController::confirmChoice()
{
    if (m_closing)
        return;
    // The sheet stays open and keeps its block, so the user can tick someone and confirm again.
    if (m_selectedCustomerArr.isEmpty()) {
        QNSVP::showSVPWithType(1, kSelectedCustomerNoneMessage, 2, true, {});
        return;
    }
    // Once at most: the sheet is closing from here on.
    const SelectedCustomerBlock block = std::exchange(m_selectedCustomerBlock, {});
    // A copy of its own, so the list handed to the block stays unchanged even if the block makes
    // the sheet alter its ticked list.
    const ECMyCustomerRows kept = m_selectedCustomerArr;
    if (block)
        block(kept);
    dismissSelf();
}

#include "moc_ECSelectedCustomerViewController.cpp"
