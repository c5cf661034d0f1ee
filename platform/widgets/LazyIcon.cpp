#include "widgets/LazyIcon.h"

#include <QIconEngine>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

class LazyIconEngine : public QIconEngine {
public:
    LazyIconEngine(std::function<QIcon()> make, std::optional<QList<QSize>> sizes)
        : m_shared(std::make_shared<Shared>(Shared{std::move(make), {}})),
          m_sizes(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (!m_sizes) {
            return made().actualSize(size, mode, state);
        }
        int largest = 0;
        for (const QSize& s : *m_sizes) {
            largest = std::max(largest, s.width());
        }
        const int side = std::min({size.width(), size.height(), largest});
        return side > 0 ? QSize(side, side) : QSize();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_sizes ? *m_sizes : made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    // Copies of the icon share one made set of pictures.
    struct Shared {
        std::function<QIcon()> make;
        QIcon icon;
    };

    const QIcon& made() {
        if (m_shared->make) {
            m_shared->icon = m_shared->make();
            m_shared->make = nullptr;
        }
        return m_shared->icon;
    }

    std::shared_ptr<Shared> m_shared;
    std::optional<QList<QSize>> m_sizes;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make, const QList<QSize>& sizes) {
    return QIcon(new LazyIconEngine(std::move(make), sizes));
}

QIcon LazyIcon(std::function<QIcon()> make) {
    return QIcon(new LazyIconEngine(std::move(make), std::nullopt));
}
