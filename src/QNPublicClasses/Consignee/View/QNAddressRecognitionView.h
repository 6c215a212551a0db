#pragma once
// The box of the add-address page into which the user pastes a message holding name, phone and
// address, with the "快速识别" button the page wires to recognition. Sends nothing itself.
// GUI thread; owned by the page.

#include <QWidget>

class PZButton;
class QTextEdit;

class QNAddressRecognitionView : public QWidget
{
    Q_OBJECT
public:
    // With the given initial text (the page passes an empty one).
    QNAddressRecognitionView(const QRect &frame, const QString &text, QWidget *parent = nullptr);
    // With the clipboard's text as initial text.
    explicit QNAddressRecognitionView(const QRect &frame, QWidget *parent = nullptr);

    QTextEdit *contentTextField() const { return m_contentTextField; }
    PZButton *recognitionBtn() const { return m_recognitionBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTextEdit *m_contentTextField = nullptr;
    PZButton *m_recognitionBtn = nullptr;
};
