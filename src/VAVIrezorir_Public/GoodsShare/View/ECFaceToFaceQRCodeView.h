#pragma once
// The face-to-face share page's code: one code picture with a line of description under it.
// The page loads the chosen tab's code into qrCodeImg. GUI thread; owned by its page.

#include <QWidget>

class PZImageView;
class QLabel;

class ECFaceToFaceQRCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECFaceToFaceQRCodeView(QWidget *parent = nullptr);
    static ECFaceToFaceQRCodeView *xibView() { return new ECFaceToFaceQRCodeView; }

    PZImageView *qrCodeImg() const { return m_qrCodeImg; }
    QLabel *discLabel() const { return m_discLabel; }

private:
    PZImageView *m_qrCodeImg = nullptr;
    QLabel *m_discLabel = nullptr;
};
