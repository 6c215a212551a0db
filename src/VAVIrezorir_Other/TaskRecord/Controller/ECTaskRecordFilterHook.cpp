#include "ECTaskRecordFilterHook.h"

#include <QWidget>

QWidget *ECTaskRecordFilterHook::createFilter(QWidget *, Result)
{
    return nullptr;
}

void ECTaskRecordFilterHook::showFilter(QWidget *, qint64, qint64, qint64) {}
