// Importing a paper from an Aiken file and exporting the open paper as one.
#include "maker/Maker.h"

#include "common/Aiken.h"
#include "common/AnsiText.h"
#include "maker/EditorState.h"
#include "app/MessageBox.h"
#include "app/TApplication.h"
#include "files/SafeFile.h"
#include "app/PathName.h"
#include "ini/VezuError.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kImportCaption = QT_TRANSLATE_NOOP("TMakerForm", "Import Aiken");
constexpr const char* kExportCaption = QT_TRANSLATE_NOOP("TMakerForm", "Export Aiken");

// The reports' texts are marked where they are written and translated here.
QString text(const char* source) {
    return QCoreApplication::translate("TMakerForm", source);
}

// The reasons come from the Aiken library in English, marked in the context "Aiken".
QString reasonText(const Aiken::Wording& wording) {
    QString reason = QCoreApplication::translate("Aiken", wording.form);
    switch (wording.values.size()) {
        case 0:
            return reason;
        case 1:
            return reason.arg(QString::fromStdString(wording.values[0]));
        default:
            return reason.arg(QString::fromStdString(wording.values[0]),
                              QString::fromStdString(wording.values[1]));
    }
}

// A box taller than the screen could not be read; the rest is counted.
constexpr std::size_t kListedProblems = 30;

// Names are shown as text; a byte that is not UTF-8 shows as U+FFFD.
QString shownName(const QString& path) {
    return PathName::display(QFileInfo(path).fileName());
}

QString problemList(const QStringList& lines) {
    QStringList shown = lines.mid(0, kListedProblems);
    if (static_cast<std::size_t>(lines.size()) > kListedProblems) {
        shown << text(QT_TRANSLATE_NOOP("TMakerForm", "... and %1 more."))
                     .arg(lines.size() - kListedProblems);
    }
    return shown.join(u'\n');
}

QStringList importLines(const std::vector<Aiken::Problem>& problems) {
    QStringList lines;
    for (const Aiken::Problem& p : problems) {
        lines << text(QT_TRANSLATE_NOOP("TMakerForm", "Line %1: %2"))
                     .arg(QString::number(p.line), reasonText(p.wording));
    }
    return lines;
}

QStringList exportLines(const std::vector<Aiken::LeftOut>& leftOut) {
    QStringList lines;
    for (const Aiken::LeftOut& q : leftOut) {
        lines << text(QT_TRANSLATE_NOOP("TMakerForm", "Question %1: %2"))
                     .arg(QString::number(q.question), reasonText(q.wording));
    }
    return lines;
}

// "1 question was imported from NAME." or "3 questions were ...": each language's plural
// forms, English's own without a translation.
QString questionsDone(qsizetype n, const char* numerus, const char* one, const char* many,
                      const QString& name) {
    const auto count = static_cast<int>(n);
    const QString translated = QCoreApplication::translate("TMakerForm", numerus, nullptr, count);
    if (translated != QString::fromLatin1(numerus).replace(u"%n"_s, QString::number(n))) {
        return translated.arg(name);
    }
    return n == 1 ? QString::fromLatin1(one).arg(name)
                  : QString::fromLatin1(many).arg(QString::number(n), name);
}

QString imported(qsizetype n, const QString& name) {
    return questionsDone(n, QT_TRANSLATE_N_NOOP("TMakerForm", "%n question(s) imported from %1."),
                         "1 question was imported from %1.", "%1 questions were imported from %2.",
                         name);
}

QString exported(qsizetype n, const QString& name) {
    return questionsDone(n, QT_TRANSLATE_N_NOOP("TMakerForm", "%n question(s) exported to %1."),
                         "1 question was exported to %1.", "%1 questions were exported to %2.",
                         name);
}

QString withList(const QString& head, const QStringList& lines) {
    return lines.isEmpty() ? head : head + u"\n\n"_s + problemList(lines);
}

// The lines that were read otherwise than they stand, after the rest of the text.
QString withNotes(const QString& report, const QStringList& notes) {
    return notes.isEmpty()
               ? report
               : withList(report + u"\n\n"_s +
                              text(QT_TRANSLATE_NOOP("TMakerForm", "Read as Moodle reads them:")),
                          notes);
}

// A file read as Windows-1252 that looks like damaged UTF-8 is imported, and said so.
QString encodingNote(const Aiken::ImportResult& result) {
    if (result.damagedUtf8Line == 0) {
        return {};
    }
    return u" "_s + text(QT_TRANSLATE_NOOP("TMakerForm",
                                           "Line %1 is not UTF-8, so the whole file was read "
                                           "as Windows-1252: check the letters beyond A to Z."))
                        .arg(result.damagedUtf8Line);
}

std::string readAikenFile(const QString& path) {
    std::string file;
    const std::string bytes = AnsiText::pathBytes(path);
    if (SafeFile::readAll(bytes, file) != SafeFile::ReadResult::Ok) {
        throw EVezuError("Unable to read " + bytes);
    }
    return file;
}

void writeAikenFile(const QString& path, const std::string& text) {
    const std::string bytes = AnsiText::pathBytes(path);
    if (!SafeFile::mayWrite(bytes) || !SafeFile::replace(bytes, text)) {
        throw EVezuError("Unable to write to " + bytes);
    }
}

// The questions that the paper's count names but the paper does not hold.
void noteMissing(const QuestionPaper& paper, Aiken::ExportResult& result) {
    const auto read = static_cast<int32_t>(paper.Questions.size());
    if (read < paper.QuestionCount) {
        result.leftOut.push_back(Aiken::leftOutFor(
            read + 1, {QT_TRANSLATE_NOOP("Aiken",
                                         "not in the paper, nor those after it up to "
                                         "%1, the paper's count"),
                       {std::to_string(paper.QuestionCount)}}));
    }
}

}  // namespace

void TMakerForm::ImportAikenMMClick() {
    TApplication::guard([this] { ImportAiken(); });
}

void TMakerForm::ExportAikenMMClick() {
    TApplication::guard([this] { ExportAiken(); });
}

// The new paper is written whole, in one crash-safe step, and then opened as Open does.
void TMakerForm::ImportAiken() {
    if (!ImportFrom.Execute()) {
        return;
    }
    const QString source = ImportFrom.FileName();
    const Aiken::ImportResult result = Aiken::FromAiken(
        readAikenFile(source), Aiken::TopicFromFileName(AnsiText::pathBytes(source)));
    const QStringList problems = importLines(result.problems);
    const QStringList notes = importLines(result.notes);
    const QString note = encodingNote(result);
    if (result.paper.Questions.empty()) {
        MessageBox::show(this,
                         withNotes(withList(tr("No question in %1 can become a paper question, "
                                               "so no paper was made.")
                                                    .arg(shownName(source)) +
                                                note,
                                            problems),
                                   notes),
                         text(kImportCaption), MessageBox::Icon::Warning);
        return;
    }
    if (!SaveTo.Execute()) {
        return;
    }
    WritePaper(AnsiText::pathBytes(SaveTo.FileName()), result.paper);
    EditorState.PaperPath = SaveTo.FileName();
    OpenPaperAtPath();
    if (!problems.isEmpty() || !note.isEmpty() || !notes.isEmpty()) {
        const auto taken = static_cast<qsizetype>(result.paper.Questions.size());
        const QString head = imported(taken, shownName(source)) + note +
                             (problems.isEmpty() ? u""_s : u" "_s + tr("Left out:"));
        MessageBox::show(this, withNotes(withList(head, problems), notes), text(kImportCaption),
                         MessageBox::Icon::Warning);
    }
}

// Exports the paper as saved, not the texts on screen.
void TMakerForm::ExportAiken() {
    if (!PaperFile) {
        MessageBox::show(this, tr("Create or open a paper before exporting it."),
                         text(kExportCaption), MessageBox::Icon::Information);
        return;
    }
    const QuestionPaper paper = ReadPaper(*PaperFile);
    Aiken::ExportResult result = Aiken::ToAiken(paper);
    noteMissing(paper, result);
    const QStringList leftOut = exportLines(result.leftOut);
    if (result.written == 0) {
        MessageBox::show(this, withList(tr("No question of this paper can be exported."), leftOut),
                         text(kExportCaption), MessageBox::Icon::Warning);
        return;
    }
    if (!ExportTo.Execute()) {
        return;
    }
    writeAikenFile(ExportTo.FileName(), result.text);
    const QString done = exported(result.written, PathName::display(ExportTo.FileName()));
    MessageBox::show(this,
                     leftOut.isEmpty() ? done : withList(done + u" "_s + tr("Left out:"), leftOut),
                     text(kExportCaption),
                     leftOut.isEmpty() ? MessageBox::Icon::Information : MessageBox::Icon::Warning);
}
