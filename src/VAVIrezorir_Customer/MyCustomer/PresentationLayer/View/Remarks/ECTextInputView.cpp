/*
 * Collects a remark's text and pictures and hands them to the delegate. A text change runs
 * limitEdit, updateAddButton and updateHeight in that order, so the last two see the shortened
 * text. Changes to m_pictures end in rebuildPictures, which remakes the grid and then refreshes
 * button and height as well. updateHeight stores m_textHeight, from which resizeEvent works out
 * how the bar is split between grid and input row.
 */
#include "ECTextInputView.h"

#include "ECCustomerInfoStyle.h"
#include "ECImagePickerController.h"
#include "QNImageAsset.h"
#include "QNSVP.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The bar is its own picker delegate through this adapter, which lives as long as the bar.
class ECTextInputPickerAdapter : public QObject, public ECImagePickerControllerDelegate
{
public:
    ECTextInputPickerAdapter(ECTextInputView *bar) : QObject(bar), m_bar(bar) {}
    void imagePickerDidFinishPickingPhotos(const QList<QImage> &photos) override
    {
        // Pictures beyond the limit are dropped by appendPictures. Returning the focus to the text
        // box lets the user type on.
        m_bar->appendPictures(photos);
        m_bar->textView()->setFocus();
    }

private:
    ECTextInputView *m_bar;
};

constexpr int kInputButtonSize = 34;
constexpr int kInputAddWidth = 56;
constexpr int kInputDeleteSize = 30;
} // namespace

ECTextInputView::ECTextInputView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerInfoStyle::paint(this, ECCustomerInfoStyle::theme("kAssist_sex"));
    m_pictureGrid = new QWidget(this);
    m_pictureGrid->setObjectName(QStringLiteral("pictureGrid"));
    m_textView = new QPlainTextEdit(this);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setPlaceholderText(QStringLiteral("请输入备注内容"));
    m_textView->setFont(ECCustomerInfoStyle::fontOf(15));
    ECCustomerInfoStyle::textColour(m_textView, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    QPalette palette = m_textView->palette();
    palette.setColor(QPalette::PlaceholderText, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kPlaceholderHex));
    m_textView->setPalette(palette);
    m_textView->installEventFilter(this);
    // The handler uses m_addButton, which is made further down, so the text must not be changed
    // before that.
    connect(m_textView, &QPlainTextEdit::textChanged, this, [this] {
        limitEdit();
        updateAddButton();
        updateHeight();
    });
    m_photoButton = new QPushButton(this);
    m_photoButton->setObjectName(QStringLiteral("photoButton"));
    m_photoButton->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECCustomerRemarks_kb_openIA"))));
    m_photoButton->setFlat(true);
    connect(m_photoButton, &QPushButton::clicked, this, &ECTextInputView::onClickPhotoAlbumBtnAction);
    m_addButton = new QPushButton(QStringLiteral("添加"), this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_addButton->setFont(ECCustomerInfoStyle::fontOf(13));
    connect(m_addButton, &QPushButton::clicked, this, &ECTextInputView::onClickAddBtnAction);
    updateAddButton();
}

int ECTextInputView::textViewHeight() const
{
    return m_textHeight;
}

// Keeps the text within kMaxLength by shortening the latest edit, not the end of the text.
// m_lastText holds the last accepted text and is what the edit is compared with, so each way out
// that accepts a text must update it.
void ECTextInputView::limitEdit()
{
    if (m_limiting)
        return;
    const QString now = m_textView->toPlainText();
    if (now.size() <= kMaxLength) {
        m_lastText = now;
        return;
    }
    // The edit is what differs between the text before and now; only what it brought in is
    // shortened, at the place it went in.
    const QString &before = m_lastText;
    // Example: 5 characters pasted at position 10 into 198 give 203, with prefix 10 and suffix
    // 188. The excess is 3, so 2 of the 5 are kept, the result has 200 and the cursor goes to 12.
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(before.size(), now.size());
    while (prefix < shorter && before.at(prefix) == now.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps the suffix from overlapping the prefix: from "aa" to "aaa" the prefix is 2
    // and the suffix 0, leaving one inserted "a".
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    const QString kept = inserted.left(qMax<qsizetype>(0, inserted.size() - (now.size() - kMaxLength)));
    QString limited = now.left(prefix) + kept + now.right(suffix);
    if (limited.size() > kMaxLength)
        limited = limited.left(kMaxLength);
    // setPlainText emits textChanged again; the flag makes the nested call return at once, while
    // button and height still follow the shortened text.
    m_limiting = true;
    m_textView->setPlainText(limited);
    QTextCursor cursor = m_textView->textCursor();
    // setPlainText moves the cursor to the start, so it is put back behind the kept part of the
    // edit.
    cursor.setPosition(int(qMin<qsizetype>(prefix + kept.size(), limited.size())));
    m_textView->setTextCursor(cursor);
    m_limiting = false;
    m_lastText = limited;
    QNSVP::showSVPWithType(2, QStringLiteral("输入不能超过%1字").arg(kMaxLength), 2, false, nullptr);
}

void ECTextInputView::sendText()
{
    if (m_delegate)
        m_delegate->didSendText(m_textView->toPlainText());
}

// Watches the text box. Return and Enter send the text and are swallowed, so they add no line
// break; losing the focus sends it too. The delegate can therefore get the same text more than
// once and must treat didSendText as the current text, not as an add.
bool ECTextInputView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textView) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                sendText();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            if (m_delegate)
                m_delegate->inputTextViewWillBeginEditing(this);
        } else if (event->type() == QEvent::FocusOut) {
            sendText();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECTextInputView::onClickPhotoAlbumBtnAction()
{
    if (m_pictures.size() >= kMaxPictures) {
        QNSVP::showSVPWithType(2, QStringLiteral("最多只能选择5张照片"), 2, false, nullptr);
        return;
    }
    // The adapter is made on first use and kept for later picks; as a child of the bar it is
    // deleted with it.
    if (!m_pickerDelegate)
        m_pickerDelegate = new ECTextInputPickerAdapter(this);
    std::unique_ptr<ECImagePickerController> picker =
        ECImagePickerController::imagePickerSelectPhotoWithDelegate(m_pickerDelegate);
    picker->setCurrentIndex(m_pictures.size());
    picker->present(window());
    if (m_delegate)
        m_delegate->inputView(this, 0, m_photoButton, QVariant());
}

void ECTextInputView::onClickAddBtnAction()
{
    // The same test as in updateAddButton, needed here because this method is public: spaces alone
    // are no remark, but a picture without text is enough.
    if (m_pictures.isEmpty() && m_textView->toPlainText().trimmed().isEmpty())
        return;
    // The text goes first, so the delegate holds this add's text whether the box had the focus.
    sendText();
    // Copied before the bar is emptied, as the delegate gets the pictures last. By then the bar is
    // already empty, so the delegate may call restore() from inside the call.
    const QList<QImage> handed = m_pictures;
    m_textView->clear();
    m_pictures.clear();
    rebuildPictures();
    if (m_delegate)
        m_delegate->inputView(this, 1, m_addButton, QVariant::fromValue(handed));
}

void ECTextInputView::appendPictures(const QList<QImage> &pictures)
{
    for (const QImage &picture : pictures) {
        if (m_pictures.size() >= kMaxPictures)
            break;
        m_pictures.append(picture);
    }
    rebuildPictures();
}

void ECTextInputView::removePictureAt(int index)
{
    if (index < 0 || index >= m_pictures.size())
        return;
    m_pictures.removeAt(index);
    rebuildPictures();
}

void ECTextInputView::restore(const QString &text, const QList<QImage> &pictures)
{
    m_textView->setPlainText(text);
    // Replaces the pictures held instead of adding to them, and keeps the first five at most.
    m_pictures = pictures.mid(0, kMaxPictures);
    rebuildPictures();
}

// Remakes the whole grid from m_pictures, so each delete button's captured index matches its
// picture again after a removal.
void ECTextInputView::rebuildPictures()
{
    qDeleteAll(m_pictureGrid->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_deleteButtons.clear();
    // What the screen width leaves after pictures and side margins is shared among the gaps
    // between columns. Picture i goes to column i % columns and row i / columns: with 3 columns,
    // index 4 is in column 1 of row 1.
    const double gap = (ECCustomerInfoStyle::screenWidth() - ECCustomerInfoStyle::kRemarkColumns * ECCustomerInfoStyle::kRemarkPicture - 2 * ECCustomerInfoStyle::kRemarkMargin) / (ECCustomerInfoStyle::kRemarkColumns - 1);
    for (int i = 0; i < m_pictures.size(); ++i) {
        const int x = int(ECCustomerInfoStyle::kRemarkMargin + (ECCustomerInfoStyle::kRemarkPicture + gap) * (i % ECCustomerInfoStyle::kRemarkColumns));
        const int y = int(ECCustomerInfoStyle::kRemarkMargin + (ECCustomerInfoStyle::kRemarkMargin + ECCustomerInfoStyle::kRemarkPicture) * (i / ECCustomerInfoStyle::kRemarkColumns));
        auto *thumb = new QLabel(m_pictureGrid);
        thumb->setGeometry(x, y, int(ECCustomerInfoStyle::kRemarkPicture), int(ECCustomerInfoStyle::kRemarkPicture));
        // Scaled to cover the whole square; the label clips what sticks out.
        thumb->setPixmap(QPixmap::fromImage(m_pictures.at(i)).scaled(thumb->size(), Qt::KeepAspectRatioByExpanding,
                                                                     Qt::SmoothTransformation));
        // A child added to a parent that is already visible stays hidden until shown.
        thumb->show();
        auto *remove = new QPushButton(m_pictureGrid);
        remove->setObjectName(QStringLiteral("pictureDelete%1").arg(i));
        remove->setFlat(true);
        remove->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECCustomerRemarks_image_delete"))));
        remove->setGeometry(x + int(ECCustomerInfoStyle::kRemarkPicture) - kInputDeleteSize / 2, y - kInputDeleteSize / 2 + 8,
                            kInputDeleteSize, kInputDeleteSize);
        remove->show();
        remove->raise();
        connect(remove, &QPushButton::clicked, this, [this, i] { removePictureAt(i); });
        m_deleteButtons.append(remove);
    }
    updateAddButton();
    updateHeight();
}

void ECTextInputView::updateAddButton()
{
    const bool active = !m_pictures.isEmpty() || !m_textView->toPlainText().trimmed().isEmpty();
    m_addButton->setEnabled(active);
    m_addButton->setStyleSheet(QStringLiteral("QPushButton { color: white; border-radius: 15px; background-color: %1; }")
                                   .arg(ECCustomerInfoStyle::hex(active ? ECCustomerInfoStyle::kActiveHex : ECCustomerInfoStyle::kPlaceholderHex).name()));
}

// A QPlainTextEdit's document reports its height in lines, not pixels, hence the product with the
// line spacing. Three lines at a spacing of 18 with a margin of 4 give 3 * 18 + 8 = 62.
void ECTextInputView::updateHeight()
{
    // The box grows with its lines from 36 to 100 points and scrolls beyond.
    const double content = m_textView->document()->size().height() * QFontMetricsF(m_textView->font()).lineSpacing()
        + 2 * m_textView->document()->documentMargin();
    const int clamped = int(qBound(ECCustomerInfoStyle::kInputMinHeight, content, ECCustomerInfoStyle::kInputMaxHeight));
    // Rounds up to full rows: with 3 columns, 5 pictures take 2. The grid has a margin above each
    // row and one below the last.
    const int rows = m_pictures.isEmpty() ? 0 : int((m_pictures.size() + ECCustomerInfoStyle::kRemarkColumns - 1) / ECCustomerInfoStyle::kRemarkColumns);
    const int grid = rows ? int(rows * (ECCustomerInfoStyle::kRemarkPicture + ECCustomerInfoStyle::kRemarkMargin) + ECCustomerInfoStyle::kRemarkMargin) : 0;
    m_textHeight = clamped;
    // The 16 is 8 above and 8 below the text box; resizeEvent subtracts the same 16 to get the
    // grid's height back, so the two must agree.
    const int wanted = grid + clamped + 16;
    if (height() != wanted) {
        setFixedHeight(wanted);
        emit heightChanged();
    }
    // Called directly because no resize event comes when the height stays the same, and a hidden
    // widget gets its event later. The null event tells resizeEvent to skip the base class.
    resizeEvent(nullptr);
}

void ECTextInputView::resizeEvent(QResizeEvent *event)
{
    if (event)
        QWidget::resizeEvent(event);
    const int w = width();
    const int gridHeight = height() - m_textHeight - 16;
    m_pictureGrid->setGeometry(0, 0, w, qMax(0, gridHeight));
    const int rowTop = qMax(0, gridHeight) + 8;
    m_photoButton->setGeometry(10, rowTop + (m_textHeight - kInputButtonSize) / 2, kInputButtonSize, kInputButtonSize);
    // At a width of 375 the text box starts at 52 and is 375 - 20 - 34 - 56 - 16 = 249 wide. It
    // ends at 301, 8 before the add button at 309.
    m_textView->setGeometry(10 + kInputButtonSize + 8, rowTop, qMax(0, w - 2 * 10 - kInputButtonSize - kInputAddWidth - 16),
                            m_textHeight);
    m_addButton->setGeometry(w - 10 - kInputAddWidth, rowTop + (m_textHeight - 30) / 2, kInputAddWidth, 30);
}
