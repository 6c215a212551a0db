#pragma once
// The small panel in which a text tag takes its value: the tag's name as the title, a one-line
// field (starting with the tag's text, else its name), "取消" and "确定", over the page dimmed
// at 60 %. The field holds at most 15 characters as the user sees them (an emoji or a letter
// with its accents is one; a composition counts once committed): an insertion past that is
// refused, a replacement of selected text is taken and judged on "确定". "确定" hands the text
// back as typed, once, and closes; an over-long text or one of only spaces and tabs is refused
// with a toast and the panel stays. "取消" or a touch outside the panel closes it and hands
// nothing back. The panel rises above the on-screen keyboard while it is up.
//
//     ECTagTextPopController::popWithModel(tag, [](const QString &text) { ... })->show();
// The caller keeps no pointer: the presented overlay deletes itself after it closed. GUI thread.

#include "ECCTagsPageListModel.h"
#include "ECPresentationOverlay.h"

#include <functional>

class ECEditGateTextField;
class QLabel;
class QNGeneralButtonsViewButton;

class ECTagTextPopController : public ECPresentationOverlay
{
    Q_OBJECT
public:
    using FinishedBlock = std::function<void(const QString &text)>;

    static constexpr int kTextMaxLength = 15;

    explicit ECTagTextPopController(QWidget *parent = nullptr);

    static ECTagTextPopController *popWithModel(const ECCTagsPageListModelPtr &model, FinishedBlock finishedBlock);
    // Over the key window's root page; the field takes the keyboard.
    void show();

    ECCTagsPageListModelPtr model() const { return m_model; }
    void setModel(const ECCTagsPageListModelPtr &model);
    FinishedBlock finishedBlock() const { return m_finishedBlock; }
    void setFinishedBlock(FinishedBlock block) { m_finishedBlock = std::move(block); }

    QWidget *popView() const { return m_popView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ECEditGateTextField *textField() const { return m_textField; }
    QNGeneralButtonsViewButton *cancelButton() const { return m_cancelButton; }
    QNGeneralButtonsViewButton *confirmButton() const { return m_confirmButton; }
    // The panel's bottom edge above the window's bottom edge, and its value with no keyboard up.
    double popViewBCon() const { return m_popViewBCon; }
    double restingPopViewBCon() const { return m_restingBCon; }

    // Characters as the user sees them (grapheme clusters).
    static int visibleLength(const QString &text);

protected:
    void viewDidLoad() override;
    void onClickMaskBtnAction() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChangeCharacters(qsizetype location, qsizetype length, const QString &replacement) const;
    void keyboardWillChange(double fromTop, double toTop, double duration);
    void moveBottomTo(double value, double duration);
    void placePopView();
    void onClickConfirmAction();
    void onClickCancelAction();

    ECCTagsPageListModelPtr m_model;
    FinishedBlock m_finishedBlock;
    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    QNGeneralButtonsViewButton *m_cancelButton = nullptr;
    QNGeneralButtonsViewButton *m_confirmButton = nullptr;
    double m_popViewBCon = 0;
    double m_restingBCon = 0;
    bool m_finished = false;
};
