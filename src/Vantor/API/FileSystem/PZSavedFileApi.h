#pragma once
// The saved-file APIs: saveFile moves a "tmp" file into "store" (within FILE_LIMIT_SIZE),
// getSavedFileList, getSavedFileInfo and removeSavedFile work on "store", getFileInfo gives
// the size and digest of a file of any area, openDocument shows an office or PDF document in the
// platform's document preview. The fileSystemManager names of three of them are the same
// handlers under a second name.

#include "DocumentPreview.h"
#include "PZPAppApi.h"

#include <QUrl>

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

// Lives as long as its preview is on screen: it is the preview's data source.
class PZOpenDocumentApi : public PZPAppApi, public platform::DocumentPreviewDataSource
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOpenDocumentApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    QUrl fileURL() const { return m_fileURL; }
    void setFileURL(const QUrl &url) { m_fileURL = url; }
    void openDocument();
    int numberOfPreviewItems() const override { return 1; }
    QUrl previewItemAtIndex(int) const override { return m_fileURL; }

private:
    QUrl m_fileURL;
};

namespace PZSavedFileApis {
void registerClasses();
}
