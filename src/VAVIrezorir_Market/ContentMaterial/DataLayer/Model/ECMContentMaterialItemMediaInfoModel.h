#pragma once
// One picture or video of a material, or one goods entry of its "linkDataList": a media entry
// fills id to width, a goods entry id and bizId to picUrl. The list, the media area and the
// preview share the same entries, so what one of them learns (a poster address, the size of a
// loaded picture) stays for the others. Main thread.

#include "QNBaseModel.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <memory>

struct ECMContentMaterialItemMediaInfoModel;
using ECMContentMaterialItemMediaInfoModelPtr = std::shared_ptr<ECMContentMaterialItemMediaInfoModel>;

struct ECMContentMaterialItemMediaInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(qint64 duration MEMBER duration)
    Q_PROPERTY(QString coverPicUrl MEMBER coverPicUrl)
    Q_PROPERTY(QVariant height MEMBER height)
    Q_PROPERTY(QVariant width MEMBER width)
    Q_PROPERTY(QString bizId MEMBER bizId)
    Q_PROPERTY(qint64 styleType MEMBER styleType)
    Q_PROPERTY(qint64 picType MEMBER picType)
    Q_PROPERTY(QString posterPicUrl MEMBER posterPicUrl)
    Q_PROPERTY(QString picUrl MEMBER picUrl)

public:
    QString id;
    QString url; // the video's address
    qint64 duration = 0; // seconds
    QString coverPicUrl;
    // The media's size as the server gives it (a number, or absent); only the ratio counts.
    QVariant height;
    QVariant width;
    QString bizId;
    qint64 styleType = 0;
    qint64 picType = 0; // 1: picUrl is shown as it is; else posterPicUrl
    QString posterPicUrl;
    QString picUrl;

    // width and height read as integers (0 when absent or not numeric).
    qint64 widthValue() const;
    qint64 heightValue() const;
    // Both sides greater than 0.
    bool hasUsableSize() const { return widthValue() > 0 && heightValue() > 0; }
    // The size of the loaded picture, kept where the server sent none, so that the next layout
    // of the same entry needs no second download. A size the server sent stays.
    void setLearnedSize(qint64 learnedWidth, qint64 learnedHeight);
    // Client only: loading the picture to learn its size failed once, so the card neither loads
    // it again for that nor refreshes its row for it.
    bool isPictureLoadFailed = false;

    // Every field the answer gives and the failed-load mark are equal (the row height a list
    // keeps is not compared).
    bool sameContent(const ECMContentMaterialItemMediaInfoModel &other) const;

    // The entry as QNModelMapper::map gives it, read by hand: a material page carries hundreds.
    static ECMContentMaterialItemMediaInfoModelPtr modelWithJson(const QJsonObject &json);
};
