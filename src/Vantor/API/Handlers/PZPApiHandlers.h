#pragma once
// Registers the container's own API handler classes by name, for the dispatch.

namespace PZPApiHandlers {
void registerClasses();
}
