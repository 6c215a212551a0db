#pragma once
// A C library opened by its soname on the first call into it instead of with the executable:
// every library an executable lists as needed is loaded before main at every start, and the
// launch's first scene uses none of these. The library's functions the app calls are defined
// under their own names in one file per library (CryptoLibrary.cpp is the first) and forward to
// the library's through function(), so callers include the library's headers and call it as
// usual, and the app links the headers only.
// The library is opened once, from whichever thread calls first, with RTLD_LOCAL (its symbols
// stay out of the process's global scope, as they were when the executable linked it), and stays
// open for the process. An instance is constant-initialised (declare it constinit): a forwarder
// may run during another file's static initialisation.

#include <atomic>
#include <mutex>

class QLoggingCategory;

namespace platform {

class LibraryOnFirstUse
{
public:
    // `symbolVersion` is the version the library defines for the forwarded functions (null when
    // it defines none); `failure`, UTF-8, is logged as a warning in `category` when the library
    // cannot be opened: %1 is the file name, %2 the loader's reason.
    constexpr LibraryOnFirstUse(const char *fileName, const char *symbolVersion,
                                const QLoggingCategory &(*category)(), const char *failure)
        : m_fileName(fileName), m_symbolVersion(symbolVersion), m_category(category), m_failure(failure)
    {
    }
    LibraryOnFirstUse(const LibraryOnFirstUse &) = delete;
    LibraryOnFirstUse &operator=(const LibraryOnFirstUse &) = delete;

    // Opens the library when nothing did yet; answers whether it is open.
    bool isAvailable() { return handle() != nullptr; }
    // Whether the opening ran in this process; opens nothing.
    bool isOpened() const { return m_opened.load(); }
    const char *fileName() const { return m_fileName; }
    // The library's function `name` (of `symbolVersion` when the library has it so), opening
    // the library first; null without either.
    void *function(const char *name);

    // Tests: opens `fileName` instead. Only before the first open of the process.
    void setFileNameForTesting(const char *fileName);

private:
    void *handle();

    const char *m_fileName;
    const char *m_symbolVersion;
    const QLoggingCategory &(*m_category)();
    const char *m_failure;
    std::once_flag m_openOnce;
    std::atomic<void *> m_handle{nullptr};
    std::atomic<bool> m_opened{false};
};

} // namespace platform
