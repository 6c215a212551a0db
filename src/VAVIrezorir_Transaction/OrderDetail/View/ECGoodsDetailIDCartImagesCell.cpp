/*
 * Lays out two captioned photo views above a bottom line and fills them from the ID-card info.
 * setIdCardExtraInfo starts a load for each side; the load marks its view with the address now
 * wanted, and the answer, which may come later, is checked against that mark before it is shown. A
 * row can therefore take new info while older loads are still running. The rows share one loader,
 * created on first use.
 */
#include "ECGoodsDetailIDCartImagesCell.h"

#include "ECOrderDetailCellsStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "UIImageView_ECExtension.h"

#include <QGridLayout>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QUrl>

namespace {
constexpr int kIDCartPhotoHeight = 96;

QWidget *idCartLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("cellBottomLine"));
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kSepLineHex));
    line->setPalette(pal);
    return line;
}

PZImageView *idCartPhoto(QWidget *parent, const QString &name)
{
    auto *view = new PZImageView(parent);
    view->setObjectName(name);
    view->setFixedHeight(kIDCartPhotoHeight);
    view->setMinimumWidth(60);
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kPhotoFrameHex));
    view->setPalette(pal);
    return view;
}

// ID-card photos are personal data: they are kept in memory only, never in the disk image cache
// that every other server picture goes through.
QNImageLoader *idCartPhotoLoader()
{
    // The loader belongs to qApp and is deleted with it. The QPointer then turns null, so this
    // static never keeps a dangling pointer.
    static QPointer<QNImageLoader> loader;
    if (!loader)
        loader = new QNImageLoader(QString(), qApp);
    return loader;
}

// Name of the dynamic property that carries the mark; the load writes it and the answer reads it
// back, so both must use this same key.
constexpr const char *kIDCartPhotoAddress = "idCartPhotoAddress";

// The side's thumbnail over the placeholder; an answer for an address the view no longer shows
// (a reused row) is dropped.
void idCartLoadPhoto(PZImageView *view, const QString &address, const QImage &placeholder)
{
    // The placeholder goes in first, so a reused row does not go on showing the previous photo
    // while the new one loads, or when the address is missing or the load fails.
    view->setImage(placeholder);
    const QString thumbnail = address.isEmpty()
                                  ? QString()
                                  : UIImageView_ECExtension::thumbnailURLString(address, QSizeF(100, 100), 70);
    // Set before the load starts, so the check holds however soon the answer comes, and set even
    // when empty. If a view waiting for A is given B, the late answer for A finds B here; if it is
    // given no photo, the answer finds an empty string. Neither matches, so A is not drawn.
    view->setProperty(kIDCartPhotoAddress, thumbnail);
    if (thumbnail.isEmpty())
        return;
    QPointer<PZImageView> target(view);
    idCartPhotoLoader()->load(QUrl(thumbnail), view, [target, thumbnail](const QImage &image, const QString &) {
        // The view may have been destroyed in the meantime, and a null image means there is
        // nothing to draw, which leaves the placeholder in place.
        if (target && !image.isNull() && target->property(kIDCartPhotoAddress).toString() == thumbnail)
            target->setImage(image);
    });
}

QLabel *idCartCaption(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ECTSPublicStyle::systemFont(12));
    label->setAlignment(Qt::AlignCenter);
    ECTSPublicStyle::setTextColor(label, ECOrderDetailCellsStyle::hex(ECTSPublicStyle::kSubTextHex));
    return label;
}
} // namespace

ECGoodsDetailIDCartImagesCell::ECGoodsDetailIDCartImagesCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECGoodsDetailIDCartImagesCell") : reuseIdentifier,
                          parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_IDCartZImageView = idCartPhoto(content, QStringLiteral("IDCartZImageView"));
    m_IDCartFImageView = idCartPhoto(content, QStringLiteral("IDCartFImageView"));
    m_cellBottomLine = idCartLine(content);
    const QImage placeholder = QNImageAsset::imageNamed(QString::fromLatin1(kPlaceholderImage));
    m_IDCartZImageView->setImage(placeholder);
    m_IDCartFImageView->setImage(placeholder);

    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(15, 12, 15, 0);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(6);
    grid->addWidget(m_IDCartZImageView, 0, 0);
    grid->addWidget(m_IDCartFImageView, 0, 1);
    // The emblem side is the left column, filled from behindImg, and the portrait side is the
    // right one, filled from frontImg. Captions, views and the two loads in setIdCardExtraInfo
    // must keep this pairing.
    grid->addWidget(idCartCaption(content, QStringLiteral("身份证国徽面")), 1, 0);
    grid->addWidget(idCartCaption(content, QStringLiteral("身份证人像面")), 1, 1);
    // Row 2 holds no widget; its minimum height keeps a gap between the captions and the line,
    // which spans both columns in row 3.
    grid->setRowMinimumHeight(2, 6);
    grid->addWidget(m_cellBottomLine, 3, 0, 1, 2);
}

ECGoodsDetailIDCartImagesCell *ECGoodsDetailIDCartImagesCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECGoodsDetailIDCartImagesCell>(tableView);
}

void ECGoodsDetailIDCartImagesCell::setDelegate(ECGoodsDetailIDCartImagesCellDelegate *delegate,
                                                QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // Records that a lifetime object was given, since a null m_delegateObject alone could also
    // mean that there never was one.
    m_delegateTracked = delegateObject != nullptr;
}

ECGoodsDetailIDCartImagesCellDelegate *ECGoodsDetailIDCartImagesCell::delegate() const
{
    // Gives null after the tracked object has died; an untracked delegate comes back unchanged, so
    // its owner has to outlive its use or reset it.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECGoodsDetailIDCartImagesCell::setIdCardExtraInfo(const std::optional<ECOrderLogisticsIDCardExtraInfoModel> &info)
{
    m_idCardExtraInfo = info;
    const QImage placeholder = QNImageAsset::imageNamed(QString::fromLatin1(kPlaceholderImage));
    // Missing info is replaced by a default model, so both views still go through the load and
    // lose the photos of an earlier order.
    const ECOrderLogisticsIDCardExtraInfoModel photos = info.value_or(ECOrderLogisticsIDCardExtraInfoModel());
    idCartLoadPhoto(m_IDCartZImageView, photos.behindImg, placeholder);
    idCartLoadPhoto(m_IDCartFImageView, photos.frontImg, placeholder);
}

void ECGoodsDetailIDCartImagesCell::setShowSep(bool show)
{
    m_showSep = show;
    m_cellBottomLine->setVisible(show);
}

#include "moc_ECGoodsDetailIDCartImagesCell.cpp"
