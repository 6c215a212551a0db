#pragma once
// A section header of the screening page: a bold title on the left and, while the arrow shows,
// the chosen value (or the placeholder "请选择") right-aligned before an arrow. A tap anywhere
// on it calls onTapNextBlock, only while the arrow shows. GUI thread; owned by its collection.

#include <QWidget>

#include <functional>

class QLabel;

class ECMFilterHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMFilterHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QLabel *placeholderLabel() const { return m_placeholderLabel; }
    QLabel *rightImageView() const { return m_rightImageView; }

    void setTitle(const QString &title);
    QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    bool isShowRightArrow() const { return m_isShowRightArrow; }
    void setIsShowRightArrow(bool show);

    std::function<void()> onTapNextBlock;

    void onTapNextAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyVisibility();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_placeholderLabel = nullptr;
    QLabel *m_rightImageView = nullptr;
    QString m_detail;
    bool m_isShowRightArrow = false;
    bool m_pressed = false;
};
