#pragma once
// The widgets behind PZNetworkServiceAlertController: a centred alert with one or two buttons
// and a bottom action sheet, shown modally over the application's active main window.
// install() registers them as the controller's presenter. GUI thread.

#include "PZNetworkServiceAlertController.h"

#include <QDialog>

class QPushButton;

class PZNetworkServiceAlertView : public QDialog
{
    Q_OBJECT
public:
    static void install();
    // The window alerts are shown on: the active window, else the first visible top-level one.
    static QWidget *window();

    PZNetworkServiceAlertView(QWidget *parent, const QString &title, const QString &message);
    QPushButton *addButton(const QString &title, qint64 index, bool emphasised);
    void setBlock(PZNetworkServiceAlertController::Block block) { m_block = std::move(block); }

private:
    void choose(qint64 index);
    PZNetworkServiceAlertController::Block m_block;
    class QVBoxLayout *m_buttons = nullptr;
};
