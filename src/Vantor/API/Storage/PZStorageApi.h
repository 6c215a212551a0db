#pragma once
// The storage APIs: one key-value store per mini program and signed-in user, the file
// "Storage/storage_<userId>" of the mini program whose page called, read anew by every call
// (a store whose write is still waiting answers from memory). A change is written behind the
// call, from the next turn of the event loop on, by one worker thread that writes each store's
// newest state: a page's many calls do not each rewrite the whole store on the main thread. Each API has a synchronous twin that does the
// same work and answers in the synchronous form. Each keeps nothing of a call: one object serves
// a page's calls one after another (see PZPAppApi); setStorage hands its answer to the write.

#include "PZPAppApi.h"

// 50 MiB: a write that would bring an existing store above it is refused.
inline constexpr qint64 STORAGE_LIMIT_SIZE = 52428800;

// Answers once the write holding the value landed ("setStorage:failed" when it did not): the
// asynchronous form after the call, the synchronous one within it.
class PZSetStorageApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZSetStorageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
    // The store file of the calling page's mini program (the one on screen for the host's own
    // calls) and its user; empty when there is none (that mini program not running, or a user id that would name another folder).
    static QString storeFilePath();
};

class PZSetStorageSyncApi : public PZSetStorageApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZSetStorageSyncApi() = default;
};

class PZGetStorageApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZGetStorageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetStorageSyncApi : public PZGetStorageApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZGetStorageSyncApi() = default;
};

class PZRemoveStorageApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZRemoveStorageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZRemoveStorageSyncApi : public PZRemoveStorageApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZRemoveStorageSyncApi() = default;
};

class PZClearStorageApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZClearStorageApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZClearStorageSyncApi : public PZClearStorageApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZClearStorageSyncApi() = default;
};

class PZGetStorageInfoApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZGetStorageInfoApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};

class PZGetStorageInfoSyncApi : public PZGetStorageInfoApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZGetStorageInfoSyncApi() = default;
};

namespace PZStorageApis {
void registerClasses();
// Returns once every change already answered is in its file (the process's end waits so too).
void waitForWrites();
}
