#pragma once
// The new-retail goods manager's own data: the one filter condition list it shares with the
// filter page and with the list service of every tab (created empty on first read, the same
// object ever after), and its batch flags. Owned by the manager page; main thread.

#include "ECNRGoodsFiliterCondition.h"
#include "QNBaseViewModel.h"

class ECNRGoodsListManagerViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsListManagerViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    const ECNRGoodsFiliterConditionListPtr &filiterConditionList()
    {
        if (!m_filiterConditionList)
            m_filiterConditionList = std::make_shared<ECNRGoodsFiliterConditionList>();
        return m_filiterConditionList;
    }

    bool isBatch = false;
    // Set when the page is about to disappear or the app comes back to the foreground, cleared
    // when batch mode ends; read by the batch-mode content frame.
    bool isWillDisappear = false;

private:
    ECNRGoodsFiliterConditionListPtr m_filiterConditionList;
};
