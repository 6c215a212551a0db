#pragma once
// Keeps the session's secrets out of core dumps: the process is marked not dumpable (which also
// keeps other processes of the user from attaching a debugger or reading its memory through
// /proc) and its core-file limit is set to 0, soft and hard. Called by main before anything
// reads a secret; safe to call again. Any thread.

namespace platform {

class ProcessGuard
{
public:
    // True when both took effect.
    static bool disableCoreDumps();
};

} // namespace platform
