/*
 * Makes construction throw, because the class holds nothing but static constants.
 */
#include "engine/gpu/utils/gpu_converter/consts/ExportInfos.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

ExportInfos::ExportInfos() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

}  // namespace quintavo
