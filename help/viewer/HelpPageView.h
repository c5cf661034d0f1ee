#pragma once

#include <QTextBrowser>

class ChmFile;

// The page view of the help window: shows the pages of one help file with their images
// and style sheets, all read from the file, and follows the links between them. A link
// that leads out of the file or to a page the file lacks shows a message instead.
class HelpPageView : public QTextBrowser {
public:
    // The scheme of the addresses of pages inside the help file.
    static constexpr QLatin1StringView Scheme{"chm"};

    HelpPageView(const ChmFile* file, QWidget* parent);

    // The file whose pages are shown, once it has been read.
    void setFile(const ChmFile* file) { m_file = file; }

    // The address of a path inside the help file.
    static QUrl pageUrl(const QString& path);

    // Shows a message of the viewer in place of a page.
    void showMessage(const QString& title, const QString& text);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString messagePage(const QString& title, const QString& text) const;
    QVariant page(const QUrl& name);

    const ChmFile* m_file;
};

// Text of a help file in the code page its pages declare: UTF-8 when they say so,
// Windows-1252 otherwise.
QString HelpText(const std::string& bytes);
