#pragma once
// The messaging platform (chats, moments feed, mini programs, the system share sheet) as the
// share manager uses it. The desktop form has no messaging app and no client package: it refuses
// registration, reports "not installed", cannot open the app's address and answers every message
// with a failed response. makeMemoryMessagingPlatform()'s double records what was handed over
// and answers with what the test set. Main thread; answers are delivered later, on the main
// thread, through the handler given with the request.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace platform {

// One web-page message as handed to the platform.
struct MessagingLinkMessage
{
    QString url;
    QString title;
    QString description;
    QByteArray thumbData; // JPEG bytes of the thumbnail
    int scene = 0; // 0 a chat, 1 the moments feed
};

// One image message.
struct MessagingImageMessage
{
    QByteArray imageData;
    QByteArray thumbData;
    QString title;
    QString description;
    int scene = 0;
};

// One mini-program card; always sent to a chat.
struct MessagingMiniProgramMessage
{
    QString webPageUrl; // shown by clients without mini programs
    QString userName;
    QString path;
    QString title;
    QString description;
    QByteArray hdImageData;
    bool withShareTicket = false;
    int miniProgramType = 0; // 0 the released mini program
    int scene = 0;
};

// A request to open a mini program inside the messaging app.
struct MessagingLaunchRequest
{
    QString userName;
    QString path;
    int miniProgramType = 0;
    QString extMsg;
    QVariantMap extDic;
};

// The platform's answer: 0 done, -2 cancelled by the user, anything else failed. A launch
// answer also carries the mini program's type and the text it sent back.
struct MessagingResponse
{
    enum class Kind { SendMessage, LaunchMiniProgram, Other };
    int errCode = 0;
    QString errStr;
    Kind kind = Kind::SendMessage;
    int type = 0;
    QString extMsg;
};

class MessagingPlatform
{
public:
    using ResponseHandler = std::function<void(const MessagingResponse &)>;

    virtual ~MessagingPlatform() = default;
    // Registers the app under the id; the last registration wins. False when refused.
    virtual bool registerApp(const QString &appId, const QString &universalLink) = 0;
    // A returning address or universal-link activity; true when it was the platform's.
    virtual bool handleOpenUrl(const QUrl &url) = 0;
    virtual bool handleOpenUniversalLink(const QVariant &userActivity) = 0;
    virtual bool isInstalled() const = 0;
    // Hand a request over; the answer arrives later through `handler`.
    virtual void sendLink(const MessagingLinkMessage &message, ResponseHandler handler) = 0;
    virtual void sendImage(const MessagingImageMessage &message, ResponseHandler handler) = 0;
    virtual void sendMiniProgram(const MessagingMiniProgramMessage &message, ResponseHandler handler) = 0;
    virtual void launchMiniProgram(const MessagingLaunchRequest &request, ResponseHandler handler) = 0;
    // Whether the system has an application for the address, and opening it.
    virtual bool canOpenUrl(const QUrl &url) const = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    // Offers images in the system share sheet; false when there is none.
    virtual bool presentImages(const QList<QImage> &images) = 0;

    static MessagingPlatform &instance();
    static void setInstance(std::unique_ptr<MessagingPlatform> platform);
};

// Test double: installed and accepting registration unless told otherwise; records every
// request and answers each with `nextResponse` (launches with `nextLaunchResponse`).
class MemoryMessagingPlatform : public MessagingPlatform
{
public:
    bool installed = true;
    bool acceptsRegistration = true;
    bool takesUrls = true;
    MessagingResponse nextResponse;
    MessagingResponse nextLaunchResponse{0, QString(), MessagingResponse::Kind::LaunchMiniProgram, 0, QString()};
    bool sheetAvailable = true;
    QStringList registeredAppIds;
    QStringList registeredLinks;
    QList<QUrl> handledUrls;
    QList<QUrl> openedUrls;
    QList<MessagingLinkMessage> sentLinks;
    QList<MessagingImageMessage> sentImages;
    QList<MessagingMiniProgramMessage> sentMiniPrograms;
    QList<MessagingLaunchRequest> launches;
    QList<QList<QImage>> presented;

    bool registerApp(const QString &appId, const QString &universalLink) override;
    bool handleOpenUrl(const QUrl &url) override;
    bool handleOpenUniversalLink(const QVariant &userActivity) override;
    bool isInstalled() const override { return installed; }
    void sendLink(const MessagingLinkMessage &message, ResponseHandler handler) override;
    void sendImage(const MessagingImageMessage &message, ResponseHandler handler) override;
    void sendMiniProgram(const MessagingMiniProgramMessage &message, ResponseHandler handler) override;
    void launchMiniProgram(const MessagingLaunchRequest &request, ResponseHandler handler) override;
    bool canOpenUrl(const QUrl &) const override { return installed; }
    bool openUrl(const QUrl &url) override;
    bool presentImages(const QList<QImage> &images) override;
};

std::unique_ptr<MessagingPlatform> makeDesktopMessagingPlatform();

} // namespace platform
