#pragma once
// A key/value row that unfolds in place to show its sub-rows (the row's `content`) in a
// container under it. The fold state lives in the row (`isFold`), so a reused cell shows each
// row in its own state. Sub-row views are tagged 1000 + index, made once and reused. Sized by
// heightForWidth. Owned by its table; GUI thread.

#include "QNCommonCellModel.h"
#include "QNFoldCellBase.h"
#include "QNLatestRequest.h"

#include <functional>

#include <QLabel>
class QPushButton;
class QNCommonSubFoldView;
class QNRichTextLabel;

class QNCommonFoldCell : public QNFoldCellBase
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
    QPushButton *tipsButton() const { return m_tipsButton; }
    QWidget *imgArrow() const { return m_imgArrow; }
    QPushButton *expandBtn() const { return m_expandBtn; }
    QWidget *customContentView() const { return m_customContentView; }
    QWidget *lineView() const { return m_lineView; }
    // The container's view of that tag, or null.
    QNCommonSubFoldView *viewWithTag(int tag) const;

    void reSetModel(const QNCommonCellModelPtr &model, const QList<QNCommonCellModelPtr> &dataList);
    void resetSubviewConstraints();
    void removeAllContentViewConstraints();
    // A tap on the row: flips the fold state when there are sub-rows.
    void tabEvent() override;
    void showTipsAction();

    bool isShowExpandBtn() const { return m_isShowExpandBtn; }
    void setIsShowExpandBtn(bool show);
    bool isShowTipsBtn() const { return m_isShowTipsBtn; }
    void setIsShowTipsBtn(bool show);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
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
    QPushButton *m_tipsButton = nullptr;
    QPushButton *m_expandBtn = nullptr;
    QWidget *m_customContentView = nullptr;
    QWidget *m_lineView = nullptr;
    QNLatestRequest m_fillRequests;
};
