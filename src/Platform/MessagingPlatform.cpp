#include "MessagingPlatform.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {
namespace {
// The platform answers after the call returns, as the real client does when the user comes back.
void answerLater(MessagingPlatform::ResponseHandler handler, MessagingResponse response)
{
    if (!handler)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handler = std::move(handler), response] { handler(response); },
        Qt::QueuedConnection);
}

class DesktopMessagingPlatform : public MessagingPlatform
{
public:
    bool isInstalled() const override { return false; }
    void sendLink(const MessagingLinkMessage &, ResponseHandler handler) override
    {
        // No messaging app on this system: the message cannot be sent (a plain failure code with
        // no text of its own, so the caller shows its general failure message).
        answerLater(std::move(handler), MessagingResponse{-3, QString()});
    }
    bool presentImages(const QList<QImage> &) override { return false; }
};

std::unique_ptr<MessagingPlatform> &currentMessagingPlatform()
{
    static std::unique_ptr<MessagingPlatform> platform;
    return platform;
}
} // namespace

MessagingPlatform &MessagingPlatform::instance()
{
    auto &platform = currentMessagingPlatform();
    if (!platform)
        platform = makeDesktopMessagingPlatform();
    return *platform;
}

void MessagingPlatform::setInstance(std::unique_ptr<MessagingPlatform> platform) { currentMessagingPlatform() = std::move(platform); }

std::unique_ptr<MessagingPlatform> makeDesktopMessagingPlatform() { return std::make_unique<DesktopMessagingPlatform>(); }

void MemoryMessagingPlatform::sendLink(const MessagingLinkMessage &message, ResponseHandler handler)
{
    sentLinks.append(message);
    answerLater(std::move(handler), nextResponse);
}

bool MemoryMessagingPlatform::presentImages(const QList<QImage> &images)
{
    if (!sheetAvailable)
        return false;
    presented.append(images);
    return true;
}

} // namespace platform
