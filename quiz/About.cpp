#include "quiz/About.h"

#include "quiz/Desktop.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

#ifndef VEZU_WEB_ADDRESS
#error "VEZU_WEB_ADDRESS is set by the build"
#endif

namespace {

const char* const SansSerif = "MS Sans Serif";

const QColor Red(255, 0, 0);

const char* const Licence =
    "Vezu is free for every classroom: you may copy it and share it with your pupils and "
    "colleagues. It comes with no warranty of any kind; use it at your own risk.";

// An image that runs a function when it is clicked, as the logo does.
class ClickableImage : public QLabel {
public:
    ClickableImage(QWidget* parent, std::function<void()> click)
        : QLabel(parent), m_click(std::move(click)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_click();
        }
    }

private:
    std::function<void()> m_click;
};

UrlOpener& urlOpener() {
    static UrlOpener opener;
    return opener;
}

void openUrl(const QUrl& url) {
    if (urlOpener()) {
        urlOpener()(url);
        return;
    }
    // A page the desktop cannot open is not reported.
    QDesktopServices::openUrl(url);
}

}  // namespace

QString AboutWebAddress() {
    return VEZU_WEB_ADDRESS;
}

void SetUrlOpenerForTesting(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(SansSerif, 8));
    setFixedSize(349, 386);
    buildPanel();

    LogoImage = new ClickableImage(this, [this] { LogoImageClick(); });
    LogoImage->setObjectName("LogoImage");
    LogoImage->setPixmap(QPixmap(":/about/logo.jpg"));
    LogoImage->adjustSize();
    LogoImage->move((width() - LogoImage->width()) / 2, 272);
    LogoImage->setCursor(Qt::PointingHandCursor);
    // A picture says nothing to a screen reader: the name tells what a click does.
    LogoImage->setAccessibleName("Logo: opens the Vezu web page");
    LogoImage->setAccessibleDescription(AboutWebAddress());

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry((width() - 75) / 2, 353, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // The box has no cancel button, so Esc does nothing.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [] {});

    CentreOnDesktop(this);
}

void TAboutBox::buildPanel() {
    Panel = new QFrame(this);
    Panel->setObjectName("Panel");
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(2);
    Panel->setGeometry((width() - 337) / 2, 6, 337, 257);
    buildPanelLabels();
}

void TAboutBox::buildPanelLabels() {
    constexpr int Left = 12;
    constexpr int Right = 148;
    ProductLbl = panelLabel("ProductLbl", "Product Name:", Left, 16, false);
    ProductName = panelLabel("ProductName", "Brimwit", Right, 16, true);
    VersionLbl = panelLabel("VersionLbl", "Version:", Left, 46, false);
    VersionNo = panelLabel("VersionNo", "3.1", Right, 46, true);
    CopyrightLbl = panelLabel("CopyrightLbl", "Copyright:", Left, 76, false);
    Copyright1 = panelLabel("Copyright1", "The Vezu Team", Right, 76, true);
    Copyright2 = panelLabel("Copyright2", "Copyright (C) 2026", Right, 100, true);
    CommentsLbl = panelLabel("CommentsLbl", "Comments:", Left, 134, false);
    Label1 = panelLabel("Label1", Licence, (Panel->width() - 305) / 2, 160, true);
    Label1->setFont(QFont(SansSerif, 10));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFixedSize(305, 89);
}

QLabel* TAboutBox::panelLabel(const char* name, const QString& text, int x, int y, bool value) {
    auto* label = new QLabel(text, Panel);
    label->setObjectName(name);
    label->setFont(QFont(SansSerif, 12));
    if (value) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Red);
        label->setPalette(palette);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

void TAboutBox::LogoImageClick() {
    openUrl(QUrl(AboutWebAddress()));
}
