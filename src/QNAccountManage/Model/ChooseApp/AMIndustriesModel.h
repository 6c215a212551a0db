#pragma once
// One industry of the creation wizard: a main industry with its sub-industries, or a
// sub-industry. A record with every field empty is a blank filler of the grid.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

struct AMIndustriesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString industryId MEMBER industryId)
    Q_PROPERTY(QString industryName MEMBER industryName)
    Q_PROPERTY(QString parentId MEMBER parentId)
    Q_PROPERTY(QString logoMobile MEMBER logoMobile)
    Q_CLASSINFO("qn.key.industryId", "id")

public:
    QString industryId;
    QString industryName;
    QString parentId;
    QString logoMobile;
    // The sub-industries. Not a mapped property (a gadget cannot list its own type as one):
    // fromJson fills it.
    QList<AMIndustriesModel> childList;

    // The record with its sub-industries, from one server object.
    static AMIndustriesModel fromJson(const QJsonObject &json);
};
