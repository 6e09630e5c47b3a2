#include "stress/support/Target.h"

#include "stress/support/Dice.h"

#include <QQuickWindow>
#include <QRegularExpression>

namespace {

constexpr int TRIES = 6;

std::optional<Target::Kind> kindOf(const QQuickItem &item)
{
    if (item.inherits("QQuickMouseArea")) {
        return Target::Kind::Button;
    }
    if (item.inherits("QQuickFlickable") && item.property("interactive").toBool()) {
        return Target::Kind::Scroller;
    }
    return item.inherits("QQuickWebView") ? std::optional(Target::Kind::WebPage) : std::nullopt;
}

/// Appends in the order of painting, so that a later target covers an earlier one.
void collect(QQuickItem &item, QString path, QRectF clip, QList<Target> &found)
{
    // A list parks the rows that it keeps for reuse without hiding them, but marks them by an index of -1.
    if (!item.isVisible() || !item.isEnabled() || item.property("index") == -1) {
        return;
    }
    if (!item.objectName().isEmpty()) {
        path = item.objectName().startsWith("Root") ? item.objectName() : path + '/' + item.objectName();
    }
    const QRectF area = item.mapRectToScene(item.boundingRect()) & clip;
    // A mouse area's own `enabled`, which a button that is off sets, hides the item's: it stops only the area's taps.
    const bool takesTaps = item.property("enabled").toBool();
    if (const auto kind = kindOf(item); kind && takesTaps && area.width() >= 2 && area.height() >= 2) {
        found.append({.kind = *kind, .item = &item, .path = path, .area = area});
    }
    QList<QQuickItem *> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem *child : children) {
        collect(*child, path, item.clip() ? area : clip, found);
    }
}

} // namespace

QList<Target> Target::allIn(QQuickWindow &window, Dice &dice)
{
    QList<Target> shown;
    collect(*window.contentItem(), {}, QRectF({}, window.size()), shown);

    QList<Target> reachable;
    for (auto target = shown.begin(); target != shown.end(); ++target) {
        const auto covers = [&](const Target &other) {
            // A scroller takes a swipe away from its own rows.
            return other.area.contains(target->point)
                && !(target->kind == Kind::Scroller && target->item->isAncestorOf(other.item));
        };
        const QRectF inner = target->area.adjusted(1, 1, -1, -1);
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            target->point = {dice.between(inner.left(), inner.right()), dice.between(inner.top(), inner.bottom())};
            if (std::none_of(target + 1, shown.end(), covers)) {
                reachable.append(*target);
                break;
            }
        }
    }
    return reachable;
}

QString Target::family() const
{
    static const QRegularExpression id("(?<!tab|pay|delivery):[^/]*");
    return QString(path).remove(id) + (kind == Kind::Scroller ? " (swipe)" : "");
}
