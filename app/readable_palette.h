#pragma once
// The desktop's palette with its selection made readable: some styles'
// highlight is too light for their highlighted text (Fusion's white on blue
// is 3.7:1), so the highlight darkens (or lightens) until the text reads at
// 4.5:1 with room to spare. Every other colour stays the desktop's.

class QPalette;

namespace zym {

QPalette readable_palette(const QPalette& palette);

}  // namespace zym
