// The mediator's address parsers: a "scheme://target/action?k=v" text from outside (push, web
// page, route table) split into target, action and parameters, and the call it makes, which
// must refuse anything not registered as an outside action.
#include "FuzzSupport.h"

#include "CTMediator.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariantMap params = CTMediator::parametersOfUrl(url);
    for (auto it = params.begin(); it != params.end(); ++it)
        (void)it.value().toString().size();
    (void)CTMediator::targetNameOfUrl(url);
    bool called = false;
    (void)CTMediator::sharedInstance()->performActionWithUrl(url, [&called](const std::optional<QVariantMap> &) { called = true; });
    // No outside action is registered here, so nothing may have been called.
    if (called)
        abort();
    return 0;
}
