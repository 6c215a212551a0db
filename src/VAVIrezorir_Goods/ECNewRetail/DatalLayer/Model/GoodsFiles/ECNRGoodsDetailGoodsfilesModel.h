#pragma once
// One goods file of a new-retail goods ("商品档案"): its heading and its body, an HTML fragment
// from the server. A value shared by pointer between the list and the block showing it. Main
// thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECNRGoodsDetailGoodsfilesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 templateId MEMBER templateId)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    qint64 ID = 0;
    QString content;
    QString title;
    qint64 templateId = 0;

    bool operator==(const ECNRGoodsDetailGoodsfilesModel &) const = default;
};

using ECNRGoodsDetailGoodsfilesModelPtr = std::shared_ptr<ECNRGoodsDetailGoodsfilesModel>;
