#pragma once
// Whether an equation's angles are in radians: a flag read and written as a
// bool, whose every change of value records a tree change
// (EqnTree::tree_changed()), so that a compiled evaluation, which is built
// for one angle unit, is rebuilt before it runs again.

#include "engine/tree/eqn_tree.h"

namespace zym {

class RadiansFlag {
public:
    explicit RadiansFlag(bool radians) : radians_(radians) {}
    RadiansFlag(const RadiansFlag&) = delete;
    /// Takes the other flag's value.
    RadiansFlag& operator=(const RadiansFlag& other) { return *this = other.radians_; }
    RadiansFlag& operator=(bool radians) {
        if (radians != radians_) {
            radians_ = radians;
            EqnTree::tree_changed();
        }
        return *this;
    }
    operator bool() const { return radians_; }

private:
    bool radians_;
};

}  // namespace zym
