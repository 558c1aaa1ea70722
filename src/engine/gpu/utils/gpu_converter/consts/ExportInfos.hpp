#pragma once

namespace quintavo {

// The marks of the instance names that select art nodes for export: a node is exported when its
// name begins with PREFIX; the rest of the name is split at every DELIMITER.
class ExportInfos final {
public:
    static constexpr const char* PREFIX = "_export_";
    static constexpr const char* DELIMITER = "_";

    ExportInfos();  // refuses: constants only
};

}  // namespace quintavo
