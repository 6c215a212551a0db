#pragma once
// A key/value row that unfolds in place to show its sub-rows (the row's `content`) in a
// container under it. The fold state lives in the row (`isFold`), so a reused cell shows each
// row in its own state. Sub-row views are tagged 1000 + index, made once and reused. Sized by
// heightForWidth. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <functional>

#include <QLabel>
class QPushButton;
class QNCommonSubFoldView;
class QNRichTextLabel;

class QNCommonFoldCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kSubViewTagBase = 1000;
    static constexpr int kSubViewSpacing = 5;

    explicit QNCommonFoldCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                              QWidget *parent = nullptr);

    static QNCommonFoldCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<QNCommonFoldCell>(tableView);
    }

    std::function<void(QNCommonFoldCell *)> tapAction;
    std::function<void()> onTapExpandBtnAction;
    std::function<void()> onTapTipsBtnAction;

    const QNCommonCellModelPtr &commonModel() const { return m_commonModel; }
    const QList<QNCommonCellModelPtr> &dataList() const { return m_dataList; }
    QLabel *labTitle() const { return m_labTitle; }
    QNRichTextLabel *labContent() const { return m_labContent; }
    QPushButton *tipsButton() const { return m_tipsButton; }
    QWidget *imgArrow() const { return m_imgArrow; }
    QPushButton *expandBtn() const { return m_expandBtn; }
    QWidget *customContentView() const { return m_customContentView; }
    QWidget *lineView() const { return m_lineView; }
    // Rotation of the arrow in degrees (180 while expanded).
    int arrowRotation() const { return m_arrowRotation; }
    // The container's view of that tag, or null.
    QNCommonSubFoldView *viewWithTag(int tag) const;

    void reSetModel(const QNCommonCellModelPtr &model, const QList<QNCommonCellModelPtr> &dataList);
    void resetSubviewConstraints();
    void removeAllContentViewConstraints();
    // A tap on the row: flips the fold state when there are sub-rows.
    void tabEvent();
    void showTipsAction();

    bool isShowExpandBtn() const { return m_isShowExpandBtn; }
    void setIsShowExpandBtn(bool show);
    bool isShowTipsBtn() const { return m_isShowTipsBtn; }
    void setIsShowTipsBtn(bool show);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    double topRowHeight(int width) const;
    double containerHeight(int width) const;
    double valueWidth(int width) const;

    bool m_isShowExpandBtn = false;
    bool m_isShowTipsBtn = false;
    QNCommonCellModelPtr m_commonModel;
    QList<QNCommonCellModelPtr> m_dataList;
    QLabel *m_labTitle = nullptr;
    QNRichTextLabel *m_labContent = nullptr;
    QPushButton *m_tipsButton = nullptr;
    QLabel *m_imgArrow = nullptr;
    QPushButton *m_expandBtn = nullptr;
    QWidget *m_customContentView = nullptr;
    QWidget *m_lineView = nullptr;
    int m_arrowRotation = 0;
    quint64 m_fillGeneration = 0;
};
