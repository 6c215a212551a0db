#pragma once
// The system's warning that memory runs low, as one signal on the main thread: the web view
// pool drops its idle views on it. The desktop source reads the kernel's memory figures every
// few seconds and warns once each time the available memory falls below a twentieth of the
// total (again only after it rose above a tenth); where the figures cannot be read it never
// warns. Tests install ManualMemoryWarningSource and fire it. Main thread.

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace platform {

// Where warnings come from: a source calls `warn` each time memory runs low.
class MemoryWarningSource
{
public:
    virtual ~MemoryWarningSource() = default;
    virtual void start(std::function<void()> warn) = 0;
};

class MemoryWarning : public QObject
{
    Q_OBJECT
public:
    // The one hub; its source (the desktop one unless a test installed another) starts with it.
    static MemoryWarning &instance();
    // Replaces the source (tests); null restores the desktop one. Listeners stay connected.
    static void setSource(std::unique_ptr<MemoryWarningSource> source);

Q_SIGNALS:
    void didReceiveMemoryWarning();

private:
    MemoryWarning() = default;
    void install(std::unique_ptr<MemoryWarningSource> source);
    std::unique_ptr<MemoryWarningSource> m_source;
};

// Test double: warns when the test fires it.
class ManualMemoryWarningSource : public MemoryWarningSource
{
public:
    void start(std::function<void()> warn) override { m_warn = std::move(warn); }
    void fire()
    {
        if (m_warn)
            m_warn();
    }

private:
    std::function<void()> m_warn;
};

// The desktop source over the kernel's figures ("MemTotal", "MemAvailable" in kB).
class MeminfoMemoryWarningSource : public MemoryWarningSource
{
public:
    explicit MeminfoMemoryWarningSource(QString meminfoPath = QStringLiteral("/proc/meminfo"), int intervalMs = 5000);
    ~MeminfoMemoryWarningSource() override;
    void start(std::function<void()> warn) override;
    // Reads the figures once and warns when memory just fell low; the timer calls it.
    void check();
    // The available share of the total in the figures' text, or nothing when they lack either.
    static std::optional<double> availableShare(const QByteArray &meminfo);

private:
    QString m_path;
    int m_intervalMs;
    bool m_low = false;
    std::function<void()> m_warn;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace platform
