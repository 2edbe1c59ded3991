#pragma once

namespace nl {

/// One mover's share of `Field::frozen`: however often it is taken or given back, it counts once.
class Freeze {
public:
    void take();
    void giveBack();
    bool held() const { return held_; }

private:
    bool held_ = false;
};

} // namespace nl
