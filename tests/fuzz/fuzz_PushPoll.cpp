// The push queue's answers: any "/push/poll" body is read into its messages as the desktop
// channel reads it, and each message goes through the push dispatcher to the e-commerce
// router's push and instruction dispatch (the order types it knows, the instruction types and
// their JSON text), as the app hands them on. No page is on screen, so nothing opens.
#include "FuzzSupport.h"

#include "ECPushDispatcher.h"
#include "PushChannel.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir.h"

#include <QApplication>

namespace {

platform::TestPushChannel *pushFuzzChannel = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    QNClassRegistry::instance().registerClass<Target_VAVIrezorir>();
    auto channel = std::make_unique<platform::TestPushChannel>();
    pushFuzzChannel = channel.get();
    platform::PushChannel::setInstance(std::move(channel));
    (void)ECPushDispatcher::forAppChannel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QList<platform::PushPollMessage>> messages = platform::readPushPoll(body);
    if (!messages)
        return 0;
    for (const platform::PushPollMessage &message : *messages) {
        switch (message.kind) {
        case platform::PushPollMessage::Notice:
            if (message.payload.size() != 3)
                abort();
            pushFuzzChannel->deliverNotice(message.payload);
            break;
        case platform::PushPollMessage::Instruction:
            if (message.payload.size() != 2)
                abort();
            pushFuzzChannel->deliverInstruction(message.payload);
            break;
        default:
            if (!message.payload.isEmpty())
                abort();
            break;
        }
    }
    qnfuzz::drainEvents();
    return 0;
}
