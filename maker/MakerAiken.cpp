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

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kImportCaption{"Import Aiken"};
constexpr QLatin1StringView kExportCaption{"Export Aiken"};
constexpr QLatin1StringView kNoPaperOpen{"Create or open a paper before exporting it."};
// A box taller than the screen could not be read; the rest is counted.
constexpr std::size_t kListedProblems = 30;

// Names are shown as text; a byte that is not UTF-8 shows as U+FFFD.
QString shownName(const QString& path) {
    return PathName::display(QFileInfo(path).fileName());
}

QString problemList(const QStringList& lines) {
    QStringList shown = lines.mid(0, kListedProblems);
    if (static_cast<std::size_t>(lines.size()) > kListedProblems) {
        shown << u"... and %1 more."_s.arg(lines.size() - kListedProblems);
    }
    return shown.join(u'\n');
}

constexpr QLatin1StringView kNotesHead{"Read as Moodle reads them:"};

QStringList importLines(const std::vector<Aiken::Problem>& problems) {
    QStringList lines;
    for (const Aiken::Problem& p : problems) {
        lines << u"Line %1: %2"_s.arg(p.line).arg(QString::fromStdString(p.reason));
    }
    return lines;
}

QStringList exportLines(const std::vector<Aiken::LeftOut>& leftOut) {
    QStringList lines;
    for (const Aiken::LeftOut& q : leftOut) {
        lines << u"Question %1: %2"_s.arg(q.question).arg(QString::fromStdString(q.reason));
    }
    return lines;
}

// "1 question was" or "3 questions were".
QString questionsWere(qsizetype n) {
    return n == 1 ? u"1 question was"_s : u"%1 questions were"_s.arg(n);
}

QString withList(const QString& head, const QStringList& lines) {
    return lines.isEmpty() ? head : head + u"\n\n"_s + problemList(lines);
}

// The lines that were read otherwise than they stand, after the rest of the text.
QString withNotes(const QString& text, const QStringList& notes) {
    return notes.isEmpty() ? text : withList(text + u"\n\n"_s + kNotesHead, notes);
}

// A file read as Windows-1252 that looks like damaged UTF-8 is imported, and said so.
QString encodingNote(const Aiken::ImportResult& result) {
    if (result.damagedUtf8Line == 0) {
        return {};
    }
    return QString(
               u" Line %1 is not UTF-8, so the whole file was read as Windows-1252: check "
               "the letters beyond A to Z."_s)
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
        result.leftOut.push_back({read + 1, "not in the paper, nor those after it up to " +
                                                std::to_string(paper.QuestionCount) +
                                                ", the paper's count"});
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
                         withNotes(withList(u"No question in %1 can become a paper question, "
                                            "so no paper was made."_s.arg(shownName(source)) +
                                                note,
                                            problems),
                                   notes),
                         kImportCaption, MessageBox::Icon::Warning);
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
        const QString head =
            u"%1 imported from %2."_s.arg(questionsWere(taken)).arg(shownName(source)) + note +
            (problems.isEmpty() ? u""_s : u" Left out:"_s);
        MessageBox::show(this, withNotes(withList(head, problems), notes), kImportCaption,
                         MessageBox::Icon::Warning);
    }
}

// Exports the paper as saved, not the texts on screen.
void TMakerForm::ExportAiken() {
    if (!PaperFile) {
        MessageBox::show(this, kNoPaperOpen, kExportCaption, MessageBox::Icon::Information);
        return;
    }
    const QuestionPaper paper = ReadPaper(*PaperFile);
    Aiken::ExportResult result = Aiken::ToAiken(paper);
    noteMissing(paper, result);
    const QStringList leftOut = exportLines(result.leftOut);
    if (result.written == 0) {
        MessageBox::show(this, withList(u"No question of this paper can be exported."_s, leftOut),
                         kExportCaption, MessageBox::Icon::Warning);
        return;
    }
    if (!ExportTo.Execute()) {
        return;
    }
    writeAikenFile(ExportTo.FileName(), result.text);
    const QString done = u"%1 exported to %2."_s.arg(questionsWere(result.written))
                             .arg(PathName::display(ExportTo.FileName()));
    MessageBox::show(this, leftOut.isEmpty() ? done : withList(done + u" Left out:"_s, leftOut),
                     kExportCaption,
                     leftOut.isEmpty() ? MessageBox::Icon::Information : MessageBox::Icon::Warning);
}
