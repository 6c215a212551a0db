#pragma once
// The messaging platform (chats, moments feed, the system share sheet) as the share manager
// uses it. The desktop form has no messaging app: it reports "not installed" and answers every
// message with a failed response. makeMemoryMessagingPlatform()'s double records what was sent
// and answers with what the test set. Main thread; answers are delivered later, on the main
// thread, through the handler given to send().

#include <QImage>
#include <QList>
#include <QString>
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

// The platform's answer to a message: 0 sent, -2 cancelled by the user, anything else failed.
struct MessagingResponse
{
    int errCode = 0;
    QString errStr;
};

class MessagingPlatform
{
public:
    using ResponseHandler = std::function<void(const MessagingResponse &)>;

    virtual ~MessagingPlatform() = default;
    virtual bool isInstalled() const = 0;
    // Hands the message over; the answer arrives later through `handler`.
    virtual void sendLink(const MessagingLinkMessage &message, ResponseHandler handler) = 0;
    // Offers images in the system share sheet; false when there is none.
    virtual bool presentImages(const QList<QImage> &images) = 0;

    static MessagingPlatform &instance();
    static void setInstance(std::unique_ptr<MessagingPlatform> platform);
};

// Test double: installed unless told otherwise; records every message and image offer and
// answers each message with `nextResponse`.
class MemoryMessagingPlatform : public MessagingPlatform
{
public:
    bool installed = true;
    MessagingResponse nextResponse;
    bool sheetAvailable = true;
    QList<MessagingLinkMessage> sentLinks;
    QList<QList<QImage>> presented;

    bool isInstalled() const override { return installed; }
    void sendLink(const MessagingLinkMessage &message, ResponseHandler handler) override;
    bool presentImages(const QList<QImage> &images) override;
};

std::unique_ptr<MessagingPlatform> makeDesktopMessagingPlatform();

} // namespace platform
