#pragma once
// One page of a tag list: the `data` of every tag-list answer, old back end and tag system 2.0
// alike. Its tags are shared records (ECCTagsPageListModelPtr). A value; main thread.

#include "ECCTagsPageListModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

struct ECCTagsDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QJsonArray pageList READ pageListJson WRITE setPageListJson)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    ECCTagsPageListModelList pageList; // in server order
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    QJsonArray pageListJson() const { return ECCTagsPageListModel::toJsonArray(pageList); }
    void setPageListJson(const QJsonArray &array) { pageList = ECCTagsPageListModel::listFromJson(array); }

    static ECCTagsDataModel fromJson(const QJsonObject &json);
};

using ECCTagsDataModelPtr = std::shared_ptr<ECCTagsDataModel>;
