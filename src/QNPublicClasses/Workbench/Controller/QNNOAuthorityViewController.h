#pragma once
// A plain page with one centred message, kept in the vertical middle of the screen whatever
// bars surround the page. GUI thread.

#include "QNBaseViewController.h"

class QLabel;

class QNNOAuthorityViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit QNNOAuthorityViewController(QWidget *parent = nullptr);

    QString noAuthorityContent() const { return m_noAuthorityContent; }
    void setNoAuthorityContent(const QString &content);
    QLabel *contentLabel() const { return m_contentLabel; }
    // The label's offset from the page's vertical centre.
    int contentLabelCenterYConstant() const { return m_centerYConstant; }
    // Height of the screen the message is centred on (the key window's).
    static void setScreenHeightForTesting(int height);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void layoutContent();

    QString m_noAuthorityContent;
    QLabel *m_contentLabel = nullptr;
    int m_centerYConstant = 0;
};
