#pragma once
// The base information of a multi-picture poster: the texts printed on it, the goods' pictures,
// which poster kinds the server offers and the pictures' shape. picModelList is built after
// mapping (fromJson), never read from the answer. A value; main thread.

#include "ECGoodsMorePicModel.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

struct ECGoodsMorePicsQRModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString titleName MEMBER titleName)
    Q_PROPERTY(QString shareName MEMBER shareName)
    Q_PROPERTY(QStringList picList MEMBER picList)
    Q_PROPERTY(bool hasXcx MEMBER hasXcx)
    Q_PROPERTY(bool hasGzh READ hasGzh WRITE setHasGzh)
    Q_PROPERTY(qint64 showImageMark MEMBER showImageMark)
public:
    QString titleName;
    QString shareName;
    QStringList picList;
    bool hasXcx = false;
    qint64 showImageMark = 0;
    QList<ECGoodsMorePicModelPtr> picModelList;

    bool hasGzh() const { return m_hasGzh; }
    // Reads false while the merchant forbids web-page (official-account) posters.
    void setHasGzh(bool hasGzh);

    // Maps the answer's data, then builds picModelList: one entry per picture (the first one
    // chosen) when some poster kind is offered, else none.
    static ECGoodsMorePicsQRModel fromJson(const QJsonObject &data);

private:
    bool m_hasGzh = false;
};
