#pragma once
// The app's one window, phone-sized (375 x 812 logical pixels), hosting the root scene.

#include <QWidget>

class QNMainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit QNMainWindow(QWidget *parent = nullptr);
    void setRootPage(QWidget *page);
    QWidget *rootPage() const { return m_root; }

private:
    QWidget *m_root = nullptr;
    class QVBoxLayout *m_layout = nullptr;
};
