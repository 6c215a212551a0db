/*
 * Fills a picker's colours and hooks so that its pages come out restyled, and builds the album
 * title that sits in the picker's bar. configWithImagePicker has to run before the picker is
 * presented, because presentFrom reads the colours while it builds the grid page and then calls
 * the hooks set here. The refresh and layout hooks run after the page has updated its own
 * controls, so they restyle and place the done button again on each pass. The chosen count travels
 * as text in the page's number label, from which configCount reads it back.
 */
#include "PZPImagePickerConfig.h"

#include "PZPAlbumPickerView.h"
#include "PZPFilterTitleView.h"
#include "PZPImagePickerStyle.h"
#include "PhotoAlbum.h"
#include "PZPPhotoPickerController.h"
#include "QNStyleKit.h"
#include "UIImage_PZPAdd.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThreadPool>
#include <QPushButton>

namespace {

QColor configColour(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }

// Writes the alpha on QColor's 0 to 255 scale: opaque white becomes rgba(255,255,255,255) and
// Qt::transparent becomes rgba(0,0,0,0).
QString configRgba(const QColor &colour)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

// Has to be repeated on each refresh: pickerRefreshTools sets the check mark from the picker's own
// flag just before the refresh hook runs, which would clear the lock's mark while that flag is
// false.
void configLockOriginal(QPushButton *original)
{
    original->setEnabled(true);
    original->setChecked(true);
    // Shown selected and never switched off: the button stops reacting to touches.
    original->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    original->setFocusPolicy(Qt::NoFocus);
}

void configWhiteTitles(QPushButton *button, const char *checkedTitle)
{
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #%1; }"
                                         " QPushButton:checked { color: #%2; }")
                              .arg(QLatin1String(PZPImagePickerStyle::kWhite), QLatin1String(checkedTitle)));
}

// One list shared by the titles of all pickers, so a new picker can show the albums of an earlier
// fetch until its own arrives. There is no lock: read and replace it on the GUI thread only.
QList<PZPAlbumModel> &configAlbums()
{
    static QList<PZPAlbumModel> albums;
    return albums;
}

// A missing label or a text that is not a number counts as 0, which gives the done button its
// plain title.
int configCount(QLabel *numberLabel) { return numberLabel ? numberLabel->text().toInt() : 0; }

} // namespace

void PZPImagePickerConfig::configWithImagePicker(PZPPhotoPickerController *picker)
{
    m_imagePickerVc = picker;
    if (!picker)
        return;
    picker->naviBgColor = configColour(PZPImagePickerStyle::kBar);
    // This picker offers photos only (no video, no camera cell); single choice shows the select button.
    picker->showSelectBtn = true;
    // The pages copy the two button colours when they are built, so a later change here would not
    // reach a page that already exists.
    picker->oKButtonTitleColorNormal = configColour(PZPImagePickerStyle::kWhite);
    picker->oKButtonTitleColorDisabled = configColour(PZPImagePickerStyle::kDoneDisabledTitle);
    picker->naviTitleColor = QColor(Qt::transparent);
    configPhotoPicker();
    configPhotoPreview();
    configLeftBarButton();
}

void PZPImagePickerConfig::configPhotoPicker()
{
    if (!m_imagePickerVc)
        return;
    QPointer<PZPImagePickerConfig> weak(this);
    m_imagePickerVc->photoPickerPageUIConfigBlock = [weak](PZPPhotoPickerGridPage *page) {
        if (!weak)
            return;
        if (weak->onlyOriginal())
            configLockOriginal(page->originalPhotoButton());
        configWhiteTitles(page->originalPhotoButton(), PZPImagePickerStyle::kWhite);
        page->bottomToolBar()->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(PZPImagePickerStyle::kToolBar)));
        configWhiteTitles(page->previewButton(), PZPImagePickerStyle::kPreviewSelectedTitle);
        configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
    m_imagePickerVc->photoPickerPageDidRefreshStateBlock = [weak](PZPPhotoPickerGridPage *page) {
        if (!weak)
            return;
        if (weak->onlyOriginal())
            configLockOriginal(page->originalPhotoButton());
        // Only hidden, not cleared: pickerRefreshTools has just written the count into the label
        // and shown it again if the count is above 0, and the done button takes its number from
        // that text.
        page->numberImageView()->hide();
        page->numberLabel()->hide();
        configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
    m_imagePickerVc->photoPickerPageDidLayoutSubviewsBlock = [weak](PZPPhotoPickerGridPage *page) {
        if (!weak)
            return;
        QPushButton *original = page->originalPhotoButton();
        const QWidget *parent = original->parentWidget();
        // Centres the toggle over the position pickerLayoutTools gave it: in a bar 375 wide a
        // button 72 wide lands at x = (375 - 72) / 2 = 151. The row stays as it was.
        original->move((parent->width() - original->width()) / 2, original->y());
        page->originalPhotoLabel()->hide();
        configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
}

void PZPImagePickerConfig::configPhotoPreview()
{
    if (!m_imagePickerVc)
        return;
    QPointer<PZPImagePickerConfig> weak(this);
    m_imagePickerVc->photoPreviewPageUIConfigBlock = [weak](PZPPhotoPreviewPage *page) {
        if (weak)
            configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
    m_imagePickerVc->photoPreviewPageDidRefreshStateBlock = [weak](PZPPhotoPreviewPage *page) {
        if (!weak)
            return;
        page->numberImageView()->hide();
        page->numberLabel()->hide();
        configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
    m_imagePickerVc->photoPreviewPageDidLayoutSubviewsBlock = [weak](PZPPhotoPreviewPage *page) {
        if (!weak)
            return;
        // The toggle is created visible when the picker allows originals, so the preview takes it
        // away here. openPreview runs a layout pass before its first refresh, which brings this
        // hook into play at once.
        page->originalPhotoButton()->hide();
        page->originalPhotoLabel()->hide();
        configDoneButton(page->doneButton(), configCount(page->numberLabel()));
    };
}

void PZPImagePickerConfig::configLeftBarButton()
{
    if (!m_imagePickerVc)
        return;
    QPointer<PZPImagePickerConfig> weak(this);
    m_imagePickerVc->navLeftBarButtonSettingBlock = [weak](QPushButton *button) {
        if (!weak || !weak->imagePickerVc())
            return;
        button->setIcon(QPixmap::fromImage(UIImage_PZPAdd::pzp_imageNamed(QStringLiteral("pzp_navi_close"))));
        // Drops the handler the picker's constructor connected to this button; otherwise one click
        // would run both that one and close().
        button->disconnect();
        QObject::connect(button, &QPushButton::clicked, weak.data(), [weak] {
            if (weak)
                weak->close();
        });
        // Only the first grid page loses the picker's own cancel button.
        for (QWidget *page : weak->imagePickerVc()->viewControllers()) {
            if (auto *grid = qobject_cast<PZPPhotoPickerGridPage *>(page)) {
                grid->removeRightBarButtonItem();
                break;
            }
        }
    };
}

void PZPImagePickerConfig::configDoneButton(QPushButton *button, int count)
{
    if (!button)
        return;
    // Zero or a negative count gives the plain title and the empty fill, while 3 gives "完成(3)" and
    // the counted fill.
    const bool counted = count >= 1;
    button->setText(counted ? QStringLiteral("完成(%1)").arg(count) : QStringLiteral("完成"));
    // pickerToolParts leaves these two colours on the button as properties. A button without them
    // yields invalid colours and gets the defaults below. Both must be written again, since
    // setStyleSheet replaces the whole earlier sheet.
    const QColor normal = button->property("pzpTitleNormal").value<QColor>();
    const QColor disabled = button->property("pzpTitleDisabled").value<QColor>();
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 2px; background-color: #%1; color: %2; }"
                                         " QPushButton:disabled { color: %3; }")
                              .arg(QLatin1String(counted ? PZPImagePickerStyle::kDoneCounted : PZPImagePickerStyle::kDoneEmpty),
                                   configRgba(normal.isValid() ? normal : configColour(PZPImagePickerStyle::kWhite)),
                                   configRgba(disabled.isValid() ? disabled : configColour(PZPImagePickerStyle::kDoneDisabledTitle))));
    const int fitted = button->fontMetrics().horizontalAdvance(button->text());
    const int width = fitted + 24;
    // With a title 28 wide the button is 52 wide, and in a parent 375 wide its x is 375 - 15 - 52
    // = 308. Without a parent the assumed width is the button's own plus 15, which puts x at 0.
    const int parentWidth = button->parentWidget() ? button->parentWidget()->width() : width + 15;
    button->setGeometry(parentWidth - 15 - width, 10, width, 32);
}

void PZPImagePickerConfig::close()
{
    // The pointer empties itself when the picker is deleted, so calling this late does nothing.
    if (m_imagePickerVc)
        m_imagePickerVc->dismiss();
}

QList<PZPAlbumModel> PZPImagePickerConfig::albums() { return configAlbums(); }

// The title is returned without a parent; setTitleView puts it into the bar, which then owns it.
// The tap handler holds page and title weakly because either can be deleted before the other.
QWidget *PZPImagePickerConfig::titleView(PZPPhotoPickerGridPage *page)
{
    auto *title = new PZPFilterTitleView;
    title->setTitle(PZPPhotoPickerController::cameraRollName());
    // The fetch reads files off the GUI thread; the list is replaced on the GUI thread only, so a
    // tap reads either the earlier list or the new one.
    QThreadPool::globalInstance()->start([] {
        QList<PZPAlbumModel> fetched = PZPPhotoPickerController::fetchAllAlbums();
        // Queued on the application object, so the assignment runs in the GUI thread's event loop
        // even if the page that started the fetch is gone by then.
        QMetaObject::invokeMethod(qApp, [fetched = std::move(fetched)] { configAlbums() = fetched; }, Qt::QueuedConnection);
    });
    QPointer<PZPPhotoPickerGridPage> weakPage(page);
    QPointer<PZPFilterTitleView> weakTitle(title);
    title->tapAction = [weakPage, weakTitle] {
        // Access is asked for at each tap, not once when the title is built, so a permission
        // changed in between takes effect on the next tap.
        const int status = platform::PhotoAlbum::instance().authorizationStatus();
        if (!weakPage || (status != platform::PhotoAlbum::Authorized && status != platform::PhotoAlbum::Limited))
            return;
        if (PZPAlbumPickerView *open = PZPAlbumPickerView::openIn(weakPage)) {
            open->hide();
            return;
        }
        QList<PZPAlbumModel> albums = configAlbums();
        const QList<PZAsset> chosen = weakPage->picker()->selectedAssets();
        // Works on a copy, so the counts never reach the shared list. A chosen picture in a
        // subfolder counts in the camera roll as well as in that folder's album, because the
        // camera roll's scan includes subfolders.
        for (PZPAlbumModel &album : albums) {
            album.selectedCount = 0;
            for (const PZAsset &asset : chosen)
                album.selectedCount += album.models.contains(asset) ? 1 : 0;
        }
        auto *list = new PZPAlbumPickerView(weakPage->rect());
        list->albumArr = albums;
        list->changeTitleBlock = [weakTitle](const QString &name) {
            if (weakTitle)
                weakTitle->setTitle(name);
        };
        list->show(weakPage);
    };
    return title;
}

#include "moc_PZPImagePickerConfig.cpp"
