#include "maker/MakerApp.h"

#include "app/PathName.h"
#include "app/TApplication.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    Translations::install("tallowick");
    const std::unique_ptr<TMakerForm> form = StartEditor(PathName::arguments(argc, argv));
    form->show();
    return TApplication::exec();
}
