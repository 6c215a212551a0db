/*
 * Opens one shared library on the first lookup and finds its functions by name. Lookups go through
 * handle(), whose once-flag makes concurrent first callers wait for the same open, so a failed
 * open is logged once and not tried again.
 */
#include "LibraryOnFirstUse.h"

#include <QLoggingCategory>
#include <QString>

#include <dlfcn.h>

namespace platform {

void *LibraryOnFirstUse::handle()
{
    std::call_once(m_openOnce, [this] {
        void *handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            qCWarning(m_category).noquote()
                << QString::fromUtf8(m_failure).arg(QString::fromLocal8Bit(m_fileName), QString::fromLocal8Bit(dlerror()));
        m_handle.store(handle);
        m_opened.store(true);
    });
    return m_handle.load();
}

void *LibraryOnFirstUse::function(const char *name)
{
    void *library = handle();
    if (!library)
        return nullptr;
    // Tried first; a library without this version falls back to the plain lookup.
    if (m_symbolVersion) {
        if (void *function = dlvsym(library, name, m_symbolVersion))
            return function;
    }
    return dlsym(library, name);
}

void LibraryOnFirstUse::setFileNameForTesting(const char *fileName)
{
    if (!m_opened.load())
        m_fileName = fileName;
}

} // namespace platform
