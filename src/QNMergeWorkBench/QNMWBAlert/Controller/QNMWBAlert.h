#pragma once
// The workbench's server messages: fetched each time the workbench comes on screen, started
// through QNAlertSortManager once the pop-ups that come first are settled, and shown one at a
// time, each skipped while its display rule says it was answered in the current period. A
// message that cannot be shown, or a link that fails, moves on to the next message. Following
// a link ends the sequence. Class methods only; the state is process-wide. Main thread.

#include "QNAdvertRemindAlertModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QNMWBAlert
{
public:
    static constexpr const char *kAppApiName = "QNMerchantCenter.workbench.getCommonDialogMsg";
    static constexpr const char *kBusiness = "lumexor";
    // A reminder the server sent without buttons still needs a way to close it.
    static constexpr const char *kCloseTitle = "关闭";

    static void getCommonDialogMsg();
    static void alertRemindOrAdvert();
    static void alertRemindWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish);
    static void alertAdvertWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish);
    static void alertNext();
    static void enterWithUrl(const QString &url);
    static qint64 getAlertDateForAlertModel(const QNAdvertRemindAlertModel &model);
    static void setAlertDate(qint64 period, const QNAdvertRemindAlertModel &model);

    static QList<QNAdvertRemindAlertModel> alertModels();
    static quint64 alertIndex();
    // The dialog of the sequence (the reminder's or the advert's PZAlertController), from its
    // presentation until it has been answered; null when none.
    static QWidget *currentAlert();
    // Tests: no list, index 0, no dialog.
    static void resetForTesting();
};
