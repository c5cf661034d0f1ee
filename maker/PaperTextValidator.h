#pragma once

#include <QString>
#include <QValidator>

#include <functional>

// Keeps an edit's text storable in a paper as the teacher sees it: a line break (from pasted
// text) becomes a blank, and a change that brings a character a paper cannot hold (NUL,
// where a stored value would end, or a lone surrogate) is refused, so the edit
// keeps its text. Each refusal is reported with the characters refused.
class PaperTextValidator : public QValidator {
public:
    using Refusal = std::function<void(const QString& characters)>;

    explicit PaperTextValidator(QObject* parent = nullptr) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override;

    void setOnRefused(Refusal onRefused) { m_onRefused = std::move(onRefused); }

    // The characters of the text that a paper cannot hold, each once, in their order.
    static QString unstorable(const QString& text);
    // The text without them; a position in it keeps its place among the rest.
    static QString storable(const QString& text, int& pos);

private:
    Refusal m_onRefused;
};
