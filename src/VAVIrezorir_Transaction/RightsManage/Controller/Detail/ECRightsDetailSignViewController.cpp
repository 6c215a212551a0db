/*
 * Saves a case's flag and remark for the shared flag page. open() makes the page, fills it through
 * setArgs, names the opener as delegate and pushes it; without an opener nothing is made and null
 * comes back. The base page's choice arrives at requestWithSignIconId, which sends it through this
 * page's own view model. Success tells the delegate and pops, while failure just takes the loading
 * sign away.
 */
#include "ECRightsDetailSignViewController.h"

#include "ECRightsDetailSignViewModel.h"
#include "QNNavigationViewController.h"
#include "QNJumpVCViewModel.h"
#include "ECPublicDetailSignViewModel.h"

#include <QPointer>

ECRightsDetailSignViewController::ECRightsDetailSignViewController(QWidget *parent)
    : ECPublicDetailSignViewController(parent)
{
}

ECRightsDetailSignViewController::~ECRightsDetailSignViewController() = default;

ECRightsDetailSignViewController *ECRightsDetailSignViewController::open(QWidget *from, const Args &args, bool animated)
{
    if (!from)
        return nullptr;
    auto *page = new ECRightsDetailSignViewController;
    page->setArgs(args);
    page->setDelegate(from);
    return static_cast<ECRightsDetailSignViewController *>(
        QNJumpVCViewModel::pushPage(from, page, animated, QStringLiteral("ECRightsDetailSignViewController")));
}

void ECRightsDetailSignViewController::setArgs(const Args &args)
{
    // The case id goes to this page's view model, the flag and remark to the base page's
    // signViewModel(), so both start filled before the push.
    rightsSignViewModel()->rightsId = args.rightsId;
    signViewModel()->orginSignIconId = args.orginSignIconId;
    signViewModel()->orginSignContentStr = args.orginSignContentStr;
}

ECRightsDetailSignViewModel *ECRightsDetailSignViewController::rightsSignViewModel()
{
    if (!m_rightsSignViewModel)
        m_rightsSignViewModel = QNBaseViewModel::viewModelWithVC<ECRightsDetailSignViewModel>(this);
    return m_rightsSignViewModel.get();
}

void ECRightsDetailSignViewController::requestWithSignIconId(qint64 iconId, const QString &signContent)
{
    showLoading();
    QPointer<ECRightsDetailSignViewController> self(this);
    rightsSignViewModel()->requestWithSignIconId(
        iconId, signContent,
        [self, iconId, signContent] {
            if (!self)
                return;
            self->hideLoading();
            // The delegate gets the values that were sent, before the pop takes this page off the
            // stack.
            self->delegateActionWithIconId(iconId, signContent);
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            // The request layer has shown the server's message; the choice stays.
            if (self)
                self->hideLoading();
        });
}

#include "moc_ECRightsDetailSignViewController.cpp"
