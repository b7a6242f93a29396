#pragma once
// XML documents over pugixml: elements, text nodes, attributes, children, parent and
// XPath node lists. Nodes and node lists keep their document alive, so a list taken
// from a document stays valid after its owner has moved on to another document.

#include <QString>
#include <memory>
#include <vector>

#include "framework/Errors.h"

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace fw {

class XmlException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  QString KindName() const override { return "XmlException"; }
};

class XmlNodeList;

// A node of a document; a nil node (IsNil) stands for "no node".
class XmlNode {
 public:
  XmlNode() = default;
  bool IsNil() const { return mNode == nullptr; }
  explicit operator bool() const { return !IsNil(); }
  // The element's name; "#text" for a text node.
  QString Name() const;
  // A text node's text; for an element, the text of its first child when that is text.
  QString Value() const;
  void SetValue(const QString& text);
  QString GetAttribute(const QString& name) const;
  void SetAttribute(const QString& name, const QString& value);
  int ChildCount() const;
  XmlNode Child(int index) const;  // nil outside 0 .. ChildCount - 1
  XmlNode FirstChild() const;
  XmlNode Parent() const;  // nil for the document itself
  // Appends a new element or text node as the last child and returns it.
  XmlNode AppendElement(const QString& name);
  XmlNode AppendText(const QString& text);
  // Nodes found by an XPath query from this node.
  XmlNodeList XQL(const QString& query) const;
  bool operator==(const XmlNode& o) const { return mNode == o.mNode; }

 private:
  friend class XmlDocument;
  friend class XmlNodeList;
  XmlNode(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct* node)
      : mDoc(std::move(doc)), mNode(node) {}
  pugi::xml_node Node() const;
  std::shared_ptr<pugi::xml_document> mDoc;
  pugi::xml_node_struct* mNode = nullptr;
};

class XmlNodeList {
 public:
  int Length() const { return int(mNodes.size()); }
  XmlNode Item(int index) const;  // OutOfBoundsException outside 0 .. Length - 1

 private:
  friend class XmlNode;
  std::shared_ptr<pugi::xml_document> mDoc;
  std::vector<pugi::xml_node_struct*> mNodes;
};

class XmlDocument {
 public:
  XmlDocument();
  // Replaces the content by the parsed text; XmlException when it is no XML.
  void LoadXml(const QString& text);
  // Reads a file; XmlException when it cannot be read or parsed (the document is then empty).
  void LoadFile(const QString& path);
  QString ToString() const;
  XmlNode DocumentElement() const;
  XmlNode Root() const;  // the document node
  XmlNodeList XQL(const QString& query) const { return Root().XQL(query); }

 private:
  std::shared_ptr<pugi::xml_document> mDoc;
};

using XmlDocumentPtr = std::shared_ptr<XmlDocument>;

}  // namespace fw
