#include "CustomProcessPool.h"

#include <QCoreApplication>

CustomProcessPool::CustomProcessPool(QObject *parent)
    : QWebEngineProfile(parent)
{
}

CustomProcessPool *CustomProcessPool::shareInstance()
{
    static CustomProcessPool *pool = [] {
        auto *profile = new CustomProcessPool(QCoreApplication::instance());
        // Links of other schemes ("tel:") reach the pages' navigation policy, which decides; the
        // policy never lets the engine hand them to the desktop itself.
        profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        return profile;
    }();
    return pool;
}
