#pragma once
// The merchant's e-commerce workbench, the first tab for everyone who is not a shopping guide.
// In the merchant, store and pickup-point scenes it shows the counters header on top of its
// table and has it load each time the page comes on screen while the workbench is usable.
// Keeps the message button the tab bar hands it. GUI thread; owned by its navigation stack.

#include "ECBaseWorkBenchController.h"

#include <QPointer>

class ECWorkBenchBusinessHeaderController;

class ECWorkBenchViewController : public ECBaseWorkBenchController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECWorkBenchViewController(QWidget *parent = nullptr);
    ~ECWorkBenchViewController() override;

    QObject *messageButton() const { return m_messageButton; }
    Q_INVOKABLE void setMessageButton(QObject *button) { m_messageButton = button; }

    // The counters header in scenes 1, 2 (not a guide) and 3; nullptr elsewhere.
    ECWorkBenchBusinessHeaderController *headerController() const { return m_header; }

    void doingLoadMessage() override;

protected:
    void viewDidLoad() override;

private:
    QPointer<QObject> m_messageButton;
    QPointer<ECWorkBenchBusinessHeaderController> m_header;
};
