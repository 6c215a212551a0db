/*
 * Takes a whole number from the content view, sends it through the view model as a points change,
 * and settles the page by how that request ends. setArgs feeds the customer id and the store into
 * the view model, viewDidLoad wires the view's blocks and reads the account, and the commit block
 * leads to apiModifyPoint. Two flags steer the rest: m_changing covers a request on its way, and
 * m_changed marks one that went through and bars another. Both ways of succeeding end in
 * leaveAfterChange, and hideEvent then tells the detail page to reload.
 */
#include "ECCustomerModifyIntegralViewController.h"

#include "ECCustomerModifyIntegralContentView.h"
#include "ECMyCustomerModifyIntegralViewModel.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"

#include <QLineEdit>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Matched as text against the page to call back, so renaming that class would not be caught by the
// compiler here.
const QString kModifyIntegralDetailPage = QStringLiteral("ECMyCustomerDetailViewController");
constexpr double kModifyIntegralLeaveDelay = 1.0;
} // namespace

ECCustomerModifyIntegralViewController::ECCustomerModifyIntegralViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

// Defined here because the header only forward-declares the view model, and the unique_ptr needs
// the full type to delete it.
ECCustomerModifyIntegralViewController::~ECCustomerModifyIntegralViewController() = default;

void ECCustomerModifyIntegralViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    viewModel()->queryWid = queryWid;
}

// Made on first use with the id and store known at that moment. Values that arrive later are
// copied in by setQueryWid and setArgs, so a new field taken from the store needs setting in both
// places.
ECMyCustomerModifyIntegralViewModel *ECCustomerModifyIntegralViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerModifyIntegralViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        m_viewModel->bisSignType = m_store.bisSignType;
    }
    return m_viewModel.get();
}

ECCustomerModifyIntegralContentView *ECCustomerModifyIntegralViewController::contentView()
{
    if (!m_contentView) {
        m_contentView = new ECCustomerModifyIntegralContentView(this);
        m_contentView->setGeometry(rect());
    }
    return m_contentView;
}

void ECCustomerModifyIntegralViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("修改积分"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The blocks hold a QPointer, so a tap reported after the page is gone does nothing.
    QPointer<ECCustomerModifyIntegralViewController> self(this);
    ECCustomerModifyIntegralContentView *view = contentView();
    view->onClickOperatorBtnActionBlock = [self](qint64 operatorType) {
        if (self)
            self->viewModel()->operatorType = operatorType;
    };
    view->onClickCommitBtnActionBlock = [self] {
        if (self)
            self->apiModifyPoint();
    };
    view->show();
    loadAccountInfo();
}

void ECCustomerModifyIntegralViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_contentView)
        m_contentView->setGeometry(rect());
}

void ECCustomerModifyIntegralViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The keypad shows at once, and again when the page comes back on top.
    if (m_contentView && !m_changed)
        m_contentView->inputTF()->setFocus();
}

// Used for the first fill and again after a successful change. The failure block is empty, so a
// failed read leaves the view as it was.
void ECCustomerModifyIntegralViewController::loadAccountInfo()
{
    QPointer<ECCustomerModifyIntegralViewController> self(this);
    viewModel()->apiQueryAccountInfo(
        [self](const ECCustomerModifyIntegralAccountInfoDataModel &account) {
            if (self)
                self->contentView()->dataFill(account);
        },
        {});
}

void ECCustomerModifyIntegralViewController::apiModifyPoint()
{
    ECCustomerModifyIntegralContentView *view = contentView();
    const QString text = view->text();
    if (m_changing || m_changed || text.isEmpty())
        return;
    bool ok = false;
    // Text that is not a whole number, or one above 9223372036854775807, fails to convert and
    // returns before anything is locked, so the user can correct it. For "50" changePoint becomes
    // 50; the direction travels separately in operatorType, set by the operator buttons.
    const qint64 points = text.toLongLong(&ok);
    if (!ok)
        return;
    // Set before the request goes out, so an answer that came at once could not have its own flag
    // changes overwritten.
    m_changing = true;
    view->setCommitLocked(true);
    viewModel()->changePoint = points;
    QPointer<ECCustomerModifyIntegralViewController> self(this);
    viewModel()->apiModifyPointSuccessBlock(
        [self](const ECMyCustomerModifyIntegralDataModel &result) {
            if (!self)
                return;
            self->m_changing = false;
            self->m_changed = true;
            // Must be set before the page leaves, since hideEvent reads it. The commit lock is not
            // released on this path.
            self->m_needRefreshPrePageWhenback = true;
            // The answer carries the new balance; the account read after it confirms it.
            for (const ECMyCustomerModifyIntegralChangePointModel &entry : result.changePointList) {
                // The answer is a list, so only the entry for this page's customer may change the
                // balance shown.
                if (entry.wid == self->m_queryWid)
                    self->contentView()->showPoints(entry.currentPoint);
            }
            self->loadAccountInfo();
            QNSVP::showSVPWithType(2, QStringLiteral("修改成功"), 2, true, {});
            self->leaveAfterChange();
        },
        [self] {
            if (!self)
                return;
            // The first block finds out what became of the change, the second runs when it turns
            // out to have been made, and the third gives the page back for another try.
            ECChangeRequest::recover(
                self, self->viewModel()->lastFailure,
                [self](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    // The account read again fills the view and is then judged by
                    // foundAfterModify. If that read fails too, the outcome is reported as Unknown
                    // rather than guessed.
                    self->viewModel()->apiQueryAccountInfo(
                        [self, found](const ECCustomerModifyIntegralAccountInfoDataModel &account) {
                            if (!self)
                                return;
                            self->contentView()->dataFill(account);
                            found(self->viewModel()->foundAfterModify(account));
                        },
                        [found] { found(ECChangeRequest::Found::Unknown); });
                },
                [self] {
                    // Ends as a normal success does, but without another loadAccountInfo, because
                    // the look-up has just filled the view.
                    self->viewModel()->settleModify();
                    self->m_changing = false;
                    self->m_changed = true;
                    self->m_needRefreshPrePageWhenback = true;
                    self->leaveAfterChange();
                },
                [self](const QString &lostText) {
                    // m_changed stays false, so apiModifyPoint accepts the next tap. An empty text
                    // means no toast from here.
                    self->m_changing = false;
                    self->contentView()->setCommitLocked(false);
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2, true, {});
                });
        });
}

void ECCustomerModifyIntegralViewController::leaveAfterChange()
{
    // Dropped with the page; a page no longer on top (the user went back, or another page
    // came over it) is left where it is.
    PZAnimationClock::after(kModifyIntegralLeaveDelay, this, [this] {
        // Looked up when the delay ends, not when it starts, so the check sees the stack as it is
        // by then.
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        if (nav && nav->topViewController() == this)
            nav->popViewControllerAnimated(true);
    });
}

// Covers both the timed leave and the user going back first. The flag is not cleared, so each
// later hide after a change asks for the reload again.
void ECCustomerModifyIntegralViewController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    if (m_needRefreshPrePageWhenback)
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {kModifyIntegralDetailPage}, {{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
}

ECCustomerModifyIntegralViewController *ECCustomerModifyIntegralViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCustomerModifyIntegralViewController>(from, args, animated);
}

ECCustomerModifyIntegralViewController::Args ECCustomerModifyIntegralViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCustomerModifyIntegralViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// When both values are given, setQueryWid may create the view model while m_store still holds its
// defaults; the store branch then corrects bisSignType. A field left empty changes nothing.
void ECCustomerModifyIntegralViewController::setArgs(const Args &args)
{
    if (args.queryWid)
        setQueryWid(*args.queryWid);
    if (args.store) {
        m_store = *args.store;
        viewModel()->bisSignType = m_store.bisSignType;
    }
}

#include "moc_ECCustomerModifyIntegralViewController.cpp"
