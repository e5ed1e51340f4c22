#include "platform/core/Xml.hpp"

#include <sstream>

namespace platform::core {

Xml::Parsed Xml::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // parse_default has no DOCTYPE parsing and no custom entities.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        return {nullptr, std::string("XML parse error: ") + result.description() + " at offset " +
                             std::to_string(result.offset)};
    }
    return {std::move(document), {}};
}

pugi::xml_node Xml::firstElement(pugi::xml_node from, std::string_view name) {
    if (from.type() == pugi::node_element && name == from.name()) {
        return from;
    }
    return from.find_node(
        [name](pugi::xml_node n) { return n.type() == pugi::node_element && name == n.name(); });
}

std::vector<pugi::xml_node> Xml::descendants(pugi::xml_node from, std::string_view name) {
    struct Collector : pugi::xml_tree_walker {
        std::string_view wanted;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && wanted == n.name()) {
                found.push_back(n);
            }
            return true;
        }
    } collector;
    collector.wanted = name;
    from.traverse(collector);
    return std::move(collector.found);
}

std::string Xml::joinAttributes(const std::vector<pugi::xml_node>& elements,
                                std::string_view attribute, std::string_view separator) {
    const std::string key(attribute);
    std::string out;
    bool first = true;
    for (const auto& element : elements) {
        const pugi::xml_attribute a = element.attribute(key.c_str());
        if (!a) {
            continue;
        }
        if (!first) {
            out.append(separator);
        }
        out.append(a.value());
        first = false;
    }
    return out;
}

void Xml::setAttribute(pugi::xml_node element, std::string_view name, std::string_view value) {
    const std::string key(name);
    const std::string text(value);
    pugi::xml_attribute a = element.attribute(key.c_str());
    if (!a) {
        a = element.append_attribute(key.c_str());
    }
    a.set_value(text.c_str());
}

std::string Xml::serialize(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace platform::core
