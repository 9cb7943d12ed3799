/*
 * Copies the palette and changes only the highlight of its active and inactive groups; the
 * disabled group stays as it came.
 */
#include "app/readable_palette.h"

#include <QPalette>

#include "picture/contrast.h"

namespace zym {

QPalette readable_palette(const QPalette& palette) {
    QPalette readable = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        // Each group is measured against its own highlighted text.
        readable.setColor(group, QPalette::Highlight,
                          with_contrast(palette.color(group, QPalette::Highlight), text, TEXT_CONTRAST + 0.5));
    }
    return readable;
}

}  // namespace zym
