/*
 * Builds the accessible name and description of a graph window from the scene's legends, the
 * view's limits and the caller's number formatter.
 */
#include "graph/graph_description.h"

#include <QStringList>

#include "graph/graph_scene.h"
#include "picture/graph_texts.h"
#include "plot/view_range.h"

namespace zym {

GraphDescription describe_graph(const GraphScene& scene, const ViewRange& view,
                                const std::function<QString(double)>& number) {
    using namespace graph_msg;
    QStringList curves;
    for (int p = 0; p < scene.plot_count(); ++p) curves << scene.legend(p);
    const QString joined = curves.join(graph_text(CURVE_SEPARATOR));
    // The description's five values go in with one arg call, so a legend containing a place marker
    // such as %2 stays as written.
    return {graph_text(ACCESSIBLE_NAME).arg(joined),
            graph_text(ACCESSIBLE_DESCRIPTION)
                .arg(joined, number(view.xmin), number(view.xmax), number(view.ymin), number(view.ymax))};
}

}  // namespace zym
