#pragma once
// The page "新增身份信息": name, ID-card number, photos of both sides of the card (each taken or
// picked and uploaded to the media centre at once) and the default flag of a new identity.
// It edits the new record of the identity list's view model, saves it through that view model
// and reports the saved record before it closes. Opened only by the identity list, which owns
// the view model and outlives this page. Card photos stay in memory: only their upload
// addresses are kept. GUI thread.

#include "QNBaseViewController.h"
#include "QNChooseIdentityInfoModel.h"

#include <QImage>
#include <QPointer>

#include <functional>

class PZButton;
class QLabel;
class QLineEdit;
class QNChooseIdentityInfoViewModel;
class QWidget;

class QNAddIdentityInfoVC : public QNBaseViewController
{
    Q_OBJECT
public:
    using DidAddIdentityInfoBlock = std::function<void(const QNChooseIdentityInfoModel &record)>;

    // Works on `viewModel` (not owned) and starts a fresh new record in it.
    explicit QNAddIdentityInfoVC(QNChooseIdentityInfoViewModel *viewModel, QWidget *parent = nullptr);
    ~QNAddIdentityInfoVC() override;

    QNChooseIdentityInfoViewModel *viewModel() const { return m_viewModel; }
    void setDidAddIdentityInfoBlock(DidAddIdentityInfoBlock block) { m_didAddIdentityInfoBlock = std::move(block); }

    QWidget *idCardNameView() const { return m_idCardNameView; }
    QLineEdit *idCardNameTextField() const { return m_idCardNameTextField; }
    QWidget *idCardNumberView() const { return m_idCardNumberView; }
    QLineEdit *idCardNumberTextField() const { return m_idCardNumberTextField; }
    QWidget *idCardPhotoView() const { return m_idCardPhotoView; }
    QLabel *idCardPhotoTitleLabel() const { return m_photoTitleLabel; }
    PZButton *idCardFrontBtn() const { return m_idCardFrontBtn; }
    PZButton *deleteIdCardFrontBtn() const { return m_deleteIdCardFrontBtn; }
    PZButton *idCardBackBtn() const { return m_idCardBackBtn; }
    PZButton *deleteIdCardBackBtn() const { return m_deleteIdCardBackBtn; }
    QWidget *setDefoutView() const { return m_setDefoutView; }
    PZButton *setDefoutBtn() const { return m_setDefoutBtn; }
    QWidget *bottomView() const { return m_bottomView; }

    void saveIdCard();
    void sheetCameraAlbumWithIsIdCardFront(bool isIdCardFront);
    void openCameraWithIsIdCardFront(bool isIdCardFront);
    void openAlbumWithIsIdCardFront(bool isIdCardFront);
    void uploadImageWithImage(const QImage &image, bool isIdCardFront);
    // The slot's look: a photo as its background (no icon, no title), or the add icon and the
    // title when `backgroundImage` is null.
    void updateIdCardBackgroundImage(const QImage &backgroundImage, const QImage &image, PZButton *btn,
                                     const QString &title);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *makeInputRow(const QString &title, const QString &placeholder, QLineEdit **field);
    PZButton *makePhotoSlot(const QString &title);
    void clearPhoto(bool isIdCardFront);
    void layoutViews();
    void endEditing();

    QPointer<QNChooseIdentityInfoViewModel> m_viewModel;
    DidAddIdentityInfoBlock m_didAddIdentityInfoBlock;
    QWidget *m_idCardNameView = nullptr;
    QLineEdit *m_idCardNameTextField = nullptr;
    QWidget *m_idCardNumberView = nullptr;
    QLineEdit *m_idCardNumberTextField = nullptr;
    QWidget *m_idCardPhotoView = nullptr;
    QLabel *m_photoTitleLabel = nullptr;
    PZButton *m_idCardFrontBtn = nullptr;
    PZButton *m_deleteIdCardFrontBtn = nullptr;
    PZButton *m_idCardBackBtn = nullptr;
    PZButton *m_deleteIdCardBackBtn = nullptr;
    QWidget *m_setDefoutView = nullptr;
    PZButton *m_setDefoutBtn = nullptr;
    QWidget *m_bottomView = nullptr;
};
