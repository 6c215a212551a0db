#include "ECCouponVerificationModel.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<ECCouponVerificationModel> ECCouponVerificationModel::fromData(const QJsonValue &data)
{
    ECCouponVerificationModel model;
    if (data.isUndefined() || data.isNull())
        return model;
    if (!data.isObject())
        return std::nullopt;
    const QJsonValue rows = data.toObject().value(QStringLiteral("keyValues"));
    if (rows.isUndefined() || rows.isNull())
        return model;
    if (!rows.isArray())
        return std::nullopt;
    for (const QJsonValue &row : rows.toArray()) {
        // A row that is no object is skipped; the others still show.
        if (row.isObject())
            model.keyValues.append(QNCommonCellModel::fromVariant(row.toObject().toVariantMap()));
    }
    return model;
}

QList<QNCommonCellSection> ECCouponVerificationModel::sections(const QList<QNCommonCellModelPtr> &rows)
{
    QList<QNCommonCellSection> result;
    for (const QNCommonCellModelPtr &row : rows) {
        if (!row)
            continue;
        if (result.isEmpty() || row->upSpacing > 0)
            result.append(QNCommonCellSection());
        result.last().append(row);
    }
    return result;
}
