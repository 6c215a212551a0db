#pragma once
// The scanning page every code-reading page stands on: shows the pictures of its frame source
// with the scanning frame, reads codes off the GUI thread (one picture at a time, newer
// pictures dropped meanwhile) and hands each code found to scanResultWithText(). Reading
// pauses after a code until startScan() is called again, so one code is not reported once per
// picture. GUI thread.

#include "QNBaseViewController.h"

#include <QImage>
#include <functional>

class QLabel;
class QNScanFrameSource;

class QNScanPage : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit QNScanPage(QWidget *parent = nullptr);
    ~QNScanPage() override;

    // Takes ownership; replaces the camera (which is created on first start otherwise).
    void setFrameSource(QNScanFrameSource *source);
    QNScanFrameSource *frameSource() const { return m_source; }

    // Called with every code text before the page's own handling.
    void setScanResultDelegate(std::function<void(const QString &text)> delegate) { m_delegate = std::move(delegate); }

    void startScan();
    void stopScan();
    bool isScanning() const { return m_scanning; }
    // The message shown when no picture can come (no camera); empty otherwise.
    QString unavailableMessage() const;
    // The camera hint shown under the scanning frame while pictures come.
    void setScanHint(const QString &hint);
    QString scanHint() const { return m_hint; }

protected:
    // The result operation: the base hands the text to the delegate. Pages override it to act
    // on the text themselves.
    virtual void scanResultWithText(const QString &text);

    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QRect scanFrameRect() const;

private:
    void placeHintLabel();
    void onFrame(const QImage &frame);
    void onDecoded(const QString &text);

    QNScanFrameSource *m_source = nullptr;
    std::function<void(const QString &)> m_delegate;
    QImage m_lastFrame;
    QLabel *m_hintLabel = nullptr;
    QString m_hint;
    bool m_scanning = false;
    bool m_decoding = false;
};
