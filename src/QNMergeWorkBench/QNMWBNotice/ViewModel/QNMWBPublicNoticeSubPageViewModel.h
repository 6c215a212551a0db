#pragma once
// View model of the announcement page: loads the announcement types; the list always starts
// with "全部" (no type). Owned by its page; main thread.

#include "QNBaseViewModel.h"
#include "QNMWBPublicNoticeTabModel.h"

#include <QList>
#include <functional>

class QNMWBPublicNoticeSubPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kTypesApiName = "QNMerchantCenter.workbench.getAnnouncementTypes";

    Q_INVOKABLE explicit QNMWBPublicNoticeSubPageViewModel(QObject *parent = nullptr);

    const QList<QNMWBPublicNoticeTabModel> &tabs() const { return m_tabs; }
    // Stores the types with "全部" put first.
    void setTabs(const QList<QNMWBPublicNoticeTabModel> &tabs);
    int selectedIndex = 0;

    void requestTabWithCompleteBlock(std::function<void(bool success)> completeBlock);

private:
    QList<QNMWBPublicNoticeTabModel> m_tabs;
};
