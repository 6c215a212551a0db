#pragma once
// The appointment item names of the filter panel ("ec/book/queryBookNameList"), ten a page;
// dataList holds ECApptListFiltrateInfo in server order. Owned by the name list page (made with
// viewModelWithVC); main thread; only the latest page asked applies.

#include "ECApptListFiltrateInfo.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECApptListFiltrateViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *NameListPath = "ec/book/queryBookNameList";

    Q_INVOKABLE explicit ECApptListFiltrateViewModel(QObject *parent = nullptr);

    // Page 1 on a refresh (which drops the names held), else the page after the names held;
    // completeBlock tells whether fewer names are held than the server has.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    ECApptListFiltrateInfoPtr nameAt(int row) const;

private:
    QNLatestRequest m_requests;
};
