#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;

// What a dialog's view of the folder shows once it has settled: the rows under its root, the
// first and the last name, and the scroll range laid out for all of them.
struct ListState {
    int rows = -1;
    QString first;
    QString last;
    int horizontalRange = -1;
    int verticalRange = -1;

    bool operator==(const ListState&) const = default;
};

ListState listStateOf(QAbstractItemView* view);

// Watches a dialog's list from the moment it is asked for until the first paint of the list
// that shows the folder whole: every row there in its sorted place and the view laid out for
// all of them (the state it is known to settle in), once the dialog has read the folder
// (noteLoaded). The time includes that paint. Also notes the first paint of the list at all
// (the dialog shown).
class FrameWatch : public QObject {
public:
    // clock runs from the moment the teacher asked for the dialog or the folder.
    FrameWatch(QAbstractItemView* view, const ListState& settled, const QElapsedTimer& clock);

    // The dialog has read the folder (Qt's reads it on a thread, ours as it moves there).
    void noteLoaded();

    bool complete() const { return m_completeNs >= 0; }
    double firstFrameMs() const { return static_cast<double>(m_firstNs) / 1e6; }
    double completeMs() const { return static_cast<double>(m_completeNs) / 1e6; }
    // The rows the list held at its first frame.
    int firstFrameRows() const { return m_firstRows; }

    // Processes events until the whole list has been painted; false after the time limit.
    bool waitForComplete(int limitMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteIfComplete();

    QElapsedTimer m_clock;
    QEventLoop m_loop;
    QAbstractItemView* m_view = nullptr;
    ListState m_settled;
    qint64 m_loadedNs = -1;
    qint64 m_shownNs = -1;  // the last paint showed the settled list, since this time
    qint64 m_firstNs = -1;
    int m_firstRows = -1;
    qint64 m_completeNs = -1;
};

// The state the view settles in once loaded() holds, and then a second of events more, which
// is long past any sort or layout batch Qt still has queued.
ListState settledState(QAbstractItemView* view, const std::function<bool()>& loaded);
