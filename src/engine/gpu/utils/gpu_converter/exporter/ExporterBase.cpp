/*
 * Holds what all exporters share: reading a node, linking into a tree and producing the record for
 * the configuration document. exportNode copies the node's values into fields, addChild links
 * exporters, and createRecord then walks the tree from the fields alone. Names are built from the
 * parent links at the time of the call, so linking has to be finished before records are created.
 * Children are held by shared pointers, while the link back to the parent is a plain pointer that
 * destroy clears.
 */
#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

#include <algorithm>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/art/ArtContainer.hpp"

namespace quintavo {

ExporterBase::ExporterBase(std::string type, bool mayHaveChildren)
    : _type(std::move(type)), _mayHaveChildren(mayHaveChildren) {}

ILogger& ExporterBase::logger() const {
    // Created on first use and not in the constructor, where the object's dynamic type would still
    // be ExporterBase and not the derived class.
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

void ExporterBase::exportNode(platform::ArtNode& node, const std::string& name,
                              std::optional<ExportOptions> /*options: no option changes an export*/, double scaleX,
                              double scaleY) {
    _exportName = name;
    _movieName = node.name();
    _movieParentName = node.parent() != nullptr ? std::optional<std::string>(node.parent()->name()) : std::nullopt;
    _position = {node.x(), node.y()};
    _scale = {node.scaleX(), node.scaleY()};
    // Runs last, so the subclass finds the names, position and scale already recorded, unaffected
    // by any scaling it does for snapshots.
    exportSpecific(node, scaleX, scaleY);
}

void ExporterBase::addChild(const std::shared_ptr<ExporterBase>& child) {
    if (!_mayHaveChildren) throw KelvornError(KelvornError::DEFAULT, CANT_HAVE_CHILDREN);
    if (std::find(_children.begin(), _children.end(), child) != _children.end()) return;
    // The walk starts at this exporter itself, so adding it to itself is caught as well as adding
    // an ancestor. A loop would make createRecord and createNameWithParents run without end.
    for (const ExporterBase* up = this; up != nullptr; up = up->_parent) {
        if (up == child.get()) {
            throw KelvornError(KelvornError::DEFAULT, "ExporterBase.addChild: '" + child->_movieName +
                                                          "' would hold itself unmanaged!!!");
        }
    }
    _children.push_back(child);
    child->_parent = this;
}

pugi::xml_node ExporterBase::constructInXml(pugi::xml_node parentXml, double scaleX, double scaleY) {
    return ConfigDocumentWriter::appendChild(parentXml, createRecord(scaleX, scaleY));
}

ConfigChildVO ExporterBase::createRecord(double scaleX, double scaleY) {
    ConfigChildVO record;
    record.type = _type;
    record.name = _exportName;
    // Only the position is multiplied by the run's factors: x 10 at scaleX 1.5 is recorded as 15.
    // The pivot goes in unchanged because takeCut reads it from a node that is already scaled.
    record.x = _position.x * scaleX;
    record.y = _position.y * scaleY;
    record.pivotX = _pivot.x;
    record.pivotY = _pivot.y;
    record.scaleX = _scale.x;
    record.scaleY = _scale.y;
    // Called after the common values are set, so a subclass can override them, and before the
    // children's records are appended.
    createSpecificPropsOnXml(record, scaleX, scaleY);
    for (const auto& child : _children) record.children.push_back(child->createRecord(scaleX, scaleY));
    return record;
}

void ExporterBase::exportSpecific(platform::ArtNode& /*node*/, double /*scaleX*/, double /*scaleY*/) {}

void ExporterBase::createSpecificPropsOnXml(ConfigChildVO& /*record*/, double /*scaleX*/, double /*scaleY*/) {}

std::string ExporterBase::name() const { return createNameWithParents(_exportName); }

std::string ExporterBase::createNameWithParents(const std::string& text) const {
    // Collected from the inside out and then reversed: text "c" under "b" under "a" is gathered as
    // c, b, a and joined as "a.b.c".
    std::vector<std::string> names{text};
    for (const ExporterBase* up = _parent; up != nullptr; up = up->_parent) names.push_back(up->_exportName);
    std::reverse(names.begin(), names.end());
    return TextureNames::path(names);
}

// The pointers are borrowed: they stay valid only until destroy or the end of this exporter.
std::vector<TextureItem*> ExporterBase::textureItems() const {
    std::vector<TextureItem*> items;
    items.reserve(_textureItems.size());
    for (const auto& item : _textureItems) items.push_back(item.get());
    return items;
}

void ExporterBase::destroy() {
    for (const auto& item : _textureItems) item->destroy();
    _textureItems.clear();
    for (const auto& child : _children) {
        // Others may still share the child, so its plain pointer to this exporter is cleared
        // before the reference is dropped.
        child->_parent = nullptr;
        child->destroy();
    }
    _children.clear();
    _parent = nullptr;
}

void ExporterBase::takeCut(const platform::ArtNode& node) {
    _cut = ExporterHelpers::createBoundsAndMatrixForCut(node);
    _pivot = _cut.pivot;
}

TextureItem& ExporterBase::addTextureItem(std::unique_ptr<TextureItem> item) {
    _textureItems.push_back(std::move(item));
    return *_textureItems.back();
}

ExporterBase::SnapshotScaling::SnapshotScaling(platform::ArtNode& node, double scaleX, double scaleY)
    : _node(node), _scaleX(scaleX), _scaleY(scaleY) {
    if (isTrackedByAnimation(node)) {
        _ownTransform = node.matrix();
        // Keeps the position only; the node's full matrix waits in _ownTransform for the
        // destructor.
        node.setMatrix(platform::Matrix::translation(node.x(), node.y()));
    }
    ExporterHelpers::scaleObj(node, scaleX, scaleY);
}

ExporterBase::SnapshotScaling::~SnapshotScaling() {
    // Undoes the constructor's steps in reverse order. Restoring the matrix first would apply the
    // inverse scaling to the node's own transform and leave it changed.
    ExporterHelpers::scaleObj(_node, _scaleX, _scaleY, true);
    if (_ownTransform) _node.setMatrix(*_ownTransform);
}

bool ExporterBase::isTrackedByAnimation(const platform::ArtNode& node) {
    // Decided by the parent's instance name, not by the node's own.
    const auto props = ExporterHelpers::createExportPropsData(node.parent());
    return props && props->type == ExportTypes::ANIMATION;
}

}  // namespace quintavo
