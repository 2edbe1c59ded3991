#pragma once

#include "platform/display/Canvas.h"

#include <memory>
#include <string>

namespace nl {

class Container;

/// Anything in the display tree. Nodes live in shared pointers; a parent shares ownership of its children.
///
/// "The screen" below is the space of the tree's root, in logical pixels, which is where touches are measured.
class Node : public std::enable_shared_from_this<Node> {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    /// The point of the node that sits at (x, y), and about which it scales and turns.
    Point pivot;
    bool visible = true;
    /// Screen blending on a container holds for all inside it.
    Blend blend = Blend::Normal;
    /// Only what lies inside shows and can be hit; in the node's own space.
    std::optional<Rect> clipRect;
    std::string name;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Point position() const { return {x, y}; }
    void moveTo(double newX, double newY);
    void moveTo(Point point) { moveTo(point.x, point.y); }
    void setScale(double scale) { scaleX = scaleY = scale; }

    double alpha() const { return alpha_; }
    /// Kept within 0 and 1.
    void setAlpha(double alpha);

    Container* parent() const { return parent_; }
    /// The node lives on at least until the frame ends, so a handler may remove its own owner.
    void removeFromParent();
    /// Makes the node its parent's topmost child.
    void bringToFront();
    /// Whether the tree's root is an ancestor.
    bool onStage() const;

    /// From the node's space to its parent's.
    Transform transform() const;
    Point toScreen(Point local) const;
    Point fromScreen(Point point) const;

    /// What the node covers, in its own space and ignoring its clip.
    virtual Rect contentBounds() const = 0;
    /// What it covers in its parent's space.
    Rect bounds() const;
    Rect screenBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the node to that size.
    void setSize(double newWidth, double newHeight);

    /// Whether a point of the screen lies on a visible part's rectangle, however transparent that is.
    bool hits(Point point) const { return visible && hitsLocal(fromScreen(point)); }

    /// This node as a shared pointer to its own class.
    template <class Self>
    std::shared_ptr<Self> shared() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

    /// Draws the node as its parent would.
    void render(Canvas& canvas, const DrawState& inherited) const;
    /// Draws the node in its own space.
    virtual void paint(Canvas& canvas, const DrawState& state) const = 0;

    /// The animation clock moves every animated node on the stage, once a step, whatever holds the game's screen.
    virtual bool animated() const { return false; }
    virtual void advance(double /*seconds*/) {}

    virtual Container* asContainer() { return nullptr; }

protected:
    virtual bool isRoot() const { return false; }
    virtual bool covers(Point local) const { return contentBounds().contains(local); }

private:
    friend class Container;

    bool hitsLocal(Point local) const { return (!clipRect || clipRect->contains(local)) && covers(local); }
    Transform screenTransform() const;

    Container* parent_ = nullptr;
    double alpha_ = 1;
};

} // namespace nl
