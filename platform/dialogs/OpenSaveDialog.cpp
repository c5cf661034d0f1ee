#include "dialogs/OpenSaveDialog.h"

#include "dialogs/FolderListing.h"
#include "dialogs/FolderModel.h"
#include "dialogs/MountedDrives.h"
#include "dialogs/StyleIcons.h"
#include "dialogs/TypedPath.h"

#include "app/PathName.h"
#include "folders/FolderPath.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    return button;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

void addPlace(QListWidget* places, const QIcon& icon, const QString& text, const QString& path) {
    auto* item = new QListWidgetItem(icon, text, places);
    item->setData(Qt::UserRole, path);
    item->setToolTip(PathName::display(path));
}

}  // namespace

OpenSaveDialog::OpenSaveDialog(QWidget* parent, FileDialog::Kind kind, const QString& filter,
                               const QString& defaultSuffix, const QString& folder)
    : QDialog(parent),
      m_kind(kind),
      // The known filters are marked in the context "FileDialog" where they are written.
      m_filterText(QCoreApplication::translate("FileDialog", filter.toUtf8().constData())),
      m_filter(filter),
      m_suffix(defaultSuffix),
      m_model(new FolderModel(this)) {
    // Reading starts before anything is built, so that it overlaps the building.
    if (!folder.isEmpty()) {
        startListing(FolderPath::existing(folder));
    }
    const bool save = kind == FileDialog::Kind::Save;
    setObjectName(save ? "SaveTo" : "OpenFile");
    setWindowTitle(save ? tr("Save As") : tr("Open"));
    setSizeGripEnabled(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(makePlaces());
    splitter->addWidget(makeList());
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({130, 420});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLookInRow());
    layout->addWidget(splitter, 1);
    layout->addWidget(makeNameRows());
    connectParts();
    orderTabs();
    resize(620, 400);
    m_name->setFocus();
    if (!m_folder.isEmpty()) {
        fillLookIn();
        updateButtons();
    }
}

// Every reading still going is told to stop and waited for, while the dialog is whole.
OpenSaveDialog::~OpenSaveDialog() {
    m_pending.reset();
    m_retired.clear();
}

QWidget* OpenSaveDialog::makeList() {
    m_list = new QListView(this);
    m_list->setObjectName("listView");
    m_list->setAccessibleName(tr("Files and folders"));
    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a new folder's name is typed in place (Create New Folder opens it).
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One row height for all, so the view never measures thousands of names.
    m_list->setUniformItemSizes(true);
    m_list->installEventFilter(this);
    return m_list;
}

// From Look in to the buttons, as they stand on the screen.
void OpenSaveDialog::orderTabs() {
    QWidget* const order[] = {m_lookIn, m_back, m_toParent, m_newFolder, m_places,
                              m_list,   m_name, m_type,     m_buttons};
    for (std::size_t k = 1; k < std::size(order); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

QWidget* OpenSaveDialog::makeLookInRow() {
    auto* row = new QWidget(this);
    m_lookIn = new QComboBox(row);
    m_lookIn->setObjectName("lookInCombo");
    // A combo box says its current item as its name, so what it is for goes here.
    m_lookIn->setAccessibleDescription(tr("Look in"));
    m_lookIn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_back = toolButton(row, "backButton", StyleIcons::back(), tr("Back"));
    m_toParent = toolButton(row, "toParentButton", StyleIcons::toParent(), tr("Parent Directory"));
    m_newFolder =
        toolButton(row, "newFolderButton", StyleIcons::newFolder(), tr("Create New Folder"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelFor(row, tr("Look &in:"), m_lookIn));
    layout->addWidget(m_lookIn, 1);
    layout->addWidget(m_back);
    layout->addWidget(m_toParent);
    layout->addWidget(m_newFolder);
    return row;
}

QWidget* OpenSaveDialog::makePlaces() {
    m_places = new QListWidget(this);
    m_places->setObjectName("sidebar");
    m_places->setAccessibleName(tr("Places"));
    // The home folder's picture is larger than the others in some styles.
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_places);
    m_places->setIconSize(QSize(side, side));
    addPlace(m_places, StyleIcons::home(), tr("Home"), TypedPath::home());
    addPlace(m_places, StyleIcons::drive(), tr("Computer"), u"/"_s);
    // Wide enough for these two names in every language; a drive's name may be cut.
    int widest = 0;
    for (int row = 0; row < m_places->count(); ++row) {
        widest = std::max(widest,
                          m_places->fontMetrics().horizontalAdvance(m_places->item(row)->text()));
    }
    m_places->setMinimumWidth(widest + side + 16 + 2 * m_places->frameWidth());
    for (const QString& drive : MountedDrives::current()) {
        addPlace(m_places, StyleIcons::drive(), PathName::display(FolderPath::name(drive)), drive);
    }
    return m_places;
}

QWidget* OpenSaveDialog::makeNameRows() {
    auto* rows = new QWidget(this);
    m_name = new QLineEdit(rows);
    m_name->setObjectName("fileNameEdit");
    m_type = new QComboBox(rows);
    m_type->setObjectName("fileTypeCombo");
    m_type->setAccessibleDescription(tr("Files of type"));
    m_type->addItem(m_filterText);
    const bool save = m_kind == FileDialog::Kind::Save;
    m_buttons = new QDialogButtonBox(
        (save ? QDialogButtonBox::Save : QDialogButtonBox::Open) | QDialogButtonBox::Cancel,
        Qt::Vertical, rows);
    m_buttons->setObjectName("buttonBox");
    m_buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open)->setDefault(true);
    auto* layout = new QGridLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelFor(rows, tr("File &name:"), m_name), 0, 0);
    layout->addWidget(m_name, 0, 1);
    layout->addWidget(labelFor(rows, tr("Files of &type:"), m_type), 1, 0);
    layout->addWidget(m_type, 1, 1);
    layout->addWidget(m_buttons, 0, 2, 2, 1);
    return rows;
}

void OpenSaveDialog::connectParts() {
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OpenSaveDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OpenSaveDialog::reject);
    connect(m_back, &QToolButton::clicked, this, &OpenSaveDialog::goBack);
    connect(m_toParent, &QToolButton::clicked, this, &OpenSaveDialog::goUp);
    connect(m_newFolder, &QToolButton::clicked, this, &OpenSaveDialog::makeNewFolder);
    connect(m_list, &QListView::activated, this, &OpenSaveDialog::rowActivated);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &OpenSaveDialog::rowSelected);
    // After the editor has closed: the rows are read again.
    connect(m_model, &FolderModel::renamed, this, &OpenSaveDialog::folderRenamed,
            Qt::QueuedConnection);
    connect(m_model, &FolderModel::renameRefused, this, &OpenSaveDialog::renameRefused,
            Qt::QueuedConnection);
    connect(m_lookIn, &QComboBox::activated, this, &OpenSaveDialog::lookInChosen);
    connect(m_places, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { placeChosen(m_places->row(item)); });
    connect(m_name, &QLineEdit::textEdited, this, [this] {
        m_selected.clear();
        m_folderPicked = false;
    });
}

// A move reads the folder at once (within the 100 ms a refill may take at 20,000 papers),
// so the rows are there for what comes next (Up selects the folder left); a listing still
// being read is dropped.
void OpenSaveDialog::showFolder(const QString& folder) {
    moveTo(folder);
    m_model->setListing(folder, FolderListing::readSorted(folder, m_filter));
    fillLookIn();
    updateButtons();
    emit listed();
}

// The folder and each folder it lies in, out to the root.
void OpenSaveDialog::fillLookIn() {
    m_lookIn->clear();
    QString path = m_folder;
    for (;;) {
        m_lookIn->addItem(path == u"/"_s ? StyleIcons::drive() : StyleIcons::folder(),
                          PathName::display(path), path);
        if (path == u"/"_s) {
            break;
        }
        path = FolderPath::parent(path);
    }
    m_lookIn->setCurrentIndex(0);
}
