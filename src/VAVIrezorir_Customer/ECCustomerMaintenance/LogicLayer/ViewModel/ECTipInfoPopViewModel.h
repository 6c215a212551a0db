#pragma once
// What the task information card shows: the label/text rows the server gives for one cyclic
// guide task ("ZODud.guideReturnVisit.getQuestInfo"). Owned by its pop-up; main thread;
// completions on the main thread, dropped when the view model is gone.

#include "QNBaseViewModel.h"

#include <QVariantMap>

#include <functional>

// One row of the card: the answer's dictionary, with its "key" and "value" as text.
struct ECTipInfoPopRowModel : QNBaseModel
{
    QVariantMap dict;
    QString key;
    QString value;
};

class ECTipInfoPopViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kQuestInfoApi = QStringLiteral("ZODud.guideReturnVisit.getQuestInfo");

    Q_INVOKABLE explicit ECTipInfoPopViewModel(QObject *parent = nullptr);

    qint64 cyclicQuestId = 0;

    // Asks for the task's rows; on success dataList() holds them (none when the answer has no
    // "info" list). The request service shows a refusal's message as a toast.
    void requestTipDataWithCompletion(std::function<void(bool success)> completion);

    // The rows of an answer's data: each object of "info" with its "key" and "value"; entries
    // that are no objects are skipped.
    static QList<QNBaseModelPtr> rowsOfAnswer(const QJsonValue &data);
};
