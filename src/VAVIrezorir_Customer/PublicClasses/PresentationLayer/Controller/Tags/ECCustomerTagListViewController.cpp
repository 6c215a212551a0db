#include "ECCustomerTagListViewController.h"

#include "ECCustomerPickerStyle.h"
#include "ECCustomerTagCell.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNScreen.h"

#include <QPointer>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerTagListViewController::ECCustomerTagListViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    setObjectName(QStringLiteral("ECCustomerTagListViewController"));
    loadViewIfNeeded();
}

ECCustomerTagListViewController::~ECCustomerTagListViewController()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void ECCustomerTagListViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_isClear = true;

    m_cancelBtn = new QNGeneralButtonsViewButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("tagSheetCancel"));
    m_cancelBtn->setTitleFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_cancelBtn->setTitleColor(ecPickerStyle::theme(ecPickerStyle::kMainFourId));
    m_cancelBtn->setLayerBackgroundColor(ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    connect(m_cancelBtn, &QAbstractButton::clicked, this, [this] { onClickCancelBtnAction(); });
    m_cancelBtn->show();

    m_confirmBtn = new QNGeneralButtonsViewButton(this);
    m_confirmBtn->setObjectName(QStringLiteral("tagSheetConfirm"));
    m_confirmBtn->setTitle(QStringLiteral("确定"));
    m_confirmBtn->setTitleFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_confirmBtn->setTitleColor(Qt::white);
    connect(m_confirmBtn, &QAbstractButton::clicked, this, [this] { onClickConfirmBtnAction(); });
    m_confirmBtn->show();

    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("tagSheetTable"));
    m_tableView->setGeometry(0, 0, 0, 0);
    m_tableView->setAutoFillBackground(true);
    ecPickerStyle::setBackground(m_tableView, ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    ecPickerStyle::setBackground(m_tableView->viewport(), ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_tableView->setRowHeight(ecPickerStyle::kRowHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    subViewsLayout();
}

void ECCustomerTagListViewController::setIsRadio(bool isRadio)
{
    m_isRadio = isRadio;
    subViewsLayout();
}

void ECCustomerTagListViewController::setTableDataSource(const ECCTagsAttrValueModelList &values)
{
    m_datasource = values;
    m_openedChoice.clear();
    for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource))
        m_openedChoice.append(value && value->isSelected);
    subViewsLayout();
}

void ECCustomerTagListViewController::subViewsLayout()
{
    if (!m_tableView)
        return;
    m_cancelBtn->setTitle(m_isRadio ? QStringLiteral("不使用标签") : QStringLiteral("重置"));
    m_confirmBtn->setVisible(!m_isRadio);
    const qsizetype count = m_datasource.size();
    // Seven values already take the full height.
    m_tableHeight = count < ecPickerStyle::kSheetScrollFrom ? int(count) * ecPickerStyle::kRowHeight : ecPickerStyle::kTableMaxHeight;
    placeSubViews();
    setConfirmColour();
    m_tableView->reloadData();
}

void ECCustomerTagListViewController::placeSubViews()
{
    if (!m_tableView)
        return;
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const int h = height() > 0 ? height() : int(QNScreen::mainScreenHeight());
    const int screen = int(QNScreen::mainScreenWidth());
    const int buttonHeight = ecPickerStyle::kSheetButtonHeight + ecPickerStyle::bottomInset();
    const int top = h - buttonHeight;
    if (m_isRadio) {
        m_cancelBtn->setGeometry(0, top, screen, buttonHeight);
    } else {
        m_cancelBtn->setGeometry(0, top, screen / 2, buttonHeight);
        m_confirmBtn->setGeometry(screen / 2, top, screen - screen / 2, buttonHeight);
    }
    m_tableView->setGeometry(0, top - m_tableHeight, w, m_tableHeight);
}

void ECCustomerTagListViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placeSubViews();
}

void ECCustomerTagListViewController::setConfirmColour()
{
    if (!m_confirmBtn)
        return;
    bool any = false;
    for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource))
        any = any || (value && value->isSelected);
    m_confirmBtn->setLayerBackgroundColor(any ? ecPickerStyle::theme(ecPickerStyle::kMainOneId) : ecPickerStyle::hex(ecPickerStyle::kConfirmIdleHex));
}

int ECCustomerTagListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_datasource.size());
}

QNTableViewCell *ECCustomerTagListViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECCustomerTagCell *>(
        tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(ECCustomerTagCell::kReuseIdentifier)));
    if (!cell)
        cell = new ECCustomerTagCell;
    cell->setIsRadio(m_isRadio);
    cell->setCellData(m_datasource.value(indexPath.row));
    return cell;
}

double ECCustomerTagListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ecPickerStyle::kRowHeight;
}

void ECCustomerTagListViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (!isPresented() || m_answered)
        return;
    const ECCTagsAttrValueModelPtr picked = m_datasource.value(indexPath.row);
    if (!picked)
        return;
    if (m_isRadio) {
        for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
            if (value)
                value->isSelected = value == picked;
        }
        m_isClear = false;
        QPointer<ECCustomerTagListViewController> self(this);
        answer({picked->attrId});
        if (self)
            dismiss();
        return;
    }
    picked->isSelected = !picked->isSelected;
    setConfirmColour();
    const int offset = m_tableView->contentOffsetY();
    m_tableView->reloadData();
    m_tableView->setContentOffsetY(offset);
}

void ECCustomerTagListViewController::onClickConfirmBtnAction()
{
    if (m_isRadio || !isPresented() || m_answered)
        return;
    QList<qint64> ids;
    for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
        if (value && value->isSelected)
            ids.append(value->attrId);
    }
    if (ids.isEmpty()) {
        QNSVP::showSVPWithType(1, QStringLiteral("你还没有选择任何标签属性"), 2, true, {});
        return;
    }
    m_isClear = false;
    QPointer<ECCustomerTagListViewController> self(this);
    answer(ids);
    if (self)
        dismiss();
}

void ECCustomerTagListViewController::onClickCancelBtnAction()
{
    if (!isPresented() || m_answered)
        return;
    QPointer<ECCustomerTagListViewController> self(this);
    dismiss(); // clears every value's choice while isClear holds
    if (self)
        answer({});
}

void ECCustomerTagListViewController::onClickMaskBtnAction()
{
    if (!isTouchBlankViewDismiss() || !isPresented() || m_answered)
        return;
    // The values as the sheet found them; the tag itself is withdrawn by the empty answer.
    for (qsizetype i = 0; i < m_datasource.size() && i < m_openedChoice.size(); ++i) {
        if (const ECCTagsAttrValueModelPtr &value = m_datasource.at(i))
            value->isSelected = m_openedChoice.at(i);
    }
    m_isClear = false;
    QPointer<ECCustomerTagListViewController> self(this);
    const std::function<void()> blankBlock = didTouchBlankAreaBlock();
    dismiss();
    if (!self)
        return;
    answer({});
    if (blankBlock)
        blankBlock();
}

void ECCustomerTagListViewController::dismissWithCompletion(Completion completion)
{
    if (isPresented() && m_isClear) {
        for (const ECCTagsAttrValueModelPtr &value : std::as_const(m_datasource)) {
            if (value)
                value->isSelected = false;
        }
    }
    ECModalPresentationViewController::dismissWithCompletion(std::move(completion));
}

void ECCustomerTagListViewController::answer(const QList<qint64> &attrIds)
{
    if (m_answered)
        return;
    m_answered = true;
    const SelectBlock block = m_selectBlock;
    if (block)
        block(attrIds);
}
