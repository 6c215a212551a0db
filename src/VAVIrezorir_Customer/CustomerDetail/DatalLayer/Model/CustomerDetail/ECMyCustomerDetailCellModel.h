#pragma once
// The detail page's table as its view model builds it from the general information: sections
// (ECMyCustomerDetailCellModel) with a header record and rows; an account item is a row inside
// the account row, carrying the code of what it opens. Built on the device, never mapped
// from JSON. Rows are shared objects handed to the cells. Main thread.

#include "QNBaseModel.h"
#include "QNString.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The kinds of section, equal in a section, its header and its rows.
enum class ECMyCustomerDetailCellStyle : quint64 {
    Info = 0,        // the customer: avatar, name, phone
    Membership = 1,  // one row per membership entry
    Trading = 2,     // the trading figures in one row
    Account = 3,     // the account block
    Content = 4,     // the child tabs
};

// What an item of the account block stands for (and opens).
enum class ECMyCustomerDetailAccountOperation : quint64 {
    Balance = 0,  // stored-value balance
    Pending = 1,  // a promoter's amount pending settlement
    Points = 2,
    Coupons = 3,
};

struct ECMyCustomerDetailRowModel : QNBaseModel
{
    // The table sizes such a row itself.
    static constexpr double kAutomaticDimension = -1;

    quint64 cellStyle = 0;
    double rowHeight = 0;
    QString nickname;
    QString phone;
    QString headurl;
    QString lable;
    QString value;
    QString type;
    QList<std::shared_ptr<ECMyCustomerDetailRowModel>> subSet;
    // The code of an account item (ECMyCustomerDetailAccountOperation).
    quint64 accoutManageItemOperation = 0;
};
using ECMyCustomerDetailRow = std::shared_ptr<ECMyCustomerDetailRowModel>;

struct ECMyCustomerDetailSectionModel : QNBaseModel
{
    quint64 cellStyle = 0;
    double sectionHeight = 0;
    QString lable;
    QNString::AttributedString attributedLable;
    QString value;
    QStringList titles;
};

struct ECMyCustomerDetailCellModel : QNBaseModel
{
    quint64 cellStyle = 0;
    ECMyCustomerDetailSectionModel section;
    QList<ECMyCustomerDetailRow> rows;
};
using ECMyCustomerDetailSection = std::shared_ptr<ECMyCustomerDetailCellModel>;
