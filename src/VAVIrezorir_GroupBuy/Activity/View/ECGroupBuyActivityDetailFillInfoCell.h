#pragma once
// One item of buyer information on "需用户填写": its check picture (18 × 18, chosen for a
// mandatory item as for a chosen one) and its text. Owned by its table; GUI thread.

#include "ECGroupBuyActivityDetailModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECGroupBuyActivityDetailFillInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyActivityDetailFillInfoCell(CellStyle style = CellStyle::Default,
                                                  const QString &reuseIdentifier = QStringLiteral("ECGroupBuyActivityDetailFillInfoCell"),
                                                  QWidget *parent = nullptr);

    void setModel(const ECGroupBuyActivityDetailUserFillModel &model);
    ECGroupBuyActivityDetailUserFillModel model() const { return m_model; }

    PZImageView *selectImageView() const { return m_selectImageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // "EC_GroupBuyActivity_Select" or "EC_GroupBuyActivity_unSelect".
    QString imageName() const { return m_imageName; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void place();

    PZImageView *m_selectImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    ECGroupBuyActivityDetailUserFillModel m_model;
    QString m_imageName;
};

// The notice above the items: an icon and "接龙发起后，填写内容项不可修改" on a light blue band,
// 32 high and as wide as the screen. Owned by its table; GUI thread.
class ECGroupBuyActivityDetailFillInfoView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    explicit ECGroupBuyActivityDetailFillInfoView(const QRect &frame, QWidget *parent = nullptr);

    PZImageView *imageView() const { return m_imageView; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initViews();
    void place();

    PZImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};
