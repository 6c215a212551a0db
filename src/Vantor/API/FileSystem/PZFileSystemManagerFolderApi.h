/*
 * Declares one class for each file system call. An asynchronous class derives from PZPAppApi and
 * overrides callApiWithParams, where the page's parameters and the completion handler come in. A
 * synchronous twin derives from its asynchronous class and does not override that method, so both
 * run the same body and a change to it reaches both.
 */
#pragma once
// The folder, move and archive APIs of fileSystemManager: readdir, mkdir, rmdir, unlink,
// rename, copyFile, saveFile (into "store", within FILE_LIMIT_SIZE) and unzip (through the
// shared safe zip reader), each but unzip with a synchronous twin. Targets lie in "usr" only
// (unlink also in "store"); no path leaves its area.

#include "PZPAppApi.h"

// 100 MiB: what the "store" area may hold.
inline constexpr qint64 FILE_LIMIT_SIZE = 104857600;

// Holds no data; it only gives the static registration function a name of its own.
class PZFileSystemManagerFolderApis
{
public:
    static void registerClasses();
};

class PZFileSystemManagerReaddirApi : public PZPAppApi
{
    Q_OBJECT
public:
    // Q_INVOKABLE enters the constructor in the meta-object, so an instance can be made with
    // QMetaObject::newInstance; without it that call finds no constructor and returns null.
    Q_INVOKABLE PZFileSystemManagerReaddirApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

// The twin carries its own Q_OBJECT because className() would otherwise report the parent's name,
// and the two could not be told apart by it.
class PZFileSystemManagerReaddirSyncApi : public PZFileSystemManagerReaddirApi
{
    Q_OBJECT
public:
    // An invokable constructor is not inherited, so each twin has to declare its own.
    Q_INVOKABLE PZFileSystemManagerReaddirSyncApi() = default;
};

class PZFileSystemManagerMkdirApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerMkdirApi() = default;
    // Also runs for the synchronous twin, which inherits it; the same holds for the other
    // overrides that have a twin.
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerMkdirSyncApi : public PZFileSystemManagerMkdirApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerMkdirSyncApi() = default;
};

class PZFileSystemManagerRmdirApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerRmdirApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerRmdirSyncApi : public PZFileSystemManagerRmdirApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerRmdirSyncApi() = default;
};

class PZFileSystemManagerUnlinkApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerUnlinkApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerUnlinkSyncApi : public PZFileSystemManagerUnlinkApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerUnlinkSyncApi() = default;
};

class PZFileSystemManagerRenameApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerRenameApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerRenameSyncApi : public PZFileSystemManagerRenameApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerRenameSyncApi() = default;
};

class PZFileSystemManagerCopyFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerCopyFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerCopyFileSyncApi : public PZFileSystemManagerCopyFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerCopyFileSyncApi() = default;
};

class PZFileSystemManagerSaveFileApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerSaveFileApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZFileSystemManagerSaveFileSyncApi : public PZFileSystemManagerSaveFileApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerSaveFileSyncApi() = default;
};

class PZFileSystemManagerUnzipApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZFileSystemManagerUnzipApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
