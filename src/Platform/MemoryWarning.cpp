/*
 * Turns low-memory notices from a replaceable source into one Qt signal. The hub owns the source
 * and hands it a callback; the desktop source runs check() on a timer, which computes the
 * available share and calls back when it falls low.
 */
#include "MemoryWarning.h"

#include <QFile>
#include <QTimer>

namespace platform {

namespace {
// Below this share of the total the source warns; above the second it may warn again.
constexpr double kMemoryLowShare = 0.05;
constexpr double kMemoryRecoveredShare = 0.10;
} // namespace

MemoryWarning &MemoryWarning::instance()
{
    // Never deleted, so no destructor runs at exit while listeners may still refer to it.
    static MemoryWarning *hub = [] {
        auto *made = new MemoryWarning();
        made->install(std::make_unique<MeminfoMemoryWarningSource>());
        return made;
    }();
    return *hub;
}

void MemoryWarning::setSource(std::unique_ptr<MemoryWarningSource> source)
{
    instance().install(source ? std::move(source) : std::make_unique<MeminfoMemoryWarningSource>());
}

void MemoryWarning::install(std::unique_ptr<MemoryWarningSource> source)
{
    // Destroys the previous source, and with the desktop one its timer, before the new one starts.
    m_source = std::move(source);
    // Sources may call from a timer or the test; the signal always leaves on the hub's thread.
    m_source->start([this] {
        QMetaObject::invokeMethod(this, [this] { emit didReceiveMemoryWarning(); }, Qt::AutoConnection);
    });
}

MeminfoMemoryWarningSource::MeminfoMemoryWarningSource(QString meminfoPath, int intervalMs)
    : m_path(std::move(meminfoPath))
    , m_intervalMs(intervalMs)
{
}

// Defined here, where QTimer is complete: the header only declares it, and the unique_ptr needs
// the full type to delete it.
MeminfoMemoryWarningSource::~MeminfoMemoryWarningSource() = default;

void MeminfoMemoryWarningSource::start(std::function<void()> warn)
{
    m_warn = std::move(warn);
    if (!QFile::exists(m_path))
        return;
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(m_intervalMs);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { check(); });
    m_timer->start();
}

void MeminfoMemoryWarningSource::check()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<double> share = availableShare(file.read(64 * 1024));
    if (!share)
        return;
    // With 16000000 kB in total, it warns below 800000 and is armed again above 1600000. In
    // between the state stays, so a share hovering around one limit does not warn repeatedly.
    if (!m_low && *share < kMemoryLowShare) {
        m_low = true;
        if (m_warn)
            m_warn();
    } else if (m_low && *share > kMemoryRecoveredShare) {
        m_low = false;
    }
}

std::optional<double> MeminfoMemoryWarningSource::availableShare(const QByteArray &meminfo)
{
    std::optional<double> total;
    std::optional<double> available;
    for (const QByteArray &line : meminfo.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        if (name != "MemTotal" && name != "MemAvailable")
            continue;
        // "  16000000 kB" becomes "16000000 " here; the second trim removes the space left before
        // the unit.
        QByteArray figure = line.mid(colon + 1).trimmed();
        if (figure.endsWith("kB"))
            figure.chop(2);
        bool ok = false;
        const double value = figure.trimmed().toDouble(&ok);
        if (!ok || value < 0)
            continue;
        (name == "MemTotal" ? total : available) = value;
    }
    // A zero total is refused before the division; check() then keeps its state until the next
    // reading.
    if (!total || !available || *total <= 0)
        return std::nullopt;
    return *available / *total;
}

} // namespace platform

#include "moc_MemoryWarning.cpp"
