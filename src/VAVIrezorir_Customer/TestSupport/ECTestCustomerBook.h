#pragma once
// The stage the customer book's view model tests share: the in-process sandbox gateway answering
// "zodud" (under /zodud) and "lumexor" and acting for the test store's account, each case begun
// as store 7001 with nothing left from the last one, one page of a list loaded and waited for,
// the tag-system back end chosen, and a request body read without its e-commerce context. GUI
// thread; the gateway lives as long as the test class keeps it.

#include "QNTestListLoad.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

class QTemporaryDir;
class SandboxGateway;

namespace ECTestCustomerBook {
// How long a case waits for the sandbox's answer before it fails.
inline constexpr int kPatienceMs = 30000;

// The gateway started in `dir` as above; nullptr when it could not start.
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir);

// Acts as store 7001 and leaves no fixture, behaviour or received request on `gateway` and no
// indicator or toast on screen. A test resets its services itself.
void beginCase(SandboxGateway &gateway);
// beginCase, with the customer book and the customer tags of `gateway` back at their fixtures,
// once no transfer of the last case is still running; false (with a warning) when one still runs
// after kPatienceMs.
[[nodiscard]] bool beginTagCase(SandboxGateway &gateway);

// The tag-system status the next question answers: 2 (the 2.0 back end) when `upgraded`, else
// 1; the cached status is forgotten so the question goes out.
void useTagBackEnd(SandboxGateway &gateway, bool upgraded);

// `sent` without the keys of the e-commerce context every request carries.
QJsonObject withoutContext(QJsonObject sent);

// One page of a list view model loaded and awaited; the case fails when no answer comes.
using QNTestListLoad::ListLoad;
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader)
{
    return QNTestListLoad::loadList(vm, isHeader, kPatienceMs);
}
} // namespace ECTestCustomerBook
