/*
 * Picks the exporter class for a type word by testing the known words one after another, and
 * passes the frame rate on to the two classes that take it. ExporterGlobal::walk calls it for a
 * marked node with the type that InstanceNameRule settled, so a new type word has to be added both
 * here and to ExportTypes.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExporterFactory.hpp"

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterAnimation.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterClip.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterComplex.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterFillSimple.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterImage.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterTextField.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

ExporterFactory::ExporterFactory() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::shared_ptr<ExporterBase> ExporterFactory::create(const std::string& type, int frameRate) {
    if (type == ExportTypes::IMAGE) return std::make_shared<ExporterImage>();
    if (type == ExportTypes::CLIP) return std::make_shared<ExporterClip>(frameRate);
    if (type == ExportTypes::TEXTFIELD) return std::make_shared<ExporterTextField>();
    if (type == ExportTypes::ANIMATION) return std::make_shared<ExporterAnimation>(frameRate);
    if (type == ExportTypes::FILLSIMPLE) return std::make_shared<ExporterFillSimple>();
    if (type == ExportTypes::COMPLEX) return std::make_shared<ExporterComplex>();
    // The words are compared as exact text, so one in another case ends here too.
    throw KelvornError(UNRECOGNIZED_EXPORT_TYPE + type);
}

}  // namespace quintavo
