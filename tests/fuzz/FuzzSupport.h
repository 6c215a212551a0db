#pragma once
// What every fuzz target shares: the Qt application object the code under test expects (made
// once, in LLVMFuzzerInitialize), and a reader that splits the fuzzer's bytes into choices and
// a remaining payload, so one input can steer several parameters.

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace qnfuzz {

// Creates the application object of type App once, offscreen; the fuzzer never returns from
// its loop, so the object lives for the process.
template<class App = QCoreApplication>
void initialiseApplication()
{
    static int argc = 1;
    static char name[] = "qn-fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        (void)new App(argc, argv);
}

// Runs what the input left posted (queued calls, toasts, objects deleted later), so nothing
// piles up from one input to the next.
inline void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data), m_size(size)
    {
    }
    // One byte of choice (0 once the input is used up).
    uint8_t byte()
    {
        if (m_pos >= m_size)
            return 0;
        return m_data[m_pos++];
    }
    // Up to `max` bytes, as long as the next length byte says.
    QByteArray chunk(int max = 255)
    {
        const int length = qMin(int(byte()), max);
        const size_t take = qMin(size_t(length), m_size - m_pos);
        QByteArray bytes(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(take));
        m_pos += take;
        return bytes;
    }
    // Everything not consumed yet.
    QByteArray rest()
    {
        QByteArray bytes(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(m_size - m_pos));
        m_pos = m_size;
        return bytes;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace qnfuzz
