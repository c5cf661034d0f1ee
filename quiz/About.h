#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QUrl;

// The About box: product, version, copyright and licence, a logo that opens the web page,
// and OK. It is shown modally and lives for the whole run.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel;
    QLabel* ProductLbl;
    QLabel* ProductName;
    QLabel* VersionLbl;
    QLabel* VersionNo;
    QLabel* CopyrightLbl;
    QLabel* Copyright1;
    QLabel* Copyright2;
    QLabel* CommentsLbl;
    QLabel* Label1;
    QLabel* LogoImage;
    QPushButton* OKButton;

    void LogoImageClick();

private:
    void buildPanel();
    void buildPanelLabels();
    QLabel* panelLabel(const char* name, const QString& text, int x, int y, bool value);
};

// The web page that the logo opens.
QString AboutWebAddress();

// Opens an address in the desktop's browser. Tests put a recorder in its place; an empty
// function gives the desktop back.
using UrlOpener = std::function<void(const QUrl&)>;
void SetUrlOpenerForTesting(UrlOpener opener);
