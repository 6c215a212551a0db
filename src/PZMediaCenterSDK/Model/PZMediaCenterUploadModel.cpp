/*
 * Fills an upload model from bytes or from a file and tracks its timing and state. Both factories
 * take the digest first, then apply the size and then the type, because the proposed object name
 * contains the digest. Applying the type also starts the clock that setOperateType() later
 * measures against.
 */
#include "PZMediaCenterUploadModel.h"

#include "PZMediaCenterTool.h"
#include "QNClock.h"
#include "QNLog.h"

#include <QFileInfo>

void PZMediaCenterUploadModel::applySize(qint64 size)
{
    fileSize = QString::number(size);
    sizeUnit = PZMediaCenterTool::getFileSizeUnitWithSize(quint64(size));
    fileSizeUnit = PZMediaCenterTool::getFileSizeWithUnitSize(quint64(size));
    fileSizeSmallerThan1024 = PZMediaCenterTool::fileSizeSmallerThan1024WithSize(quint64(size));
}

// Needs filemD5 to be set already. The start time is taken here, so durations count from the
// building of the model.
void PZMediaCenterUploadModel::applyType(uint type)
{
    beforeUploadDate = QNClock::now();
    fileRequireType = type;
    setOperateType(0);
    switch (type) {
    case 1:
        mimetype = QStringLiteral("image/*");
        object = QStringLiteral("IMAGE_%1.png").arg(filemD5);
        break;
    case 2:
        mimetype = QStringLiteral("audio/mp3");
        object = QStringLiteral("AUDIO_%1.mp3").arg(filemD5);
        break;
    case 3:
        mimetype = QStringLiteral("video/*");
        object = QStringLiteral("VIDEO_%1.mp4").arg(filemD5);
        break;
    // The content type stays empty for other types; modelWithFilePath() relies on that to
    // recognise them.
    default:
        object = QStringLiteral("COMMON_%1").arg(filemD5);
        break;
    }
}

PZMediaCenterUploadModel PZMediaCenterUploadModel::modelWithData(const QByteArray &data, uint fileRequireType)
{
    PZMediaCenterUploadModel model;
    model.body = data;
    model.fileCode = PZMediaCenterTool::getFileBytesAtIndex(72, data);
    model.filemD5 = PZMediaCenterTool::getFileMd5WithData(data);
    model.applySize(data.size());
    model.applyType(fileRequireType);
    return model;
}

PZMediaCenterUploadModel PZMediaCenterUploadModel::modelWithFilePath(const QString &path, uint fileRequireType)
{
    PZMediaCenterUploadModel model;
    const PZMediaCenterTool::FileDigest digest = PZMediaCenterTool::digestFileAtPath(path, 72);
    model.fileCode = digest.leadingBytes;
    model.filemD5 = digest.md5;
    model.applySize(digest.size);
    model.applyType(fileRequireType);
    model.filePath = path;
    model.filePathExtension = QFileInfo(path).suffix().toUpper();
    // Only types outside 1 to 3 get here. Their content type is taken from the file, and the
    // file's own name replaces the "COMMON_" name.
    if (model.mimetype.isEmpty()) {
        model.mimetype = PZMediaCenterTool::getFileMimeTypeAtPath(path);
        model.object = QFileInfo(path).fileName();
    }
    return model;
}

QVariantMap PZMediaCenterUploadModel::riskReq() const
{
    // The optional separates "not built yet" from "built but empty", so an empty result is kept as
    // well. Set the three fields before the first call.
    if (!m_riskReq) {
        QVariantMap risk;
        if (accountType.isValid() && !accountType.isNull())
            risk.insert(QStringLiteral("accountType"), accountType);
        if (!remoteIp.isEmpty())
            risk.insert(QStringLiteral("remoteIp"), remoteIp);
        if (!uid.isEmpty())
            risk.insert(QStringLiteral("uid"), uid);
        m_riskReq = risk;
    }
    return *m_riskReq;
}

void PZMediaCenterUploadModel::setOperateType(uint type)
{
    operateType = type;
    const auto measure = [this](const char *line) {
        uploadTime = double(beforeUploadDate.msecsTo(QNClock::now())) / 1000.0;
        // Size and unit belong together: 5 units in 2 seconds give 2.5 of the same unit per
        // second. A duration of zero or less, possible if the clock steps back, gives 0 instead of
        // a division by zero.
        const double speed = uploadTime > 0 ? fileSizeSmallerThan1024 / uploadTime : 0;
        speedString = PZMediaCenterTool::fixed2(speed) + QLatin1Char(' ') + sizeUnit + QStringLiteral("/s");
        QNLog(QString::fromUtf8(line).arg(speedString));
    };
    switch (type) {
    case 0:
        progress = 0;
        break;
    case 1:
        measure("媒体中心 -> 上传中 上传速度 %1");
        break;
    case 2:
        measure("媒体中心 -> 上传完成 上传速度 %1");
        progress = 1;
        break;
    case 3:
        // This state records the duration only; the speed text and progress stay as they were.
        uploadTime = double(beforeUploadDate.msecsTo(QNClock::now())) / 1000.0;
        break;
    default:
        break;
    }
}
