#include "Output.h"

TOutputForm::TOutputForm(QWidget* parent) : QWidget(parent) {
    setObjectName("OutputForm");
    setWindowTitle("Vezu");
}
