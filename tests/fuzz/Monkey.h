#pragma once

#include "platform/display/Geometry.h"

#include <map>
#include <set>

namespace nl {

class Driver;

/// Touches the screen and presses keys at random, though mostly where there is something to see.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}
    virtual ~Monkey() = default;

    /// For at least that many frames, drawing now and then. It ends with every finger lifted and every key let go.
    void play(int frames);

protected:
    /// One thing done, which may take no time at all.
    virtual void act();
    virtual Point target() const;

    Driver& driver() const { return driver_; }
    void tap(Point at);
    void drag();

private:
    void useFinger();
    void useKey();
    void letGo();

    Driver& driver_;
    /// The fingers that stay down while other things are done.
    std::map<int, Point> fingers_;
    std::set<int> keys_;
};

} // namespace nl
