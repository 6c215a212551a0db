#pragma once
// Of the customer clues, the one check other customer pages need: whether the signed-in shopping
// guide is still bound to a customer ("VAVIrezorir.guide.checkGuideRelationship"). Stateless;
// main thread; completions on the main thread.

#include <QString>

#include <functional>

class ECCustomerCluesViewModel
{
public:
    static inline const QString kCheckGuideRelationshipApi = QStringLiteral("VAVIrezorir.guide.checkGuideRelationship");
    static inline const QString kUnboundMessage = QStringLiteral("已解绑");

    // Bound ("isRelation" true): successBlock. Not bound: errorBlock("已解绑"). A failed request:
    // errorBlock with the server's message (the request service also shows it).
    static void queryBindGuide(qint64 customerWid, std::function<void()> successBlock,
                               std::function<void(const QString &message)> errorBlock);
};
