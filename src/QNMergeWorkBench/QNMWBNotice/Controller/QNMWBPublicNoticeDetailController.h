#pragma once
// An announcement's detail: its HTML text from the server, shown as an untrusted document
// (scripts off, no bridge, no file access, a neutral address, links opened in the browser).
// Opened with the key paths "viewModel.annId" and "title". GUI thread.

#include "QNBaseWebViewController.h"
#include "QNMWBPublicNoticeDetailViewModel.h"

#include <memory>

class QNMWBPublicNoticeDetailController : public QNBaseWebViewController
{
    Q_OBJECT
    Q_CLASSINFO("qn.keyPaths", "viewModel.annId")
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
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

private:
    void setUp();

    std::unique_ptr<QNMWBPublicNoticeDetailViewModel> m_viewModel;
};
