#pragma once
// The goods detail web page the goods router and the new-retail goods detail's preview open at
// the address the server gave for a goods item: a web page with a title of its own ("title")
// whose document gets no native bridge (every script message is ignored, "finishWebView"
// included), since the address is server data.
// The base keeps every load to https (http only to this machine). GUI thread; owned by its stack.

#include "QNBaseWebViewController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECGoodsDetailWebController : public QNBaseWebViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> title;
        // Typed openers only: by name the base takes "webPath".
        std::optional<QString> webPath;
    };
    static ECGoodsDetailWebController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGoodsDetailWebController(QWidget *parent = nullptr);

    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    // The number of script messages the document sent (and that were ignored).
    int ignoredScriptMessages() const { return m_ignored; }

protected:
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body, const QUrl &frameUrl) override;

private:
    int m_ignored = 0;
};
