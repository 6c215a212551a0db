#pragma once
// downloadFile and uploadFile with their task APIs: transfers of a mini program inside its
// download and upload domains, named by "requestTag" for abort, progress and header listeners
// (one slot each per family, shared by all pages; the latest registration wins). A download
// lands in "tmp" or an existing folder below "usr"; an upload sends only a file of the mini
// program's own areas (links followed must stay inside). Main thread: the network manager
// reports there, so the slots need no lock.

#include "PZPAppApi.h"

#include <QString>

namespace PZTransferApis {
void registerClasses();
// Back to no listeners and no running transfer (tests).
void resetForTesting();
// The whole percentage of a transfer; 0 while the total is unknown (not positive).
qint64 progressPercent(qint64 done, qint64 total);
}

class PZDownloadFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZDownloadTaskAbortApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadTaskAbortApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZDownloadTaskOnHeadersReceivedApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadTaskOnHeadersReceivedApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZDownloadTaskOffHeadersReceivedApi : public PZDownloadTaskAbortApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadTaskOffHeadersReceivedApi() = default;
};

class PZDownloadTaskOnProgressUpdateApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadTaskOnProgressUpdateApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZDownloadTaskOffProgressUpdateApi : public PZDownloadTaskAbortApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDownloadTaskOffProgressUpdateApi() = default;
};

class PZUploadFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZUploadTaskAbortApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadTaskAbortApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZUploadTaskOnHeadersReceivedApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadTaskOnHeadersReceivedApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZUploadTaskOffHeadersReceivedApi : public PZUploadTaskAbortApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadTaskOffHeadersReceivedApi() = default;
};

class PZUploadTaskOnProgressUpdateApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadTaskOnProgressUpdateApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZUploadTaskOffProgressUpdateApi : public PZUploadTaskAbortApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZUploadTaskOffProgressUpdateApi() = default;
};
