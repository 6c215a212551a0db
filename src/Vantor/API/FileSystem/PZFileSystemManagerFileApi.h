#pragma once
// The file-contents APIs of fileSystemManager: readFile, writeFile, appendFile, truncate,
// access and stat on a mini program's virtual paths, each with a synchronous twin. Writes go
// to "usr" only (truncate to any area); every write is checked, and truncate refuses lengths
// above kTruncateLimit.

#include "PZPAppApi.h"

class PZFileSystemManagerFileApis
{
public:
    // 100 MiB: what one file of a mini program may be made to hold by truncate.
    static constexpr qint64 kTruncateLimit = 104857600;
    static void registerClasses();
};

class PZFileSystemManagerReadFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerReadFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerReadFileSyncApi : public PZFileSystemManagerReadFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerReadFileSyncApi() = default;
};

class PZFileSystemManagerWriteFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerWriteFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerWriteFileSyncApi : public PZFileSystemManagerWriteFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerWriteFileSyncApi() = default;
};

class PZFileSystemManagerAppendFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerAppendFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerAppendFileSyncApi : public PZFileSystemManagerAppendFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerAppendFileSyncApi() = default;
};

class PZFileSystemManagerTruncateApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerTruncateApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerTruncateSyncApi : public PZFileSystemManagerTruncateApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerTruncateSyncApi() = default;
};

class PZFileSystemManagerAccessApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerAccessApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerAccessSyncApi : public PZFileSystemManagerAccessApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerAccessSyncApi() = default;
};

class PZFileSystemManagerStatApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerStatApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerStatSyncApi : public PZFileSystemManagerStatApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerStatSyncApi() = default;
};
