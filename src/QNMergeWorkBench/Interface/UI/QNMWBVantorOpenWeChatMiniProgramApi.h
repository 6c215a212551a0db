#pragma once
// Extension API "openWeChatMiniProgram": opens the messaging platform's mini program
// "appId" at "pagePath" and answers the platform's launch response as JSON text when the
// platform reports back. The messaging platform is a seam: a desktop has none, so by default
// nothing opens and the call stays unanswered. A new instance per call; GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QObject>
#include <functional>

class QNMWBVantorOpenWeChatMiniProgramApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    // (user name, path, program type, ext message, ext dictionary, finish(launch response text))
    using Launcher = std::function<void(const QString &userName, const QString &path, int miniProgramType,
                                        const QString &extMsg, const QVariantMap &extDic,
                                        std::function<void(const QString &)> finish)>;

    Q_INVOKABLE explicit QNMWBVantorOpenWeChatMiniProgramApi(QObject *parent = nullptr);
    ~QNMWBVantorOpenWeChatMiniProgramApi() override;

    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    static void setLauncher(Launcher launcher);
};
