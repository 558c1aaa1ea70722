#pragma once

#include <string>

namespace quintavo {

// Where the time of one export run went, in milliseconds.
struct ExportStageTimes {
    double walk = 0;       // visiting the nodes, the instance-name rule, making exporters
    double snapshots = 0;  // what the exporters read from the nodes: cuts and snapshot drawing
    double packing = 0;    // the atlas size searches
    double fonts = 0;      // glyphs, their packing and the font sheets
    double atlases = 0;    // atlas bitmaps and their regions, handed over as straight RGBA
    double writing = 0;    // linking, the configuration document and its text

    double total() const { return walk + snapshots + packing + fonts + atlases + writing; }
    // "walk 1.5 ms, snapshots 20 ms, ..."
    std::string toString() const;
};

}  // namespace quintavo
