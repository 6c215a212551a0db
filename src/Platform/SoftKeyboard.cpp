/*
 * Holds the one keyboard object that shared() creates on demand and setShared() swaps.
 */
#include "SoftKeyboard.h"

namespace platform {
namespace {

std::unique_ptr<SoftKeyboard> &softKeyboardInstance()
{
    static std::unique_ptr<SoftKeyboard> instance;
    return instance;
}

} // namespace

SoftKeyboard *SoftKeyboard::shared()
{
    std::unique_ptr<SoftKeyboard> &instance = softKeyboardInstance();
    if (!instance)
        instance = std::make_unique<SoftKeyboard>();
    return instance.get();
}

// Deletes the previous keyboard, so callers must fetch shared() again and reconnect their signals.
void SoftKeyboard::setShared(std::unique_ptr<SoftKeyboard> keyboard) { softKeyboardInstance() = std::move(keyboard); }

} // namespace platform

#include "moc_SoftKeyboard.cpp"
