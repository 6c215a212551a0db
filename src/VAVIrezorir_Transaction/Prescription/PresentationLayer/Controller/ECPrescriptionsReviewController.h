#pragma once
// The review of one prescription form: its prescription picture full width in a scroll view and
// a bar with "拒绝" and "同意". A tap asks "确定拒绝？" / "确定同意？"; once confirmed the decision
// is sent, the outcome shown as a toast and, when the server took it, the prescription detail
// and lists below are called back ("filterType", "indexPath", "ID") and the page closes. A
// failure keeps the page for another try. The picture is loaded without the disk cache.
// Opened with open() or by class name with "filterType", "indexPath", "ID" and "prescriptionImgUrl" (declared
// properties only). Owns its view model; GUI thread.

#include "ECReviewPrescriptionViewModel.h"
#include "QNBaseViewController.h"
#include "QNIndexPath.h"

#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class PZImageView;
class QNGeneralButtonsView;
class QScrollArea;

class ECPrescriptionsReviewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QNIndexPath indexPath READ indexPath WRITE setIndexPath)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString prescriptionImgUrl MEMBER prescriptionImgUrl)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariant> filterType;
        std::optional<QNIndexPath> indexPath;
        std::optional<QString> ID;
        std::optional<QString> prescriptionImgUrl;
    };
    static ECPrescriptionsReviewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPrescriptionsReviewController(QWidget *parent = nullptr);
    ~ECPrescriptionsReviewController() override;

    QVariant filterType;
    QString ID;
    QString prescriptionImgUrl;
    QNIndexPath indexPath() const { return m_indexPath.value_or(QNIndexPath()); }
    void setIndexPath(const QNIndexPath &path) { m_indexPath = path; }

    QScrollArea *scrollowView() const { return m_scrollowView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    // Made on first use: screen width × (screen height − 60 − 34), the picture fitted inside.
    PZImageView *imageView();
    ECReviewPrescriptionViewModel *viewModel();
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // The scroll view's content size as the picture set it (0 × 0 until a picture arrives).
    QSizeF contentSize() const { return m_contentSize; }

    void qn_setImageAlwaysOrientationUpWithURLString(const QString &urlString);
    void updataUI(const QImage &image);
    void addGeneralButtons();
    void opPrescriptions(const QString &operationType);
    void refreshOrderList();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    std::optional<QNIndexPath> m_indexPath;
    QScrollArea *m_scrollowView = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_bottomBGView = nullptr;
    PZImageView *m_imageView = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    std::unique_ptr<ECReviewPrescriptionViewModel> m_viewModel;
    QSizeF m_contentSize{0, 0};
    quint64 m_imageTicket = 0;
};
