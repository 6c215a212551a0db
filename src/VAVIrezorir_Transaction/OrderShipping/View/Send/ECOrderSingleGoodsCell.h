#pragma once
// One order line as the whole-order shipping page may list it: an optional check mark, the goods
// picture, its tags and title (at most two lines), the SKU name, "x<count>" and a
// separator. The check mark's picture follows the line's source and choice (checkImageName).
// Its place on a page is open: no page lists it yet. GUI thread; owned and reused by its table.

#include "ECOrderGoodsModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <memory>

class ECTagView;
class PZImageView;
class QLabel;

class ECOrderSingleGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kPictureLeftWithCheck = 52;
    static constexpr int kPictureLeft = 15;

    explicit ECOrderSingleGoodsCell(CellStyle style = CellStyle::Default,
                                    const QString &reuseIdentifier = QStringLiteral("ECOrderSingleGoodsCell"),
                                    QWidget *parent = nullptr);

    // The check mark's picture for a line: source 1 chosen or not, source 2 the disabled mark,
    // any other source none (an empty name).
    static QString checkImageName(qint64 goodsSourceType, bool isSelect);

    // Hands over the line and fills the row (through setBaseModel).
    void setGoodsModel(const std::shared_ptr<ECOrderGoodsModel> &line);

    bool showCheck() const { return m_showCheck; }
    void setShowCheck(bool show);
    bool showSepLine() const { return m_showSepLine; }
    void setShowSepLine(bool show);
    QNIndexPath indexPath;

    QLabel *checkImageView() const { return m_checkImageView; }
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagView *titleTagView() const { return m_titleTagView; }
    QLabel *skuLabel() const { return m_skuLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    // The picture the check mark shows now (empty for none).
    QString checkImage() const { return m_checkImage; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setCheckImage(qint64 goodsSourceType, bool isSelect);
    void layoutParts();

    std::shared_ptr<ECOrderGoodsModel> m_line;
    bool m_showCheck = false;
    bool m_showSepLine = false;
    QString m_checkImage;
    QLabel *m_checkImageView = nullptr;
    PZImageView *m_goodsImageView = nullptr;
    ECTagView *m_titleTagView = nullptr;
    QLabel *m_skuLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QWidget *m_sepLine = nullptr;
};
