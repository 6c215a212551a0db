#pragma once
// The tables the dynamic loader reads once, while it loads an object, and never again: each
// object's relocation table (DT_RELA, one entry per pointer it fixes up: vtables, meta-objects,
// tables of functions; about 4 MiB for the app itself). Their pages would stay resident for the
// whole life of the process; dropRelocationTables() gives them back for the executable and every
// library loaded so far. The pages are read-only views of the files, so nothing is lost: a later
// read maps them again. Lazy binding uses another table (DT_JMPREL), which stays. Any thread;
// the launch calls it first thing.

#include <cstdint>
#include <vector>

namespace platform {

class LoadTables
{
public:
    struct Segment
    {
        std::uintptr_t start = 0;
        std::uintptr_t size = 0;
        bool writable = false;
    };
    struct Range
    {
        std::uintptr_t start = 0;
        std::uintptr_t size = 0;
    };

    // The whole pages of [start, start + size) when that span lies inside one loaded segment that
    // is never written (a written page dropped would lose its contents); empty otherwise.
    static Range droppablePages(std::uintptr_t start, std::uintptr_t size, const std::vector<Segment> &segments,
                                std::uintptr_t pageSize);
    // Gives the relocation tables' pages back; answers how many bytes.
    static std::uint64_t dropRelocationTables();
};

} // namespace platform
