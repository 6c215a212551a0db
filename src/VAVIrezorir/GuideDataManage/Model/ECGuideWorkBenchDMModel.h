#pragma once
// The figures a shopping guide follows on the workbench, the catalogue they are chosen from and
// the figures' explanations, as "VAVIrezorir.workbench.queryAddAndAllPerformanceData" answers
// them. Value types filled by QNModelMapper; the view model shares the figures by pointer.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECGuideWorkBenchDMItemInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString name;
    // The figure's key: what matches catalogue and choice, and what the save sends.
    QString code;
    bool isSelected = false;

    bool operator==(const ECGuideWorkBenchDMItemInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDMItemInfoModel)

using ECGuideWorkBenchDMItemPtr = std::shared_ptr<ECGuideWorkBenchDMItemInfoModel>;

struct ECGuideWorkBenchDMGroupInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QList<ECGuideWorkBenchDMItemInfoModel> itemList MEMBER itemList)

public:
    quint64 type = 0;
    QString name;
    QList<ECGuideWorkBenchDMItemInfoModel> itemList;

    bool operator==(const ECGuideWorkBenchDMGroupInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDMGroupInfoModel)

// A catalogue group as the view model holds it: its figures are shared records.
struct ECGuideWorkBenchDMGroup
{
    quint64 type = 0;
    QString name;
    QList<ECGuideWorkBenchDMItemPtr> itemList;
};

struct ECGuideWorkBenchDataDescInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)

public:
    // One paragraph; a part between "<b>" and "</b>" is emphasised.
    QString value;

    bool operator==(const ECGuideWorkBenchDataDescInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDataDescInfoModel)

struct ECGuideWorkBenchDataDescGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QList<ECGuideWorkBenchDataDescInfoModel> valueList MEMBER valueList)

public:
    QString groupName;
    QList<ECGuideWorkBenchDataDescInfoModel> valueList;

    bool operator==(const ECGuideWorkBenchDataDescGroupModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDataDescGroupModel)

struct ECGuideWorkBenchDMModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideWorkBenchDMItemInfoModel> settingList MEMBER settingList)
    Q_PROPERTY(QList<ECGuideWorkBenchDMGroupInfoModel> dictList MEMBER dictList)
    Q_PROPERTY(qint64 settingId MEMBER settingId)
    Q_PROPERTY(QList<ECGuideWorkBenchDataDescGroupModel> dataDescList MEMBER dataDescList)

public:
    QList<ECGuideWorkBenchDMItemInfoModel> settingList;
    QList<ECGuideWorkBenchDMGroupInfoModel> dictList;
    qint64 settingId = 0;
    QList<ECGuideWorkBenchDataDescGroupModel> dataDescList;

    bool operator==(const ECGuideWorkBenchDMModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchDMModel)
