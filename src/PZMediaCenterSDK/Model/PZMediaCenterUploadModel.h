#pragma once
// One media upload from start to end: what the pre-upload is told (type, content type, size,
// digest, leading bytes, proposed name), what it answers (storage key, bucket, region and the
// temporary credentials of this upload), the storage progress and the result. A model built from
// a path never holds the file's content: digests are streamed and the storage stage sends the
// file from disk.

#include "PZMediaCenterStorage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class PZMediaCenterUploadModel
{
public:
    QVariant accessKey; // absent: the configuration's key
    QString mimetype;
    QString fileCode;
    QVariantMap fileInfo;
    QString filemD5;
    QVariant accountType;
    QString remoteIp;
    QString uid;
    QString object;
    QVariantMap preProcessInfo;
    QVariantMap cosTempInfo;
    QString bucket;
    QString fileSize;
    QString filePath;
    QString filePathExtension;
    QString sizeUnit;
    QString fileSizeUnit;
    double fileSizeSmallerThan1024 = 0;
    QVariant imgHeight;
    QVariant imgWidth;
    QDateTime beforeUploadDate;
    QByteArray body; // content of a model built from bytes only
    float progress = 0;
    QString speedString;
    QString location;
    QVariant mediaId;
    double uploadTime = 0;
    uint fileRequireType = 0;
    uint operateType = 0;
    uint preOperateType = 0;
    QString message;
    // The credentials of this upload's own pre-upload answer: a storage request is signed with
    // these, so overlapping uploads never sign with each other's.
    PZMediaCenterCredentials credentials;
    QString region;

    static PZMediaCenterUploadModel modelWithData(const QByteArray &data, uint fileRequireType);
    static PZMediaCenterUploadModel modelWithFilePath(const QString &path, uint fileRequireType);

    // "accountType", "remoteIp", "uid" (each when set), built on the first read and kept.
    QVariantMap riskReq() const;
    void setOperateType(uint operateType);

private:
    void applySize(qint64 size);
    void applyType(uint type);
    mutable std::optional<QVariantMap> m_riskReq;
};
