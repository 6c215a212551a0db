#pragma once
// The safe-mode page the mediator answers for a module that is not part of the build: a white
// page whose one label (centred text, default font) covers it. install() makes the mediator
// build this page instead of its widget-free stand-in; the launch calls it once. GUI thread.

#include <QWidget>

class QLabel;

class CTMediatorFallbackPage : public QWidget
{
    Q_OBJECT
public:
    explicit CTMediatorFallbackPage(const QString &message, QWidget *parent = nullptr);
    QLabel *label() const { return m_label; }

    static void install();

private:
    QLabel *m_label = nullptr;
};
