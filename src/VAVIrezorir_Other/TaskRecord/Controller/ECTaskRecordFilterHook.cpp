#include "ECTaskRecordFilterHook.h"

#include "ECTaskRecordFilterController.h"

#include <QWidget>

QWidget *ECTaskRecordFilterHook::createFilter(QWidget *centre, Result result)
{
    auto *filter = new ECTaskRecordFilterController(centre);
    filter->hide();
    filter->setDidSelectFilterBlock(std::move(result));
    return filter;
}

void ECTaskRecordFilterHook::showFilter(QWidget *filter, qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp)
{
    auto *page = qobject_cast<ECTaskRecordFilterController *>(filter);
    if (!page)
        return;
    page->setTaskType(taskType);
    page->setStartTimeStamp(startTimeStamp);
    page->setEndTimeStamp(endTimeStamp);
    page->show();
}
