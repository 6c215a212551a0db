#include "ECCustomerInfoWalkSteps.h"

#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QVariant>

namespace {
// The customer the detail shows; the sandbox's first customer when it names none.
qint64 infoWalkCustomer(QWidget *detail)
{
    const qint64 wid = detail ? detail->property("queryWid").toLongLong() : 0;
    return wid > 0 ? wid : 1001;
}

QWidget *infoWalkDetail(const QNWalk &walk)
{
    QWidget *detail = walk.visibleNamed("ECMyCustomerDetailViewController");
    return detail && QNWalk::settled(detail) && QNWalk::topOf(detail) == detail ? detail : nullptr;
}

void infoWalkOpen(const QNWalk &walk, const char *page)
{
    QWidget *detail = infoWalkDetail(walk);
    QNJumpVCViewModel::viewController(detail, QString::fromLatin1(page), true,
                                      {{QStringLiteral("queryWid"), infoWalkCustomer(detail)}});
}

template<class Page>
Page *infoWalkLoaded(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return page && QNWalk::settled(page) && !page->isLoadingShown() && page->tableView()->totalRows() > 0 ? page : nullptr;
}
} // namespace

namespace ECCustomerInfoWalkSteps {
void addCustomerInfo(QNWalk &walk)
{
    walk.add(QStringLiteral("customer detail for its basic information"), [&walk] { return infoWalkDetail(walk) != nullptr; },
             [&walk] {
                 // The customer's own row opens the basic information, as a user taps it.
                 auto *detail = qobject_cast<ECMyCustomerDetailViewController *>(infoWalkDetail(walk));
                 if (detail)
                     walk.tapRow(detail->tableView(), 0);
                 else
                     infoWalkOpen(walk, "ECCustomerBasicInfoViewController");
             });
    walk.add(QStringLiteral("customer basic information"),
             [&walk] { return infoWalkLoaded<ECCustomerBasicInfoViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-basic-info"));
                 walk.tap(QNWalk::backButtonOf(infoWalkLoaded<ECCustomerBasicInfoViewController>(walk)));
             });
    walk.add(QStringLiteral("customer detail for its remarks"),
             [&walk] { return infoWalkDetail(walk) && !walk.visible<ECCustomerBasicInfoViewController>(); },
             [&walk] { infoWalkOpen(walk, "ECCustomerRemarksViewController"); });
    walk.add(QStringLiteral("customer remarks"),
             [&walk] { return infoWalkLoaded<ECCustomerRemarksViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("customer-remarks"));
                 walk.tap(QNWalk::backButtonOf(infoWalkLoaded<ECCustomerRemarksViewController>(walk)));
             });
    walk.add(QStringLiteral("customer detail after its information"),
             [&walk] { return infoWalkDetail(walk) && !walk.visible<ECCustomerRemarksViewController>(); }, [] {});
}
} // namespace ECCustomerInfoWalkSteps
