#include "ECTestFlow.h"

#include "ECTestData.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTestNavigation.h"
#include "QNWave.h"

#include <QLabel>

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
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

} // namespace ECTestFlow
