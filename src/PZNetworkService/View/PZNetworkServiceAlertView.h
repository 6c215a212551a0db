#pragma once
// The widgets behind PZNetworkServiceAlertController: a centred alert with one or two buttons
// and a bottom action sheet, shown as an overlay with a dim backdrop inside the application's
// main window (QNAlertController). install() registers them as the controller's presenter.
// GUI thread.

#include "PZNetworkServiceAlertController.h"
#include "QNAlertController.h"

class QPushButton;

class PZNetworkServiceAlertView : public QNAlertController
{
    Q_OBJECT
public:
    static void install();
    // The window alerts are shown in: the active window, else the first visible top-level one.
    static QWidget *window();

    PZNetworkServiceAlertView(QWidget *parent, const QString &title, const QString &message,
                              Style style = Style::Alert);
    // `emphasised`: the preferred button, bold, taking the emphasis from an alert's cancel button.
    QPushButton *addButton(const QString &title, qint64 index, bool emphasised, int actionStyle = ActionStyleDefault);
    void setBlock(PZNetworkServiceAlertController::Block block) { m_block = std::move(block); }

private:
    void choose(qint64 index);
    PZNetworkServiceAlertController::Block m_block;
};
