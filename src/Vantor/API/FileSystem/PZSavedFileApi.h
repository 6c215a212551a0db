#pragma once
// The saved-file APIs: saveFile moves a "tmp" file into "store" (within FILE_LIMIT_SIZE),
// getSavedFileList, getSavedFileInfo and removeSavedFile work on "store", getFileInfo gives
// the size and digest of a file of any area. The fileSystemManager names of three of them are
// the same handlers under a second name.

#include "PZPAppApi.h"

class PZSaveFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZSaveFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetSavedFileListApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSavedFileListApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetSavedFileInfoApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetSavedFileInfoApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZRemoveSavedFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZRemoveSavedFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetFileInfoApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetFileInfoApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerGetFileInfoApi : public PZGetFileInfoApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerGetFileInfoApi() = default;
};

class PZFileSystemManagerGetSavedFileListApi : public PZGetSavedFileListApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerGetSavedFileListApi() = default;
};

class PZFileSystemManagerRemoveSavedFileApi : public PZRemoveSavedFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerRemoveSavedFileApi() = default;
};

namespace PZSavedFileApis {
void registerClasses();
}
