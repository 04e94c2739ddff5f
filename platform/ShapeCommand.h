// Reads the text of a shaped (hierarchical) command into its tree of queries and relations.
//
//   SHAPE {parent SQL} AS name APPEND ({child SQL} AS name RELATE 'parent field' TO 'child
//   field') AS chapter, ...
// A child may itself be a parenthesised SHAPE command. A text that does not begin with SHAPE is
// one plain query without chapters. A text that breaks this grammar raises the provider error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ShapeRelation {
    std::string parentField;
    std::string childField;
};

struct ShapeChild;

struct ShapeNode {
    std::string sql;    // the query between the braces
    std::string alias;  // the name after AS; empty when none was given
    std::vector<ShapeChild> children;
};

struct ShapeChild {
    ShapeNode node;
    std::string chapterName;  // the chapter field's name in the parent's rows
    std::vector<ShapeRelation> relations;
};

ShapeNode ParseShapeCommand(std::string_view text);

}  // namespace platform
