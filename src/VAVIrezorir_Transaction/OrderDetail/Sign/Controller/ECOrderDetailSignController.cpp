/*
 * Connects the shared flag page to one order: setArgs hands the order number and the current flag
 * to two view models, a save goes through the order's view model, and a successful save is
 * reported to the opener before the page pops. The scan button pushes a second page whose text
 * comes back through a callback into the remark box. The callbacks passed to the button, the
 * request and the scan page hold this page through a QPointer, so one that runs after the page is
 * destroyed does nothing.
 */
#include "ECOrderDetailSignController.h"

#include "ECOrderDetailController.h"
#include "ECOrderDetailSignScanController.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>

ECOrderDetailSignController::ECOrderDetailSignController(QWidget *parent)
    : ECPublicDetailSignViewController(parent)
{
}

ECOrderDetailSignController::~ECOrderDetailSignController() = default;

ECOrderDetailSignController *ECOrderDetailSignController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderDetailSignController>(from, args, animated);
}

void ECOrderDetailSignController::setArgs(const Args &args)
{
    viewModel()->orderNo = args.orderNo;
    signViewModel()->orginSignIconId = args.orginSignIconId;
    signViewModel()->orginSignContentStr = args.orginSignContentStr;
}

ECOrderSignViewModel *ECOrderDetailSignController::viewModel()
{
    // Created on first use, so setArgs can store the order number before anything else has asked
    // for the view model; later calls return the same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderSignViewModel>(this);
    return m_viewModel.get();
}

void ECOrderDetailSignController::viewDidLoad()
{
    ECPublicDetailSignViewController::viewDidLoad();
    QPointer<ECOrderDetailSignController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECOrderMagage_mark_scan"),
                                                           QStringLiteral("ECOrderMagage_mark_scan"),
                                                           [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->pushScanController();
                                                           }));
}

void ECOrderDetailSignController::requestWithSignIconId(qint64 iconId, const QString &signContent)
{
    showLoading();
    QPointer<ECOrderDetailSignController> self(this);
    viewModel()->requestWithSignIconId(
        iconId, signContent,
        [self, iconId, signContent](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(2, message, kToastSeconds, true, {});
            // Reporting comes before the pop: without a callback, reportSaved finds the order
            // detail by this page's place in the navigation stack, and a popped page has no such
            // place.
            self->reportSaved(iconId, signContent);
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            // The request service has shown the server's message; the input stays.
            if (self)
                self->hideLoading();
        });
}

void ECOrderDetailSignController::reportSaved(qint64 rank, const QString &remark)
{
    if (orderDetailSignCallback) {
        orderDetailSignCallback(rank, remark);
        return;
    }
    // Opened by name from the order detail, which gives no callback: the detail right below
    // this page is the opener.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype at = pages.indexOf(this);
    // indexOf gives -1 for a page that is not in the stack and 0 for the bottom one, and neither
    // has a page below it. At index 2 the page at 1 is tried, and the cast passes over it if it is
    // not an order detail.
    if (at > 0)
        if (auto *detail = qobject_cast<ECOrderDetailController *>(pages.at(at - 1)))
            detail->orderDetailSignCallback(rank, remark);
}

void ECOrderDetailSignController::pushScanController()
{
    auto *scan = new ECOrderDetailSignScanController;
    QPointer<ECOrderDetailSignController> self(this);
    scan->scanSnoBlock = [self](const QString &text) {
        if (self)
            self->applyScannedRemark(text);
    };
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this)) {
        nav->pushViewController(scan, true);
        // The scan page was created without a parent, so a push that did not take it into the
        // stack leaves it without an owner, and it is deleted here.
        if (!nav->viewControllers().contains(scan))
            delete scan;
    } else {
        delete scan;
    }
}

void ECOrderDetailSignController::applyScannedRemark(const QString &text)
{
    QNPlaceholderTextView *box = textView();
    if (!box)
        return;
    // A scanned remark obeys the same limit as a typed one, cut between code points.
    QString remark = text;
    if (remark.size() > kMaxNoteLength) {
        int cut = kMaxNoteLength;
        // A character outside the basic plane fills two QChars. With a limit of 5 and such a pair
        // at indexes 4 and 5, the cut moves from 5 to 4 and drops the whole character instead of
        // keeping half of it. Reading index cut is valid because the text is longer than the
        // limit.
        if (remark.at(cut - 1).isHighSurrogate() && remark.at(cut).isLowSurrogate())
            --cut;
        remark = remark.left(cut);
        QNSVP::showSVPWithType(1, QStringLiteral("超出最大字数"), kToastSeconds, true, {});
    }
    // Setting the text runs the page's change handling, which re-evaluates "保存".
    box->setPlainText(remark);
    box->setFocus();
}

#include "moc_ECOrderDetailSignController.cpp"
