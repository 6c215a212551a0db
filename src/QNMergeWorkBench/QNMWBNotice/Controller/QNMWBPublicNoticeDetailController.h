#pragma once
// An announcement's detail: its HTML text from the server, shown as an untrusted document
// (scripts off, no bridge, no file access, a neutral address, links opened in the browser).
// Opened by the announcement lists' push block with its Args. GUI thread.

#include "QNBaseWebViewController.h"
#include "QNMWBPublicNoticeDetailViewModel.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>

class QNMWBPublicNoticeDetailController : public QNBaseWebViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // The announcement and its title.
    struct Args
    {
        QString annId;
        QString title;
    };
    static QNMWBPublicNoticeDetailController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("title"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit QNMWBPublicNoticeDetailController(QWidget *parent = nullptr);
    ~QNMWBPublicNoticeDetailController() override;

    QNMWBPublicNoticeDetailViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    void requestWKWebView();

protected:
    void viewDidLoad() override;
    bool showsUntrustedContent() const override { return true; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void keepOutOfTheTabChain(QWidget *widget);

    std::unique_ptr<QNMWBPublicNoticeDetailViewModel> m_viewModel;
};
