#pragma once
// The answer of the freight template query: the edited goods item's template, the store's
// default and all templates in the server's order. Absent templates are std::nullopt. Value
// record; main thread.

#include "ECGSFreightTemplateItemModel.h"

#include <QJsonObject>
#include <QList>

#include <optional>

struct ECGSFreightTemplateModel
{
    std::optional<ECGSFreightTemplateItemModel> selectedFreightTemplate;
    std::optional<ECGSFreightTemplateItemModel> defaultFreightTemplate;
    QList<ECGSFreightTemplateItemModel> freightTemplateList;

    // A template key that holds no object leaves that template absent.
    static ECGSFreightTemplateModel fromJson(const QJsonObject &data);
};
