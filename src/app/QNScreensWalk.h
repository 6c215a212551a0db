#pragma once
// `--screens DIR`: walks the way in headless and saves one PNG per stop — the first scene, the
// login page, the store list and the main tab bar — signing in with the sandbox's fixture
// account. Each stop waits for its page a bounded time; a stop that never comes ends the walk
// with a message and exit status 1 after saving what is on screen.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class QNScreensWalk : public QObject
{
    Q_OBJECT
public:
    QNScreensWalk(QWidget *window, QString directory, QObject *parent = nullptr);
    void start();

private:
    struct Step
    {
        QString name;                    // what the walk waits for, for the message
        std::function<bool()> ready;     // the page is there
        std::function<void()> act;       // then: save and/or tap on
    };
    void runStep(int index, int attempt);
    void save(const QString &name);
    void fail(const QString &message);

    QWidget *m_window = nullptr;
    QString m_directory;
    QList<Step> m_steps;
    bool m_welcomePassed = false;
};
