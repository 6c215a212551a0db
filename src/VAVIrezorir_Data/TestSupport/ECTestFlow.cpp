/*
 * Steps for driving one statistics page against the sandbox gateway: push() brings it to the top,
 * load() hands it the option() entries and starts its requests, and settled() processes events
 * until they finish. holdOnce() has to come before the load() whose answer it should hold, and
 * lastParam() reads what the gateway received afterwards.
 */
#include "ECTestFlow.h"

#include "ECBaseStatisticsController.h"
#include "ECTestData.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestTransfers.h"
#include "QNWave.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

namespace ECTestFlow {

ECStatisticsFiltrateTypeItemModelPtr option(const QString &requestKey, const QJsonValue &value)
{
    auto item = std::make_shared<ECStatisticsFiltrateTypeItemModel>();
    item->requestKey = requestKey;
    item->value = value;
    item->isUse = true;
    return item;
}

QWidget *push(QWidget *start, QNNavigationViewController &nav, const QString &className)
{
    QWidget *page = QNJumpVCViewModel::viewController(start, className, false, QVariantMap());
    if (!page || !QNTestNavigation::reachedTop(nav, page, ECTestData::kPatienceMs))
        return nullptr;
    return page->isVisible() ? page : nullptr;
}

QStringList shownLabels(const QNWave *wave)
{
    QList<QLabel *> labels;
    for (QLabel *label : wave->allTitleLabel()) {
        if (label->isVisible() && !label->text().isEmpty())
            labels.append(label);
    }
    // x() is relative to a label's parent, so this gives the left-to-right order for labels that
    // share one parent.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

void load(ECBaseStatisticsController *page, const QList<ECStatisticsFiltrateTypeItemModelPtr> &selection,
          qint64 bizType)
{
    // Selection and business view go in before the load starts, so requests built during
    // loadRequestData() can already use them.
    page->setSelectFiltrateTypes(selection);
    page->setBizType(bizType);
    page->loadRequestData();
}

bool settled(const QNBaseViewController *page)
{
    // Both conditions must hold in the same check. With nothing loading or in flight it returns
    // true at once, so a call before load() proves nothing.
    return QTest::qWaitFor([page] { return !page->isLoadingShown() && QNTestTransfers::running() == 0; },
                           ECTestData::kPatienceMs);
}

QJsonObject lastParam(const SandboxGateway &gateway, const QString &route)
{
    const QList<QJsonObject> sent = QNTestRequests::params(gateway, route);
    return sent.isEmpty() ? QJsonObject() : sent.last();
}

void holdOnce(SandboxGateway &gateway, const QString &route)
{
    SandboxGateway::Behaviour hold;
    hold.hold = true;
    hold.times = 1;
    gateway.setBehaviour(route, hold);
}

} // namespace ECTestFlow
