#include "ECTaskRecordQueryParameterModel.h"

#include "QNModelMapper.h"

QJsonObject ECTaskRecordQueryParameterModel::modelToJSONObject() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    // The row height is the list's bookkeeping, not a condition.
    json.remove(QStringLiteral("cellHeight"));
    for (auto it = json.begin(); it != json.end();) {
        if (it->isNull() || it->isUndefined())
            it = json.erase(it);
        else
            ++it;
    }
    return json;
}

#include "moc_ECTaskRecordQueryParameterModel.cpp"
