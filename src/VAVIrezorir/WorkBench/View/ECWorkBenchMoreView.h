#pragma once
// The "更多" tile that ends a horizontally scrolling workbench card: a white rounded tile with
// the two characters one above the other and an arrow under them. Its owner sizes it and
// handles the tap. GUI thread; owned by its card.

#include <QWidget>

class QLabel;

class ECWorkBenchMoreView : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kIconImage = "ECGuide_WB_MoreData_Icon";

    Q_INVOKABLE explicit ECWorkBenchMoreView(QWidget *parent = nullptr);

    QWidget *bgView();
    QLabel *titleLabel();
    QLabel *iconImg();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();
    QWidget *m_bgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconImg = nullptr;
};
