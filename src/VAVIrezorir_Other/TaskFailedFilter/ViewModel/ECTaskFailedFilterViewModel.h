#pragma once
// Loads the filter groups of a task's failed sends
// ("VAVIrezorir.commonTask.selectIssueResultFilterInfo") and keeps them, with the options'
// chosen flags, for as long as the filter page lives. It also applies a choice list (entries of
// "fieldName" and "value") to the flags and edits such a list as options are tapped.
// Owned by the filter page; main thread.

#include "ECTaskFailedFilterModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QVariantList>

#include <functional>

class ECTaskFailedFilterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QList<ECTaskFailedFilterItemModel> &groups)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECTaskFailedFilterViewModel(QObject *parent = nullptr);

    QList<ECTaskFailedFilterItemModel> filterInfoList;

    void requestAllTaskTypeWithMainTaskId(qint64 mainTaskId, SuccessBlock successBlock, ErrorBlock errorBlock);

    // A tap on the option `value` of group `section`: flips it (and every option of the group
    // with the same value), unmarks the others, and moves the group's entry in `filterList`
    // to the end or removes it. Returns whether an entry was appended.
    bool chooseOption(qsizetype section, const QString &value, QVariantList &filterList);
    // Marks exactly the options that `filterList` names.
    void applyChoices(const QVariantList &filterList);
    void clearChoices();

private:
    QNLatestRequest m_requests;
};
