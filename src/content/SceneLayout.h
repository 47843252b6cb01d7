// The scene layout files: an indented tree of objects with their placement and components.
//
//   # a comment
//   DialogScore pos=0,0,0 active=0 tag=Untagged
//     +ShowHideAI PanelToFade=Container/Panel Speed=0.2
//     Container
//       +Panel
//
// A line names an object; deeper indentation makes children. A line starting with "+" attaches
// a component to the object above it, with key=value settings (values may be "quoted").
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

// The settings of one object or component line.
using LayoutProps = std::map<std::string, std::string>;

// A component line.
struct LayoutComponent {
    std::string type;
    LayoutProps props;
    int line = 0;
};

// An object line with its components and children.
struct LayoutNode {
    std::string name;
    LayoutProps props;
    std::vector<LayoutComponent> components;
    std::vector<LayoutNode> children;
    int line = 0;
};

// Parses a layout text into its root objects; false with `error` ("file:line: problem").
bool ParseLayout(std::string_view text, const std::string& fileName, std::vector<LayoutNode>& roots,
                 std::string& error);

}  // namespace pelumo
