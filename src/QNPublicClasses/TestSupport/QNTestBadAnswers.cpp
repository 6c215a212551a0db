#include "QNTestBadAnswers.h"

namespace QNTestBadAnswers {

QList<Kind> kinds()
{
    using F = SandboxGateway::DataFault;
    return {{"huge", F::HugeRows},
            {"deep", F::DeepNesting},
            {"invalid UTF-8", F::InvalidUtf8},
            {"markup around every text", F::HtmlTexts},
            {"objects keep only their first key", F::FirstKeyOnly},
            {"wrong kinds inside data", F::WrongTypes},
            {"no data", F::NoData}};
}

SandboxGateway::Behaviour behaviour(SandboxGateway::DataFault fault)
{
    SandboxGateway::Behaviour made;
    made.dataFault = fault;
    return made;
}

bool unreadableBytes(SandboxGateway::DataFault fault)
{
    return fault == SandboxGateway::DataFault::DeepNesting || fault == SandboxGateway::DataFault::InvalidUtf8;
}

} // namespace QNTestBadAnswers
