#pragma once
// A dismissible notice of the performance records: its close button takes it off the page it
// sits on (and deletes it). GUI thread; owned by the view it is added to.

#include <QWidget>

class QNButton;

class ECPerformanceNoticeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECPerformanceNoticeView(QWidget *parent = nullptr);

    QNButton *closeButton() const { return m_close; }
    // Removes the view from its parent.
    void closeAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *m_close = nullptr;
};
