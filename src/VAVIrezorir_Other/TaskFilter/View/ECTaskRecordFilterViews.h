#pragma once
// The filter page's parts: a section header (title, placeholder or value, optional arrow and
// separator), a task-type chip and the bottom bar (reset or cancel, confirm). Passive views
// that report taps through their blocks. GUI thread; owned by the filter page.

#include "ECTaskRecordFilterModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECTaskRecordFilterHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaskRecordFilterHeaderView(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // Shown in the subtitle label in a pale colour; an empty placeholder hides the label.
    void setPlaceholder(const QString &placeholder);
    // A non-empty text replaces the placeholder; an empty one changes nothing.
    void setSubTitle(const QString &subTitle);
    void setShowArrow(bool show);
    void setIsShowSeparatedLine(bool show);

    QLabel *itemLabel() const { return m_itemLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QLabel *arrowImg() const { return m_arrowImg; }
    QWidget *separatedLine() const { return m_separatedLine; }
    std::function<void()> tapBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showSubTitle();
    QLabel *m_itemLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QString m_subTitle; // the full range; the label may show it shortened
    QLabel *m_arrowImg = nullptr;
    QWidget *m_separatedLine = nullptr;
    bool m_pressed = false;
};

class ECTaskRecordFilterCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECTaskRecordFilterCell(QWidget *parent = nullptr);

    const ECTaskRecordFilterItemModel &cellModel() const { return m_cellModel; }
    void setCellModel(const ECTaskRecordFilterItemModel &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    std::function<void(const ECTaskRecordFilterItemModel &)> tapBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECTaskRecordFilterItemModel m_cellModel;
    QLabel *m_titleLabel = nullptr;
    bool m_pressed = false;
};

class ECTaskRecordFilterBottomView : public QWidget
{
    Q_OBJECT
public:
    // Button tags; the block receives the tag minus kResetTag.
    static constexpr int kResetTag = 820;
    static constexpr int kConfirmTag = 821;
    static constexpr int kCancelTag = 822;

    explicit ECTaskRecordFilterBottomView(QWidget *parent = nullptr);

    bool isReset() const { return m_isReset; }
    // true: left button "重置" (tag 820); false: "取消" (tag 822).
    void setIsReset(bool isReset);
    std::function<void(qint64 index)> bottomViewBlock;

    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }
    int leftTag() const { return m_leftTag; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buttonAction(int tag);

    bool m_isReset = false;
    int m_leftTag = kCancelTag;
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    QWidget *m_lineView = nullptr;
};
