#pragma once
// One sub-row of an expanded fold row: key and value in 13-point text. Made once per index
// by the fold cell and reused on every later expansion. GUI thread.

#include "QNCommonCellModel.h"

#include <QWidget>

class QLabel;
class QNRichTextLabel;

class QNCommonSubFoldView : public QWidget
{
    Q_OBJECT
public:
    explicit QNCommonSubFoldView(QWidget *parent = nullptr);

    const QNCommonCellModelPtr &model() const { return m_model; }
    void setModel(const QNCommonCellModelPtr &model);
    QLabel *labTitle() const { return m_labTitle; }
    QNRichTextLabel *labContent() const { return m_labContent; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int heightForWidth(int width) const override;
    // The height a view showing `model` takes at `width`, worked out without making one.
    static int heightForModel(const QNCommonCellModelPtr &model, int width);
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    double keyWidth() const;

    QNCommonCellModelPtr m_model;
    QLabel *m_labTitle = nullptr;
    QNRichTextLabel *m_labContent = nullptr;
    int m_tag = 0;
};
