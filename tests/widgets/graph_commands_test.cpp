#include "widget_test.h"
class GraphCommandsTest : public QObject { Q_OBJECT };
ZYM_WIDGET_TEST_MAIN(GraphCommandsTest)
#include "graph_commands_test.moc"
