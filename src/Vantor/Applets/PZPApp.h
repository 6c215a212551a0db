#pragma once
// A started or pre-downloaded mini program: its start record, where its package lies and which
// file is its entry page, and the unpacking of a package archive that has arrived in its
// package folder. Shared by the running-app stack and the app's page; main thread.
//
// The entry page always lies inside the package folder: a start path that would leave it (an
// absolute path, a ".." part) names no page, and an appId that is not one plain segment names
// no folder.

#include "PZPAppInfo.h"

#include <QString>
#include <functional>
#include <memory>

class PZPApp;
using PZPAppPtr = std::shared_ptr<PZPApp>;

class PZPApp : public std::enable_shared_from_this<PZPApp>
{
public:
    explicit PZPApp(const PZPAppInfo &appInfo) : appInfo(appInfo) {}
    static PZPAppPtr initWithAppInfo(const PZPAppInfo &appInfo) { return std::make_shared<PZPApp>(appInfo); }

    PZPAppInfo appInfo;
    bool preDownload = false;

    void startApp();
    void preDownloadApp();
    void stopApp() {}
    void onAppEnterBackground() {}
    void onAppEnterForeground() {}

    // Unpacks the first archive (extension "zip", by name) of the package folder into it and
    // deletes it when that worked; the block, if any, gets the result. Nothing happens (the
    // block is not called) when the folder is missing, empty or holds no archive.
    void unzipWithCompletion(std::function<void(bool success)> completion = {});

    // Documents/Vantor/<appId>; empty for an appId that is not one plain segment.
    QString packageBaseDir() const;
    // The entry page: the start path before its first "#", below the package folder; empty
    // when the path would leave the folder.
    QString htmlPath() const;
    QString packageExeDir() const;
    bool isPackageExist() const;
    // The route after the first "#" of the start path, when there is one.
    QString route() const;
};
