#pragma once
// The solution-group page's data: the platform's solutions in named groups, all in one answer.
// Owned by its page; main thread.

#include "AMChooseAppModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class AMChooseAppViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMChooseAppViewModel(QObject *parent = nullptr);

    // Replaces the groups when the answer carries "solutionGroupInfoList"; completes with false
    // and keeps the groups otherwise. Groups of other kinds are told and end with the error
    // block, so no empty state claims there are none. Only the latest request's answer is
    // applied.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    static QString groupsUnreadableText() { return QStringLiteral("解决方案数据有误，请稍后重试"); }
    QList<AMChooseAppModel> groups() const;

private:
    QNLatestRequest m_requests;
};
