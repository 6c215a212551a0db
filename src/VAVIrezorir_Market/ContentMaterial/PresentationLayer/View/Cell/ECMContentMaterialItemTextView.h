#pragma once
// The card's share text, folded to five lines behind a "全文" button. The fold state lives in the
// item (isOpening), so it follows the item across reuse and reloads; a tap on "全文" opens the
// text for good and raises the fold event. The text is measured by the same rules the label
// draws with, so heightForItem() of a not yet filled card equals the height the part takes.
// GUI thread; owned by its cell.

#include "ECMContentMaterialListItemModel.h"

#include <QFont>
#include <QWidget>

#include <functional>

class ECCopyLabel;
class QPushButton;

class ECMContentMaterialItemTextView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialItemTextView(QWidget *parent = nullptr);

    ECCopyLabel *detailLabel() const { return m_detailLabel; }
    QPushButton *foldBtn() const { return m_foldBtn; }
    qint64 foldLineCount = 5;
    const ECMContentMaterialListItemModelPtr &dataModel() const { return m_dataModel; }
    std::function<void()> onClickFoldBtnBlock;

    void dataFill(const ECMContentMaterialListItemModelPtr &item);
    // Takes `item` (equal to the one shown: the same text and fold state) without filling anew.
    void keepItem(const ECMContentMaterialListItemModelPtr &item) { m_dataModel = item; }

    // The space above the button, its height and the label's height as the fold style set them.
    double foldTopCon() const { return m_foldTop; }
    double foldBtnHeightCon() const { return m_foldBtnHeight; }
    double detailLabelHeightCon() const { return m_labelHeight; }
    // The part's whole height: label, button and the space below.
    double partHeight() const;

    double getActualHeight() const;
    double getFoldHeight() const;
    bool isShowFoldBtn() const;
    // Applies the fold style for the item; `afterAction` runs when the text is foldable.
    void changeFoldBtnStyle(const std::function<void(const ECMContentMaterialListItemModelPtr &)> &afterAction = {});

    // The part's height for `item`, without a view.
    static double heightForItem(const ECMContentMaterialListItemModelPtr &item);
    // The face the text is drawn and measured with.
    static QFont detailFont();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct FoldPlanView
    {
        double labelHeight = 0;
        bool foldable = false;
    };
    // The label's text laid out once for its fold: the item's shared measure when the label
    // shows the item's text in the detail font.
    FoldPlanView currentPlan() const;
    void setDetailLabelHeight(double height);
    void onClickFoldBtnAction();
    void place();

    ECCopyLabel *m_detailLabel = nullptr;
    QPushButton *m_foldBtn = nullptr;
    ECMContentMaterialListItemModelPtr m_dataModel;
    double m_foldTop = 0;
    double m_foldBtnHeight = 0;
    double m_labelHeight = 0;
};
