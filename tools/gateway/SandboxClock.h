#pragma once

#include <QtGlobal>

#include <mutex>
#include <optional>

// A sandbox service's clock (milliseconds since 1970) and the anchor its fixture times count
// from: real time and anchored at the moment it was made or reset, until setNow() fixes both.
// advance() moves the time on and leaves the anchor, so fixture times pass as a test waits.
//
// Thread-safe: the gateway's worker threads read it while a test sets it.
class SandboxClock
{
public:
    SandboxClock();

    // Back to real time, anchored now.
    void reset();
    // Fixed at `ms`, the anchor there too.
    void setNow(qint64 ms);
    // Moves the time on (a real clock becomes fixed where it was plus `ms`).
    void advance(qint64 ms);
    qint64 now() const;
    qint64 anchor() const;

private:
    mutable std::mutex m_mutex;
    qint64 m_anchorMs = 0;
    std::optional<qint64> m_fixedNow;
};
