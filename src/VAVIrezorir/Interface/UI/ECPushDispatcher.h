#pragma once
// Hands what the push channel delivers to the e-commerce router target: an opened notice to its
// push dispatch, from the page on top, and an instruction to its instruction dispatch. The one
// caller of those two actions. GUI thread; lives as long as the channel it listens to.

#include <QObject>

namespace platform {
class PushChannel;
}

class ECPushDispatcher : public QObject
{
    Q_OBJECT
public:
    // Listens to `channel` until either goes away.
    explicit ECPushDispatcher(platform::PushChannel &channel);

    // Starts the process-wide channel against the app's server when that is a loopback sandbox
    // (the desktop has no other push service), with the session token of the moment.
    static void startForApp();
    // The dispatcher of the process-wide channel (made on first call); it also stops the
    // channel at sign-out and starts it at sign-in.
    static ECPushDispatcher *forAppChannel();
};
