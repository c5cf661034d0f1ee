#include "hh.h"

THtmlHelpA HtmlHelpA = nullptr;

void HtmlHelpLoad() {}

void HtmlHelpUnload() { HtmlHelpA = nullptr; }
