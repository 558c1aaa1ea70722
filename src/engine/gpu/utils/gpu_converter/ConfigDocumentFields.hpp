#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/FontVO.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

// The plain attributes of the configuration document's elements, each named once with the record
// member that holds it and how it is written. ConfigDocumentReader and ConfigDocumentWriter both
// walk these lists, so the two directions cannot drift apart; the lists are in writing order.
class ConfigDocumentFields final {
public:
    static constexpr int DECIMALS_NORMAL = 2;  // positions, sizes, pivots
    static constexpr int DECIMALS_BETTER = 5;  // scales, rotations, alpha
    static constexpr int AS_IT_IS = -1;        // a number written without rounding

    template <typename Record>
    struct Field {
        using Member = std::variant<std::string Record::*, double Record::*, int32_t Record::*, uint32_t Record::*,
                                    bool Record::*>;
        const char* name;
        Member member;
        int decimals = AS_IT_IS;  // for a number: how it is rounded when written
    };
    template <typename Record>
    using Fields = std::vector<Field<Record>>;

    ConfigDocumentFields();  // refuses: static functions only

    // Those of every `child`, then those its type word adds (none for a type without any).
    static const Fields<ConfigChildVO>& common();
    static const Fields<ConfigChildVO>& ofType(const std::string& type);
    static const Fields<ConfigChildVO::FrameChildVO>& frameChild();
    static const Fields<ConfigChildVO::FillVO>& fill();
    // A font's `char`, without the page every glyph is on.
    static const Fields<FontVO::CharVO>& glyph();

    template <typename Record>
    static void read(const pugi::xml_node& node, Record& record, const Fields<Record>& fields, ILogger& log) {
        for (const auto& field : fields) {
            std::visit([&](auto member) { readInto(node, field.name, record.*member, log); }, field.member);
        }
    }

    template <typename Record>
    static void write(pugi::xml_node node, const Record& record, const Fields<Record>& fields) {
        for (const auto& field : fields) {
            std::visit([&](auto member) { writeFrom(node, field, record.*member); }, field.member);
        }
    }

private:
    using X = ConverterXml;

    static void readInto(const pugi::xml_node& node, const char* name, std::string& value, ILogger&) {
        value = X::readText(node, name);
    }
    static void readInto(const pugi::xml_node& node, const char* name, double& value, ILogger& log) {
        value = X::readNumber(node, name, log);
    }
    static void readInto(const pugi::xml_node& node, const char* name, int32_t& value, ILogger& log) {
        value = X::readInteger(node, name, log);
    }
    static void readInto(const pugi::xml_node& node, const char* name, uint32_t& value, ILogger& log) {
        value = X::readUnsigned(node, name, log);
    }
    static void readInto(const pugi::xml_node& node, const char* name, bool& value, ILogger& log) {
        value = X::readBoolean(node, name, log);
    }

    template <typename Record>
    static void writeFrom(pugi::xml_node node, const Field<Record>& field, const std::string& value) {
        X::setText(node, field.name, value);
    }
    template <typename Record>
    static void writeFrom(pugi::xml_node node, const Field<Record>& field, double value) {
        if (field.decimals == AS_IT_IS) {
            X::setNumber(node, field.name, value);
        } else {
            X::setRounded(node, field.name, value, field.decimals);
        }
    }
    template <typename Record>
    static void writeFrom(pugi::xml_node node, const Field<Record>& field, int32_t value) {
        X::setInteger(node, field.name, value);
    }
    template <typename Record>
    static void writeFrom(pugi::xml_node node, const Field<Record>& field, uint32_t value) {
        X::setInteger(node, field.name, value);
    }
    template <typename Record>
    static void writeFrom(pugi::xml_node node, const Field<Record>& field, bool value) {
        X::setBoolean(node, field.name, value);
    }
};

}  // namespace quintavo
