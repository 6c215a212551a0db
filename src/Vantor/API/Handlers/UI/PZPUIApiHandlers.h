#pragma once
// Registers by name the container's handlers that show or change views over the page (toasts,
// dialogs, sheets, the bar), for the dispatch.

namespace PZPUIApiHandlers {
void registerClasses();
}
