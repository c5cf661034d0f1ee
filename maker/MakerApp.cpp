#include "maker/MakerApp.h"

#include "app/TApplication.h"

std::unique_ptr<TMakerForm> StartEditor(const QStringList& arguments) {
    TApplication::setTitle(kEditorTitle);
    return std::make_unique<TMakerForm>(arguments);
}
