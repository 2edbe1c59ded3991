#pragma once

#include "platform/display/Node.h"

#include <functional>
#include <vector>

namespace nl {

/// A node made of other nodes, drawn in order with the last on top.
class Container : public Node {
public:
    using Children = std::vector<std::shared_ptr<Node>>;

    Container() = default;
    Container(double atX, double atY) { moveTo(atX, atY); }
    ~Container() override;

    /// Puts a node on top, taking it from wherever it was, and hands it back.
    template <class Child>
    std::shared_ptr<Child> add(std::shared_ptr<Child> child) {
        insert(child, children_.size());
        return child;
    }

    /// Makes a node and puts it on top: `make<Quad>(10, 4, colour)`.
    template <class Child, class... Args>
    std::shared_ptr<Child> make(Args&&... args) {
        return add(std::make_shared<Child>(std::forward<Args>(args)...));
    }

    /// Puts a node at a depth, 0 being the bottom and anything too large the top.
    void insert(std::shared_ptr<Node> child, std::size_t index);

    /// Removed nodes live on at least until the frame ends. A node that is not a child is left alone.
    void remove(Node& child);
    void removeChildren();

    /// Copy the list before looping over it with anything that may add or remove nodes.
    const Children& children() const { return children_; }
    bool holds(const Node& child) const { return child.parent() == this; }
    /// -1 for a node that is not a child.
    int indexOf(const Node& child) const;
    void swapChildren(const Node& a, const Node& b);
    /// Children that compare alike keep their order.
    void sortChildren(const std::function<bool(const Node&, const Node&)>& behind);

    /// Bakes the children into one static list of sprites. Changes inside do not show, nor does anything inside
    /// animate, until it is flattened again or unflattened. `removeChildren` unflattens.
    void flatten();
    void unflatten() { flattened_.reset(); }
    bool isFlattened() const { return flattened_ != nullptr; }

    /// Calls `visit` for every visible node below this one, bottom first.
    void forEachVisible(const std::function<void(Node&)>& visit) const;

    Rect contentBounds() const override;
    void paint(Canvas& canvas, const DrawState& state) const override;
    Container* asContainer() override { return this; }

protected:
    bool covers(Point local) const override;

private:
    class Recording;

    Children children_;
    std::shared_ptr<const Recording> flattened_;
};

} // namespace nl
