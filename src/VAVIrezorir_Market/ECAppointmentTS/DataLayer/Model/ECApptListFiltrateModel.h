#pragma once
// One answer of the appointment item names ("ec/book/queryBookNameList"): the number of names
// over all pages and this page's names. Main thread.

#include "ECApptListFiltrateInfo.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECApptListFiltrateModel;
using ECApptListFiltrateModelPtr = std::shared_ptr<ECApptListFiltrateModel>;

struct ECApptListFiltrateModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(int totalCount MEMBER totalCount)

public:
    int totalCount = 0;
    QList<ECApptListFiltrateInfoPtr> pageList;

    // Never null: anything but an object gives an empty page.
    static ECApptListFiltrateModelPtr modelWithJson(const QJsonValue &data);
};
