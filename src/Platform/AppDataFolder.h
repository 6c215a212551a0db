#pragma once
// The app's data folder (user defaults, statistics store, secure-storage files, caches): the
// session and the queued events live there, so only the user may enter it. Called by main before
// any service writes; safe to call again. GUI thread or any thread.

#include <QString>

namespace platform {

class AppDataFolder
{
public:
    // Creates the folder with mode 0700, or narrows an existing one to 0700. Returns its path,
    // or an empty text when it could not be created.
    static QString ensurePrivate();
};

} // namespace platform
