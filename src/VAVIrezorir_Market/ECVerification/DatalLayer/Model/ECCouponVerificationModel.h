#pragma once
// The server's description of one coupon code: its label/value rows ("keyValues"), as the code
// check and the verification detail answer them, and their sections for display. A value type;
// the rows are shared with the pages showing them. No widgets; GUI thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonValue>
#include <QList>

#include <optional>

struct ECCouponVerificationModel : QNBaseModel
{
    QList<QNCommonCellModelPtr> keyValues;

    // The rows of an answer's data: no data or no "keyValues" is no rows; none when the data is
    // malformed (not an object, or "keyValues" not a list), so the page can say so.
    static std::optional<ECCouponVerificationModel> fromData(const QJsonValue &data);
    // The rows in sections: the first row and every later row whose upSpacing is above 0 start
    // one; every row joins the current section. No rows give no sections.
    static QList<QNCommonCellSection> sections(const QList<QNCommonCellModelPtr> &rows);
};
