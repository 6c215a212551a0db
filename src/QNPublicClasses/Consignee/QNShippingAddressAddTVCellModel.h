#pragma once
// One row of the add-address page: its kind, texts and the default switch's value.
// Plain value; main thread.

#include <QString>

#include <memory>

struct QNShippingAddressAddTVCellModel
{
    // 0 name, 1 phone, 2 region, 3 address, 4 house number, 5 postal code, 6 recognition,
    // 7 default address.
    quint64 type = 0;
    QString title;
    QString subTitle;
    QString placeholder;
    QString content;
    bool hidenBottomLine = false;
    double cellHeight = 54;
    QString value = QStringLiteral("0");

    static std::shared_ptr<QNShippingAddressAddTVCellModel> cellModeWithType(quint64 type, bool hidenBottomLine);
};
using QNShippingAddressAddTVCellModelPtr = std::shared_ptr<QNShippingAddressAddTVCellModel>;
