#pragma once
// The pieces of the order list's filter sheet: an option tag (pill, marked or not), a group's
// head (caption with an optional line above) and the button bar ("重置"/"取消" at the left,
// "确定" at the right; a button reports its tag − 820: 0 reset, 1 confirm, 2 cancel). GUI thread.

#include <QPushButton>
#include <QWidget>

#include <functional>

class QLabel;
struct ECPerformanceOrderItemModel;

class ECPerformanceOrderFilterCell : public QPushButton
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderFilterCell(QWidget *parent = nullptr);
    void setCellModel(const ECPerformanceOrderItemModel &model);
    bool isMarked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_marked = false;
};

class ECPerformanceOrderFilterHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECPerformanceOrderFilterHeaderView(QWidget *parent = nullptr);
    void setTitle(const QString &title);
    void setIsShowSeparatedLine(bool show);
    // x and size of the caption: the tag's width and height at the sheet's scale.
    void placeItemLabel(int x, int width, int height);

    QLabel *itemLabel() const { return m_itemLabel; }
    QWidget *separatedLine() const { return m_separatedLine; }

private:
    QLabel *m_itemLabel = nullptr;
    QWidget *m_separatedLine = nullptr;
};

class ECPerformanceOrderFilterBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kResetTag = 820;
    static constexpr int kConfirmTag = 821;
    static constexpr int kCancelTag = 822;

    explicit ECPerformanceOrderFilterBottomView(QWidget *parent = nullptr);

    std::function<void(int index)> bottomViewBlock;
    bool isReset() const { return m_isReset; }
    void setIsReset(bool reset);
    int leftTag() const { return m_leftTag; }

    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buttonAction(int tag);

    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_isReset = true;
    int m_leftTag = kResetTag;
};
