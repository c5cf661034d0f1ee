#include "help/viewer/HelpPageView.h"

#include "help/chm/ChmFile.h"
#include "ini/Win1252.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool declaresUtf8(const std::string& bytes) {
    static const QRegularExpression charset(uR"(charset\s*=\s*["']?utf-?8)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QByteArray head = QByteArray::fromStdString(bytes.substr(0, 1024));
    return charset.match(QString::fromLatin1(head)).hasMatch();
}

}  // namespace

QString HelpText(const std::string& bytes) {
    if (declaresUtf8(bytes)) {
        return QString::fromStdString(bytes);
    }
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        text += QChar(static_cast<char16_t>(Win1252::toUnicode(static_cast<unsigned char>(c))));
    }
    return text;
}

HelpPageView::HelpPageView(const ChmFile* file, QWidget* parent)
    : QTextBrowser(parent), m_file(file) {
    setObjectName("PageView");
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QUrl HelpPageView::pageUrl(const QString& path) {
    QUrl url;
    url.setScheme(Scheme);
    const qsizetype hash = path.indexOf(u'#');
    url.setPath(path.startsWith(u'/') ? path.left(hash) : u'/' + path.left(hash));
    if (hash >= 0) {
        url.setFragment(path.mid(hash + 1));
    }
    return url;
}

void HelpPageView::showMessage(const QString& title, const QString& text) {
    setHtml(messagePage(title, text));
}

QString HelpPageView::messagePage(const QString& title, const QString& text) const {
    return u"<html><body><h2>%1</h2><p>%2</p></body></html>"_s.arg(title.toHtmlEscaped(),
                                                                   text.toHtmlEscaped());
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource) {
        return page(name);
    }
    std::string bytes;
    if (m_file == nullptr || name.scheme() != Scheme ||
        !m_file->read(name.path().toStdString(), bytes)) {
        return {};
    }
    if (type == QTextDocument::StyleSheetResource) {
        return HelpText(bytes);
    }
    return QByteArray::fromStdString(bytes);
}

QVariant HelpPageView::page(const QUrl& name) {
    if (name.scheme() != Scheme) {
        return messagePage(
            QCoreApplication::translate("HelpWindow", "This link leads outside the help file"),
            QCoreApplication::translate("HelpWindow",
                                        "The address \"%1\" is not a page of this help file. "
                                        "Open it in a web browser or a file manager.")
                .arg(name.toString()));
    }
    std::string bytes;
    if (m_file == nullptr || !m_file->read(name.path().toStdString(), bytes)) {
        return messagePage(
            QCoreApplication::translate("HelpWindow", "Page not found"),
            QCoreApplication::translate(
                "HelpWindow", "The page \"%1\" is not in this help file, or it cannot be read.")
                .arg(name.path()));
    }
    return HelpText(bytes);
}
