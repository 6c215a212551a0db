#pragma once
// Extension API "goAppWorkbench" of the mini-program container: switches the main tab bar to
// the named tab ("workbench", "apps", "customer", "mine") and closes every open mini program;
// without a tab name it only closes them. Unknown names, a calling page outside a tab bar or
// an index beyond its tabs do nothing and answer nothing. A new instance per call; GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QHash>
#include <QObject>

class QNMWBVantorGoAppWorkbenchApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit QNMWBVantorGoAppWorkbenchApi(QObject *parent = nullptr);
    ~QNMWBVantorGoAppWorkbenchApi() override;

    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    const QHash<QString, int> &tabString2TypeMap();
    const QHash<int, int> &tabType2BarIndexMap();

private:
    QHash<QString, int> m_tabString2TypeMap;
    QHash<int, int> m_tabType2BarIndexMap;
};
