#pragma once
// The material share pop-up: a card over the dimmed window that copies the material's share
// text to the clipboard and saves its pictures (or videos) and posters to the photo album, one
// row per job, then offers "去微信分享" (opens the messaging app and reports the share) or, after
// a failure, "重新保存" (every job again). "取消" or the application going to the background
// stops the saving and closes it; a tap outside the card does nothing.
//
// Made by its opener with the share record, which it keeps, and shown with show(): an overlay
// over the window's top page that deletes itself once closed (or at once when it could not be
// shown). Jobs start on showing. The running batches of a retry replace the earlier ones, whose
// late answers are dropped. GUI thread; every saving answer arrives there.

#include "ECBasePresentViewController.h"
#include "ECMContentMaterialShareInfoModel.h"

#include <QPointer>

#include <memory>

class ECContentMaterialShareIndicatorView;
class ECContentMaterialSharePopViewModel;
class QLabel;
class QPushButton;

// The width of each of `n` buttons side by side in the card: (screen width − 50 − (n − 1) × 10) / n.
double btnWidthWithNum(int n);

class ECContentMaterialSharePopController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    // Job statuses.
    enum : qint64 { kStatusRunning = 0, kStatusDone = 1, kStatusFailed = 2 };

    explicit ECContentMaterialSharePopController(const ECMContentMaterialShareInfoModelPtr &shareInfo,
                                                 QWidget *parent = nullptr);
    ~ECContentMaterialSharePopController() override;

    // Over the window's top page; a pop-up that cannot be shown deletes itself.
    void show() override;

    ECContentMaterialSharePopViewModel *viewModel();
    const ECMContentMaterialShareInfoModelPtr &shareInfo() const { return m_shareInfo; }
    QWidget *bgView() const { return m_bgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ECContentMaterialShareIndicatorView *cpTextIndicatorView() const { return m_cpTextIndicatorView; }
    ECContentMaterialShareIndicatorView *saveImageIndicatorView() const { return m_saveImageIndicatorView; }
    ECContentMaterialShareIndicatorView *saveWaterMaskIndicatorView() const { return m_saveWaterMaskIndicatorView; }
    QLabel *resultLabel() const { return m_resultLabel; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *operationBtn() const { return m_operationBtn; }
    qint64 copyStatus() const { return m_copyStatus; }
    qint64 saveImageStatus() const { return m_saveImageStatus; }
    qint64 saveWatetMaskStatus() const { return m_saveWatetMaskStatus; }

    void defaultSettings();
    void startCopyTask();
    void startSaveImageTask();
    void startSaveWaterMaskTask();
    void updateUIStatus();
    void handleClickCancelBtnAction();
    void handleClickOperationBtnAction();
    void handleDidEnterBackgroundNotification();
    void collectionContentMaterialShareDot();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentView();
    QPushButton *createButtonWithText(const QString &text, const QColor &textColor, const QColor &bgColor,
                                      const QColor &borderColor, void (ECContentMaterialSharePopController::*action)());
    void setRowHidden(ECContentMaterialShareIndicatorView *row, bool hidden);
    void placeContent();
    bool isVideoMaterial() const;

    ECMContentMaterialShareInfoModelPtr m_shareInfo;
    std::unique_ptr<ECContentMaterialSharePopViewModel> m_viewModel;
    QPointer<QWidget> m_bgView;
    QPointer<QLabel> m_titleLabel;
    QPointer<ECContentMaterialShareIndicatorView> m_cpTextIndicatorView;
    QPointer<ECContentMaterialShareIndicatorView> m_saveImageIndicatorView;
    QPointer<ECContentMaterialShareIndicatorView> m_saveWaterMaskIndicatorView;
    QPointer<QLabel> m_resultLabel;
    QPointer<QPushButton> m_cancelBtn;
    QPointer<QPushButton> m_operationBtn;
    qint64 m_copyStatus = kStatusRunning;
    qint64 m_saveImageStatus = kStatusRunning;
    qint64 m_saveWatetMaskStatus = kStatusRunning;
    bool m_started = false;
    bool m_observingBackground = false;
};
