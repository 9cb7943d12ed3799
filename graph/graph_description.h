#pragma once
// What a screen reader reads of a graph window: a name that says its
// curves, and a description with the curves and the ranges in view.

#include <QString>

#include <functional>

namespace zym {

class GraphScene;
struct ViewRange;

struct GraphDescription {
    QString name;
    QString description;
};

/// The name and description of a window showing the scene's curves over
/// the view, its numbers written by `number`.
GraphDescription describe_graph(const GraphScene& scene, const ViewRange& view,
                                const std::function<QString(double)>& number);

}  // namespace zym
