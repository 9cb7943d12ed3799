#pragma once
// "Graph Pref": the graph preferences alone, on the pages "Range" and "Draw".

#include <optional>

#include "graph/graph_base_dlg.h"

namespace zym {

class GraphPrefDlg : public GraphBaseDlg {
    Q_OBJECT
public:
    /// The settings OK confirmed; none on Cancel.
    static std::optional<GraphSettings> ask(QWidget* parent, const GraphSettings& settings, EqnParser& parser);

    GraphPrefDlg(const GraphSettings& settings, EqnParser* parser, const char* name, QWidget* parent = nullptr);

public slots:
    /// Also checks and stores the plot variable's range, so that the two
    /// fields it shows take effect.
    bool apply() override;
};

}  // namespace zym
