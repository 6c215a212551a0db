/*
 * Finds the relocation table of each loaded object and tells the kernel to drop the pages it
 * fills. dropRelocationTables() hands a byte counter through dl_iterate_phdr() to dropTableOf(),
 * which reads the object's segments and dynamic section. droppablePages() then decides which whole
 * pages may go, and an empty range leaves the object untouched.
 */
#include "LoadTables.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

LoadTables::Range LoadTables::droppablePages(std::uintptr_t start, std::uintptr_t size,
                                             const std::vector<Segment> &segments, std::uintptr_t pageSize)
{
    // Memory pages are a power of two in size, so their bounds are masks.
    if (size == 0 || pageSize == 0 || (pageSize & (pageSize - 1)) != 0 || start + size < start)
        return {};
    bool inside = false;
    // The first segment that holds the whole span decides; a table reaching past its segment
    // matches none and is kept.
    for (const Segment &segment : segments) {
        if (start >= segment.start && start + size <= segment.start + segment.size) {
            inside = !segment.writable;
            break;
        }
    }
    if (!inside)
        return {};
    // Only pages wholly inside the table: its first and last may hold other, live data.
    const std::uintptr_t mask = ~(pageSize - 1);
    // The start rounds up and the end rounds down: with 0x1000-byte pages, a table at 0x1100 of
    // size 0x3000 gives 0x2000 to 0x4000.
    const std::uintptr_t first = (start + pageSize - 1) & mask;
    const std::uintptr_t end = (start + size) & mask;
    // A table within one page can round to an end below its start, and the subtraction would then
    // wrap to a huge size.
    if (end <= first)
        return {};
    return {first, end - first};
}

namespace {
int dropTableOf(dl_phdr_info *info, size_t, void *data)
{
    auto *dropped = static_cast<std::uint64_t *>(data);
    std::vector<LoadTables::Segment> segments;
    const ElfW(Dyn) *dynamic = nullptr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD)
            segments.push_back({std::uintptr_t(info->dlpi_addr + header.p_vaddr), std::uintptr_t(header.p_memsz),
                                (header.p_flags & PF_W) != 0});
        else if (header.p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + header.p_vaddr);
    }
    if (!dynamic)
        return 0;
    // Both stay zero for an object without DT_RELA, which gives an empty range below.
    std::uintptr_t table = 0;
    std::uintptr_t size = 0;
    for (const ElfW(Dyn) *entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_RELA)
            table = entry->d_un.d_ptr;
        else if (entry->d_tag == DT_RELASZ)
            size = entry->d_un.d_val;
    }
    // The loader rebases these addresses in place; one it left alone is relative to the object.
    if (table != 0 && table < info->dlpi_addr)
        table += info->dlpi_addr;
    const LoadTables::Range pages =
        LoadTables::droppablePages(table, size, segments, std::uintptr_t(sysconf(_SC_PAGESIZE)));
    if (pages.size != 0 && madvise(reinterpret_cast<void *>(pages.start), pages.size, MADV_DONTNEED) == 0)
        *dropped += pages.size;
    // Zero goes on to the next object; any other value would end the walk.
    return 0;
}
} // namespace

std::uint64_t LoadTables::dropRelocationTables()
{
    std::uint64_t dropped = 0;
    dl_iterate_phdr(dropTableOf, &dropped);
    return dropped;
}

} // namespace platform
