#include "editor/program_icon.h"

#include <algorithm>
#include <array>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

// The pictures live in this library's resources; a static library needs
// them registered by hand, outside any namespace.
static void initIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace {

constexpr std::array<int, 8> kSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Reads a size's picture only when it is first shown: the window starts
// without decoding eight pictures it may never need.
class ProgramIconEngine : public QIconEngine {
public:
    explicit ProgramIconEngine(int largest) : largest_(largest) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int wanted = std::max(size.width(), size.height());
        int chosen = kSizes.back();
        for (int s : kSizes) {
            if (s >= wanted) {
                chosen = s;
                break;
            }
        }
        QPixmap& p = loaded_[indexOf(chosen)];
        if (p.isNull())
            p = QPixmap(QStringLiteral(":/icons/hueloom-%1.png").arg(chosen));
        return chosen == wanted ? p : p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int s : kSizes) {
            if (s <= largest_)
                sizes.append(QSize(s, s));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    static std::size_t indexOf(int size) {
        return std::size_t(std::find(kSizes.begin(), kSizes.end(), size) - kSizes.begin());
    }
    int largest_;
    std::array<QPixmap, kSizes.size()> loaded_;
};

} // namespace

QIcon programIcon(int largest) {
    initIcons();
    return QIcon(new ProgramIconEngine(largest));
}
