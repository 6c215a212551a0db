#pragma once
// The app's JSON requests still on their way, for tests that release a held answer and must
// know it has been taken (or dropped) before checking that it changed nothing. GUI thread.

namespace QNTestTransfers {
// Requests sent through the request engine whose answer has not finished arriving.
int running();
} // namespace QNTestTransfers
