#pragma once
// The "热销商品" card the guide module hands to the workbench: the store's hot goods as tiles,
// three to a row, each with a "去推荐" button that opens the share sheet for it; a tap on a
// tile or on "更多" opens the hot-goods page through the route table. Made by class name;
// GUI thread; owned by the workbench once delivered.

#include "GCMainHotGoodInfoModel.h"

#include <QList>
#include <QWidget>

class GCMainNoDataView;
class PZImageView;
class QLabel;
class QPushButton;

// One tile: image, name, ranking line and "去推荐".
class GCMainHotGoodsItem : public QWidget
{
    Q_OBJECT
public:
    // The frame must be final: the children are laid out from its width.
    GCMainHotGoodsItem(const QRect &frame, QWidget *parent);
    GCMainHotGoodInfoModel infoModel() const { return m_infoModel; }
    void setInfoModel(const GCMainHotGoodInfoModel &model);
    // The ranking text as rich text: every number bold 13, the rest regular 12, all in the
    // ranking colour; the server's text is escaped.
    static QString modifyNumberBold(const QString &text);
    // The ranking text as it fits the item's line: cut and ended with "…" when longer.
    QString fittedRanking(const QString &tag) const;

    PZImageView *goodImageView() const { return m_goodImageView; }
    QLabel *goodTitle() const { return m_goodTitle; }
    QLabel *goodRanking() const { return m_goodRanking; }
    QPushButton *shareBtn() const { return m_shareBtn; }

    void clickAction();
    void shareAction();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    GCMainHotGoodInfoModel m_infoModel;
    PZImageView *m_goodImageView = nullptr;
    QLabel *m_goodTitle = nullptr;
    QLabel *m_goodRanking = nullptr;
    QPushButton *m_shareBtn = nullptr;
    bool m_pressed = false;
};

class GCMainHotGoodsView : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit GCMainHotGoodsView(QWidget *parent = nullptr);

    QList<GCMainHotGoodInfoModel> goosList() const { return m_goosList; }
    Q_INVOKABLE void setGoosList(const QList<GCMainHotGoodInfoModel> &list);
    void reloadGoodsList();

    QLabel *titleLabel() const { return m_titleLabel; }
    GCMainNoDataView *noDataView() const { return m_noDataView; }
    QPushButton *moreButton() const { return m_moreButton; }
    QList<GCMainHotGoodsItem *> items() const { return m_items; }

    void clickMore();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutHeader();
    QList<GCMainHotGoodInfoModel> m_goosList;
    QLabel *m_titleLabel = nullptr;
    GCMainNoDataView *m_noDataView = nullptr;
    QPushButton *m_moreButton = nullptr;
    QList<GCMainHotGoodsItem *> m_items;
};
