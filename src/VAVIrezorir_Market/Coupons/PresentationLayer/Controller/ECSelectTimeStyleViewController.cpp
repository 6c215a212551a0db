/*
 * Offers the validity styles in a sheet, reports the tapped one and closes. The chosen index is
 * kept here as well as in the view, which styleView() creates on first use.
 */
#include "ECSelectTimeStyleViewController.h"

#include "ECSelectTimeStyleView.h"

ECSelectTimeStyleViewController::ECSelectTimeStyleViewController(QWidget *parent)
    : ECBasePopViewController(parent)
{
    loadViewIfNeeded();
}

ECSelectTimeStyleView *ECSelectTimeStyleViewController::styleView()
{
    if (!m_styleView)
        m_styleView = new ECSelectTimeStyleView;
    // Created without a parent; viewDidLoad hands it to the sheet through addContentSubview.
    return m_styleView;
}

void ECSelectTimeStyleViewController::setSelectIndex(qint64 selectIndex)
{
    m_selectIndex = selectIndex;
    styleView()->setSelectIndex(selectIndex);
}

void ECSelectTimeStyleViewController::viewDidLoad()
{
    ECBasePopViewController::viewDidLoad();
    styleView()->setSelectIndex(m_selectIndex);
    addContentSubview(styleView());
    QPointer<ECSelectTimeStyleViewController> self(this);
    styleView()->onClickBtnBlock = [self](qint64 style) {
        if (!self)
            return;
        // Stored before the callback, so selectIndex() already returns the new style inside it.
        self->m_selectIndex = style;
        if (self->onClickBtnBlock)
            self->onClickBtnBlock(style);
        // Checked again because the callback may have deleted the sheet.
        if (self)
            self->dismiss();
    };
}

#include "moc_ECSelectTimeStyleViewController.cpp"
