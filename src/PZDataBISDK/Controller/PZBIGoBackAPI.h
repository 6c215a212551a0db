#pragma once
// "goBack": one step back in the current BI page's history, or off the navigation stack when
// the page is at its first document. Does not call the completion handler.

#include "PZDataBIAPIProtocol.h"

class PZBIGoBackAPI : public QObject, public PZDataBIAPIProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZDataBIAPIProtocol)
public:
    Q_INVOKABLE PZBIGoBackAPI() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;
};
