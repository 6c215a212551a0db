/*
 * Shows one customer's remarks above an input bar and carries out adding and deleting them. For an
 * add, the text has to arrive through didSendText before inputView is called, since inputView
 * reads it back from the view model; pictures are then uploaded, and saveRemark sends the whole.
 * An upload or save that fails goes to failAdd, which refills the bar, while a save or delete with
 * no clear answer goes through ECChangeRequest::recover first. The keyboard handlers, the bar and
 * resizing all meet in layoutPage, which works from the stored keyboard height.
 */
#include "ECCustomerRemarksViewController.h"

#include "ECCustomerInfoStyle.h"
#include "ECCustomerRemarksCell.h"
#include "QNLog.h"
#include "ECTSPhotoBrowser.h"
#include "QNSVP.h"
#include "ECChangeRequest.h"
#include "SoftKeyboard.h"

#include <QEvent>
#include <QTextEdit>
#include <QTimer>

#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECCustomerRemarksViewController::ECCustomerRemarksViewController(int style, QWidget *parent)
    : QNBaseGeneralTableController(style, parent)
{
}

ECCustomerRemarksViewController::~ECCustomerRemarksViewController() = default;

ECCustomerRemarksViewModel *ECCustomerRemarksViewController::viewModel()
{
    // Created on first use and given the id stored so far, so it doesn't matter whether the id or
    // the first caller comes first.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerRemarksViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECCustomerRemarksViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

ECTextInputView *ECCustomerRemarksViewController::textInputView()
{
    // Made on the first call and owned by the page as its child. layoutPage tests the pointer
    // itself instead of calling this, so laying out never creates the bar.
    if (!m_textInputView) {
        m_textInputView = new ECTextInputView(this);
        m_textInputView->setDelegate(this);
        ECCustomerInfoStyle::paint(m_textInputView, ECCustomerInfoStyle::theme("kAssist_sex"));
        // A bar that changes its height has to move its top edge, and the list above must end at
        // the new place.
        connect(m_textInputView, &ECTextInputView::heightChanged, this, &ECCustomerRemarksViewController::layoutPage);
    }
    return m_textInputView;
}

void ECCustomerRemarksViewController::viewDidLoad()
{
    // The base installs the refresh controls and starts the first refresh.
    QNBaseGeneralTableController::viewDidLoad();
    initParams();
    ECCustomerInfoStyle::paint(this, Qt::white);
    // addSubTableview is overridden to do nothing, so the table is placed in the page here.
    // QWidget::setParent leaves a widget hidden, which is why show() has to follow.
    tableView()->setParent(this);
    tableView()->show();
    // This call creates the bar and must come before layoutPage, which returns at once while there
    // is none.
    textInputView()->show();
    layoutPage();
}

void ECCustomerRemarksViewController::initParams()
{
    setWindowTitle(QStringLiteral("客户备注"));
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    // The keyboard object is shared and can outlive the page; with the page as context, the
    // connection ends when the page is destroyed.
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
            [this](double height, double) { keyboardWillShow(height); });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this, [this](double) { keyboardWillHide(); });
}

QWidget *ECCustomerRemarksViewController::bgGrayView()
{
    if (!m_bgGrayView) {
        // Black at 10 %: a tap on it ends the editing, which hands the text to the page.
        auto *gray = new QWidget(this);
        gray->setObjectName(QStringLiteral("bgGrayView"));
        ECCustomerInfoStyle::paint(gray, ECCustomerInfoStyle::kRemarksGreyVeil);
        // A plain QWidget has no click signal, so the page watches its events and picks out the
        // mouse release in eventFilter.
        gray->installEventFilter(this);
        gray->hide();
        m_bgGrayView = gray;
    }
    return m_bgGrayView;
}

bool ECCustomerRemarksViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Taking the focus from the text view is what ends the editing. The release is then consumed,
    // and every other event goes on to the base.
    if (watched == m_bgGrayView && event->type() == QEvent::MouseButtonRelease) {
        if (m_textInputView)
            m_textInputView->textView()->clearFocus();
        return true;
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

void ECCustomerRemarksViewController::keyboardWillShow(double height)
{
    QNLog(QStringLiteral("keyboardWillShow"));
    // The height has to be stored before layoutPage runs, because the bar's position is worked out
    // from it.
    m_keyBoradHeight = height;
    // Creates the veil on first use before the layout, so that layoutPage gives it its geometry;
    // made afterwards, it would appear with a default size.
    bgGrayView();
    layoutPage();
    bgGrayView()->show();
    // Raised above the list. It doesn't cover the bar, since its geometry ends where the bar
    // begins.
    bgGrayView()->raise();
}

void ECCustomerRemarksViewController::keyboardWillHide()
{
    QNLog(QStringLiteral("keyboardWillHide"));
    m_keyBoradHeight = 0;
    layoutPage();
    // The pointer is tested instead of calling bgGrayView(), which would create a veil only to
    // hide it.
    if (m_bgGrayView)
        m_bgGrayView->hide();
}

void ECCustomerRemarksViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // A resize can come before viewDidLoad has made the bar; layoutPage then does nothing and is
    // called again once the bar exists.
    layoutPage();
}

void ECCustomerRemarksViewController::layoutPage()
{
    if (!m_textInputView)
        return;
    // The bar sits on the keyboard while it is up; the list and its dimming end at the bar.
    const int barHeight = m_textInputView->height();
    // With a page 800 high, a keyboard of 300 and a bar of 50, the bar starts at 450 and the list
    // fills 0 to 450. A page only 320 high would give -30, which is held at 0, leaving the list no
    // height.
    const int barTop = qMax(0, height() - int(m_keyBoradHeight) - barHeight);
    m_textInputView->setGeometry(0, barTop, width(), barHeight);
    tableView()->setGeometry(0, 0, width(), barTop);
    if (m_bgGrayView)
        m_bgGrayView->setGeometry(0, 0, width(), barTop);
}

// Both go out a tenth of a second after the call, on the main thread, so a show and its hide
// keep their order whichever thread asked.
void ECCustomerRemarksViewController::showLoadingInMainThread()
{
    QPointer<ECCustomerRemarksViewController> self(this);
    // The queued call moves the work to the page's own thread, so the timer is started there. A
    // show asked for at 0 ms and a hide at 40 ms take effect at about 100 and 140 ms.
    QMetaObject::invokeMethod(this, [self] {
        if (self)
            QTimer::singleShot(kLoadingDelayMs, self, [self] { if (self) self->showLoading(); });
    }, Qt::QueuedConnection);
}

void ECCustomerRemarksViewController::hideLoadingInMainThread()
{
    QPointer<ECCustomerRemarksViewController> self(this);
    QMetaObject::invokeMethod(this, [self] {
        if (self)
            QTimer::singleShot(kLoadingDelayMs, self, [self] { if (self) self->hideLoading(); });
    }, Qt::QueuedConnection);
}

void ECCustomerRemarksViewController::didSendText(const QString &text)
{
    // A remark may hold a phone number or an address: its length is logged, never its words.
    QNLog(QStringLiteral("didSendText: %1 characters").arg(text.size()));
    // Kept here until inputView picks it up, as that call brings the pictures but not the text.
    viewModel()->wordRemark = text;
}

void ECCustomerRemarksViewController::inputView(ECTextInputView *, int buttonType, QPushButton *, const QVariant &params)
{
    // Only button type 1 with a list of images starts an add. An empty list passes this test and
    // means a remark of text alone.
    if (buttonType != 1 || !params.canConvert<QList<QImage>>())
        return;
    // What the bar handed over for this add, and nothing an earlier add left behind.
    const QString text = viewModel()->wordRemark;
    const QList<QImage> pictures = params.value<QList<QImage>>();
    if (pictures.isEmpty()) {
        // No upload runs on this path, so entries left by an earlier add would otherwise still be
        // in the view model when the remark is saved.
        viewModel()->pictureRemark.clear();
        saveRemark(text, pictures);
        return;
    }
    showLoadingInMainThread();
    QPointer<ECCustomerRemarksViewController> self(this);
    // The callback holds its own copies of text and pictures, so a didSendText that arrives during
    // the upload changes neither what is saved nor what goes back into the bar. A false flag stops
    // the add before anything is saved.
    viewModel()->uploadImageWithName(QString::fromLatin1(kUploadName), pictures,
                                     [self, text, pictures](const QStringList &, bool allUploaded) {
                                         if (!self)
                                             return;
                                         // Closes the upload's indicator first; saveRemark opens
                                         // its own, so each show is paired with one hide.
                                         self->hideLoadingInMainThread();
                                         if (!allUploaded) {
                                             self->failAdd(QStringLiteral("图片上传失败，请重新添加"), text, pictures);
                                             return;
                                         }
                                         self->saveRemark(text, pictures);
                                     });
}

void ECCustomerRemarksViewController::saveRemark(const QString &text, const QList<QImage> &pictures)
{
    // Set again from the captured text, because the view model's field may have changed while the
    // pictures were uploading.
    viewModel()->wordRemark = text;
    showLoadingInMainThread();
    QPointer<ECCustomerRemarksViewController> self(this);
    viewModel()->addCustomerRemarkSuccessBlock(
        [self, text, pictures](bool isSuccess) {
            if (!self)
                return;
            // Hidden here only when an answer came. On the failure path the indicator stays up
            // while the list is read again, and the blocks given to recover hide it.
            self->hideLoadingInMainThread();
            if (!isSuccess) {
                self->failAdd(QStringLiteral("备注保存失败，请重试"), text, pictures);
                return;
            }
            // The new remark is not added to the rows by hand; a fresh read of the list brings it
            // in.
            self->tableHeaderBeginRefreshing();
        },
        [self, text, pictures](const QString &) {
            if (!self)
                return;
            // A refusal has been shown by the service; a lost answer is judged by the list read
            // again: a stored remark leaves the bar empty, one not stored puts its content back
            // for a resend (under the same request id).
            ECChangeRequest::recover(
                self, self->viewModel()->lastFailure,
                [self, text](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->viewModel()->rereadAfterAdd(text, std::move(found));
                },
                [self] {
                    // The add turned out to be stored: it is settled and the draft in the view
                    // model is emptied, so the same content isn't kept for a resend.
                    self->hideLoadingInMainThread();
                    self->viewModel()->settleAdd();
                    self->viewModel()->wordRemark.clear();
                    self->viewModel()->pictureRemark.clear();
                    self->tableView()->reloadData();
                },
                [self, text, pictures](const QString &lostText) {
                    self->hideLoadingInMainThread();
                    // The text may be empty, in which case failAdd shows no message but still
                    // refills the bar.
                    self->failAdd(lostText, text, pictures);
                });
        });
}

void ECCustomerRemarksViewController::failAdd(const QString &message, const QString &text, const QList<QImage> &pictures)
{
    if (!message.isEmpty())
        QNSVP::showSVPWithType(2, message, 2, true, nullptr);
    textInputView()->restore(text, pictures);
    viewModel()->wordRemark = text;
    // The pictures are back in the bar as images, and sending them again uploads them again, so
    // results of the failed try must not remain.
    viewModel()->pictureRemark.clear();
}

void ECCustomerRemarksViewController::deleteRemark(qint64 remarkId)
{
    // The delete request takes no id as an argument, so it has to be in the view model before the
    // call.
    viewModel()->remarkId = remarkId;
    showLoadingInMainThread();
    QPointer<ECCustomerRemarksViewController> self(this);
    viewModel()->deleteCustomerRemarkSuccessBlock(
        [self, remarkId](bool isSuccess) {
            if (!self)
                return;
            self->hideLoadingInMainThread();
            // An answer of false leaves the row in the list and shows no message from here.
            if (!isSuccess)
                return;
            // Found again by its id: the rows may have moved since the tap.
            self->viewModel()->removeRemarkWithId(remarkId);
            self->tableView()->reloadData();
            QNSVP::showSVPWithType(2, QStringLiteral("删除成功"), 2, true, nullptr);
        },
        [self, remarkId](const QString &) {
            if (!self)
                return;
            ECChangeRequest::recover(
                self, self->viewModel()->lastFailure,
                [self, remarkId](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->viewModel()->rereadAfterDelete(remarkId, std::move(found));
                },
                [self] {
                    self->hideLoadingInMainThread();
                    self->viewModel()->settleDelete();
                    self->tableView()->reloadData();
                },
                [self](const QString &lostText) {
                    self->hideLoadingInMainThread();
                    // The rows are redrawn here too, since the list may have been read again
                    // before the outcome was known.
                    self->tableView()->reloadData();
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2, true, nullptr);
                });
        });
}

int ECCustomerRemarksViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCustomerRemarksViewController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerRemarksCell>(table);
    // An index without a row gives an unfilled cell here and a height of 0 in
    // tableViewHeightForRowAtIndexPath.
    const ECCustomerRemarkRow row = viewModel()->rowAt(indexPath.row);
    if (!row)
        return cell;
    cell->setBaseModel(row);
    QPointer<ECCustomerRemarksViewController> self(this);
    const qint64 id = row->ID;
    // Set on each fill, so a cell that showed another remark before can't delete that one. The
    // block keeps the id, not the row index.
    cell->onClickDeleteBtnActionBlock = [self, id](QPushButton *, const QString &) {
        if (self)
            self->deleteRemark(id);
    };
    const QStringList pictures = row->pictureRemark;
    // Holds its own copy of the list, so opening a picture doesn't depend on the row still being
    // there.
    cell->onClickPictureBlock = [pictures](int index, QWidget *source) {
        ECTSPhotoBrowser::showImages(pictures, index, source);
    };
    return cell;
}

double ECCustomerRemarksViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECCustomerRemarkRow row = viewModel()->rowAt(indexPath.row);
    if (!row)
        return 0;
    // A height of 0 or less means not yet measured; the result is kept in the row, so later calls
    // return it directly. Before the table has a width, the screen width stands in.
    if (row->cellHeight <= 0)
        row->cellHeight = ECCustomerRemarksCell::heightFor(*row, table->viewport()->width() > 0 ? table->viewport()->width()
                                                                                              : ECCustomerInfoStyle::screenWidth());
    return row->cellHeight;
}

ECCustomerRemarksViewController *ECCustomerRemarksViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCustomerRemarksViewController>(from, args, animated);
}

ECCustomerRemarksViewController::Args ECCustomerRemarksViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCustomerRemarksViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCustomerRemarksViewController::setArgs(const Args &args)
{
    // An empty field leaves the present id as it is, whereas a value of 0 that was handed over is
    // set.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECCustomerRemarksViewController.cpp"
