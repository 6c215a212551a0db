/*
 * Holds the current messaging platform and its two forms. The desktop one refuses everything,
 * while the in-memory one records what it is given and answers with responses a test has set. Both
 * pass their answers through answerLater(), so a handler runs from the event loop and not inside
 * the send that took it. instance() makes the desktop form when none is set.
 */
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
    // The lambda owns the handler and a copy of the response, since the caller's are gone when it
    // runs. It runs on the application object's thread, so that object must exist and its event
    // loop must run.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handler = std::move(handler), response] { handler(response); },
        Qt::QueuedConnection);
}

// No messaging app on this system: nothing can be sent (a plain failure code with no text of
// its own, so the caller shows its general failure message).
MessagingResponse desktopFailure(MessagingResponse::Kind kind)
{
    // Only the code and the kind are set; other fields keep their defaults.
    MessagingResponse response;
    response.errCode = -3;
    response.kind = kind;
    return response;
}

class DesktopMessagingPlatform : public MessagingPlatform
{
public:
    // There is no client package to register with.
    bool registerApp(const QString &, const QString &) override { return false; }
    bool handleOpenUrl(const QUrl &) override { return false; }
    bool handleOpenUniversalLink(const QVariant &) override { return false; }
    bool isInstalled() const override { return false; }
    void sendLink(const MessagingLinkMessage &, ResponseHandler handler) override
    {
        answerLater(std::move(handler), desktopFailure(MessagingResponse::Kind::SendMessage));
    }
    void sendImage(const MessagingImageMessage &, ResponseHandler handler) override
    {
        answerLater(std::move(handler), desktopFailure(MessagingResponse::Kind::SendMessage));
    }
    void sendMiniProgram(const MessagingMiniProgramMessage &, ResponseHandler handler) override
    {
        // Sharing a mini program is answered as a sent message; only launching one uses the
        // LaunchMiniProgram kind.
        answerLater(std::move(handler), desktopFailure(MessagingResponse::Kind::SendMessage));
    }
    void launchMiniProgram(const MessagingLaunchRequest &, ResponseHandler handler) override
    {
        answerLater(std::move(handler), desktopFailure(MessagingResponse::Kind::LaunchMiniProgram));
    }
    bool canOpenUrl(const QUrl &) const override { return false; }
    bool openUrl(const QUrl &) override { return false; }
    bool presentImages(const QList<QImage> &) override { return false; }
};

std::unique_ptr<MessagingPlatform> &currentMessagingPlatform()
{
    // Made on first use, so it can be reached during another file's static initialisation.
    static std::unique_ptr<MessagingPlatform> platform;
    return platform;
}
} // namespace

MessagingPlatform &MessagingPlatform::instance()
{
    // The reference returned stays valid until setInstance() replaces the platform, so callers
    // should ask again rather than keep it.
    auto &platform = currentMessagingPlatform();
    if (!platform)
        platform = makeDesktopMessagingPlatform();
    return *platform;
}

// Destroys the previous platform. Passing null makes the next instance() build a desktop one.
void MessagingPlatform::setInstance(std::unique_ptr<MessagingPlatform> platform) { currentMessagingPlatform() = std::move(platform); }

std::unique_ptr<MessagingPlatform> makeDesktopMessagingPlatform() { return std::make_unique<DesktopMessagingPlatform>(); }

bool MemoryMessagingPlatform::registerApp(const QString &appId, const QString &universalLink)
{
    // Recorded before the answer, so refused registrations are listed too; an id and its link
    // share the same index in the two lists.
    registeredAppIds.append(appId);
    registeredLinks.append(universalLink);
    return acceptsRegistration;
}

bool MemoryMessagingPlatform::handleOpenUrl(const QUrl &url)
{
    handledUrls.append(url);
    return takesUrls;
}

bool MemoryMessagingPlatform::handleOpenUniversalLink(const QVariant &userActivity)
{
    // A value that does not convert to a URL is recorded as an empty one, so the list still counts
    // the call.
    handledUrls.append(userActivity.toUrl());
    return takesUrls;
}

void MemoryMessagingPlatform::sendLink(const MessagingLinkMessage &message, ResponseHandler handler)
{
    sentLinks.append(message);
    // The response is copied now, so changing nextResponse after this call affects later sends
    // only.
    answerLater(std::move(handler), nextResponse);
}

void MemoryMessagingPlatform::sendImage(const MessagingImageMessage &message, ResponseHandler handler)
{
    sentImages.append(message);
    answerLater(std::move(handler), nextResponse);
}

void MemoryMessagingPlatform::sendMiniProgram(const MessagingMiniProgramMessage &message, ResponseHandler handler)
{
    sentMiniPrograms.append(message);
    answerLater(std::move(handler), nextResponse);
}

void MemoryMessagingPlatform::launchMiniProgram(const MessagingLaunchRequest &request, ResponseHandler handler)
{
    launches.append(request);
    // Launches have a response of their own, so a test can let sends succeed and a launch fail.
    answerLater(std::move(handler), nextLaunchResponse);
}

bool MemoryMessagingPlatform::openUrl(const QUrl &url)
{
    // Recorded even when the answer is false.
    openedUrls.append(url);
    return installed;
}

bool MemoryMessagingPlatform::presentImages(const QList<QImage> &images)
{
    // Unlike the calls above, a refused one leaves no record.
    if (!sheetAvailable)
        return false;
    presented.append(images);
    return true;
}

} // namespace platform
