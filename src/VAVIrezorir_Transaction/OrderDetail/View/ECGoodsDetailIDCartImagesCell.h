#pragma once
// The order detail's ID-card photos row: the two sides of the consignee's ID card side by side,
// each loaded as a thumbnail over the header placeholder (which stays when an address is
// missing) and held in memory only, never in the disk image cache; a separator at the bottom. The row takes no taps of its own. GUI thread; owned
// and reused by its table; its height follows its layout.

#include "ECOrderDeliveryDetailModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>
#include <QStringList>

#include <optional>

class ECGoodsDetailIDCartImagesCell;
class PZImageView;
class QLabel;

class ECGoodsDetailIDCartImagesCellDelegate
{
public:
    virtual ~ECGoodsDetailIDCartImagesCellDelegate() = default;
    virtual void idCartImageCell(ECGoodsDetailIDCartImagesCell *, const QStringList &, int) {}
};

class ECGoodsDetailIDCartImagesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kPlaceholderImage = "qn_public_header_placehoder";

    explicit ECGoodsDetailIDCartImagesCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECGoodsDetailIDCartImagesCell *cellFromTableView(QNTableView *tableView);

    // Weak. Kept for the page; the row never calls it.
    void setDelegate(ECGoodsDetailIDCartImagesCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECGoodsDetailIDCartImagesCellDelegate *delegate() const;

    const std::optional<ECOrderLogisticsIDCardExtraInfoModel> &idCardExtraInfo() const { return m_idCardExtraInfo; }
    // Stores the photos and loads them: behindImg into IDCartZImageView, frontImg into IDCartFImageView.
    // The thumbnail address each view shows is its "idCartPhotoAddress" property.
    void setIdCardExtraInfo(const std::optional<ECOrderLogisticsIDCardExtraInfoModel> &info);

    bool showSep() const { return m_showSep; }
    void setShowSep(bool show);

    // The control over the photos; does nothing.
    void idCartAction() {}

    PZImageView *IDCartZImageView() const { return m_IDCartZImageView; }
    PZImageView *IDCartFImageView() const { return m_IDCartFImageView; }
    QWidget *cellBottomLine() const { return m_cellBottomLine; }

private:
    std::optional<ECOrderLogisticsIDCardExtraInfoModel> m_idCardExtraInfo;
    bool m_showSep = true;
    PZImageView *m_IDCartZImageView = nullptr;
    PZImageView *m_IDCartFImageView = nullptr;
    QWidget *m_cellBottomLine = nullptr;
    ECGoodsDetailIDCartImagesCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};
