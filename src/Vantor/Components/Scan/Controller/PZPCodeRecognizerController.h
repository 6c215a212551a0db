#pragma once
// The container's full-screen scanning page around the code reader: a back button, a tips line
// and, unless only the camera may be used, an album button that reads a QR code from a picture.
// It hands back the text and the type of the first code once, or a cancellation: leaving the
// page any other way than by a result (its back button, the edge drag, the stack being
// dropped) also reports the cancel, so a waiting caller is always answered. GUI thread; the
// navigation stack owns it.

#include "PZPImagePickerConfig.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class PZPScanCodePreviewView;
class QLabel;
class QPushButton;

class PZPCodeRecognizerController : public QNBaseViewController
{
    Q_OBJECT
public:
    using RecognizerBlock = std::function<void(const QString &result, const QString &type)>;
    using CancelBlock = std::function<void(bool cancelled)>;

    explicit PZPCodeRecognizerController(QWidget *parent = nullptr);
    ~PZPCodeRecognizerController() override;

    QStringList scanType;
    bool onlyFromCamera = false;
    RecognizerBlock codeRecognizerBlock;
    CancelBlock cancelScanBlock;

    PZPScanCodePreviewView *previewView();
    QPushButton *backBtn();
    QLabel *tipsLabel();
    // Null when only the camera may be used.
    QPushButton *photosBtn() const { return m_photosBtn; }
    double tipsAlpha() const { return m_tipsAlpha; }
    // The album picker's style object, kept while the page lives.
    PZPImagePickerConfig *pickerConfig() const { return m_pickerConfig; }

    void prepareUI();
    void processWithResult(const QString &result, const QString &type);
    void close();
    void photosAction();
    void enterPhotos();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutControls();
    void setTipsAlpha(double alpha);
    void pop();

    QPointer<PZPScanCodePreviewView> m_previewView;
    QPushButton *m_backBtn = nullptr;
    QLabel *m_tipsLabel = nullptr;
    QPushButton *m_photosBtn = nullptr;
    double m_tipsAlpha = 1;
    bool m_answered = false;
    QPointer<PZPImagePickerConfig> m_pickerConfig;
};
