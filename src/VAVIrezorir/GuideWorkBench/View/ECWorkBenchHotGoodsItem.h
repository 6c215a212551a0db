#pragma once
// One goods tile of the hot-goods card: picture, name, ranking text with its figures bold, and
// "去推荐", which opens the hot-goods share sheet (or says the goods is not sold online). GUI
// thread; owned by the card.

#include "QNMarkupLabel.h"
#include "ECGuiWorkBenchHotGoodsModel.h"
#include "QNString.h"

#include <QWidget>

class PZImageView;
class QLabel;
class QPushButton;

class ECWorkBenchHotGoodsItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECWorkBenchHotGoodsItem(const QRect &frame, QWidget *parent = nullptr);

    const ECGuiWorkBenchHotGoodInfoModel &infoModel() const { return m_infoModel; }
    void setInfoModel(const ECGuiWorkBenchHotGoodInfoModel &infoModel);

    PZImageView *goodImageView() const { return m_goodImageView; }
    QLabel *goodTitle() const { return m_goodTitle; }
    QLabel *goodRanking() const { return m_goodRanking; }
    QPushButton *shareBtn() const { return m_shareBtn; }
    const QNString::AttributedString &rankingText() const { return m_rankingText; }

    // Every figure bold 13, the rest regular 12, all in the ranking colour.
    static QNString::AttributedString modifyNumberBold(const QString &string);
    // `text` as it fits in `width` on one line: whole, or cut with "…" at its end (in the
    // colour and face of the cut text). The ranking is the server's text; the tile has one line.
    static QNString::AttributedString elidedRanking(const QNString::AttributedString &text, double width);
    void shareAction();

private:
    ECGuiWorkBenchHotGoodInfoModel m_infoModel;
    PZImageView *m_goodImageView = nullptr;
    QLabel *m_goodTitle = nullptr;
    QNMarkupLabel *m_goodRanking = nullptr;
    QPushButton *m_shareBtn = nullptr;
    QNString::AttributedString m_rankingText;
};
