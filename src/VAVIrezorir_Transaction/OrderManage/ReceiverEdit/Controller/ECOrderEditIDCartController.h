#pragma once
// "修改收货信息": the merchant changes an order's consignee, region, address and postcode and,
// for a cross-border order or one that already carries an ID-card number, the ID-card number and
// its two photos (uploaded as soon as they are picked). "确定" checks the form in order, stops
// at the first failure (toast, the row shakes) and sends everything at once; on success the
// order list and the order detail below are told to re-read the order and the page pops.
//
// Opened by class name with the dispatcher's keys; only the declared properties are set. The
// ID-card number and photo addresses are never logged, and the photos are loaded without the
// disk image cache. Completions reach the page through a guarded pointer. GUI thread; owned by
// its navigation stack.

#include "ECOrderEditIDCartViewModel.h"
#include "QNBaseViewController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QLabel;
class QLineEdit;
class QNGeneralButtonsView;
class QNImageLoader;
class QNSelectReceiveAddressController;
class QPushButton;

class ECOrderEditIDCartController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isHaiTao MEMBER isHaiTao)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)
    Q_PROPERTY(QString idCardNo MEMBER idCardNo)
    Q_PROPERTY(QString receiverZip MEMBER receiverZip)
    Q_PROPERTY(QString frontImg MEMBER frontImg)
    Q_PROPERTY(QString behindImg MEMBER behindImg)
    Q_PROPERTY(QNIndexPath indexPath MEMBER indexPath)
    Q_PROPERTY(QVariant filterType MEMBER filterType)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<bool> isHaiTao;
        std::optional<QString> orderNo;
        std::optional<QString> receiverName;
        std::optional<QString> receiverMobile;
        std::optional<QString> idCardNo;
        std::optional<QString> receiverZip;
        std::optional<QString> frontImg;
        std::optional<QString> behindImg;
        std::optional<QNIndexPath> indexPath;
        std::optional<QVariant> filterType;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr int kAddressLimit = 50;
    static constexpr int kPostcodeLimit = 10;
    static constexpr int kFrontTag = 100;
    static constexpr int kBackTag = 101;
    static constexpr double kToastSeconds = 2;

    Q_INVOKABLE explicit ECOrderEditIDCartController(QWidget *parent = nullptr);
    ~ECOrderEditIDCartController() override;

    bool isHaiTao = false;
    QString orderNo;
    QString receiverName;
    QString receiverMobile;
    QString idCardNo;
    QString receiverZip;
    QString frontImg;
    QString behindImg;
    QNIndexPath indexPath = QNIndexPath::indexPathForRow(0, 0);
    // Held by value so the refresh report carries it after the list tab changed.
    QVariant filterType;

    ECOrderEditIDCartViewModel *viewModel();
    QNSelectReceiveAddressController *selectArea();

    // The form (outlets).
    QWidget *IDCartBGView() const { return m_IDCartBGView; }
    QLabel *IDCartZImageView() const { return m_IDCartZImageView; }
    QLabel *IDCartFImageView() const { return m_IDCartFImageView; }
    QPushButton *frontPhotoControl() const { return m_frontControl; }
    QPushButton *backPhotoControl() const { return m_backControl; }
    QLineEdit *IDcartTextField() const { return m_IDcartTextField; }
    QLineEdit *userNameTextField() const { return m_userNameTextField; }
    QLineEdit *phoneTextField() const { return m_phoneTextField; }
    QLabel *areLabel() const { return m_areLabel; }
    QPushButton *areaRow() const { return m_areaRow; }
    QLineEdit *areDetailTextField() const { return m_areDetailTextField; }
    QLineEdit *postcodeTextField() const { return m_postcodeTextField; }
    QNGeneralButtonsView *footerButtons() const { return m_footer; }
    // The row a failed check shook last (null before any).
    QWidget *lastShaken() const { return m_lastShaken; }

    void configEdit();
    bool validateIdentityCard();
    void loadSelectAreatDataUI(const QNSTAreaModel &area);
    void btnAction();
    void imageIDCartAction(QPushButton *control);
    void choosePhoto(QLabel *imageView);
    void requsetUpLoadImage(const QImage &image, const QString &headerUrl, QLabel *imageView);
    void refreshOrderList();
    void upDateDetail_ListVC();
    void resignTextField();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUpUI();
    void addFooterBtn();
    void fail(QWidget *row, const QString &message);
    void toast(int type, const QString &message);
    void loadPhoto(QLabel *view, const QString &url, const QString &placeholder);
    void layoutFooter();

    std::unique_ptr<ECOrderEditIDCartViewModel> m_viewModel;
    QPointer<QNSelectReceiveAddressController> m_selectArea;
    QNImageLoader *m_photoLoader = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_IDCartBGView = nullptr;
    QLabel *m_IDCartZImageView = nullptr;
    QLabel *m_IDCartFImageView = nullptr;
    QPushButton *m_frontControl = nullptr;
    QPushButton *m_backControl = nullptr;
    QLineEdit *m_IDcartTextField = nullptr;
    QLineEdit *m_userNameTextField = nullptr;
    QLineEdit *m_phoneTextField = nullptr;
    QLabel *m_areLabel = nullptr;
    QPushButton *m_areaRow = nullptr;
    QLineEdit *m_areDetailTextField = nullptr;
    QLineEdit *m_postcodeTextField = nullptr;
    QWidget *m_nameRow = nullptr;
    QWidget *m_addressRow = nullptr;
    QNGeneralButtonsView *m_footer = nullptr;
    QPointer<QWidget> m_lastShaken;
};
