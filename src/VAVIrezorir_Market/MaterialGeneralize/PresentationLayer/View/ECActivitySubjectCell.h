#pragma once
// One material row of the activity-subject, interactive-marketing and image-text lists: cover,
// title, second line (description or group), time line and the share button on a card. The
// share button sits at the top of the texts or in their middle (switched by the list per
// material type). GUI thread; owned and reused by its table.

#include "ECMaterialGeneralizeSubModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class PZImageView;
class QBoxLayout;
class QLabel;
class QNButton;
class QWidget;

class ECActivitySubjectCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // One of the two placements of the share button; the active one applies.
    struct Placement
    {
        bool active = false;
    };

    explicit ECActivitySubjectCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    int type = 0; // the list's material type, set before the item
    std::function<void(const ECMaterialGeneralizeSubModelPtr &item)> shareBlock;
    Placement shareBtnTopConstraint{true};
    Placement shareBtnMiddleConstraint{false};
    // Applies the active placement.
    void updateShareButtonPlacement();

    ECMaterialGeneralizeSubModelPtr item() const;
    PZImageView *icon() const { return m_icon; }
    QLabel *title() const { return m_title; }
    QLabel *subTitle() const { return m_subTitle; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QNButton *shareButton() const { return m_shareButton; }
    QWidget *bgView() const { return m_bgView; }
    QWidget *bootomView() const { return m_bootomView; }

    void shareEvent();

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    PZImageView *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subTitle = nullptr;
    QLabel *m_timeLabel = nullptr;
    QNButton *m_shareButton = nullptr;
    QWidget *m_bgView = nullptr;
    QWidget *m_bootomView = nullptr;
    QBoxLayout *m_shareColumn = nullptr;
};
