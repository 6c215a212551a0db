#pragma once
// The apps tab's common-apps block: the heading "常用应用", the hint "可按住拖动调整位置" shown
// while editing, and the grid (ECGuideComAppController in its second form) below. Starts loading
// the guide's list when made; reports the height it needs and the guide's wish to edit. GUI
// thread; owned by the apps tab.

#include <QWidget>

#include <functional>

class ECGuideComAppController;
class QLabel;

class ECGuideComAppView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideComAppView(QWidget *parent = nullptr);

    ECGuideComAppController *comAppController() const { return m_comAppController; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    void reloadComAppView();

    void setComAppViewHeightBlock(std::function<void(double height)> block) { m_comAppViewHeightBlock = std::move(block); }
    void setEditSubViewActionBlock(std::function<void(bool isEdit)> block) { m_editSubViewActionBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addsubViews();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    ECGuideComAppController *m_comAppController = nullptr;
    std::function<void(double)> m_comAppViewHeightBlock;
    std::function<void(bool)> m_editSubViewActionBlock;
};
