#include "DialogFrames.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

QAbstractItemView* shownView(QFileDialog* dialog) {
    if (dialog->viewMode() == QFileDialog::Detail) {
        return dialog->findChild<QTreeView*>("treeView");
    }
    return dialog->findChild<QListView*>("listView");
}

ListState listStateOf(QAbstractItemView* view) {
    ListState state;
    const QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    state.rows = model->rowCount(root);
    if (state.rows > 0) {
        state.first = model->index(0, 0, root).data().toString();
        state.last = model->index(state.rows - 1, 0, root).data().toString();
    }
    state.horizontalRange = view->horizontalScrollBar()->maximum();
    state.verticalRange = view->verticalScrollBar()->maximum();
    return state;
}

FrameWatch::FrameWatch(QFileDialog* dialog, const QString& folder, const ListState& settled,
                       const QElapsedTimer& clock)
    : m_clock(clock), m_view(shownView(dialog)), m_settled(settled) {
    const QString wanted = QDir::cleanPath(folder);
    // The dialog's own model; a proxy set on the dialog is no QFileSystemModel.
    auto* model = dialog->findChild<QFileSystemModel*>();
    connect(model, &QFileSystemModel::directoryLoaded, this, [this, wanted](const QString& path) {
        if (QDir::cleanPath(path) == wanted && m_loadedNs < 0) {
            m_loadedNs = m_clock.nsecsElapsed();
            noteIfComplete();
        }
    });
    m_view->viewport()->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || complete()) {
        return false;
    }
    if (m_firstNs < 0) {
        m_firstNs = m_clock.nsecsElapsed();
    }
    if (listStateOf(m_view) != m_settled) {
        m_shownNs = -1;
        return false;
    }
    // This paint shows the whole list: let it paint, then note the time.
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    watched->installEventFilter(this);
    if (m_shownNs < 0) {
        m_shownNs = m_clock.nsecsElapsed();
    }
    noteIfComplete();
    return true;
}

// An empty list shows as the settled one before the folder is read; it is whole only once
// the folder has been read.
void FrameWatch::noteIfComplete() {
    if (m_loadedNs >= 0 && m_shownNs >= 0) {
        m_completeNs = std::max(m_loadedNs, m_shownNs);
    }
}

bool FrameWatch::waitForComplete(int limitMs) {
    QElapsedTimer limit;
    limit.start();
    while (!complete() && limit.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return complete();
}

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

ListState settledState(QFileDialog* dialog, const QString& folder) {
    bool loaded = false;
    const QString wanted = QDir::cleanPath(folder);
    auto* model = dialog->findChild<QFileSystemModel*>();
    const QMetaObject::Connection connection =
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
            loaded = loaded || QDir::cleanPath(path) == wanted;
        });
    QElapsedTimer limit;
    limit.start();
    while (!loaded && limit.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QObject::disconnect(connection);
    runEventsFor(1000);
    return listStateOf(shownView(dialog));
}
