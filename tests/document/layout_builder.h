#pragma once
// Writes document bytes field by field, straight from the file layout and
// independent of the writer, so tests can make version-1 files and damaged
// ones and compare the writer's output with the layout.

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <string>

#include "config/settings.h"

namespace zym {

namespace document_test {

class LayoutBuilder {
public:
    LayoutBuilder& raw(const char* data, int size) {
        bytes_.append(data, size);
        return *this;
    }
    LayoutBuilder& magic() { return raw("zym", 4); }
    LayoutBuilder& int32(qint32 v) {
        char b[4];
        qToBigEndian(v, b);
        return raw(b, 4);
    }
    LayoutBuilder& real(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        char b[8];
        qToBigEndian(bits, b);
        return raw(b, 8);
    }
    LayoutBuilder& flag(quint8 v) { return raw(reinterpret_cast<const char*>(&v), 1); }
    /// The settings in the layout of the given version (1 omits xmin, xmax
    /// and the tics and grids).
    LayoutBuilder& settings(const Settings& s, int version) {
        flag(s.radians).flag(s.scinot).int32(s.sigfig);
        real(s.calc.from).real(s.calc.to).real(s.calc.step).real(s.calc.acc);
        const GraphSettings& g = s.graph;
        real(g.varmin).real(g.varmax);
        if (version >= 2) real(g.xmin).real(g.xmax);
        real(g.ymin).real(g.ymax);
        flag(g.cartesian).flag(g.parametric).flag(g.replot).flag(g.auto_);
        if (version >= 2) real(g.xtic).real(g.ytic).real(g.xgrid).real(g.ygrid);
        return *this;
    }
    /// A record's length and text with its zero byte (values follow apart).
    LayoutBuilder& text(const std::string& t) {
        int32(static_cast<qint32>(t.size() + 1));
        return raw(t.c_str(), static_cast<int>(t.size() + 1));
    }

    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

}  // namespace document_test

}  // namespace zym
