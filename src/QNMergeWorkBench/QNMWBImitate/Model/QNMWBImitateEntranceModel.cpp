#include "QNMWBImitateEntranceModel.h"

QNMWBImitateEntranceModelPtr QNMWBImitateEntranceModel::imitateEntranceModelWithKey(const QString &key,
                                                                                   const QString &value,
                                                                                   const QString &desc,
                                                                                   bool isNeedChecked)
{
    auto model = std::make_shared<QNMWBImitateEntranceModel>();
    model->key = key;
    model->value = value;
    model->desc = desc;
    model->isNeedChecked = isNeedChecked;
    return model;
}

#include "moc_QNMWBImitateEntranceModel.cpp"
