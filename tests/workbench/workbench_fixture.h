#pragma once
// A workbench with a few equations entered, and the texts of its list.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "workbench/workbench.h"

namespace zym {

/// Failures show texts as texts, not as their bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

/// The canonical texts of the list, in order.
inline QStringList texts(const Workbench& w) {
    QStringList list;
    for (const auto& eq : w.equations()) list << QString::fromStdString(eq->text);
    return list;
}

inline std::vector<double> values(const Equation& eq) {
    std::vector<double> v;
    for (const auto& var : eq.variables) v.push_back(var->value);
    return v;
}

class WorkbenchTest : public ::testing::Test {
protected:
    Workbench bench;

    void enter_all(std::initializer_list<const char*> typed) {
        for (const char* t : typed) ASSERT_TRUE(bench.enter(QString::fromUtf8(t)).done) << t;
    }
};

}  // namespace zym
