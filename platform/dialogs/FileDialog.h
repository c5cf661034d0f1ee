#pragma once

#include <QString>

class QWidget;

// The open and save dialogs (OpenSaveDialog, never the desktop's), for question papers unless
// another filter and default suffix are given. Each object remembers the file
// and the folder chosen last. Tests queue the next answers, so that no dialog shows and nothing
// waits for a click.
class FileDialog {
public:
    enum class Kind {
        Open,  // the file must exist
        Save,  // asks before replacing a file
    };

    FileDialog(Kind kind, QWidget* parent);
    // filter as "Aiken Files (*.txt)", defaultSuffix without the dot.
    FileDialog(Kind kind, QWidget* parent, const QString& filter, const QString& defaultSuffix);

    // Shows the dialog; true when the user confirmed a file, whose path is then FileName().
    bool Execute();
    const QString& FileName() const { return m_fileName; }

    // The next Execute of any dialog answers with this path, or as cancelled, without showing.
    static void setNextFileName(const QString& path);
    static void setNextCancel();
    static void clearNextAnswers();

    // Filters are translated in the context "FileDialog" when the dialog shows.
    static constexpr QLatin1StringView kFilter{
        QT_TRANSLATE_NOOP("FileDialog", "Question Files (*.qqq)")};
    static constexpr QLatin1StringView kDefaultSuffix{"qqq"};

private:
    bool showDialog();

    Kind m_kind;
    QWidget* m_parent;
    QString m_filter;
    QString m_defaultSuffix;
    QString m_fileName;
    QString m_folder;
};
