#pragma once
// One app tile: its icon and title on a face, optional grid lines on its top and right edges and
// a corner mark (add, selected or close) that reports taps to the tile's owner. The whole tile is
// a button (its face's tap is the owner's); the mark is a button of its own above the face. Built
// once; showing a record only sets texts, pictures, visibility and opacity. GUI thread.

#include "ECGuideCommonAppModel.h"

#include <QPushButton>

#include <functional>

class PZImageView;
class QLabel;
class QGraphicsOpacityEffect;

class ECGuideComAppCell : public QPushButton
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(const ECGuideCommonAppInfoPtr &record, bool add)>;

    // `size` is the tile's size: the face is 6 narrower and 80 high, centred.
    explicit ECGuideComAppCell(const QSize &size, QWidget *parent = nullptr);

    void setInfoModel(const ECGuideCommonAppInfoPtr &record);
    const ECGuideCommonAppInfoPtr &infoModel() const { return m_infoModel; }
    void setActionBtnClickBlock(ActionBlock block) { m_actionBtnClickBlock = std::move(block); }

    QWidget *contentBg() const { return m_contentBg; }
    QLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *selectedImg() const { return m_selectedImg; }
    QWidget *topLineView() const { return m_topLineView; }
    QWidget *rightLineView() const { return m_rightLineView; }
    QPushButton *actionBtn() const { return m_actionBtn; }
    // The face's opacity (0.5 for an app already chosen in the tab's edit mode).
    double contentOpacity() const;

private:
    void createUI(const QSize &size);
    void actionClick();
    void updateMarkImage();

    ECGuideCommonAppInfoPtr m_infoModel;
    ActionBlock m_actionBtnClickBlock;
    QWidget *m_contentBg = nullptr;
    PZImageView *m_selectedImg = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_topLineView = nullptr;
    QWidget *m_rightLineView = nullptr;
    QPushButton *m_actionBtn = nullptr;
    QGraphicsOpacityEffect *m_contentOpacity = nullptr;
    bool m_closeMark = false;
};
