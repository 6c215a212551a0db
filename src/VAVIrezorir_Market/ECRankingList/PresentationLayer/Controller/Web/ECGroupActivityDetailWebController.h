#pragma once
// The group leaderboard event's web page, opened with open() (or by class name) with "webPath". The base loads it
// (https, or http to this machine only) and answers "finishWebView"; this page also answers
// "goMiniprogram" {"pathname", "userName"} by launching that mini program through the share
// manager, but only when the message comes from the main frame of the page's own origin, over
// https or over http to this machine (the bridge reports the main frame's address; frames get
// no bridge). Owned by its navigation stack.
// GUI thread.

#include "QNBaseWebViewController.h"

class ECGroupActivityDetailWebController : public QNBaseWebViewController
{
    Q_OBJECT
public:
    static inline const QString kGoMiniprogram = QStringLiteral("goMiniprogram");
    // The base's Args: the address (and a title).
    static ECGroupActivityDetailWebController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECGroupActivityDetailWebController(QWidget *parent = nullptr);
    ~ECGroupActivityDetailWebController() override;

    // The mini-program kind the environment opens: the released version (0) in release and ad
    // hoc, the preview (2) elsewhere.
    static quint64 miniProgramType();

    // Whether "goMiniprogram" from the main frame at `frameUrl` is answered: the scheme, host and
    // port of the page's own address, and that over https or http to a loopback host.
    bool answersMiniProgramFrom(const QUrl &frameUrl);

signals:
    // A mini program was launched for the page (name and path as the message gave them).
    void miniProgramOpened(const QString &userName, const QString &path);

protected:
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body, const QUrl &frameUrl) override;
};
