#pragma once
// What a top tab with chips keeps: its progress status and its chips. Owned by its chip page;
// main thread.

#include "ECGuideTaskPageModel.h"
#include "QNBaseViewModel.h"

#include <QList>

class ECGuideTaskListPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGuideTaskListPageViewModel(QObject *parent = nullptr)
        : QNBaseViewModel(parent)
    {
    }

    quint64 status = 0;
    QList<ECGuideTaskPageTabModel> subStatusList;
};
