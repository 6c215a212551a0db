/*
 * Holds one process-wide reconnect callback; installing another replaces it, and installing an
 * empty one turns reconnecting off.
 */
#include "ECWorkBenchPrinter.h"

namespace {
std::function<void()> &ecWorkBenchPrinterReconnect()
{
    // Created on first use, so it exists however early it is installed.
    static std::function<void()> reconnect;
    return reconnect;
}
} // namespace

void ECWorkBenchPrinter::setAutoConnectLastPrinter(std::function<void()> reconnect)
{
    ecWorkBenchPrinterReconnect() = std::move(reconnect);
}

void ECWorkBenchPrinter::autoConnectLastPrinter()
{
    if (const auto &reconnect = ecWorkBenchPrinterReconnect())
        reconnect();
}
