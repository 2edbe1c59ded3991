/*
 * Keeps an ordered list of child nodes and draws, measures and hit-tests them as one. The list
 * shares ownership while each child holds a bare pointer back, so whatever adds or drops a child
 * must update both. Painting walks the children unless flatten() has stored a Recording, whose
 * sprites are then replayed under the current state.
 */
#include "platform/display/Container.h"

#include "platform/display/Texture.h"
#include "platform/runtime/FrameEnd.h"

#include <set>
#include <utility>

namespace nl {

/// The sprites of a flattened container, in its own space.
class Container::Recording : public Canvas {
public:
    void add(const Sprite& sprite, const std::optional<Rect>& clip) override {
        if (sprite.texture != nullptr && (sprites_.empty() || sprites_.back().first.texture != sprite.texture)) {
            // Sprites hold bare texture pointers, so the recording shares ownership to keep them
            // valid for later replays.
            textures_.insert(sprite.texture->shared_from_this());
        }
        sprites_.emplace_back(sprite, clip);
    }

    void replay(Canvas& canvas, const DrawState& state) const {
        // Copies each entry, since the recording may be replayed again and must stay in its own
        // space.
        for (auto [sprite, clip] : sprites_) {
            sprite.place = state.transform * sprite.place;
            sprite.alpha *= state.alpha;
            sprite.blend = sprite.blend == Blend::Normal ? state.blend : sprite.blend;
            if (clip) {
                const Rect own = state.transform.apply(*clip);
                clip = own.intersected(state.clip.value_or(own));
            }
            canvas.add(sprite, clip ? clip : state.clip);
        }
    }

private:
    std::vector<std::pair<Sprite, std::optional<Rect>>> sprites_;
    std::set<std::shared_ptr<const Texture>> textures_;
};

Container::~Container() {
    // Children may have other owners and outlive this container.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void Container::insert(std::shared_ptr<Node> child, std::size_t index) {
    if (Container* former = std::exchange(child->parent_, this)) {
        std::erase(former->children_, child);
    }
    // Clamped after the removal above, so a move within the same container counts without the
    // child: A in [A, B, C] inserted at 2 gives [B, C, A].
    const auto depth = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + depth, std::move(child));
}

void Container::remove(Node& child) {
    if (holds(child)) {
        const auto place = children_.begin() + indexOf(child);
        child.parent_ = nullptr;
        // Handed over before the erase, so the caller's reference stays valid once the slot is
        // gone.
        keepUntilFrameEnd(std::move(*place));
        children_.erase(place);
    }
}

void Container::removeChildren() {
    unflatten();
    for (auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        keepUntilFrameEnd(std::move(child));
    }
}

int Container::indexOf(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::swapChildren(const Node& a, const Node& b) {
    if (holds(a) && holds(b)) {
        std::swap(children_[indexOf(a)], children_[indexOf(b)]);
    }
}

void Container::sortChildren(const std::function<bool(const Node&, const Node&)>& behind) {
    std::ranges::stable_sort(children_, [&](const auto& a, const auto& b) { return behind(*a, *b); });
}

void Container::flatten() {
    unflatten();
    const auto recording = std::make_shared<Recording>();
    // The default state leaves out the container's own transform, alpha and clip, which render()
    // supplies at replay, so a flattened container can still move or fade. Without the unflatten()
    // above, this would replay the old recording.
    Container::paint(*recording, {});
    flattened_ = recording;
}

void Container::forEachVisible(const std::function<void(Node&)>& visit) const {
    for (const auto& child : children_) {
        if (!child->visible || child->alpha() == 0) {
            continue;
        }
        visit(*child);
        if (const Container* inner = child->asContainer()) {
            inner->forEachVisible(visit);
        }
    }
}

Rect Container::contentBounds() const {
    Rect all;
    // Hidden children count too.
    for (const auto& child : children_) {
        all = all.united(child->bounds());
    }
    return all;
}

void Container::paint(Canvas& canvas, const DrawState& state) const {
    if (flattened_) {
        flattened_->replay(canvas, state);
        return;
    }
    for (const auto& child : children_) {
        child->render(canvas, state);
    }
}

bool Container::covers(Point local) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        return child->visible && child->hitsLocal(child->transform().inverse().apply(local));
    });
}

} // namespace nl
