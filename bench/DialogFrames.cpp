#include "DialogFrames.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Processes events for so long.
void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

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

FrameWatch::FrameWatch(QAbstractItemView* view, const ListState& settled,
                       const QElapsedTimer& clock)
    : m_clock(clock), m_view(view), m_settled(settled) {
    m_view->viewport()->installEventFilter(this);
}

void FrameWatch::noteLoaded() {
    if (m_loadedNs < 0) {
        m_loadedNs = m_clock.nsecsElapsed();
        noteIfComplete();
    }
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || complete()) {
        return false;
    }
    if (m_firstNs < 0) {
        m_firstNs = m_clock.nsecsElapsed();
        m_firstRows = listStateOf(m_view).rows;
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
        m_loop.quit();
    }
}

bool FrameWatch::waitForComplete(int limitMs) {
    if (!complete()) {
        QTimer::singleShot(limitMs, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }
    return complete();
}

ListState settledState(QAbstractItemView* view, const std::function<bool()>& loaded) {
    QElapsedTimer limit;
    limit.start();
    while (!loaded() && limit.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    runEventsFor(1000);
    return listStateOf(view);
}
