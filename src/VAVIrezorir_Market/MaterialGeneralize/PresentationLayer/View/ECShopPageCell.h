#pragma once
// One decorated shop page of the shop-pages list: cover, title, description (kept even when
// empty) and the share button on a card. GUI thread; owned and reused by its table (one more
// serves the list as its measuring prototype).

#include "ECMaterialGeneralizeSubModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QLabel;
class QNButton;

class ECShopPageCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECShopPageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                            QWidget *parent = nullptr);

    std::function<void(const ECMaterialGeneralizeSubModelPtr &item)> shareBlock;

    ECMaterialGeneralizeSubModelPtr item() const;
    PZImageView *icon() const { return m_icon; }
    QLabel *title() const { return m_title; }
    QLabel *subTitle() const { return m_subTitle; }
    QWidget *bgView() const { return m_bgView; }
    QNButton *shareButton() const { return m_shareButton; }

    void shareEvent();

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    PZImageView *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
    QWidget *m_bgView = nullptr;
    QNButton *m_shareButton = nullptr;
};
