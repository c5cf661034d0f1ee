// File, Print...: the paper as saved, previewed, printed or saved as PDF.
#include "maker/Maker.h"

#include "maker/PaperSheet.h"
#include "app/MessageBox.h"
#include "app/PathName.h"
#include "app/TApplication.h"
#include "files/SafeFile.h"
#include "ini/VezuError.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr char kPrintCaption[] = QT_TRANSLATE_NOOP("TMakerForm", "Print");
constexpr char kNoPaperOpen[] =
    QT_TRANSLATE_NOOP("TMakerForm", "Create or open a paper before printing it.");
constexpr char kNoQuestion[] =
    QT_TRANSLATE_NOOP("TMakerForm", "This paper holds no saved question to print.");

QString text(const char* source) {
    return QCoreApplication::translate("TMakerForm", source);
}

// Written in one crash-safe step; the path's bytes are the system's.
void savePdf(const QTextDocument& document, const QString& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(u"Tallowick"_s);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        document.print(&writer);
    }
    const std::string bytes = PathName::toBytes(path);
    if (!SafeFile::mayWrite(bytes) || !SafeFile::replace(bytes, pdf.data().toStdString())) {
        throw EVezuError("Unable to write to " + bytes);
    }
}

// Qt's tool bar ends with its page setup and print buttons, which a narrow screen (a large
// scale) pushes out of sight: they come first, with Save as PDF.
void putFirst(QToolBar& tools, QAction* pdf) {
    const QList<QAction*> actions = tools.actions();
    QAction* const first = actions.value(0);
    for (QAction* action : actions.mid(std::max<qsizetype>(actions.size() - 2, 0))) {
        tools.removeAction(action);
        tools.insertAction(first, action);
    }
    tools.insertAction(first, pdf);
    tools.insertSeparator(first);
}

}  // namespace

void TMakerForm::PrintMMClick() {
    TApplication::guard([this] { PrintPaper(); });
}

void TMakerForm::PrintPaper() {
    if (!PaperFile) {
        MessageBox::show(this, text(kNoPaperOpen), text(kPrintCaption),
                         MessageBox::Icon::Information);
        return;
    }
    const QuestionPaper paper = ReadPaper(*PaperFile);
    if (paper.Questions.empty()) {
        MessageBox::show(this, text(kNoQuestion), text(kPrintCaption),
                         MessageBox::Icon::Information);
        return;
    }
    const std::unique_ptr<QTextDocument> document = PaperSheet::document(paper);
    document->setMetaInformation(QTextDocument::DocumentTitle, windowTitle());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(u"PrintPreview"_s);
    preview.setWindowTitle(text(kPrintCaption));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&document](QPrinter* target) { document->print(target); });
    if (auto* tools = preview.findChild<QToolBar*>()) {
        QAction* pdf =
            new QAction(text(QT_TRANSLATE_NOOP("TMakerForm", "Save as PDF...")), &preview);
        pdf->setObjectName(u"SavePdfAction"_s);
        connect(pdf, &QAction::triggered, &preview, [this, &document] {
            TApplication::guard([this, &document] {
                if (SavePdfTo.Execute()) {
                    savePdf(*document, SavePdfTo.FileName());
                }
            });
        });
        putFirst(*tools, pdf);
    }
    // As large as the screen allows, so that the whole tool bar shows at any scale.
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}
