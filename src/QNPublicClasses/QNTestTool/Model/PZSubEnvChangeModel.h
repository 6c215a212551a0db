#pragma once
// One sub-environment header in memory: the item as stored (`sourceParams`, written back when
// its list is saved) and its fields. Models are told apart by identity, so lists hold shared
// pointers and compare them, never their contents. Widgets-free; GUI thread.

#include <QString>
#include <QVariantMap>

#include <memory>

class PZSubEnvChangeModel
{
public:
    explicit PZSubEnvChangeModel(const QVariantMap &params);

    QVariantMap sourceParams;
    QString key;
    QString value;
    QString desc;
    bool isUse = false;

    void setUp();
};

using PZSubEnvChangeModelPtr = std::shared_ptr<PZSubEnvChangeModel>;
using PZSubEnvChangeModelList = QList<PZSubEnvChangeModelPtr>;
