#include "ECTextInputView.h"

#include "ECCustomerInfoStyle.h"
#include "QNLine.h"
#include "ECImagePickerController.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNSVP.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>

namespace {
// The bar is its own chooser delegate through this adapter, which lives as long as the bar.
class ECTextInputPickerAdapter : public QObject, public ECImagePickerControllerDelegate
{
public:
    explicit ECTextInputPickerAdapter(ECTextInputView *bar) : QObject(bar), m_bar(bar) {}
    void imagePickerDidFinishPickingPhotos(const QList<QImage> &photos) override { m_bar->appendPictures(photos); }

private:
    ECTextInputView *m_bar;
};

// Sizes in points.
constexpr int kECInputStripMinHeight = 10;
constexpr int kECInputPicture = 60;
constexpr int kECInputPictureMargin = 15;
constexpr int kECInputColumns = 5;
constexpr int kECInputDeleteSize = 30;
constexpr int kECInputDeleteLeft = 45;
constexpr int kECInputAddWidth = 45;
constexpr int kECInputAddHeight = 30;
constexpr int kECInputAddBottom = 15;
constexpr int kECInputAddRight = 5;
constexpr int kECInputAlbumSize = 44;
constexpr int kECInputAlbumGap = 10;
constexpr int kECInputTextTop = 5;
constexpr int kECInputTextLeft = 15;
constexpr int kECInputTextBottom = 10;
constexpr int kECInputLineBottom = 5;
constexpr int kECInputFirstTextHeight = 34;

// The nearest character boundary at or before `pos` (a character being what the user sees as
// one: a surrogate pair, a letter with its combining marks).
qsizetype ecInputBoundaryAtOrBefore(const QString &text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos);
    if (finder.isAtBoundary())
        return pos;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : previous;
}

qsizetype ecInputBoundaryAtOrAfter(const QString &text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(pos);
    if (finder.isAtBoundary())
        return pos;
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? text.size() : next;
}

void ecInputShowToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECTextInputView::ECTextInputView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerInfoStyle::paint(this, Qt::white);
    m_bgImgView = new QWidget(this);
    m_bgImgView->setObjectName(QStringLiteral("bgImgView"));
    m_bgInputView = new QWidget(this);
    m_bgInputView->setObjectName(QStringLiteral("bgInputView"));

    m_addBtn = new QPushButton(QStringLiteral("添加"), m_bgInputView);
    m_addBtn->setObjectName(QStringLiteral("addBtn"));
    m_addBtn->setFont(ECCustomerInfoStyle::fontOf(13));
    // A tap on a button leaves the text box editing; the add action ends the editing itself.
    m_addBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_addBtn, &QPushButton::clicked, this, &ECTextInputView::onClickAddBtnAction);

    m_photoAlbumBtn = new QPushButton(m_bgInputView);
    m_photoAlbumBtn->setObjectName(QStringLiteral("photoAlbumBtn"));
    m_photoAlbumBtn->setFlat(true);
    m_photoAlbumBtn->setFocusPolicy(Qt::NoFocus);
    const QImage album = QNImageAsset::imageNamed(QStringLiteral("ECCustomerRemarks_kb_openIA"));
    m_photoAlbumBtn->setIcon(QPixmap::fromImage(album));
    if (!album.isNull())
        m_photoAlbumBtn->setIconSize(album.size().boundedTo(QSize(kECInputAlbumSize, kECInputAlbumSize)));
    connect(m_photoAlbumBtn, &QPushButton::clicked, this, &ECTextInputView::onClickPhotoAlbumBtnAction);

    m_textView = new QTextEdit(m_bgInputView);
    // Remarks are words: a paste brings in text only.
    m_textView->setAcceptRichText(false);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setPlaceholderText(QStringLiteral("请输入备注内容"));
    m_textView->setFont(ECCustomerInfoStyle::fontOf(15));
    m_textView->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_textView->palette();
    palette.setColor(QPalette::Base, ECCustomerInfoStyle::theme("kAssist_sex"));
    palette.setColor(QPalette::Text, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    palette.setColor(QPalette::PlaceholderText, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kPlaceholderHex));
    m_textView->setPalette(palette);
    applyLinePositions();
    m_textView->installEventFilter(this);
    connect(m_textView, &QTextEdit::textChanged, this, &ECTextInputView::textDidChange);

    // Half a point high, along the bottom of its one-pixel row.
    auto *line = new QNLineView(ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kPlaceholderHex), m_bgInputView);
    line->setEdge(Qt::BottomEdge);
    line->setObjectName(QStringLiteral("line"));
    m_line = line;

    m_textHeight = kECInputFirstTextHeight;
    createImageUI();
    setAddBtnStyle();
}

ECTextInputView::~ECTextInputView()
{
    m_textView->removeEventFilter(this);
}

int ECTextInputView::tagOf(const QPushButton *button)
{
    return button ? button->property("tag").toInt() : 0;
}

void ECTextInputView::textDidChange()
{
    if (m_limiting || m_positioning)
        return;
    limitEdit();
    applyLinePositions();
    setAddBtnStyle();
    // The box follows its content within 36 to 100 once the text has changed.
    const double content = m_textView->document()->size().height();
    m_textHeight = int(qBound(ECCustomerInfoStyle::kInputMinHeight, content, ECCustomerInfoStyle::kInputMaxHeight));
    updateHeight();
}

void ECTextInputView::applyLinePositions()
{
    // The plain text layout places lines by the font's own spacing; the rich text layout takes a
    // fixed line height, centring each line in it. Every row then is the modifier's pitch apart,
    // and the top margin moves the first baseline onto the modifier's first.
    const double pitch = m_linePositionModifier.pointSize() * m_linePositionModifier.lineHeightMultiple;
    const QFontMetricsF metrics(m_textView->font());
    const double baselineInRow = (pitch - metrics.height()) / 2 + metrics.ascent();
    m_positioning = true;
    QTextDocument *document = m_textView->document();
    document->setDocumentMargin(0);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setTopMargin(qMax(0.0, m_linePositionModifier.baselineForRow(0) - baselineInRow));
    frame.setBottomMargin(m_linePositionModifier.paddingBottom);
    frame.setLeftMargin(4);
    frame.setRightMargin(4);
    document->rootFrame()->setFrameFormat(frame);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextBlockFormat rows;
    rows.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(rows);
    m_positioning = false;
}

bool ECTextInputView::limitEdit()
{
    const QString now = m_textView->toPlainText();
    if (now.size() <= kMaxLength) {
        m_lastText = now;
        return false;
    }
    // The edit is what differs between the text before and now; only what it brought in is
    // shortened, at the place it went in, and only at a character's end.
    const QString before = m_lastText;
    const qsizetype shorter = qMin(before.size(), now.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == now.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    prefix = ecInputBoundaryAtOrBefore(now, prefix);
    suffix = now.size() - ecInputBoundaryAtOrAfter(now, now.size() - suffix);
    QString limited;
    qsizetype caret = 0;
    const qsizetype room = kMaxLength - prefix - suffix;
    if (room < 0) {
        // What was there already passes the limit (text put back whole): keep its first 200.
        caret = ecInputBoundaryAtOrBefore(now, kMaxLength);
        limited = now.left(caret);
    } else {
        caret = qMax(prefix, ecInputBoundaryAtOrBefore(now, prefix + room));
        limited = now.left(caret) + now.right(suffix);
    }
    m_limiting = true;
    m_textView->setPlainText(limited);
    QTextCursor cursor = m_textView->textCursor();
    cursor.setPosition(int(qMin<qsizetype>(caret, limited.size())));
    m_textView->setTextCursor(cursor);
    m_limiting = false;
    m_lastText = limited;
    ecInputShowToast(QStringLiteral("输入不能超过%1字").arg(kMaxLength));
    return true;
}

void ECTextInputView::pressSendKey()
{
    setAddBtnStyle();
    // The send key is off while there is no text.
    if (m_textView->toPlainText().isEmpty())
        return;
    // Never past the limit when the text leaves the bar.
    const QString text = m_textView->toPlainText();
    if (text.size() > kMaxLength) {
        ecInputShowToast(QStringLiteral("输入不能超过%1字").arg(kMaxLength));
        m_textView->setPlainText(text.left(ecInputBoundaryAtOrBefore(text, kMaxLength)));
    }
    if (m_delegate)
        m_delegate->didSendText(m_textView->toPlainText());
}

void ECTextInputView::endEditing()
{
    setAddBtnStyle();
    if (m_delegate)
        m_delegate->didSendText(m_textView->toPlainText());
}

bool ECTextInputView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textView) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The send key: no line break goes in this way.
                pressSendKey();
                return true;
            }
            break;
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_delegate)
                m_delegate->inputTextViewWillBeginEditing(m_textView);
            break;
        }
        case QEvent::FocusOut: {
            // The window going inactive or a context menu opening ends no editing.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                endEditing();
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECTextInputView::onClickPhotoAlbumBtnAction()
{
    if (m_imageMArr.size() >= kMaxPictures) {
        ecInputShowToast(QStringLiteral("最多只能选择5张照片"));
        return;
    }
    if (!m_pickerDelegate)
        m_pickerDelegate = new ECTextInputPickerAdapter(this);
    std::unique_ptr<ECImagePickerController> picker =
        ECImagePickerController::imagePickerSelectPhotoWithDelegate(m_pickerDelegate);
    picker->setCurrentIndex(m_currentIndex);
    QWidget *from = QNCommonTool::getCurrentVC();
    picker->present(from ? from : window());
    if (m_delegate)
        m_delegate->inputView(this, 0, m_photoAlbumBtn, QVariant());
}

void ECTextInputView::onClickAddBtnAction()
{
    // Ending the editing hands the delegate this add's text; after an earlier end it has it.
    if (m_textView->hasFocus())
        m_textView->clearFocus();
    m_textView->clear();
    const QList<QImage> handed = m_imageMArr;
    m_imageMArr.clear();
    m_currentIndex = 0;
    createImageUI();
    if (m_delegate)
        m_delegate->inputView(this, 1, m_addBtn, QVariant::fromValue(handed));
    setAddBtnStyle();
}

void ECTextInputView::onClickDeleteBtnAction(QPushButton *button)
{
    removePictureAt(tagOf(button) - kDeleteTagBase);
}

void ECTextInputView::appendPictures(const QList<QImage> &pictures)
{
    for (const QImage &picture : pictures) {
        if (m_imageMArr.size() >= kMaxPictures)
            break;
        m_imageMArr.append(picture);
    }
    setAddBtnStyle();
    m_currentIndex = m_imageMArr.size();
    createImageUI();
}

void ECTextInputView::removePictureAt(int index)
{
    if (index < 0 || index >= m_imageMArr.size())
        return;
    m_imageMArr.removeAt(index);
    m_currentIndex = m_imageMArr.size();
    createImageUI();
    setAddBtnStyle();
}

void ECTextInputView::restore(const QString &text, const QList<QImage> &pictures)
{
    m_textView->setPlainText(text);
    m_imageMArr = pictures.mid(0, kMaxPictures);
    m_currentIndex = m_imageMArr.size();
    createImageUI();
    setAddBtnStyle();
}

void ECTextInputView::createImageUI()
{
    qDeleteAll(m_bgImgView->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_pictureViews.clear();
    m_deleteButtons.clear();
    const double gap = (ECCustomerInfoStyle::screenWidth() - kECInputColumns * kECInputPicture - 2 * kECInputPictureMargin)
        / (kECInputColumns - 1);
    int bottom = kECInputStripMinHeight;
    for (int i = 0; i < m_imageMArr.size(); ++i) {
        const int column = i % kECInputColumns;
        const int row = i / kECInputColumns;
        const double x = kECInputPictureMargin + (kECInputPicture + gap) * column;
        const double y = (kECInputPictureMargin + kECInputPicture) * row + kECInputPictureMargin;
        auto *picture = new QLabel(m_bgImgView);
        picture->setObjectName(QStringLiteral("picture%1").arg(i));
        picture->setGeometry(QRectF(x, y, kECInputPicture, kECInputPicture).toRect());
        picture->setPixmap(QPixmap::fromImage(m_imageMArr.at(i))
                               .scaled(picture->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        picture->show();
        m_pictureViews.append(picture);
        auto *remove = new QPushButton(m_bgImgView);
        remove->setObjectName(QStringLiteral("pictureDelete%1").arg(i));
        remove->setFlat(true);
        remove->setFocusPolicy(Qt::NoFocus);
        remove->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECCustomerRemarks_image_delete"))));
        remove->setGeometry(QRectF(x + kECInputDeleteLeft, y - kECInputPictureMargin, kECInputDeleteSize, kECInputDeleteSize).toRect());
        remove->setProperty("tag", kDeleteTagBase + i);
        connect(remove, &QPushButton::clicked, this, [this, remove] { onClickDeleteBtnAction(remove); });
        remove->show();
        remove->raise();
        m_deleteButtons.append(remove);
        bottom = int(y + kECInputPicture + kECInputPictureMargin);
    }
    m_stripHeight = bottom;
    updateHeight();
}

void ECTextInputView::setAddBtnStyle()
{
    const bool selected = !m_imageMArr.isEmpty() || !m_textView->toPlainText().trimmed().isEmpty();
    m_addBtnSelected = selected;
    m_addBtn->setEnabled(selected);
    m_addBtn->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; border-radius: 15px; background-color: %1; }")
                                .arg(ECCustomerInfoStyle::hex(selected ? ECCustomerInfoStyle::kActiveHex
                                                                       : ECCustomerInfoStyle::kPlaceholderHex)
                                         .name()));
}

void ECTextInputView::updateHeight()
{
    const int wanted = m_stripHeight + kECInputTextTop + m_textHeight + kECInputTextBottom;
    if (height() != wanted) {
        setFixedHeight(wanted);
        emit heightChanged();
    }
    layoutBar();
}

void ECTextInputView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void ECTextInputView::layoutBar()
{
    const int w = width();
    m_bgImgView->setGeometry(0, 0, w, m_stripHeight);
    const int inputHeight = kECInputTextTop + m_textHeight + kECInputTextBottom;
    m_bgInputView->setGeometry(0, m_stripHeight, w, inputHeight);
    const QRect add(w - kECInputAddRight - kECInputAddWidth, inputHeight - kECInputAddBottom - kECInputAddHeight,
                    kECInputAddWidth, kECInputAddHeight);
    m_addBtn->setGeometry(add);
    const int albumLeft = add.left() - kECInputAlbumGap - kECInputAlbumSize;
    m_photoAlbumBtn->setGeometry(albumLeft, add.center().y() - kECInputAlbumSize / 2 + 1, kECInputAlbumSize, kECInputAlbumSize);
    const int textRight = albumLeft - kECInputAlbumGap;
    m_textView->setGeometry(kECInputTextLeft, kECInputTextTop, qMax(0, textRight - kECInputTextLeft), m_textHeight);
    // Half a point, drawn as the one device pixel it rounds to.
    m_line->setGeometry(kECInputTextLeft, inputHeight - kECInputLineBottom - 1, qMax(0, textRight - kECInputTextLeft), 1);
}

#include "moc_ECTextInputView.cpp"
