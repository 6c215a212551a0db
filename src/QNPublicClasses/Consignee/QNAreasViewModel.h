#pragma once
// Loads one level of administrative regions (the children of one parent code) for a region
// list page, from the gateway or, in register mode, from the account server's registration
// paths. Nothing is cached: every refresh asks again. Owned by its list page; main thread.

#include "QNAreaModel.h"
#include "QNBaseViewModel.h"

#include <QString>

#include <optional>

class QNAreasViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNAreasViewModel(QObject *parent = nullptr);

    bool showCountry = true;          // the province list may start with "全部"
    bool isRegister = false;          // lists from the account server's registration paths
    bool isShowCountryList = false;   // register mode: this list is the country list
    QString parentCode;               // empty until a parent is known
    std::optional<QNAreaModel> stAreaModel; // the row chosen in this list
    qint64 areaListType = 0;          // 0 country, 1 province, 2 city, 3 district, 4 street

    // Loads the list once (never paged: completeBlock always says no more rows follow). A list
    // with no parent yet (below province) is emptied and nothing is sent.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // On a refresh of the province list with showCountry on, puts the "全部" row first.
    void addAllAreaType(bool isHeader);

    // The row at `index` of dataList(), or nothing when out of range.
    std::optional<QNAreaModel> areaAt(qsizetype index) const;
};
