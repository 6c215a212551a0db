/*
 * Gives the pre-upload, confirm and image-processing requests their fixed relative paths, each
 * built without shared state. None starts with a slash, so the base address in front must end with
 * one or the caller has to add it.
 */
#pragma once
// Request paths of the media centre, appended to the environment's base address.

#include <QString>

class PZMediaCenterUrlPath
{
public:
    static QString preUploadUrlPath() { return QStringLiteral("media/fileupload/preUpload"); }
    static QString imageConfirmUploadUrlPath() { return QStringLiteral("media/fileupload/image/confirmUpload"); }
    static QString videoConfirmUploadUrlPath() { return QStringLiteral("media/fileupload/video/confirmUpload"); }
    static QString audioConfirmUploadUrlPath() { return QStringLiteral("media/fileupload/audio/confirmUpload"); }
    static QString confirmUploadUrlPath() { return QStringLiteral("media/fileupload/confirmUpload"); }
    static QString imageCiWatermarkUrlPath() { return QStringLiteral("media/image/ci/watermark"); }
    static QString scaleImageUrlPath() { return QStringLiteral("media/image/ci/process/save"); }
};
