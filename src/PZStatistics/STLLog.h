#pragma once
// The statistics pipeline's console switch. Every pipeline line framed "%s [Line %d] : ..." is
// written only while enableLog is on. One process-wide instance; thread-safe.

#include <QString>
#include <atomic>

class STLLog
{
public:
    static STLLog *sharedLog();

    bool enableLog() const { return m_enableLog.load(); }
    void setEnableLog(bool on) { m_enableLog.store(on); }

    // Writes "<function> [Line <line>] : <message>" when the switch is on.
    static void write(const char *function, int line, const QString &message);

private:
    STLLog() = default;
    std::atomic_bool m_enableLog{false};
};

#define STLLOG(message) ::STLLog::write(__FUNCTION__, __LINE__, (message))
