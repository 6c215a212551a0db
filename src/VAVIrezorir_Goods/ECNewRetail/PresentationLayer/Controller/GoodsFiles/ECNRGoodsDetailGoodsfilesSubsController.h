#pragma once
// One goods file as a white block of the goods files page: the file's title over its body in a
// web view for server text (scripts off, no native bridge, no file access, followed links
// leave the app; see ECNRGoodsFilesWeb) that never scrolls and is sized to its content. Once the
// document has loaded, every change of its laid-out height is reported through `loadCallback`
// (the block's full height is the content height plus 65); a document that fails to load
// reports no height once, so the page can place the next file. GUI thread; owned by the page,
// its view lies in the page's content view.

#include "ECNRGoodsDetailGoodsfilesModel.h"
#include "QNBaseViewController.h"

#include <functional>
#include <memory>

class QLabel;
namespace platform {
class WebSurface;
}

class ECNRGoodsDetailGoodsfilesSubsController : public QNBaseViewController
{
    Q_OBJECT
public:
    // Whether a height is given, the height, the block's view, whether it had reported before.
    using LoadCallback = std::function<void(bool hasHeight, float height, QWidget *view, bool reportedBefore)>;

    static constexpr int kTitleTop = 15;
    static constexpr int kTitleHeight = 20;
    static constexpr int kInset = 15;
    // Above and below the content: title top, title, gap, bottom.
    static constexpr float kChrome = 65;

    explicit ECNRGoodsDetailGoodsfilesSubsController(QWidget *parent = nullptr);
    ~ECNRGoodsDetailGoodsfilesSubsController() override;

    qint64 index = 0;
    ECNRGoodsDetailGoodsfilesModelPtr fileModel;
    LoadCallback loadCallback;
    float conHeight = 0;
    bool hasLoaded = false;
    bool hasShowBlock = false;

    // The block's web surface; made on first use (null without the web engine).
    platform::WebSurface *webView();
    QLabel *titleLabel() const { return m_titleLabel; }
    // The document's laid-out height as last reported by the engine.
    double contentHeight() const { return m_contentHeight; }

    void showLoadBlock(float contentHeight);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void progressChanged(int percent);
    void contentSizeChanged(double height);
    void loadFailed();
    void layoutParts();

    std::unique_ptr<platform::WebSurface> m_webView;
    QLabel *m_titleLabel = nullptr;
    double m_contentHeight = -1;
    bool m_observingProgress = true;
    bool m_failed = false;
};
