#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExportOptions.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"
#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo {

// One marked node of a module symbol: what its type needs is read from the node during the walk
// (exportNode), the exporters are then linked into a tree by instance names, and each writes its
// `child` element into the configuration document (constructInXml). An exporter owns its texture
// items and its child exporters.
class ExporterBase : public IDestroyable {
public:
    static constexpr int DECIMAL_PRECISION_NORMAL = 2;  // positions, sizes, pivots
    static constexpr int DECIMAL_PRECISION_BETTER = 5;  // scales, rotation, alpha
    static constexpr const char* CANT_HAVE_CHILDREN = "This Exporter can't have children!!!";

    ~ExporterBase() override = default;
    ExporterBase(const ExporterBase&) = delete;
    ExporterBase& operator=(const ExporterBase&) = delete;

    // Reads the node: names, position and own scale, then what the type needs. The scale factors
    // are the run's (the device scale per axis).
    void exportNode(platform::ArtNode& node, const std::string& name, std::optional<ExportOptions> options,
                    double scaleX = 1, double scaleY = 1);

    // A type without children refuses with KelvornError "Default!!!" / CANT_HAVE_CHILDREN; a child
    // already held is not added again; a child that is this exporter or one of its ancestors is
    // refused (the tree would hold itself).
    void addChild(const std::shared_ptr<ExporterBase>& child);

    // Appends this node's `child` element, with its children's, to parentXml and gives the texture
    // items their final names (paths).
    pugi::xml_node constructInXml(pugi::xml_node parentXml, double scaleX = 1, double scaleY = 1);
    // The record that constructInXml writes.
    ConfigChildVO createRecord(double scaleX = 1, double scaleY = 1);

    // The path: the export names of the exported ancestors, outermost first, then its own, joined
    // with "."; the export name alone before linking.
    std::string name() const;
    // The same prefixing applied to any text (gives texture names their paths).
    std::string createNameWithParents(const std::string& text) const;

    const std::string& type() const { return _type; }
    bool mayHaveChildren() const { return _mayHaveChildren; }
    const std::string& exportName() const { return _exportName; }
    const std::string& movieName() const { return _movieName; }
    // None for a node without a display parent.
    const std::optional<std::string>& movieParentName() const { return _movieParentName; }
    platform::Point position() const { return _position; }
    platform::Point scale() const { return _scale; }
    platform::Point pivot() const { return _pivot; }
    const ExporterHelpers::Cut& cut() const { return _cut; }
    ExporterBase* parent() const { return _parent; }
    const std::vector<std::shared_ptr<ExporterBase>>& children() const { return _children; }
    std::vector<TextureItem*> textureItems() const;

    // Destroys its texture items (their bitmaps are released) and its child exporters.
    void destroy() override;

protected:
    ExporterBase(std::string type, bool mayHaveChildren);

    // The class's own part of exportNode, after the base has recorded the common values.
    virtual void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY);
    // The class's own attributes and elements.
    virtual void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY);

    // Takes the cut of the node (it is scaled by then) and makes its registration point the pivot.
    void takeCut(const platform::ArtNode& node);
    void setPivot(platform::Point pivot) { _pivot = pivot; }
    TextureItem& addTextureItem(std::unique_ptr<TextureItem> item);
    // Named by the class's short name.
    ILogger& logger() const;

    // Scales a node by the run's factors for its snapshots and scales it back when it goes out of
    // scope, also when drawing fails. A node tracked by an animation is drawn without its own
    // scale, rotation and skew meanwhile: the animation's frame records give them to the imported
    // view again, so a snapshot that carried them would show them twice.
    class SnapshotScaling final {
    public:
        SnapshotScaling(platform::ArtNode& node, double scaleX, double scaleY);
        ~SnapshotScaling();
        SnapshotScaling(const SnapshotScaling&) = delete;
        SnapshotScaling& operator=(const SnapshotScaling&) = delete;

    private:
        platform::ArtNode& _node;
        double _scaleX;
        double _scaleY;
        std::optional<platform::Matrix> _ownTransform;
    };

    static bool isTrackedByAnimation(const platform::ArtNode& node);

private:
    std::string _type;
    bool _mayHaveChildren;
    std::string _exportName;
    std::string _movieName;
    std::optional<std::string> _movieParentName;
    platform::Point _position;
    platform::Point _scale{1, 1};
    platform::Point _pivot;
    ExporterHelpers::Cut _cut;
    ExporterBase* _parent = nullptr;
    std::vector<std::shared_ptr<ExporterBase>> _children;
    std::vector<std::unique_ptr<TextureItem>> _textureItems;
    mutable std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
