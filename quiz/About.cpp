#include "quiz/About.h"

#include "quiz/Desktop.h"
#include "quiz/Contrast.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

using namespace Qt::StringLiterals;

#ifndef VEZU_WEB_ADDRESS
#error "VEZU_WEB_ADDRESS is set by the build"
#endif

namespace {

constexpr QLatin1StringView SansSerif{"MS Sans Serif"};

const QColor Red(255, 0, 0);

const char* const Licence = QT_TRANSLATE_NOOP(
    "TAboutBox",
    "Vezu is free for every classroom: you may copy it and share it with your pupils and "
    "colleagues. It comes with no warranty of any kind; use it at your own risk.");

// The box's texts are marked where they are written and translated where they are shown.
QString text(const char* source) {
    return QCoreApplication::translate("TAboutBox", source);
}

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
    return QStringLiteral(VEZU_WEB_ADDRESS);
}

void SetUrlOpenerForTesting(UrlOpener opener) {
    urlOpener() = std::move(opener);
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(text(QT_TRANSLATE_NOOP("TAboutBox", "About")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(SansSerif, 8));
    setFixedSize(349, 386);
    buildPanel();

    LogoImage = new ClickableImage(this, [this] { LogoImageClick(); });
    LogoImage->setObjectName("LogoImage");
    LogoImage->setPixmap(QPixmap(u":/about/logo.jpg"_s));
    LogoImage->adjustSize();
    LogoImage->move((width() - LogoImage->width()) / 2, 272);
    LogoImage->setCursor(Qt::PointingHandCursor);
    // A picture says nothing to a screen reader: the name tells what a click does.
    LogoImage->setAccessibleName(
        text(QT_TRANSLATE_NOOP("TAboutBox", "Logo: opens the Vezu web page")));
    LogoImage->setAccessibleDescription(AboutWebAddress());

    OKButton = new QPushButton(text(QT_TRANSLATE_NOOP("TAboutBox", "OK")), this);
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
    ProductLbl = panelLabel("ProductLbl", text(QT_TRANSLATE_NOOP("TAboutBox", "Product Name:")),
                            Left, 16, false);
    ProductName = panelLabel("ProductName", u"Brimwit"_s, Right, 16, true);
    VersionLbl =
        panelLabel("VersionLbl", text(QT_TRANSLATE_NOOP("TAboutBox", "Version:")), Left, 46, false);
    VersionNo = panelLabel("VersionNo", u"3.1"_s, Right, 46, true);
    CopyrightLbl = panelLabel("CopyrightLbl", text(QT_TRANSLATE_NOOP("TAboutBox", "Copyright:")),
                              Left, 76, false);
    Copyright1 = panelLabel("Copyright1", u"The Vezu Team"_s, Right, 76, true);
    Copyright2 = panelLabel("Copyright2", u"Copyright (C) 2026"_s, Right, 100, true);
    CommentsLbl = panelLabel("CommentsLbl", text(QT_TRANSLATE_NOOP("TAboutBox", "Comments:")), Left,
                             134, false);
    Label1 = panelLabel("Label1", text(Licence), (Panel->width() - 305) / 2, 160, true);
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
        // Red as dark or light as the ground needs for its text to read.
        palette.setColor(QPalette::WindowText,
                         Contrast::readableOn(Red, palette.color(QPalette::Window)));
        label->setPalette(palette);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

void TAboutBox::LogoImageClick() {
    openUrl(QUrl(AboutWebAddress()));
}
