#pragma once
// The developer overlay of the development, test and pre-release builds: a small frameless
// tool window naming the page on screen, refreshed once a second. Created hidden; a developer
// shows it. GUI thread.

#include <QWidget>

class QLabel;

class PZMarginViewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PZMarginViewWindow(QWidget *parent = nullptr);
    QString currentPageClass() const;

private:
    void refresh();
    QLabel *m_label = nullptr;
};
