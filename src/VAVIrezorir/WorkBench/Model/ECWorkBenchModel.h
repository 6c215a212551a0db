#pragma once
// One entry of a workbench header's grid: its picture, title, kind and whether the user holds
// the permission for it.

#include "QNBaseModel.h"

#include <QString>

struct ECWorkBenchModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(quint64 modelType MEMBER modelType)
    Q_PROPERTY(bool hasJurisdiction MEMBER hasJurisdiction)

public:
    QString image;
    QString name;
    quint64 modelType = 0;
    bool hasJurisdiction = false;

    static ECWorkBenchModel initWithImageName(const QString &imageName, const QString &title, quint64 modelType,
                                              bool hasJurisdiction)
    {
        ECWorkBenchModel model;
        model.image = imageName;
        model.name = title;
        model.modelType = modelType;
        model.hasJurisdiction = hasJurisdiction;
        return model;
    }

    bool operator==(const ECWorkBenchModel &) const = default;
};
