#pragma once

#include <string>
#include <vector>

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// The option words written after the type word of an instance name. They are accepted and
// declared, but no option changes an export, so the object keeps nothing of them.
class ExportOptions final : public IDestroyable {
public:
    static constexpr const char* CROP = "crop";

    explicit ExportOptions(const std::vector<std::string>& optionWords = {});

    void destroy() override {}
};

}  // namespace quintavo
