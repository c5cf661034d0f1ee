#pragma once

#include <QValidator>

// Keeps an edit's text storable in a paper as the teacher sees it: a line break (from pasted
// text) becomes a blank, and a change that brings a character Windows-1252 cannot hold is
// refused, so the edit keeps its text.
class PaperTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
